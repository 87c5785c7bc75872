#pragma once

#include <memory>

#include "activity/ActiveData.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace activity {

class Calendar;

// The calendar: the month's active value, the chests of the day's value and of the month's
// login days, today's events and the way to the active-value shop. It opens on the active
// value's reply; its layout is made once and kept for the run, with the selected login tab.
class CalendarView : public core::SubView {
 public:
  static constexpr const char* REWARD_TITLE = "领取奖励";

  CalendarView();
  ~CalendarView() override;

  // Asks for the active value; the reply opens the window. Nothing while it is open.
  void show() override;
  void close() override;
  void clear() override {}

  // After each active-value reply: loads the movie on first use, then opens or refreshes.
  void RequestActiveValueBack();
  // The layout's callbacks: a chest of the day's value, the receive button of a login tab,
  // the shop button, an event row.
  void onCickBox(int index);
  void onReceiveClick(int index);
  void onShopClick();
  void onEventClick(const EventInfo& event);
  // After the claimed-chest push.
  void callBackReceiveAwardInfo();

  const std::shared_ptr<Calendar>& layoutObject() const { return m_layout; }

 private:
  void loadComplete();
  void claim(int kind, int index);
  void getGiftBack();

  std::shared_ptr<Calendar> m_layout;
  core::DataListener m_onValue;
  core::DataListener m_onAwardInfo;
  core::DataListener m_onReward;
};

}  // namespace activity
