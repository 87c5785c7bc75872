/*
 * Collects announced unlocks, shows their pictures in a window and then puts the unlocks into
 * effect. openList splits the flow: an id without a tip goes straight to openFunc, while others
 * wait in _triggerIds with their pictures in _openList or in the open window. showTriggerFunction
 * loads the window's movie if needed and open creates the layout, or defers when the popup layer
 * refuses. When the layout reports its end, onStart closes it and runs onClose, which empties the
 * lists through checkOpenFunc and releases the delayed level-up work. m_layout doubles as the sign
 * that a window is open.
 */
#include "hud/functionopen/FunctionOpenView.h"

#include <optional>

#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWinView.h"
#include "activity/LoginGiftData.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "crafting/EquipView.h"
#include "hud/FcuntionOpenType.h"
#include "hud/FunctionEnum.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxIconCache.h"
#include "items/PackageView.h"
#include "launcher/URI.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "town/map/TownMapView.h"
#include "ui/Image.h"

namespace hud {

namespace {

constexpr const char* kPictureSuffix = ".jpg";

// What switching an unlock on does, for the unlocks that open an activity button, turn a
// feature switch on or queue a bar button; the others have their own step in openFunc.
struct SwitchOn {
  int id;
  const char* activity;  // the activity button it opens, or null
  bool glowLater;        // that button glows a while later
  std::optional<FunctionType::Switch> feature;
  const char* barButton;  // the bar button it queues, or null
  bool refreshActivities;
};

// Read by openFunc for ids its switch does not handle. The TAKE_BIBLE row, for example, opens its
// activity button and makes it glow 800 ms later; the GET_MONEY row turns a feature switch on and
// then refreshes the activities; the PRACTICE row queues a bar button.
const SwitchOn kSwitchOn[] = {
    {FunctionEnum::FRIEND, nullptr, false, FunctionType::FriendEnabled, nullptr, false},
    {FunctionEnum::TAKE_BIBLE, FunctionType::TakeBibleActivity, true, {}, nullptr, false},
    {FunctionEnum::SUPER_SPORT, FunctionType::PK, true, {}, nullptr, false},
    {FunctionEnum::HERO_MISSION, FunctionType::HERO_MISSION, true, {}, nullptr, false},
    {FunctionEnum::PRACTICE, nullptr, false, {}, FunctionType::Practice, false},
    {FunctionEnum::VODAI, nullptr, false, {}, FunctionType::Vodai, false},
    {FunctionEnum::CALENDAR, FunctionType::CalendarTop, false, FunctionType::ActiveEnabled, nullptr,
     false},
    {FunctionEnum::WORLD_SPEAK, nullptr, false, FunctionType::WorldSpeakEnabled, nullptr, false},
    {FunctionEnum::PRIVATE_SPEAK, nullptr, false, FunctionType::PrivateSpeakEnabled, nullptr,
     false},
    {FunctionEnum::GET_MONEY, nullptr, false, FunctionType::ZhaoCaiEnabled, nullptr, true},
    {FunctionEnum::TOWER, FunctionType::Tower, true, {}, nullptr, false},
    {FunctionEnum::PET_GROW_DISTRIBUTE, nullptr, false, FunctionType::GrowPointDistributeEnabled,
     nullptr, false},
    {FunctionEnum::SAO_DANG, nullptr, false, FunctionType::SaoDangEnabled, nullptr, false},
    {FunctionEnum::QIANG_HUA, nullptr, false, {}, FunctionType::Strengthen, false},
    {FunctionEnum::QI_SHU, nullptr, false, FunctionType::QiShuEnabled, nullptr, false},
    {FunctionEnum::LING_TIAN, nullptr, false, {}, FunctionType::Farm, false},
    {FunctionEnum::JIA_ZU, nullptr, false, {}, FunctionType::Faction, false},
    {FunctionEnum::LING_SHI, nullptr, false, {}, FunctionType::LingShi, false},
    {FunctionEnum::JU_LING, nullptr, false, FunctionType::ExpPoolTopEnabled, nullptr, true},
    {FunctionEnum::SHI_CHANG, nullptr, false, FunctionType::DuoBaoEnabled, nullptr, true},
    {FunctionEnum::FU_MO_DONG, FunctionType::Dragon, true, {}, nullptr, false},
    {FunctionEnum::FAMILY_WAR, FunctionType::FamilyWar, false, {}, nullptr, false},
    {FunctionEnum::CHESS, FunctionType::Chess, true, {}, nullptr, false},
};

}  // namespace

void FunctionOpenView::openList(int id, const std::vector<std::string>& icons) {
  if (!FcuntionOpenType::withTip(id)) {
    openFunc(id);
    return;
  }
  // Recorded before the branch below, so an unlock that joins an open window is also switched on
  // when that window ends.
  _triggerIds.push_back(id);
  std::vector<FunctionOpen::Picture> pictures;
  for (const auto& icon : icons) {
    pictures.push_back(
        items::BoxIconCache::getOut(launcher::URI::triggerUrl() + icon + kPictureSuffix, true));
  }
  // An open window has already copied _openList, so new pictures must go to the layout itself to
  // be seen.
  if (m_layout) {
    m_layout->addFunction(pictures);
    return;
  }
  _openList.insert(_openList.end(), pictures.begin(), pictures.end());
  if (inTown()) {
    showTriggerFunction();
  } else {
    deferShowing();
  }
}

bool FunctionOpenView::inTown() const { return _view->townMap()->inStage(); }

void FunctionOpenView::deferShowing() {
  _view->delayExecute(core::DelayType::OpenFunction,
                      platform::whileAlive(this, [](FunctionOpenView& self) {
                        // Several unlocks outside town each leave a delayed call. The first may
                        // already have dealt with all of them, and an empty list then means there
                        // is nothing to show.
                        if (!self._triggerIds.empty()) self.showTriggerFunction();
                      }));
}

void FunctionOpenView::show() { showTriggerFunction(); }

void FunctionOpenView::showTriggerFunction() {
  if (inStage() || m_layout) return;
  if (_view->hasResource(FunctionOpen::ASSET)) {
    open();
    return;
  }
  // While the movie loads, m_layout is still empty, so a further request can get here too; open
  // therefore repeats the guard.
  loadAssets(
      FunctionOpen::ASSET, [this] { open(); }, "", false, true);
}

void FunctionOpenView::open() {
  if (inStage() || m_layout) return;
  // On a refusal nothing has been created and both lists are intact, so the later attempt shows
  // the same pictures.
  if (!_popupLayer->allowToOpen(*this)) {
    deferShowing();
    return;
  }
  m_layout = std::make_shared<FunctionOpen>();
  m_layout->onStart(platform::whileAlive(this, [](FunctionOpenView& self) { self.onStart(); }));
  // Set for this one showing and used up by onStart. The unlocks come first, then the work held
  // under LevelUp.
  onClose = [this] {
    checkOpenFunc();
    _view->triggerDelayed({core::DelayType::LevelUp});
  };
  // The content must be on the layer before newFunction, which looks up its parent to place the
  // overlay.
  _popupLayer->addView(self(), m_layout->content());
  _view->center(sign(), m_layout->content());
  // Has to stay the last step: with no pictures the layout calls onStart at once, and m_layout is
  // already dropped when this returns.
  m_layout->newFunction(_openList);
}

// Closes first, so that m_layout is empty while the unlocks are switched on and an announcement
// made by one of them is not sent to the finished window.
void FunctionOpenView::onStart() {
  close();
  if (!onClose) return;
  // Moved out and nulled before the call, so a repeated onStart cannot run it twice, and a new
  // window opened during the call can set its own onClose without losing it.
  const auto then = std::move(onClose);
  onClose = nullptr;
  then();
}

// Takes the window away and brings the function bar back; the unlocks themselves are switched on
// by onStart after this returns.
void FunctionOpenView::close() {
  hide();
  _view->toolbar()->functionBarVisible(true);
}

void FunctionOpenView::hide() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  _view->cancelCenter(sign());
  clear();
}

// Does nothing without a layout, so it may be called again after the window has gone.
void FunctionOpenView::clear() {
  if (!m_layout) return;
  m_layout->clear();
  m_layout.reset();
}

void FunctionOpenView::checkOpenFunc() {
  // The ids are moved to a local list because openFunc may lead to new announcements; those then
  // collect in the emptied members instead of changing the list being walked.
  const auto ids = std::move(_triggerIds);
  _triggerIds.clear();
  _openList.clear();
  for (const int id : ids) openFunc(id);
}

// The button opens at once and only the glow waits. The type is captured by value, as the caller's
// string may be gone when the delay ends.
void FunctionOpenView::openActivity(const std::string& type, bool glowLater) {
  _view->activities()->openActivity(type);
  if (!glowLater) return;
  m_glows.delay(
      _view->stage()->loop(),
      [this, type] {
        const auto& player = _ctrl->playerCtrl()->ownData;
        if (!player) return;
        const auto level = player->oldDatas.find(character::PlayerDetailAttrEnum::LEVEL);
        // Judged when the delay ends, not when the button opens: without an earlier level on
        // record, or with one below 1, the button stays without a glow.
        if (level == player->oldDatas.end() || level->second.asInt() < 1) return;
        _view->activities()->visibleBtnEffect(type, "", true);
      },
      GLOW_DELAY_MS);
}

// Ids with a step of their own are handled in the switch and the rest through kSwitchOn, where the
// first matching row ends the search. An id found in neither does nothing.
void FunctionOpenView::openFunc(int id) {
  switch (id) {
    case FunctionEnum::LIFE_POOL:
      _view->toolbar()->lifePoolVisible(true);
      return;
    case FunctionEnum::WAREHOUSE:
      _view->pack()->setWarehouseVisible(true);
      return;
    case FunctionEnum::ACTION_POINT:
      _view->toolbar()->powerVisible(true);
      return;
    case FunctionEnum::LOGIN_GIFT:
      // The button waits for the login gift list, which opens it when it comes later.
      FunctionType::enable(FunctionType::LoginGiftEnabled);
      if (!_data->loginGift()->giftList.empty()) {
        _view->activities()->openActivity(FunctionType::LoginGift);
        _view->activities()->visibleBtnEffect(FunctionType::LoginGift, "", true);
      }
      return;
    case FunctionEnum::TIME:
      _view->activitiesWin()->visibleTimeAct = true;
      return;
    case FunctionEnum::LING_PO:
      // An open forge shows the luck-stone tab at once; a later one reads the switch.
      FunctionType::enable(FunctionType::LingPoEnabled);
      _view->equip()->lingPoVisible(true);
      return;
    case FunctionEnum::PET_FLY: {
      const auto& player = _ctrl->playerCtrl()->ownData;
      // Zero free times left still opens the button; a negative count or missing player data does
      // not.
      if (player && player->petFlyFreeTimesLeft >= 0) openActivity(FunctionType::PetFly, false);
      return;
    }
    default:
      break;
  }
  for (const auto& row : kSwitchOn) {
    if (row.id != id) continue;
    // The feature switch is turned on before the activity steps, so that a refresh in the same row
    // already finds it on.
    if (row.feature) FunctionType::enable(*row.feature);
    if (row.activity != nullptr) openActivity(row.activity, row.glowLater);
    if (row.refreshActivities) _view->activities()->update();
    if (row.barButton != nullptr) {
      // The button is queued before the toolbar is told, so the toolbar finds it when it reacts.
      FunctionType::open(row.barButton);
      _view->toolbar()->triggerOpenFunction();
    }
    return;
  }
}

}  // namespace hud

namespace core {

// Defined here because createObject needs the complete FunctionOpenView type, which this file
// includes.
std::shared_ptr<hud::FunctionOpenView> View::functionOpen() {
  return createObject<hud::FunctionOpenView>();
}

}  // namespace core
