/*
 * Decides which activity buttons exist, glow and count down, and what a press on one does. Other
 * code opens, removes and lights keys at any time; openings, glows and countdowns asked for while
 * the strip has no parent are queued, and `replay` applies them at the end of `update`. `show`
 * subscribes to the data and loads the movies, `build` then makes the layout and hangs it in the
 * toolbar. A press arrives in `onStartActivity`, which finds the key in the table and runs its
 * call, its gift claim or neither.
 */
#include "activity/ActivitiesView.h"

#include <algorithm>

#include "activity/ActiveData.h"
#include "activity/Activities.h"
#include "activity/ActivitiesGiftWinView.h"
#include "activity/ActivitiesViewLang.h"
#include "activity/ActivitiesWinView.h"
#include "activity/GiftController.h"
#include "activity/GiftData.h"
#include "activity/Mod_Gift.h"
#include "challenge/arena/SuperSportView.h"
#include "challenge/tower/TowerExtView.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "commerce/MarketData.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "escort/TakeBibleRoadView.h"
#include "familywar/FamilyFuncListView.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "mission/ChooseMissionView.h"
#include "mission/MissionData.h"
#include "mission/Mod_Mission.h"
#include "platform/core/LogOutput.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "role/RoleDetailInfoView.h"
#include "shell/tip/TipView.h"
#include "timedevent/WorldBossMapController.h"
#include "timedevent/WorldBossMapView.h"
#include "timedevent/WorldBossMapViewLang.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace activity {

namespace {

using hud::FunctionType;

// Keys outside `SHOW_LIST` belong to the activities window; their glow is shown on the toolbar's
// button instead.
bool onStrip(const std::string& type) {
  const auto& keys = ActivitiesView::SHOW_LIST;
  return std::find(keys.begin(), keys.end(), type) != keys.end();
}

void byName(core::View& view, const char* name, bool toggle) {
  ActivitiesView::openByName(view, name, toggle);
}

// A gift claim of a pack type under a title; `removes`: the button goes at once.
struct Claim {
  // Zero means that the row has no claim, and `onStartActivity` stops there.
  int kind = 0;
  // A function and not a string, so the title is asked for at the claim.
  std::string (*title)() = nullptr;
  bool removes = false;
};

// A key's hover text (none: null), and its action after the common first steps: a claim, or
// a call (none: nothing more).
struct KeyRow {
  const char* key;
  std::string (*hover)();
  void (*click)(ActivitiesView& strip, core::View& view, core::Controller& ctrl);
  Claim claim;
};

// These three texts are not functions themselves; the wrappers give them the pointer form that the
// table needs.
std::string vipTitle() { return ActivitiesViewLang::VipGift; }
std::string finBack() { return ActivitiesViewLang::FinBack; }
std::string petFly() { return ActivitiesViewLang::PetFly; }

void bossWar(ActivitiesView&, core::View& view, core::Controller& ctrl) {
  const auto boss = ctrl.worldBossMapCtrl();
  // The jump needs an open event, a known boss and a scene other than -1; if one is lacking the
  // player gets the closed message.
  if (boss->isOpen() && boss->worldboss() && boss->worldboss()->BossScene() != -1) {
    view.bossMap()->gotoBossTown(boss->worldboss()->BossScene());
  } else {
    view.showTip(timedevent::WorldBossMapViewLang::BossClose());
  }
}

// Claims by itself instead of through a `Claim`, because the waiting time must be checked first.
// The button is not removed here: `update` does that when the data raises `removeNewHandFlag`.
void newHand(ActivitiesView& strip, core::View& view, core::Controller& ctrl) {
  if (ctrl.giftCtrl()->ownData->newHandGiftCoolTime() > 0) {
    view.showTip(ActivitiesViewLang::wait(), ActivitiesViewLang::AutoBack());
    return;
  }
  view.activitiesGiftWin()->setTitle(ActivitiesViewLang::NewHand());
  strip.requestGetGift(GiftData::GIFT_TYPE_NEW_HAND);
}

const std::vector<KeyRow>& keyTable() {
  using Lang = ActivitiesViewLang;
  using Strip = ActivitiesView;
  using Ctrl = core::Controller;
  // Built once and searched by key, so the order of the rows has no effect. The lambdas capture
  // nothing, as a plain function pointer has to hold them.
  static const std::vector<KeyRow> table{
      {FunctionType::FindBack,
       &finBack,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "findBack", false); },
       {}},
      {FunctionType::VipGift, nullptr, nullptr, {GiftData::GIFT_TYPE_VIP_GIFT, &vipTitle, true}},
      {FunctionType::LoginGift,
       nullptr,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "loginGift", true); },
       {}},
      {FunctionType::BossWar, &Lang::BossWar, &bossWar, {}},
      {FunctionType::MengYan,
       &Lang::MengYan,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "mengYan", true); },
       {}},
      {FunctionType::DanTiao,
       &Lang::DanTiao,
       [](Strip&, core::View& view, Ctrl&) { view.dantiao()->switchSelf(); },
       {}},
      {FunctionType::DragonKing,
       &Lang::DragonKing,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "dragonKing", false); },
       {}},
      {FunctionType::NewHandGift, nullptr, &newHand, {}},
      {FunctionType::DailySalary,
       nullptr,
       nullptr,
       {GiftData::GIFT_TYPE_DAILY_SALARY, &Lang::DAILY_SALARY, true}},
      {FunctionType::RankingGift,
       &Lang::RankingGift,
       nullptr,
       {GiftData::GIFT_TYPE_RANKING_GIFT, &Lang::RankingGift, true}},
      {FunctionType::ChessGift,
       &Lang::ChessGif,
       nullptr,
       {GiftData::GIFT_TYPE_CHESS_GIFT, &Lang::ChessGiftTitle, true}},
      {FunctionType::Calendar,
       &Lang::CalendarTop,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "calendar", true); },
       {}},
      {FunctionType::PK,
       &Lang::PK,
       [](Strip&, core::View& view, Ctrl&) { view.superSport()->switchSelf(); },
       {}},
      {FunctionType::TakeBibleActivity,
       &Lang::TakeBibleActivity,
       [](Strip&, core::View& view, Ctrl&) { view.takeBibleRoad()->switchSelf(); },
       {}},
      {FunctionType::Tower,
       &Lang::Tower,
       [](Strip&, core::View& view, Ctrl&) { view.towerExt()->switchSelf(); },
       {}},
      {FunctionType::ZhaoCai,
       &Lang::ZhaoCai,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "ZhaoCai", true); },
       {}},
      {FunctionType::DuoBao,
       &Lang::DuoBao,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "market", true); },
       {}},
      {FunctionType::ExpPool,
       &Lang::ExpPool,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "expPool", true); },
       {}},
      {FunctionType::HERO_MISSION,
       &Lang::HeroMission,
       [](Strip&, core::View& view, Ctrl&) {
         const auto chooser = view.chooseMission();
         // The kind is set before `show`, so the chooser opens with the hero missions.
         chooser->missionType = mission::ChooseMissionView::HERO;
         chooser->show();
       },
       {}},
      {FunctionType::Dragon,
       &Lang::Dragon,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "dragon", false); },
       {}},
      {FunctionType::FamilyWar,
       &Lang::FamilyWar,
       [](Strip&, core::View& view, Ctrl&) {
         view.familyFuncList()->operate(familywar::FamilyWarActivityEnum::BETTING);
       },
       {}},
      {FunctionType::MiJi,
       &Lang::MiJi,
       [](Strip&, core::View& view, Ctrl&) { byName(view, "miji", true); },
       {}},
      {FunctionType::Chess,
       &Lang::Chess,
       [](Strip&, core::View& view, Ctrl&) {
         byName(view, "chess", true);
         if (const auto& scene = view.screen()->currentMap()) scene->stopPractice();
       },
       {}},
      {FunctionType::PetFly,
       &petFly,
       [](Strip&, core::View& view, Ctrl&) {
         const auto pets = view.roleDetailInfo();
         // The default pet is chosen only when the window is about to open; if it is up,
         // `switchSelf` closes it and the choice would be pointless.
         if (!pets->inStage()) pets->selectDefaultPet(true);
         pets->switchSelf();
       },
       {}},
      {FunctionType::LevelGift, nullptr, nullptr, {}},
  };
  return table;
}

}  // namespace

// With `toggle` a second press closes the window again, without it the window stays. An unknown
// name is only logged.
void ActivitiesView::openByName(core::View& view, const char* name, bool toggle) {
  const auto window = core::ViewNames::find(view, name);
  if (!window) {
    platform::LogOutput::write("warn", "activity strip: no window ", name);
    return;
  }
  if (toggle) {
    window->switchSelf();
  } else {
    window->show();
  }
}

ActivitiesView::ActivitiesView() {
  // Hover texts are taken once, at construction; a key without one has none until `setTip` stores
  // it.
  for (const KeyRow& row : keyTable()) {
    if (row.hover != nullptr) m_tips[row.key] = row.hover();
  }
}

// The listeners run only while the strip lives (whileAlive); the layout stays in the layout
// pool for the run.
ActivitiesView::~ActivitiesView() = default;

// May be called again at any time. The subscriptions are made once, guarded by `m_onGifts`; with
// the movie present the strip is built at once, and otherwise `m_loading` keeps a second call from
// starting a second load.
void ActivitiesView::show() {
  if (!m_onGifts && _data != nullptr) {
    m_onGifts =
        core::DataListener(platform::whileAlive(this, [](ActivitiesView& self) { self.update(); }));
    m_onAwards = core::DataListener(
        platform::whileAlive(this, [](ActivitiesView& self) { self.CalendarvisibleBtnEffect(); }));
    _data->patch(Mod_Gift::GIF_UPDATE, m_onGifts);
    _data->patch(character::Mod_Player::ReceiveAwardInfo, m_onAwards);
    refreshActivitiesWin = [view = _view] { view->activitiesWin()->update(); };
  }
  if (_view->hasResource(ASSET)) {
    build();
    return;
  }
  if (m_loading) return;
  m_loading = true;
  _view->loadResources(
      {ASSET, EFFECT_ASSET},
      std::make_shared<core::LoadResponder>(platform::whileAlive(this, [](ActivitiesView& self) {
        self.m_loading = false;
        self.build();
      })));
}

// Runs once per strip, before anything is hung in the toolbar, so the layout has its glow maker,
// hover object and callbacks when the first key is added.
void ActivitiesView::firstBuild() {
  m_layout =
      core::Layout::getInstance().createLayoutObject<Activities>(true, _view->stage()->loop());
  m_layout->setButtonEffect(buttonEffect());
  _view->addToPositionList(sign(), [this] { reposition(); });
  m_layout->activityVisible(true);
  m_layout->setTip(&_view->tipV()->tip());
  m_layout->setOnActivityStart([this](const std::string& type) { onStartActivity(type); });
  m_layout->setOnDownTimeEnd([this](const std::string& type) { onDownTimeEnd(type); });
  // The same listener that `show` made for `ReceiveAwardInfo`, so `show` must have run before.
  _data->patch(character::Mod_Player::Get_Player_Detail, m_onAwards);
  _ui = m_layout->content();
}

void ActivitiesView::build() {
  // Set before `firstBuild`, because `buttonEffect` gives no maker while this is false.
  m_assetsReady = true;
  if (!m_layout) firstBuild();
  const auto display = m_layout->content();
  display->setX(0);
  display->setY(STRIP_Y);
  const auto toolbar = _view->toolbar();
  toolbar->content()->addChild(display);
  toolbar->updateDepthQuestTraceBtn();
  // Comes after `addChild`, since the layout skips a reposition while it has no stage.
  reposition();
  // The strip has its parent by now, so the key goes straight into the layout and not into the
  // queue.
  openActivity(FunctionType::MiJi);
  CalendarvisibleBtnEffect();
}

// Reacts to the newcomer gift alone: its button starts to glow, and queued glows and countdowns
// are applied. Each is marked `None` before it runs, so `replay` does not apply it a second time.
void ActivitiesView::onDownTimeEnd(const std::string& type) {
  if (type != FunctionType::NewHandGift) return;
  visibleBtnEffect(type, "", true);
  for (Pending& pending : m_pendingCalls) {
    if (pending.action == Action::Time) {
      pending.action = Action::None;
      m_layout->activityTimer(pending.key, pending.settings);
    } else if (pending.action == Action::Effect) {
      pending.action = Action::None;
      applyEffect(pending.key, pending.sign, pending.on);
    }
  }
}

// The layout and its entries stay, and a later `show` hangs the same strip up again.
void ActivitiesView::close() {
  if (!m_layout) return;
  const auto display = m_layout->content();
  if (display->parent()) display->parent()->removeChild(display);
}

// Tells whether the strip has a parent; until then openings and glows are queued.
bool ActivitiesView::inStage() const { return m_layout && m_layout->content()->parent(); }

std::function<platform::DisplayObjectPtr()> ActivitiesView::buttonEffect() const {
  if (!m_assetsReady) return nullptr;
  core::View* const view = _view;
  // The maker holds the view and not this strip, as the layout that keeps it outlives the strip.
  return [view] { return view->getAssetsObject(EFFECT_ASSET, EFFECT_ASSET); };
}

const IActivities::Entries* ActivitiesView::addActivityData() {
  return m_layout ? &m_layout->addActivityData() : nullptr;
}

void ActivitiesView::refreshWindow() {
  // Called through a copy, so the function survives being replaced during its own call.
  if (const auto refresh = refreshActivitiesWin) refresh();
}

ActivitiesView::Pending ActivitiesView::pending(const std::string& type, Action action) {
  Pending made;
  made.key = type;
  made.action = action;
  return made;
}

// Holds one entry per key, and the latest wins: an opening followed by a removal leaves only the
// removal. An entry already applied stays as `None` and is overwritten by the next call for its
// key.
void ActivitiesView::record(std::vector<Pending>& queue, Pending pending) {
  const auto held = std::find_if(queue.begin(), queue.end(),
                                 [&pending](const Pending& p) { return p.key == pending.key; });
  if (held != queue.end()) {
    *held = std::move(pending);
  } else {
    queue.push_back(std::move(pending));
  }
}

void ActivitiesView::openActivity(const std::string& type, bool update) {
  if (inStage()) {
    addToLayout(type);
  } else {
    record(m_pendingKeys, pending(type, Action::Add));
  }
  refreshWindow();
  _view->guide()->showDelayTip(*this);
  // `update` opens keys through this method with `update` false; passing true there would make the
  // two call each other without end.
  if (update) this->update();
}

void ActivitiesView::addToLayout(const std::string& type) {
  // The hover text needs the clip, so a key whose symbol is missing stops here. For a key already
  // open the call succeeds and writes the stored text again.
  if (!m_layout->addActivity(type, onStrip(type))) return;
  if (const auto tip = m_tips.find(type); tip != m_tips.end())
    m_layout->activityTip(type, tip->second);
}

// Needs only the layout, not a parent, so a removal while the strip is closed takes effect at
// once; before the first build it is queued.
void ActivitiesView::removeActivity(const std::string& type) {
  if (m_layout) {
    removeFromLayout(type);
  } else {
    record(m_pendingKeys, pending(type, Action::Remove));
  }
  refreshWindow();
}

void ActivitiesView::removeFromLayout(const std::string& type) {
  m_layout->removeActivity(type);
  // The toolbar is told only if the key was in the list, as otherwise its glow cannot have
  // changed.
  if (std::erase(m_glowingWindowKeys, type) > 0)
    _view->toolbar()->showActivitiesBtnEff(hasEffing());
}

// A call held back keeps its sign and state, so it can later be applied just as it was made.
void ActivitiesView::visibleBtnEffect(const std::string& type, const std::string& sign, bool on) {
  if (!inStage()) {
    Pending call = pending(type, Action::Effect);
    call.sign = sign;
    call.on = on;
    record(m_pendingCalls, std::move(call));
    return;
  }
  applyEffect(type, sign, on);
}

// Expects the layout to exist. A window key is listed at most once in `m_glowingWindowKeys`,
// however often it is lit, and a strip key is not listed at all.
void ActivitiesView::applyEffect(const std::string& type, const std::string& sign, bool on) {
  m_layout->visibleBtnEffect(type, sign, on);
  if (onStrip(type)) return;
  const bool glowing = std::find(m_glowingWindowKeys.begin(), m_glowingWindowKeys.end(), type) !=
                       m_glowingWindowKeys.end();
  if (on && !glowing) m_glowingWindowKeys.push_back(type);
  if (!on) std::erase(m_glowingWindowKeys, type);
  _view->toolbar()->showActivitiesBtnEff(hasEffing());
}

void ActivitiesView::activityTimer(const std::string& type, const ActivityTimerSettings& settings) {
  if (!inStage()) {
    Pending call = pending(type, Action::Time);
    call.settings = settings;
    record(m_pendingCalls, std::move(call));
    return;
  }
  m_layout->activityTimer(type, settings);
}

// Only stores the text; the clip gets it when the key next passes through `addToLayout`.
void ActivitiesView::setTip(const std::string& type, const std::string& text) {
  m_tips[type] = text;
}

void ActivitiesView::reposition() {
  if (!m_layout) return;
  m_layout->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                       core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                       core::Structure::stageClip());
}

void ActivitiesView::CalendarvisibleBtnEffect() {
  visibleBtnEffect(FunctionType::Calendar, "", _data->active()->getCanReveiceFlag());
}

// Brings the strip in line with the data: gifts first, then the keys bound to enabled functions,
// then whatever was queued. Before the movies are in it does nothing, and queued calls keep
// waiting.
void ActivitiesView::update() {
  if (!m_assetsReady) return;
  const auto gifts = _data->gift();
  // Walks a copy, so a change to the gift list during the loop cannot break the iteration.
  for (const GiftEntryPtr& gift : std::vector<GiftEntryPtr>(gifts->giftList())) {
    // A gift without a name has no symbol to make a button from.
    if (gift->vname.empty()) continue;
    openActivity(gift->vname, false);
    if (gift->vname == FunctionType::NewHandGift) {
      const std::int64_t left = gifts->newHandGiftCoolTime();
      activityTimer(gift->vname, {true, NEW_HAND_START_COLOR, NEW_HAND_END_COLOR,
                                  ActivitiesViewLang::ClickGet(), FunctionType::NewHandGift, left});
      // With 30 left the button counts down without a glow, which `onDownTimeEnd` switches on at
      // the end; with 0 left it glows right away.
      visibleBtnEffect(gift->vname, "", left <= 0);
    } else {
      visibleBtnEffect(gift->vname, "", true);
    }
    setTip(gift->vname, gift->tip);
  }
  const character::PlayerData& player = *_data->player();
  if (FunctionType::enabled(FunctionType::ZhaoCaiEnabled)) {
    openActivity(FunctionType::ZhaoCai, false);
    // Glows until the first use: a count of 0 lights it and 1 puts it out.
    visibleBtnEffect(FunctionType::ZhaoCai, "", player.roleInfo.usedDrawMoneyTimes == 0);
    // Numbers are not queued, so without a layout this one is skipped and written by a later
    // `update`.
    if (m_layout) {
      m_layout->setActivityNum(FunctionType::ZhaoCai, player.roleInfo.getDrawMoneyTimesLeft(
                                                          static_cast<int>(player.vipLevel)));
    }
  } else {
    removeActivity(FunctionType::ZhaoCai);
  }
  if (FunctionType::enabled(FunctionType::DuoBaoEnabled)) {
    const auto market = _data->createObject<commerce::MarketData>();
    openActivity(FunctionType::DuoBao, false);
    visibleBtnEffect(FunctionType::DuoBao, "", market->goldDayTradeCount == 0);
    if (m_layout) m_layout->setActivityNum(FunctionType::DuoBao, market->goldDayTradeLeft());
  } else {
    removeActivity(FunctionType::DuoBao);
  }
  // Placed after the gift loop, which may just have opened this button from the list. The flag is
  // lowered, so the removal happens once per raising.
  if (gifts->removeNewHandFlag) {
    gifts->deleteGiftByType(GiftData::GIFT_TYPE_NEW_HAND);
    removeActivity(FunctionType::NewHandGift);
    gifts->removeNewHandFlag = false;
  }
  if (FunctionType::enabled(FunctionType::ExpPoolTopEnabled)) {
    openActivity(FunctionType::ExpPool, false);
  } else {
    removeActivity(FunctionType::ExpPool);
  }
  replay();
}

// Relies on `update` having passed its `m_assetsReady` check, so that the layout is there. Keys go
// before calls, because the layout drops a countdown for a key that is not open. While the strip
// is closed, what `update` itself queued is applied here too.
void ActivitiesView::replay() {
  for (Pending& pending : m_pendingKeys) {
    // Taking the action out and leaving `None` makes each queued entry run once, however often
    // `update` comes.
    const Action action = std::exchange(pending.action, Action::None);
    if (action == Action::Add) addToLayout(pending.key);
    if (action == Action::Remove) removeFromLayout(pending.key);
  }
  for (Pending& pending : m_pendingCalls) {
    const Action action = std::exchange(pending.action, Action::None);
    if (action == Action::Time) m_layout->activityTimer(pending.key, pending.settings);
    if (action == Action::Effect) applyEffect(pending.key, pending.sign, pending.on);
  }
}

// Closes the activities window and puts the key's glow out for every key, known or not. Then the
// table decides: `VipGift` has no call and goes to its claim, `Tower` has a call and stops at kind
// 0, and `LevelGift` has neither.
void ActivitiesView::onStartActivity(const std::string& type) {
  _view->activitiesWin()->close();
  visibleBtnEffect(type, "", false);
  const auto row = std::find_if(keyTable().begin(), keyTable().end(),
                                [&type](const KeyRow& entry) { return entry.key == type; });
  if (row == keyTable().end()) return;
  if (row->click != nullptr) row->click(*this, *_view, *_ctrl);
  if (row->claim.kind == 0) return;
  // The title goes in before the request, since the reward listener sets only the list and shows
  // the window.
  _view->activitiesGiftWin()->setTitle(row->claim.title());
  // The button goes before the request; `requestGetGift` ends in `update`, which opens it again if
  // the gift is back in the list.
  if (row->claim.removes) removeActivity(type);
  requestGetGift(row->claim.kind);
}

void ActivitiesView::requestGetGift(int kind) {
  const auto gifts = _data->gift();
  const GiftEntryPtr gift = gifts->getGiftByType(kind);
  // Without a gift of that type nothing is sent and `update` does not run.
  if (!gift) return;
  using mission::Mod_Mission;
  // One reward is awaited at a time: a new claim drops the listener of the last, so a single reply
  // does not open the window twice.
  if (m_onReward) _data->cancelPatch(Mod_Mission::SHOW_REWARD, m_onReward);
  m_onReward = core::DataListener(platform::whileAlive(this, [](ActivitiesView& self) {
    // Unsubscribes first, so rewards from other sources do not open this window later.
    self._data->cancelPatch(Mod_Mission::SHOW_REWARD, self.m_onReward);
    const auto window = self._view->activitiesGiftWin();
    window->data = self._data->mission()->boxResult;
    window->show();
  }));
  // Subscribed before the call goes out, so the reply cannot arrive unheard.
  _data->patch(Mod_Mission::SHOW_REWARD, m_onReward);
  const core::CallResult sent =
      _data->call(Mod_Gift::GIF_ACTION, {}, {core::Value(gift->id), core::Value(0)}, false);
  // A call that was not sent brings no reply: the listener goes and the gift returns to the list,
  // before `update` reads that list.
  if (sent != core::CallResult::Sent) {
    _data->cancelPatch(Mod_Mission::SHOW_REWARD, m_onReward);
    gifts->putBack(gift);
  }
  update();
}

// Gives a clip only for keys on the strip; a window key gives null even while it is open.
platform::DisplayObjectPtr ActivitiesView::button(const std::string& type) const {
  if (!m_layout || !onStrip(type)) return nullptr;
  const ActivityEntry* entry = m_layout->entry(type);
  return entry != nullptr ? entry->mc : nullptr;
}

// A queued opening counts as open. Once replayed its action is `None`, and from then on the
// layout's entry answers.
bool ActivitiesView::hasActivity(const std::string& type) const {
  if (m_layout && m_layout->entry(type) != nullptr) return true;
  return std::any_of(m_pendingKeys.begin(), m_pendingKeys.end(), [&type](const Pending& p) {
    return p.key == type && p.action == Action::Add;
  });
}

// A queued glow is newer than what the layout shows, so it decides: lit in the layout but queued
// as off gives false. A key that is not open is never highlighted, even if glow records exist for
// it.
bool ActivitiesView::highlighted(const std::string& type) const {
  if (!hasActivity(type)) return false;
  const auto pending = std::find_if(
      m_pendingCalls.begin(), m_pendingCalls.end(),
      [&type](const Pending& p) { return p.key == type && p.action == Action::Effect; });
  if (pending != m_pendingCalls.end()) return pending->on;
  return m_layout != nullptr && m_layout->effectOn(type);
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActivitiesView> View::activities() {
  return createObject<activity::ActivitiesView>();
}

}  // namespace core
