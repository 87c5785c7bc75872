/*
 * Runs the mission chooser from the server request to the player's clicks. An opening method picks
 * the town, checkCampAndLoad asks for the list, and the reply loads the window's assets if they
 * are missing and then renders. The first render builds the window and wires its callbacks to
 * methods here; a later reply, as after paging to another town, refills the same window. Paid
 * refreshes go through an alert whose Yes sends the request. close drops the window, the
 * preselected mission and both listeners, so showWithTownId and directshow close first and
 * preselect afterwards.
 */
#include "mission/ChooseMissionView.h"

#include <algorithm>

#include "challenge/SaoDangData.h"
#include "challenge/SaoDangHeroView.h"
#include "challenge/SaoDangView.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/VIPType.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/ServerConfig.h"
#include "mission/ChooseMission.h"
#include "mission/ChooseMissionViewLang.h"
#include "mission/MissionMapView.h"
#include "mission/Mod_Mission.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"
#include "town/screen/ScreenView.h"
#include "ui/DragView.h"

namespace mission {

namespace {

// Reads the text field as a number: "12" gives 12, and text that does not start with a number
// gives 0.
int idOf(const core::CustomObject::Record& town) {
  return std::atoi(core::CustomObject::field(town, "id").c_str());
}

}  // namespace

ChooseMissionView::ChooseMissionView() = default;
ChooseMissionView::~ChooseMissionView() = default;

void ChooseMissionView::settle(const std::string& className, core::View* view,
                               core::Controller* ctrl, core::Data* data, core::SuperBase* base) {
  SubView::settle(className, view, ctrl, data, base);
  // The listeners are made here and not in the constructor, because a weak hold on the view needs
  // a shared owner, which does not exist yet during construction. They are kept as members so that
  // close can cancel the same objects that were registered.
  m_listListener = core::DataListener(platform::whileAlive(
      this, [](ChooseMissionView& self) { self.getMissionListCallback(); }));
  m_detailListener = core::DataListener(
      platform::whileAlive(this, [](ChooseMissionView& self) { self.updatePower(); }));
}

void ChooseMissionView::show() {
  if (inStage()) close();
  fetchHeroTownList();
  if (missionType == HERO) {
    // Stops before any request is sent, and also keeps back() below from running on an empty
    // vector.
    if (_heroTownList.empty()) {
      _view->showTip(ChooseMissionViewLang::NoHeroTown());
      return;
    }
    // With open towns 3, 5 and 8, the first hero opening takes 8. If the player then pages back to
    // 5, changeTown stores 5 and the next opening starts there.
    if (_tempCurrTownId == -1) _tempCurrTownId = idOf(_heroTownList.back());
    _currTownId = _tempCurrTownId;
    _view->screen()->stopPlayerRun();
  } else {
    _currTownId = _ctrl->playerCtrl()->townId();
  }
  checkCampAndLoad();
}

void ChooseMissionView::showWithTownId(int townId, int missionId) {
  close();
  _tempCurrTownId = townId;
  // Must follow close, which would wipe the preselection. The default mission id 0 means none,
  // since render skips it.
  preselect(missionId, ChooseMissionViewLang::QuestMission(), QUEST_PRESELECTION);
  open(townId);
}

// Unlike showWithTownId, this leaves the remembered hero town as it was, so a later show() in hero
// mode goes back to that town and not to this one.
void ChooseMissionView::directshow(int townId, int missionId) {
  close();
  preselect(missionId, ChooseMissionViewLang::ItemMission(), ITEM_PRESELECTION);
  open(townId);
}

void ChooseMissionView::open(int townId) {
  _currTownId = townId;
  // Fetched for either kind, since changeTown looks up its neighbours in this list and
  // updateHeroMission passes it to the window.
  fetchHeroTownList();
  if (missionType == HERO) _view->screen()->stopPlayerRun();
  checkCampAndLoad();
}

void ChooseMissionView::autoMissionId(int missionId, const std::string& info) {
  preselect(missionId, info,
            info == ChooseMissionViewLang::QuestMission() ? QUEST_PRESELECTION
                                                          : ITEM_PRESELECTION);
}

// Only stores the three values; render passes them to the window. close resets the id and the
// label but leaves the type, which means nothing while the id is 0.
void ChooseMissionView::preselect(int missionId, const std::string& label, int type) {
  _autoMissionId = missionId;
  _autoMissionInfo = label;
  _autoType = type;
}

void ChooseMissionView::fetchHeroTownList() {
  _heroTownList.clear();
  for (const core::CustomObject::Record* town :
       _ctrl->missionCtrl()->getOpenedHeroMissionTownList()) {
    // Copies each record instead of keeping the controller's pointer, so paging works on this
    // view's own list until the next fetch.
    _heroTownList.push_back(*town);
  }
}

void ChooseMissionView::checkCampAndLoad() {
  // The window appears only through the list reply, so during a mission this return means that
  // nothing opens or changes. Otherwise hero missions of town 5 are asked for with {2, 5}.
  if (_ctrl->missionCtrl()->isSelfInMission()) return;
  _data->call(Mod_Mission::Get_Mission_List, m_listListener, {missionType, _currTownId}, false);
}

void ChooseMissionView::getMissionListCallback() {
  // Set before the assets are checked, because it is the reply and not the drawing that lets
  // changeTown move again.
  hadUpdatedMissionList = true;
  if (_view->hasResource(ChooseMission::ASSET)) {
    render();
  } else {
    loadAssets(
        ChooseMission::ASSET, [this] { render(); }, ChooseMissionViewLang::LoadAssets());
  }
}

void ChooseMissionView::build() {
  _chooseMission = core::Layout::getInstance().createLayoutObject<ChooseMission>(false);
  // Both pointers share one window, so close has to reset _ui as well as _chooseMission before the
  // window can be freed.
  _ui = std::static_pointer_cast<core::BaseSpritePane>(_chooseMission);
  _chooseMission->setTip(&_view->tipV()->tip());
  _chooseMission->setDrag(&_view->dragV()->drag());
  _chooseMission->setOnClose([this] { close(); });
  _chooseMission->setOnStartMission([this](int missionId) { startMission(missionId); });
  _chooseMission->setOnStartPractice(
      [this](const MissionController::MissionRecord& record) { practice(record); });
  // The view has no use for the report of open boxes; the empty function still gives the window
  // something it can call.
  _chooseMission->setOnFcousList([](const IMission::Boxes&) {});
  _chooseMission->setOnRefreshHeroMission(
      [this](const MissionController::HeroMissionRecord& record) { refreshHeroMission(record); });
  _chooseMission->setOnBtnNext([this] { changeTown(1); });
  _chooseMission->setOnBtnPerv([this] { changeTown(-1); });
  _chooseMission->setOnBtnReset([this] { resetHeroMissions(); });
  _chooseMission->setOnBtnSaodang([this] { heroSweep(); });
}

void ChooseMissionView::render() {
  if (!_chooseMission) build();
  // After paging, the window is already on stage, so it is refilled in place and not added and
  // centred a second time.
  if (!inStage()) {
    _popupLayer->addView(self(), _chooseMission->content());
    _view->center(sign(), _chooseMission->content());
  }
  const MissionController& missions = *_ctrl->missionCtrl();
  // Only the lists of the kind being shown are handed over, and they go in before
  // setOpenMissionType so that the window already holds them when the kind is set.
  if (missionType == NORMAL) {
    _chooseMission->setIsOpenPractice(hud::FunctionType::enabled(hud::FunctionType::SaoDangEnabled));
    _chooseMission->setMainMissionList(MissionController::getrenderTownMission(_currTownId));
    _chooseMission->setOpenMainMission(missions.openMission());
  } else {
    _chooseMission->setTownHeroMission(MissionController::getRenderTownHeroMission(_currTownId));
    _chooseMission->setOpenHeroMission(missions.openHeroMission());
  }
  _chooseMission->setOpenMissionType(missionType);
  updateHeroMission();
  // Comes after the lists and the kind, so the window knows its missions before one is marked. The
  // id stays set until close, so a render after paging passes it again.
  if (_autoMissionId != 0) {
    _chooseMission->autoMissionId(_autoMissionId, _autoMissionInfo, _autoType, missionType);
  }
  _chooseMission->setOnBuyPower([this] { _view->toolbar()->buyPower(); });
  // The listener brings later changes of the player's details to the window, and the direct call
  // shows the points already known without waiting for one.
  _data->patch(character::Mod_Player::Get_Player_Detail, m_detailListener);
  updatePower();
}

void ChooseMissionView::updateHeroMission() {
  if (missionType != HERO || !_chooseMission) return;
  // The towns go in before the current id, so the id can be matched against the new list and not
  // the previous one.
  _chooseMission->updateHeroTownList(_heroTownList);
  _chooseMission->updateCurrHeroTownId(_currTownId);
  const auto vipLevel = static_cast<int>(_ctrl->playerCtrl()->vipLevel());
  // Reset needs both a VIP level that grants extra hero times and a price other than 0. A level
  // whose addition is 0 keeps the button off at any price, and a price of 0 keeps it off at any
  // level.
  const bool refreshes =
      character::VIPType::getVip(vipLevel).number("heroMissionTimesAddition") != 0;
  _chooseMission->setCanUseReset(refreshes &&
                                 _ctrl->missionCtrl()->getRefreshAllHeroMissionCost() != 0);
  _chooseMission->setCanUseHeroSaoDang(_ctrl->missionCtrl()->openHeroMission().canSaoDang);
}

void ChooseMissionView::updatePower() {
  const auto* role = _ctrl->playerCtrl()->roleInfo();
  // As a listener this can run while no window exists or before the player's role is known, and
  // then it does nothing.
  if (!_chooseMission || role == nullptr) return;
  _chooseMission->updatePower(static_cast<int>(role->actionPoint),
                              static_cast<int>(role->actionPointLimit()));
}

// Can be called with nothing open: the layer and window are checked first and the other resets do
// no harm when repeated. The window is cleared while still held, then both references go, and
// cancelling the listeners keeps a later reply from rendering again.
void ChooseMissionView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  _autoMissionId = 0;
  _autoMissionInfo.clear();
  if (_chooseMission) {
    _chooseMission->clear();
    _chooseMission = nullptr;
  }
  _ui = std::monostate{};
  _data->cancelPatch(character::Mod_Player::Get_Player_Detail, m_detailListener);
  _data->cancelPatch(Mod_Mission::Get_Mission_List, m_listListener);
}

void ChooseMissionView::startMission(int missionId) {
  const int town = _currTownId;
  close();
  _view->missionMap()->gotoMissionAtId(missionId, town);
}

void ChooseMissionView::practice(const MissionController::MissionRecord& record) {
  // The sweep view's show takes no argument, so the mission id has to be in the shared data before
  // it opens.
  _data->saoDang()->missionId = record.id;
  _view->getView<challenge::SaoDangView>()->show();
}

void ChooseMissionView::refreshHeroMission(const MissionController::HeroMissionRecord& record) {
  // With no refreshes left to buy, the player is offered the VIP window instead, and neither the
  // price nor the ingots are looked at.
  if (record.remainBuyTimes == 0) {
    const std::string text = _ctrl->playerCtrl()->vipLevel() > 0
                                 ? ChooseMissionViewLang::Vip_NoRefreshTimer()
                                 : ChooseMissionViewLang::NoRefreshTimer();
    _view->alert()->confirmYesOrNo(text, shell::AlertViewLang::Confirm(),
                                   shell::AlertViewLang::Cancel(), [this](unsigned button) {
                                     if (button == shell::AlertButtonType::Yes) _view->vip()->show();
                                   });
    return;
  }
  // Kept in a member because the alert answers later, when the record passed by reference may be
  // gone; Yes reads the id from here.
  _missionId = record.id;
  const int price = launcher::ServerConfig::RefreshHeroMissionCost;
  if (!_view->ingotEnough(price)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(ChooseMissionViewLang::RefreshHeroConfirm(), price),
      ChooseMissionViewLang::Yes(), ChooseMissionViewLang::No(), [this](unsigned button) {
        if (button == shell::AlertButtonType::Yes) sendRefresh(_missionId);
      });
}

void ChooseMissionView::resetHeroMissions() {
  // Read anew on each click, so the check and the question use the controller's present price.
  const int price = _ctrl->missionCtrl()->getRefreshAllHeroMissionCost();
  if (!_view->ingotEnough(price)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(ChooseMissionViewLang::RefreshHeroAllConfirm(), price),
      ChooseMissionViewLang::Yes(), ChooseMissionViewLang::No(), [this](unsigned button) {
        if (button == shell::AlertButtonType::Yes) sendRefresh(-1);
      });
}

void ChooseMissionView::sendRefresh(int missionId) {
  // The town is read at the moment of sending: in town 5, mission 31 goes out as {5, 31} and a
  // full reset as {5, -1}. Only a TooSoon result is reported to the player.
  if (_data->call(Mod_Mission::Refresh_Hero_Mission, {}, {_currTownId, missionId}, false) ==
      core::CallResult::TooSoon) {
    _view->showTip(ChooseMissionViewLang::RefreshTooSoon());
  }
}

// Walks the town's own mission list, so order and names come from there and records of other towns
// are ignored. A mission qualifies when its record has status 1 and is finished. With missions 31,
// 32 and 33, where 31 meets both, 32 is unfinished and 33 has no record, only 31 is offered.
void ChooseMissionView::heroSweep() {
  const auto open = _ctrl->missionCtrl()->openHeroMission().records;
  std::vector<challenge::SaoDangData::HeroMission> sweepable;
  for (const MissionType::TownMission& town :
       MissionController::getRenderTownHeroMission(_currTownId)) {
    const bool done = std::any_of(open.begin(), open.end(), [&town](const auto& record) {
      return record.id == town.id && record.status == 1 && record.isFinished != 0;
    });
    if (done) sweepable.push_back({town.id, town.name});
  }
  if (sweepable.empty()) {
    _view->showTip(ChooseMissionViewLang::NoHeroMission());
    return;
  }
  _data->saoDang()->missionList = std::move(sweepable);
  _view->getView<challenge::SaoDangHeroView>()->show();
}

void ChooseMissionView::changeTown(int step) {
  if (!hadUpdatedMissionList) return;
  const auto here = std::find_if(_heroTownList.begin(), _heroTownList.end(),
                                 [this](const auto& town) { return idOf(town) == _currTownId; });
  if (here == _heroTownList.end()) return;
  // Computed as a signed value so that stepping back from the first town gives -1 and is caught.
  // In a list of three, stepping on from index 2 gives 3, which is not below the size, so paging
  // stops at both ends without wrapping.
  const auto place = (here - _heroTownList.begin()) + step;
  if (place < 0 || place >= static_cast<std::ptrdiff_t>(_heroTownList.size())) return;
  _currTownId = idOf(_heroTownList[static_cast<std::size_t>(place)]);
  checkCampAndLoad();
  // Blocks further paging until the list for the new town has arrived, so quick clicks do not skip
  // ahead of the replies.
  hadUpdatedMissionList = false;
  _tempCurrTownId = _currTownId;
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::ChooseMissionView> View::chooseMission() {
  return createObject<mission::ChooseMissionView>();
}

}  // namespace core
