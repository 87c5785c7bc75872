#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "family/IFamilyEvent.h"
#include "platform/display/declarations.h"

namespace ui {
class ScrollBar;
}

namespace family {

class EventBox;

// The family event log, the symbol "Win" of the "FamilyEvent" movie: one row per event of the
// own family, oldest first, stacked in `_continer`, which scrolls once the rows pass its
// height. It stands inside the own family window, so it keeps its own scale of 1.
class FamilyEvents : public core::TitleWindow, public IFamilyEvent {
 public:
  static constexpr const char* ASSET = "FamilyEvent";

  FamilyEvents();
  ~FamilyEvents() override;

  // --- IFamilyEvent
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void update() override;
  void setOnTextLink(LinkCallback callback) override { m_onTextLink = std::move(callback); }

  void clear();
  std::function<void()> onClose;

  // --- Read by tests
  const std::vector<std::shared_ptr<EventBox>>& rows() const { return m_rows; }
  const std::shared_ptr<ui::ScrollBar>& scrollBar() const { return m_scroll; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void clearRows();

  platform::DisplayObjectContainerPtr m_list;
  double m_listY = 0;  // the log's y when its top shows
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::shared_ptr<EventBox>> m_rows;
  LinkCallback m_onTextLink;
};

}  // namespace family
