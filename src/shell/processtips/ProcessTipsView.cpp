/*
 * Turns changes of the player's values into prompts and takes each one from opening to its tap.
 * open() either parks a prompt in delayShowList while a holding view is shown, or files it in
 * _cacheList, one per kind, and starts fetchIcon(). That creates the window on first need, gets
 * the icon and leads to showTip(). A tap erases the kind from _cacheList, and next() brings up the
 * best of the rest after a delay.
 */
#include "shell/processtips/ProcessTipsView.h"

#include <algorithm>

#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/GameEvent.h"
#include "core/Structure.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "core/structure/PopUp.h"
#include "launcher/File.h"
#include "launcher/Log.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieLoader.h"
#include "shell/processtips/ProcessTips.h"
#include "shell/processtips/ProcessTipsType.h"
#include "shell/processtips/ShopType.h"

namespace shell {

namespace {

using Attr = character::PlayerDetailAttrEnum;

// Registry keys of the views during which prompts wait: the family war, world boss and
// mission scenes, the escort robbing, duel, arena and tower battles, the card-flipping room,
// the arena window, the escort road and the dice board.
const char* const kHoldingViews[] = {
    "familyWarMap", "bossMap",     "missionMap", "takeBibleWar",  "danTiaoWar", "superSportWar",
    "towerWar",     "mingPaiRoom", "superSport", "takeBibleRoad", "chess",
};
constexpr const char* kMissionMap = "missionMap";

constexpr const char* kIconFolder = "icons/process_tips/";
constexpr const char* kNoWayInMission = "副本中无法寻路";

// The elements are widened to 64 bits for the comparison, so a large value is not cut down to a
// listed one.
bool contains(const std::vector<int>& list, std::int64_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

ProcessTipsView::ProcessTipsView() : _tipsUrl(launcher::URI::assetsUrl() + kIconFolder) {}

// The delayed callback holds a bare this, so it must not outlive the view.
ProcessTipsView::~ProcessTipsView() { cancelNext(); }

// Works only while the view is on a stage.
platform::Loop& ProcessTipsView::loop() const { return _view->stage()->loop(); }

// --- Triggers

void ProcessTipsView::initListener() {
  if (!m_playerListeners.empty()) return;
  auto& events = character::PlayerData::eventDispatcher;
  m_playerListeners.listen(events, core::GameEvent::Player_CurrentReputation_Change,
                           [this](platform::Event&) { onReputationChange(); });
  m_playerListeners.listen(events, core::GameEvent::Player_Level_Change,
                           [this](platform::Event&) { onLevelChange(); });
  m_playerListeners.listen(events, core::GameEvent::Player_ActionPoint_Change,
                           [this](platform::Event&) { onActionPointChange(); });
}

// Without player data or an entry for the attribute the old value counts as 0, so the change then
// looks like a rise from nothing.
std::int64_t ProcessTipsView::oldValue(int attr) const {
  const auto& data = _ctrl->playerCtrl()->ownData;
  if (!data) return 0;
  const auto found = data->oldDatas.find(attr);
  return found == data->oldDatas.end() ? 0 : found->second.asInt();
}

void ProcessTipsView::onReputationChange() {
  const auto& data = _ctrl->playerCtrl()->ownData;
  if (!data) return;
  const auto& info = data->roleInfo;
  // Only the reputation has changed, so the current level stands on both sides; onLevelChange()
  // does the reverse.
  checkPet(oldValue(Attr::HUMAN_DETAIL_ATTR_CurrentReputation), info.level, info.currentReputation,
           info.level);
  checkSkill();
}

void ProcessTipsView::onLevelChange() {
  const auto& data = _ctrl->playerCtrl()->ownData;
  if (!data) return;
  const auto& info = data->roleInfo;
  const std::int64_t oldLevel = oldValue(Attr::LEVEL);
  checkPet(info.currentReputation, oldLevel, info.currentReputation, info.level);
  // Opens on arriving at a listed level: 29 to 30 does, 30 to 31 does not.
  if (!contains(NewGiftLevel, oldLevel) && contains(NewGiftLevel, info.level)) {
    open(ProcessTipsType::NewGift);
  }
}

void ProcessTipsView::onActionPointChange() {
  const auto& data = _ctrl->playerCtrl()->ownData;
  if (!data) return;
  // Only the step down to exactly 0 counts: 5 to 0 opens the prompt, 0 to 0 does not.
  if (oldValue(Attr::ACTION_POINT) > 0 && data->roleInfo.actionPoint == 0) {
    open(ProcessTipsType::ActionPoint);
  }
}

void ProcessTipsView::checkPet(std::int64_t oldReputation, std::int64_t oldLevel,
                               std::int64_t reputation, std::int64_t level) {
  // Compares counts, so a change that leaves as many pets on offer, or fewer, opens nothing.
  if (canRecruit(reputation, level) > canRecruit(oldReputation, oldLevel)) {
    open(ProcessTipsType::NewPet);
  }
}

void ProcessTipsView::checkSkill() {
  const auto& data = _ctrl->playerCtrl()->ownData;
  if (!data) return;
  if (ShopType::getCanBuySkillNumByFame(data->roleInfo.currentReputation) >
      ShopType::getCanBuySkillNumByFame(oldValue(Attr::HUMAN_DETAIL_ATTR_CurrentReputation))) {
    open(ProcessTipsType::NewSkill);
  }
}

// --- Opening and holding back

bool ProcessTipsView::shown(const std::string& key) const {
  // A missing object and one that is not a SubView both end as null here and count as not shown.
  const auto view = std::dynamic_pointer_cast<core::SubView>(_view->objectAt(key));
  return view && view->inStage();
}

bool ProcessTipsView::holdsBack() const {
  return std::any_of(std::begin(kHoldingViews), std::end(kHoldingViews),
                     [this](const char* key) { return shown(key); });
}

void ProcessTipsView::open(int kind, ProcessTipsRecordPtr record) {
  if (_ctrl->playerCtrl()->level() < MIN_LEVEL) return;
  if (holdsBack()) {
    // The record may still be null; the table is then read when release() opens the prompt again.
    delayShowList.emplace_back(kind, std::move(record));
    _view->delayExecute(core::DelayType::ProcessTips, [this] { release(); });
    return;
  }
  if (!record) record = ProcessTipsType::getTip(kind);
  // Replaces an open prompt of the same kind, so a kind never waits twice.
  _cacheList[kind] = record;
  fetchIcon(record);
}

void ProcessTipsView::release() {
  // The list is emptied before the loop because open() appends to it again if a holding view is
  // still shown, which would upset a loop over the member itself.
  const auto pairs = std::move(delayShowList);
  delayShowList.clear();
  for (const auto& [kind, record] : pairs) open(kind, record);
}

// --- Icons

void ProcessTipsView::fetchIcon(const ProcessTipsRecordPtr& record) {
  // Remembered so that onAssetLoaded() can resume here once the window exists. A later prompt
  // overwrites it during the load, but the earlier one stays in _cacheList.
  _tipData = record;
  if (!_tip) {
    if (_view->hasResource(ASSET)) {
      onAssetLoaded();
    } else if (!m_assetLoading) {
      m_assetLoading = true;
      _view->loadResources({ASSET},
                           std::make_shared<core::LoadResponder>(platform::whileAlive(
                               this, [](ProcessTipsView& self) { self.onAssetLoaded(); })));
    }
    return;
  }
  // Drops a prompt still waiting out its delay, so that it cannot appear over this one; it remains
  // in _cacheList for a later next().
  cancelNext();
  if (std::holds_alternative<platform::DisplayObjectPtr>(record->icon)) {
    next();
    return;
  }
  // For the NewPet row this is the assets URL, "icons/process_tips/", "NewPet" and the movie
  // suffix.
  const std::string path =
      _tipsUrl + std::get<std::string>(record->icon) + launcher::URI::MOVIE_SUFFIX;
  const auto file = launcher::File::create();
  // Weak on both sides: the record keeps the loaded file.
  std::weak_ptr<launcher::File> weakFile = file;
  std::weak_ptr<ProcessTipsRecord> weakRecord = record;
  file->onComplete = platform::whileAlive(this, [weakFile, weakRecord](ProcessTipsView& self) {
    const auto loaded = weakFile.lock();
    const auto tip = weakRecord.lock();
    // Nothing holds the record any more, so there is no prompt left to show.
    if (!loaded || !tip) return;
    tip->iconFile = loaded;
    // Without a loader the icon is a null object, which still counts as loaded, and the prompt
    // shows with no icon.
    self.onIconLoaded(tip, loaded->loader() ? loaded->loader()->content() : nullptr);
  });
  file->onError = platform::whileAlive(this, [weakRecord, path](ProcessTipsView& self) {
    if (const auto tip = weakRecord.lock()) self.onIconFailed(tip, path);
  });
  file->load(path);
}

void ProcessTipsView::onAssetLoaded() {
  m_assetLoading = false;
  if (!_tip) {
    const auto layout = core::Layout::getInstance().createLayoutObject<ProcessTips>();
    layout->setOParent(_structure->popupLayer());
    layout->setOnAction([this](const ProcessTipsRecordPtr& record) { onAction(record); });
    layout->setOnClose([this](int kind) { onClose(kind); });
    _tip = layout;
  }
  // The window exists by now, so this call passes the branch that led here and goes on to the
  // icon.
  if (_tipData) fetchIcon(_tipData);
}

// The prompt stands without its icon; the failure is only logged.
void ProcessTipsView::onIconFailed(const ProcessTipsRecordPtr& record, const std::string& path) {
  launcher::Log::warn(0, "prompt icon failed to load:", record->type, path);
  // An empty sprite replaces the icon's name, so later rounds do not request the failed file
  // again.
  onIconLoaded(record, std::make_shared<platform::Sprite>());
}

void ProcessTipsView::onIconLoaded(const ProcessTipsRecordPtr& record,
                                   platform::DisplayObjectPtr icon) {
  const auto first = best();
  // A prompt with a smaller value may have been opened during the load and goes first. This record
  // then keeps its icon name and is fetched again when its turn comes. Equal values do not give
  // way.
  if (first && record->prior > first->prior) {
    fetchIcon(first);
    return;
  }
  record->icon = std::move(icon);
  showTip(record);
}

// --- Showing and the next prompt

ProcessTipsRecordPtr ProcessTipsView::best() const {
  ProcessTipsRecordPtr found;
  for (const auto& [kind, record] : _cacheList) {
    // The map runs by ascending kind and the comparison is strict, so a tie goes to the lowest
    // kind: with NewPet (2) and ActionPoint (4) both at 1, NewPet wins.
    if (!found || record->prior < found->prior) found = record;
  }
  return found;
}

void ProcessTipsView::showTip(const ProcessTipsRecordPtr& record) {
  // Visibility and place are set before render() puts the window on its layer. The window must
  // exist already; fetchIcon() sees to that.
  checkVisible();
  reposition(false);
  _tip->render(record);
}

void ProcessTipsView::checkVisible() {
  if (_tip) _tip->setVisible(townShown());
}

void ProcessTipsView::reposition(bool all) {
  if (all) {
    repositionToolbar();
    return;
  }
  if (_tip) {
    _tip->reposition(static_cast<int>(core::Structure::stageWidth()),
                     static_cast<int>(core::Structure::stageHeight()), 0, 0,
                     core::Structure::stageOffset());
  }
}

void ProcessTipsView::next() {
  const auto record = best();
  if (!record) return;
  // The choice is made now, not when the delay ends. A prompt opened in between cancels the delay
  // through fetchIcon().
  m_nextTip.delay(
      loop(),
      [this, record] {
        if (std::holds_alternative<std::string>(record->icon)) {
          fetchIcon(record);
        } else {
          showTip(record);
        }
      },
      NEXT_TIP_DELAY_MS);
}

void ProcessTipsView::cancelNext() { m_nextTip.clear(); }

// --- Taps

void ProcessTipsView::onClose(int kind) {
  // Erased before next(), or best() could choose the closed prompt again.
  _cacheList.erase(kind);
  next();
}

void ProcessTipsView::onAction(const ProcessTipsRecordPtr& record) {
  _cacheList.erase(record->type);
  runAction(record->type);
  next();
}

void ProcessTipsView::runAction(int kind) {
  using Action = void (ProcessTipsView::*)();
  // A kind without a row, such as LiftPool or CanDeploy, runs nothing; its link just closes the
  // prompt and lets the next one come.
  static const std::pair<int, Action> kActions[] = {
      {ProcessTipsType::ActionPoint, &ProcessTipsView::startPractice},
      {ProcessTipsType::NewPet, &ProcessTipsView::walkToPetRecruiter},
      {ProcessTipsType::NewTechnology, &ProcessTipsView::openResearch},
      {ProcessTipsType::NewGift, &ProcessTipsView::openBag},
      {ProcessTipsType::NewSkill, &ProcessTipsView::openSkillTab},
  };
  for (const auto& [actionKind, action] : kActions) {
    if (actionKind == kind) (this->*action)();
  }
}

void ProcessTipsView::startPractice() {
  const auto info = _ctrl->playerCtrl()->playerInfo();
  // Does nothing for a player who already practises or sits, or whose info is missing.
  if (info && info->practice != character::PlayerInfo::ON_PRACTICE &&
      info->state != character::PlayerInfo::SEAT) {
    practiceFromToolbar();
  }
}

void ProcessTipsView::walkToPetRecruiter() {
  // open() checks the scene only when the prompt is raised, and the player may have entered a
  // mission since, so the tap checks again.
  if (shown(kMissionMap)) {
    _view->showTip(kNoWayInMission);
    return;
  }
  walkToFirstNpc(petRecuitNpcList);
}

void ProcessTipsView::openResearch() { core::ViewNames::find(*_view, "qishu")->show(); }

void ProcessTipsView::openBag() { core::ViewNames::find(*_view, "pack")->show(); }

}  // namespace shell

namespace core {

std::shared_ptr<shell::ProcessTipsView> View::processTips() {
  return createObject<shell::ProcessTipsView>();
}

}  // namespace core
