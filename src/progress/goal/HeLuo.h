#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "progress/goal/IHeLuo.h"

namespace crafting {
class ItemBox;
}  // namespace crafting
namespace items {
class ItemBase;
class ItemInfo;
class ItemTip;
}  // namespace items
namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

namespace progress {

class HeLuoBox;

// The goal window, the symbol "Win" of the "HeLuo" movie: the rows of the opened goals in a
// scrolled list where `_item0` stands, the selected goal's detail `_txtDesc`, its three award
// slots where `_box0` to `_box2` stand and the claim button `_btnGet`.
class HeLuo : public core::TitleWindow, public IHeLuo {
 public:
  static constexpr const char* ASSET = "HeLuo";
  static constexpr std::size_t MAX_AWARD_ITEM_COUNT = 3;
  static constexpr double SHOW_HEIGHT = 364;
  // Rows overlap by this much.
  static constexpr double ROW_OVERLAP = 10;

  HeLuo();
  ~HeLuo() override;

  // --- IHeLuo
  platform::DisplayObjectContainerPtr content() const override;
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnGet(std::function<void()> callback) override { m_onGet = std::move(callback); }
  void updateList(const std::vector<HeLuoInfo>& list) override;
  void setClaimPending(bool pending) override;
  void clear() override;

  // --- Read by tests
  const std::vector<std::shared_ptr<HeLuoBox>>& rows() const { return m_rows; }
  const std::array<std::shared_ptr<crafting::ItemBox>, MAX_AWARD_ITEM_COUNT>& slots() const {
    return m_slots;
  }
  std::optional<int> selectedId() const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void select(const HeLuoInfo& goal);
  void showAwards(const HeLuoInfo& goal);
  void updateGetButton();

  std::vector<std::shared_ptr<HeLuoBox>> m_rows;
  std::array<std::shared_ptr<crafting::ItemBox>, MAX_AWARD_ITEM_COUNT> m_slots;
  // The table ids of the awards the slots show; 0 for an empty slot.
  std::array<int, MAX_AWARD_ITEM_COUNT> m_slotItems{};
  std::optional<HeLuoInfo> m_selected;
  bool m_claimPending = false;
  platform::SpritePtr m_rowLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::shared_ptr<ui::Button> m_get;
  platform::TextFieldPtr m_desc;
  double m_listWidth = 0;
  std::shared_ptr<items::ItemInfo> m_itemInfo;
  std::shared_ptr<items::ItemTip> m_itemTip;
  shell::ITip* m_tip = nullptr;  // the run's hover tip, not owned
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  std::function<void()> m_onGet;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_slotListeners;
};

}  // namespace progress
