/*
 * Connects the calendar window to the player data and to the other views. Opening is a chain: show
 * sends the request, the reply loads the movie, and loadComplete makes the layout if there is
 * none, adds it to the popup layer and fills it. A reply that comes while the window is open goes
 * straight to loadComplete and refreshes it. Clicks in the layout come back here and become
 * claims, the shop view or a way to the event's target.
 */
#include "activity/CalendarView.h"

#include <algorithm>
#include <string>

#include "activity/ActiveShopView.h"
#include "activity/ActivitiesGiftWinView.h"
#include "activity/Calendar.h"
#include "activity/CalendarLang.h"
#include "activity/CalendarViewLang.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "hud/FcuntionOpenType.h"
#include "hud/GuideData.h"
#include "hud/toolbar/ToolbarView.h"
#include "mission/MissionData.h"
#include "mission/Mod_Mission.h"
#include "platform/core/LogOutput.h"
#include "platform/core/WhileAlive.h"
#include "shell/tip/TipView.h"
#include "town/NPCType.h"
#include "town/quest/QuestView.h"

namespace activity {

namespace {

using character::Mod_Player;

constexpr const char* kNoView = "-1";
constexpr const char* kFamilyIncense = "familyIncense";
// The way-finding link to an NPC: its kind, a comma and the NPC's id.
constexpr const char* kLinkNpc = "0,";
// The first argument of ReceiveAward, telling which group of chests the index belongs to.
constexpr int kActiveChest = 0;
constexpr int kLoginChest = 1;

}  // namespace

CalendarView::CalendarView() = default;
CalendarView::~CalendarView() = default;

void CalendarView::show() {
  if (inStage()) return;
  // Made once and kept, so that cancelPatch later names the same listeners that were registered.
  if (!m_onValue) {
    m_onValue = core::DataListener(
        platform::whileAlive(this, [](CalendarView& self) { self.RequestActiveValueBack(); }));
    m_onAwardInfo = core::DataListener(
        platform::whileAlive(this, [](CalendarView& self) { self.callBackReceiveAwardInfo(); }));
    m_onReward = core::DataListener(
        platform::whileAlive(this, [](CalendarView& self) { self.getGiftBack(); }));
  }
  _data->call(Mod_Player::RequestActiveValue, m_onValue);
}

void CalendarView::RequestActiveValueBack() {
  if (inStage()) {
    loadComplete();
    return;
  }
  loadAssets(
      Calendar::ASSET, [this] { loadComplete(); }, CalendarViewLang::LoadAssets());
}

void CalendarView::loadComplete() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Calendar>();
    // The layout reads login days and claim bits from this model, so it is set before the first
    // fill below.
    m_layout->setActiveData(_data->active());
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnShopClick([this] { onShopClick(); });
    m_layout->setOnReceiveClick([this](int tab) { onReceiveClick(tab); });
    m_layout->setOnCickBox([this](int index) { onCickBox(index); });
    m_layout->setOnEventClick([this](const EventInfo& event) { onEventClick(event); });
    m_layout->tip(&_view->tipV()->tip());
  }
  if (!inStage()) {
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    _popupLayer->addView(self(), m_layout->content());
  }
  _data->patch(Mod_Player::ReceiveAwardInfo, m_onAwardInfo);
  const auto model = _data->active();
  m_layout->setEventData(model->getEventInfo());
  // Sets the grey state that updateActivityBoxStatus depends on, so keep the two in this order.
  m_layout->activAvalue(model->TodayActiveValue(), model->MonthActiveValue());
  m_layout->updateActivityBoxStatus();
}

void CalendarView::close() {
  // The reward listener is not cancelled here, so a claim sent just before closing can still open
  // its gift window.
  _data->cancelPatch(Mod_Player::RequestActiveValue, m_onValue);
  _data->cancelPatch(Mod_Player::ReceiveAwardInfo, m_onAwardInfo);
  leaveWindowLayer();
}

void CalendarView::onCickBox(int index) { claim(kActiveChest, index); }

void CalendarView::onReceiveClick(int index) { claim(kLoginChest, index); }

// Only this window's own reward listener is replaced: other claims keep theirs.
void CalendarView::claim(int kind, int index) {
  // Cancelled first, so that a second click before the reward arrives does not register the
  // listener twice.
  _data->cancelPatch(mission::Mod_Mission::SHOW_REWARD, m_onReward);
  _data->patch(mission::Mod_Mission::SHOW_REWARD, m_onReward);
  // The listener is already in place when the call goes out. If nothing was sent, it is withdrawn,
  // or the reward of some other claim would open the gift window from here.
  if (_data->call(Mod_Player::ReceiveAward, {}, {core::Value(kind), core::Value(index)}) !=
      core::CallResult::Sent) {
    _data->cancelPatch(mission::Mod_Mission::SHOW_REWARD, m_onReward);
  }
}

void CalendarView::getGiftBack() {
  // One claim opens one gift window: the listener withdraws itself until the next claim registers
  // it again.
  _data->cancelPatch(mission::Mod_Mission::SHOW_REWARD, m_onReward);
  const auto window = _view->activitiesGiftWin();
  window->setTitle(REWARD_TITLE);
  window->data = _data->mission()->boxResult;
  window->show();
}

void CalendarView::callBackReceiveAwardInfo() {
  if (m_layout) m_layout->ReceiveAwardInfo();
}

void CalendarView::onShopClick() { _view->activeshop()->switchSelf(); }

void CalendarView::onEventClick(const EventInfo& event) {
  const auto& player = *_data->player();
  // An id of -1 ties the event to no function, so both the level and the family checks are
  // skipped.
  if (event.functionId != -1) {
    const std::vector<int> open =
        hud::FcuntionOpenType::getFuncIdsByLevel(static_cast<int>(player.level));
    if (std::find(open.begin(), open.end(), event.functionId) == open.end()) {
      _view->showTip(CalendarLang::FunctionUnopen());
      return;
    }
    if (event.functionId == hud::GuideData::FO_FAMILY &&
        player.roleInfo.familyid == core::DataUtils::GUID_INVALID) {
      _view->showTip(CalendarLang::FunctionUnJoinFamily());
      return;
    }
  }
  // EventItem makes the same test for its button mode, so the two have to change together.
  if (event.view == kNoView || event.view.empty()) return;
  if (event.view == kFamilyIncense) {
    const std::int64_t city = _ctrl->playerCtrl()->familyCityId();
    const auto& npcs = town::NPCType::getNpcList(static_cast<int>(city));
    // This also protects front() below, which must not be called on an empty list.
    if (city < 0 || npcs.empty()) {
      platform::LogOutput::write("warn", "calendar: no NPC in the family city");
      return;
    }
    // An NPC with id 12 gives the link "0,12".
    _view->Quest()->WayFinding(kLinkNpc + std::to_string(npcs.front().id));
    return;
  }
  _view->toolbar()->ShowQueueTargetUI(event.view);
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::CalendarView> View::calendar() {
  return createObject<activity::CalendarView>();
}

}  // namespace core
