#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "familywar/IDonate.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class ScrollBar;
}  // namespace ui

namespace familywar {

class DonatePersonBox;

// The donation window, the symbol "Win" of the "Donate" movie: the window tabs, the own
// contribution and beads, the entry of thousands to donate (digits only, never above the
// beads held), and the ranking of today's or total donations in a scrolling area where
// `_mcArea` stood.
class Donate : public core::TitleWindow, public IDonate {
 public:
  static constexpr const char* ASSET = "Donate";
  static constexpr double BOX_GRAY_Y = 0;

  Donate();
  ~Donate() override;

  platform::DisplayObjectContainerPtr content() const override;
  void updateMyDonate(std::int64_t value) override;
  void updateMyResources(std::int32_t value) override;
  void updatePersonList(bool today) override;
  int state() const override { return m_state; }
  family::FamilyTabs& tabs() override { return m_tabs; }
  void clear() override;

  // --- Read by tests
  const std::vector<std::shared_ptr<DonatePersonBox>>& rows() const { return m_rows; }
  const platform::TextFieldPtr& entry() const { return m_entry; }
  const std::shared_ptr<ui::ScrollBar>& scroll() const { return m_scroll; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void removeRows();
  void showTab(int state);
  void onEntryChange();
  // The caret after the entry's text, the text selected when it is the placeholder 0.
  void caretAtEnd();

  family::FamilyTabs m_tabs;
  int m_state = STATE_TODAY_DONATE;
  std::int32_t m_max = 0;
  platform::TextFieldPtr m_entry;
  platform::MovieClipPtr m_today;
  platform::MovieClipPtr m_history;
  platform::SpritePtr m_rowLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::shared_ptr<DonatePersonBox>> m_rows;
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
};

}  // namespace familywar
