#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "activity/ICalendar.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class ItemInfo;
}
namespace shell {
class MovieEffect;
}
namespace ui {
class ScrollBar;
}

namespace activity {

class EventItem;
class EventItemSpace;

// The calendar window, the symbol "Calendar" of the "Calendar" movie: the month's active value
// and login days, the four chests of the day's value, the four login-day tabs with the items
// of the selected one, the receive button and its claimed mark, the shop button, and the list
// of today's events under their two headers. Made once and kept for the run.
class Calendar : public core::TitleWindow, public ICalendar {
 public:
  static constexpr const char* ASSET = "Calendar";
  static constexpr int MAX_BOX_NUM = 4;
  static constexpr int MAX_CHECK_NUM = 4;
  static constexpr int ITEM_SLOTS = 5;
  static constexpr int EFFECT_OFFSET = 40;

  Calendar();
  ~Calendar() override;

  // --- ICalendar
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnShopClick(std::function<void()> callback) override { m_onShop = std::move(callback); }
  void setOnReceiveClick(std::function<void(int)> callback) override {
    m_onReceive = std::move(callback);
  }
  void setOnCickBox(std::function<void(int)> callback) override { m_onBox = std::move(callback); }
  void setActiveData(std::shared_ptr<const ActiveData> model) override {
    m_model = std::move(model);
  }
  void tip(shell::ITip* service) override;
  void setEventData(const std::vector<EventInfo>& list) override;
  void activAvalue(int today, int month) override;
  void ReceiveAwardInfo() override;
  void updateActivityBoxStatus() override;

  // The click of an event row.
  void setOnEventClick(std::function<void(const EventInfo&)> callback) {
    m_onEvent = std::move(callback);
  }
  // Selects a login tab, as its click does.
  void selectTab(int tab);

  // --- Read by tests
  int selectedTab() const { return m_tab; }
  platform::MovieClipPtr chest(int index) const;
  platform::DisplayObjectContainerPtr checkTab(int index) const;
  platform::DisplayObjectContainerPtr slot(int index) const;
  const std::vector<std::shared_ptr<EventItem>>& eventRows() const { return m_rows; }
  const platform::SpritePtr& eventLayer() const { return m_list; }
  const std::shared_ptr<EventItemSpace>& finishedHeader() const { return m_finished; }
  const std::shared_ptr<EventItemSpace>& unfinishedHeader() const { return m_unfinished; }
  const std::shared_ptr<shell::MovieEffect>& effect(int index) const {
    return m_effects[static_cast<std::size_t>(index)];
  }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void buildPreviews();
  void drawTabs();
  void drawClaimedMark();
  int loginDays() const;
  int awardDay() const;
  int awardMonth() const;

  int m_tab = 0;
  std::shared_ptr<const ActiveData> m_model;
  shell::ITip* m_tip = nullptr;
  std::array<std::array<std::shared_ptr<items::ItemInfo>, ITEM_SLOTS>, MAX_CHECK_NUM> m_previews;
  std::array<std::shared_ptr<shell::MovieEffect>, MAX_BOX_NUM> m_effects;
  std::vector<std::shared_ptr<EventItem>> m_rows;
  std::shared_ptr<EventItemSpace> m_finished;
  std::shared_ptr<EventItemSpace> m_unfinished;
  platform::SpritePtr m_list;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  platform::DisplayObjectPtr m_receive;
  platform::DisplayObjectPtr m_checked;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  std::function<void()> m_onShop;
  std::function<void(int)> m_onReceive;
  std::function<void(int)> m_onBox;
  std::function<void(const EventInfo&)> m_onEvent;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
