/*
 * Joins the HUD toolbar to the rest of the game: player, queue, quest and goal updates flow into
 * the layout, while its taps, text links and queue buttons come back as window toggles or data
 * calls. init builds the layout once, wires its events and subscribes the listeners. Before that,
 * several setters keep their values in members and content() hands out a temporary holder, so
 * other features may use the toolbar early; this is why so many methods test m_layout. Gain
 * notices, link taps and idle practice each keep a small state of their own: a cache, timers and a
 * due time.
 */
#include "hud/toolbar/ToolbarView.h"

#include <algorithm>
#include <any>
#include <map>

#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWinView.h"
#include "challenge/arena/SuperSportView.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PetTip.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/VIPType.h"
#include "chat/ChatController.h"
#include "chat/ChatData.h"
#include "chat/ChatExt.h"
#include "chat/ChatFormat.h"
#include "chat/ChatLang.h"
#include "chat/ChatView.h"
#include "chat/ChatWinView.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "chat/TextLinkType.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/FriendMessageView.h"
#include "chat/mail/MailView.h"
#include "chat/mail/Mod_Mail.h"
#include "commerce/VipView.h"
#include "core/OperatorResult.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "crafting/EquipView.h"
#include "crafting/petstone/PetStoneView.h"
#include "escort/TakeBibleRoadView.h"
#include "family/Family.h"
#include "family/FamilySearchView.h"
#include "family/MyFamilyView.h"
#include "fatecard/hand/MingPaiChaKanView.h"
#include "formation/DeployView.h"
#include "formation/Mod_Deploy.h"
#include "formation/dantiao/DanTiaoView.h"
#include "home/FarmView.h"
#include "hud/EventQueueData.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/toolbar/TextLink.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarViewLang.h"
#include "items/ItemInfo.h"
#include "items/PackageView.h"
#include "launcher/CliendAnd.h"
#include "launcher/SoundManager.h"
#include "launcher/URI.h"
#include "mission/drama/DramaLevelTenView.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"
#include "platform/system/Clipboard.h"
#include "platform/text/HtmlEscape.h"
#include "progress/HeLuoData.h"
#include "progress/goal/HeLuoView.h"
#include "progress/QiShuView.h"
#include "role/OtherRoleDetailInfoView.h"
#include "role/RoleDetailInfoView.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "shell/notice/NoticeView.h"
#include "shell/setting/SettingView.h"
#include "shell/system/SystemView.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipView.h"
#include "town/Mod_Task.h"
#include "town/NPCType.h"
#include "town/TaskData.h"
#include "town/map/MapViewBase.h"
#include "town/map/TownMapView.h"
#include "town/quest/QuestPhoneView.h"
#include "town/quest/QuestView.h"
#include "town/screen/ScreenView.h"
#include "town/world/WorldView.h"
#include "ui/Menu.h"

namespace hud {

namespace {

constexpr int kSuccessTipKind = 2;
// Gain notice colours.
constexpr std::uint32_t kExpColour = 0x00FF00;
constexpr std::uint32_t kCurrencyColour = 0xFFFF00;
constexpr std::uint32_t kBeadColour = 0x00FFFF;
// The activities button's glow while a window key of the strip glows.
constexpr std::uint32_t kActivitiesGlow = 0xFFCC00;
constexpr std::uint32_t kSoulColour = 0x0000FF;
constexpr std::uint32_t kPowerColour = 0x00CC00;
// The player menu's cells and the player link purposes.
constexpr int kMenuCellWidth = 32;
constexpr int kMenuCellHeight = 28;
constexpr int kPurposeSuperSport = 0;
constexpr int kPurposeDefault = 2;
constexpr int kFamilyWarLevel = 20;
// A player link's fields: kind, GUID, name; an item link's: kind, item, owner.
constexpr std::size_t kPlayerFields = 3;
constexpr std::size_t kItemFields = 3;
// The quiz window's getter name, which a queue link may carry.
constexpr const char* kAnswerWindow = "answer";
// checkOpenCondition of a queue whose open condition is met.
constexpr int kConditionMet = -1;

}  // namespace

// The pending delays are scoped: they go with the view even while the view root is torn down.
ToolbarView::~ToolbarView() = default;

// Drives both the idle check and the link delays, so it may be used only while the view has a
// stage.
platform::Loop& ToolbarView::loop() const { return _view->stage()->loop(); }

// Only turns visibility on; building the layout is left to init.
void ToolbarView::show() {
  if (const auto container = content()) container->setVisible(true);
}

// Takes the layout off its parent but keeps m_layout, so a later init returns at once and the
// subscriptions made there are not touched.
void ToolbarView::close() {
  clear();
  if (!m_layout) return;
  if (const auto parent = m_layout->content()->parent()) parent->removeChild(m_layout->content());
}

void ToolbarView::clear() {
  if (m_layout) m_layout->clear();
}

// Callers should not keep the result across init: before it this is the holder, which init empties
// and drops, and after it the layout's own content.
platform::DisplayObjectContainerPtr ToolbarView::content() {
  if (m_layout) return m_layout->content();
  if (!m_holder) m_holder = std::make_shared<platform::Sprite>();
  return m_holder;
}

// Made on first use and added to whatever content() is at that time; if that is the holder, init
// moves the layer into the layout with the other children.
const platform::SpritePtr& ToolbarView::functionLinkLayer() {
  if (!m_functionLinkLayer) {
    m_functionLinkLayer = std::make_shared<platform::Sprite>();
    content()->addChild(m_functionLinkLayer);
  }
  return m_functionLinkLayer;
}

// The wish is stored even without a layout, and init applies it once the layout is there.
void ToolbarView::functionBarVisible(bool visible) {
  m_functionBarVisible = visible;
  if (m_layout) m_layout->setFunctionBarVisible(visible);
}

bool ToolbarView::functionBarVisible() const {
  return m_layout ? m_layout->functionBarVisible() : m_functionBarVisible;
}

// A second call does nothing, so events, timer entries and listeners are registered once. The
// order matters: the layout must be initialised before children, function bar and player values
// are put into it.
void ToolbarView::init() {
  if (m_layout) return;
  const auto layout = core::Layout::getInstance().createLayoutObject<ToolBar>();
  // Set before the steps below, because content(), functionLinkLayer() and wireLayout() all read
  // it.
  m_layout = layout;
  _ui = platform::DisplayObjectPtr(layout);
  m_layout->setTip(&_view->tipV()->tip());
  m_layout->init();
  // What other features put into the container before it existed moves into the layout.
  if (m_holder) {
    while (m_holder->numChildren() > 0) layout->addChild(m_holder->getChildAt(0));
    // The loop above relies on addChild taking the child off the holder; that is what brings
    // numChildren down to 0.
    m_holder.reset();
  }
  // A bar made before the layout is placed now; a new one is placed as it is made.
  if (m_functionBar) {
    m_layout->attach(m_functionBar, functionLinkLayer());
  } else {
    functionBar();
  }
  m_layout->setPowerVisible(false);
  m_layout->setFunctionBarVisible(m_functionBarVisible);
  wireLayout();
  newFunctionBar(FunctionType::DefaultList(), FunctionType::DefaultList());
  // Registered only after the layout exists, since the callback uses m_layout without a test.
  _view->addToTimerProcessList(sign(), [this] { m_layout->updateQueueTime(); });
  // Starts the idle check, which from here on schedules itself.
  autoPractice();
  _view->addToPositionList(sign(), [this] { reposition(); });
  // A player detail update can touch all three areas, as queues, figures and the goal's visibility
  // are all drawn from player data.
  m_detailListener = core::DataListener([this] {
    QueueUpdateCallBack();
    updatePlayerData();
    updateHeLuo();
  });
  _data->patch(character::Mod_Player::Get_Player_Detail, m_detailListener);
  m_queueListener = core::DataListener([this] { QueueUpdateCallBack(); });
  _data->patch(character::Mod_Player::QueueUpdate, m_queueListener);
  // One listener serves the four task records and the abandon result, so every one of these
  // changes ends in updateQuestCallBack.
  m_questListener = core::DataListener(
      platform::whileAlive(this, [](ToolbarView& self) { self.updateQuestCallBack(); }));
  for (const core::ActionRecord* record :
       {&town::Mod_Task::UpdateTask, &town::Mod_Task::UpdateTaskStatus,
        &town::Mod_Task::UpdateTaskParams, &town::Mod_Task::AcceptTask}) {
    _data->patch(*record, m_questListener);
  }
  core::OperatorResult::patchOperation(core::OperatorResult::QUEST_ABANDON_SUCCESS,
                                       m_questListener);
  m_heLuoListener =
      core::DataListener(platform::whileAlive(this, [](ToolbarView& self) { self.updateHeLuo(); }));
  core::OperatorResult::patchOperation(core::OperatorResult::HELUO_UPDATE, m_heLuoListener);
  // The goal may have come before the toolbar was made.
  updateHeLuo();
  // The chat panel lives from the toolbar's start; its movie came with the toolbar's.
  if (_view->hasResource(chat::ChatExt::ASSET)) _view->chat()->show();
  // Every new-mail push asks for the mail list again.
  m_newMailListener = core::DataListener(
      platform::whileAlive(this, [](ToolbarView& self) { self._view->mail()->request(); }));
  _data->patch(chat::Mod_Mail::HAS_NEW_MAIL, m_newMailListener);
  // The corner messages stand in the HUD from its start; their first build asks for the mail.
  _view->delayMessage()->show();
}

// Binds layout event names to their actions. The callbacks capture this and stay with the layout,
// so the view must outlive any event the layout raises.
void ToolbarView::wireLayout() {
  m_layout->on("BuyPower", [this] { buyPower(); });
  m_layout->on("Head", [this] { _view->roleDetailInfo()->show(); });
  m_layout->on(FunctionType::Practice, [this] { onPractice(); });
  m_layout->on("SystemBtn", [this] { _view->system()->show(); });
  m_layout->on("WorldBtn", [this] { onWorldBtn(); });
  m_layout->on("Mail", [this] { _view->mail()->show(); });
  m_layout->on("ChatBtn", [this] { _view->chatWin()->show(); });
  m_layout->on(FunctionType::QuestBtn, [this] { _view->questPhone()->show(); });
  m_layout->on("QuestTraceBtn", [this] { onQuestTraceBtn(); });
  m_layout->on("ActivitiesBtn", [this] { _view->activitiesWin()->show(); });
  m_layout->on("HeLuo", [this] { _view->heLuo()->switchSelf(); });
  // Function-bar buttons that toggle their window.
  const std::pair<const char*, void (ToolbarView::*)()> toggles[] = {
      {FunctionType::Body, &ToolbarView::onBody},
      {FunctionType::Pack, &ToolbarView::onPack},
      {FunctionType::QiShu, &ToolbarView::onQiShu},
      {FunctionType::Deploy, &ToolbarView::onDeploy},
      {FunctionType::Strengthen, &ToolbarView::onStrengthen},
      {FunctionType::LingShi, &ToolbarView::onLingShi},
  };
  for (const auto& [name, toggle] : toggles) {
    // The init-capture copies the member pointer: the table is local to this call, and a
    // structured binding can't be captured by its plain name before C++20.
    m_layout->on(name, [this, toggle = toggle] { (this->*toggle)(); });
  }
  m_layout->on(FunctionType::Friend, [this] { onFriend(); });
  m_layout->on(FunctionType::Faction, [this] { onFaction(); });
  m_layout->on(FunctionType::Farm, [this] { onFarm(); });
  m_layout->on(FunctionType::Vodai, [this] { onVodai(); });
  m_layout->setOnTextLink([this](const std::string& link) { onTextLink(link); });
  m_layout->setOnShowQueueTargetUI([this](const std::string& name) { ShowQueueTargetUI(name); });
  m_layout->setOnQueueBtnClick([this](int id) { onQueueBtnClick(id); });
  m_layout->setOnQueueOpenClick([this](int id) { onQueueOpenClick(id); });
}

// Pushes the player record to the layout and to the windows that show the same figures. The
// "Added" amounts are used up on the way: each is set back to zero once handled, so a second call
// with unchanged data repeats no notice.
void ToolbarView::updatePlayerData() {
  if (!m_layout) return;
  const auto own = _data->player();
  character::PlayerRoleInfo& info = own->roleInfo;
  // Works as a one-shot flag, so the sound setting is applied only after a change and not with
  // each player update.
  if (own->soundChanged) {
    applySound(info.soundMute != 0);
    own->soundChanged = false;
  }
  m_layout->updateExperience(info.exp, info.expMax());
  gainNotice(own->expAdded, ToolbarViewLang::GET_EXP(), kExpColour);
  m_layout->setLevel(static_cast<int>(info.level));
  // Both accessors return references to values shared by all ItemInfo users, so they have to
  // follow the level here.
  items::ItemInfo::roleLv() = static_cast<int>(info.level);
  items::ItemInfo::playerlv() = static_cast<int>(info.level);
  levelUp();
  _view->dantiao()->updateGrowPoint(static_cast<int>(info.growRate));
  m_layout->setCoins(info.money);
  gainNotice(own->moneyAdded, ToolbarViewLang::GET_MONEY(), kCurrencyColour);
  m_layout->setIngot(info.gold);
  _view->superSport()->renderCoins(info.money);
  _view->superSport()->renderIngot(info.gold);
  _view->takeBibleRoad()->renderCoins(info.money);
  _view->takeBibleRoad()->renderIngot(info.gold);
  gainNotice(own->goldAdded, ToolbarViewLang::GET_GOLD(), kCurrencyColour);
  gainNotice(own->resTuAdded, ToolbarViewLang::GET_TU_RES(), kBeadColour);
  gainNotice(own->hunLiAdded, ToolbarViewLang::GET_HUN_LI(), kSoulColour);
  gainNotice(own->repAdded, ToolbarViewLang::GET_FRAM(), kBeadColour);
  m_layout->power(info.actionPoint, info.actionPointLimit());
  gainNotice(own->powerAdded, ToolbarViewLang::GET_POWER(), kPowerColour);
  updateFunctionOpen(static_cast<int>(info.level));
  // Unlike the gains above, a loss is shown too. With a strength of 1200 and a change of 200 the
  // text ends in "1000 +200"; with 1150 and -50 it ends in "1200 -50", where std::to_string brings
  // the minus sign itself.
  if (own->allBattleStrengthAdded != 0) {
    const std::int64_t change = own->allBattleStrengthAdded;
    const std::string old = std::to_string(info.allBattleStrength - change);
    const std::string shown =
        change > 0 ? " +" + std::to_string(change) : " " + std::to_string(change);
    showGain({"战力:" + old + shown, kBeadColour});
    own->allBattleStrengthAdded = 0;
  }
  // The skill list is asked for once, at the first update with a positive modelId; until then the
  // flag stays set and the next update tries again.
  if (m_firstSkillList && info.modelId > 0) {
    m_firstSkillList = false;
    _data->call(formation::Mod_Deploy::GET_SKILL_LIST);
  }
}

// Takes the amount by reference to reset it. Only a positive amount is announced; zero or a
// negative one is cleared without a notice.
void ToolbarView::gainNotice(std::int64_t& added, const std::string& text, std::uint32_t colour) {
  if (added > 0) showGain({core::Lang::sprintf(text, added), colour});
  added = 0;
}

// A notice appears at once if the current map shows item tips. Otherwise it waits in the cache for
// playNextRoleAttrTip; when GAIN_CACHE_SIZE is reached, the earlier notices stay and new ones are
// dropped.
void ToolbarView::showGain(const GainNotice& notice) {
  const auto& map = _view->screen()->currentMap();
  if (map && map->showItemTip()) {
    map->showTextEffect(notice.text, notice.colour);
  } else if (m_gainCache.size() < GAIN_CACHE_SIZE) {
    m_gainCache.push_back(notice);
  }
}

// Without a map it returns before touching the cache, so the waiting notices are kept for a later
// call.
void ToolbarView::playNextRoleAttrTip() {
  const auto& map = _view->screen()->currentMap();
  if (!map) return;
  // The list is moved out before the loop, so a notice cached while these are playing can't
  // disturb the iteration; clear() then gives the moved-from vector a definite empty state.
  const std::vector<GainNotice> cached = std::move(m_gainCache);
  m_gainCache.clear();
  for (const GainNotice& notice : cached) map->showTextEffect(notice.text, notice.colour);
}

// Handles the level-up flag once by clearing it first. Its place in updatePlayerData is after the
// layout and ItemInfo have received the new level.
void ToolbarView::levelUp() {
  const auto own = _data->player();
  if (!own->isLevelUp) return;
  own->isLevelUp = false;
  // An equality test, so the activity is opened on the level-up that arrives at 20 and not again
  // at 21 or later.
  if (own->roleInfo.level == kFamilyWarLevel)
    _view->activities()->openActivity(FunctionType::FamilyWar);
  if (const auto& map = _view->screen()->currentMap()) map->showLevelUp();
}

// SoundManager gets 0 for mute and 1 for sound, the reverse of the number that soundMute sends for
// the same state.
void ToolbarView::applySound(bool mute) {
  launcher::SoundManager::setMute(mute ? 0 : 1);
  _view->setting()->soundMute(mute);
}

// Starts practice for a player whose pointer has rested long enough. It schedules its next run
// before any test, so each early return below still leaves a check pending; the clear before it
// keeps that to a single timer.
void ToolbarView::autoPractice() {
  m_idleTimer.clear();
  m_idleTimer.delay(
      loop(), [this] { autoPractice(); }, IDLE_CHECK_MS);
  const platform::Point pointer = _view->stage()->pointer();
  const std::int64_t now = loop().getTimer();
  // Any movement since the last check moves the due time to IDLE_MS from now. Movement is seen
  // only by comparing positions at checks, so the wait is exact to about one IDLE_CHECK_MS.
  if (pointer.x != m_lastPointer.x || pointer.y != m_lastPointer.y) {
    m_lastPointer = pointer;
    m_practiceDue = now + IDLE_MS;
    return;
  }
  if (now < m_practiceDue) return;
  const auto own = _data->player();
  if (own->roleInfo.level < FunctionType::PRACTICE_LEVEL_LIMIT) return;
  // Someone already practising is left alone, as starting again would repeat the call at every
  // check while idle.
  if (own->avatarInfo && own->avatarInfo->practice == character::PlayerInfo::ON_PRACTICE) return;
  if (const auto& map = _view->screen()->currentMap()) {
    map->initPractice();
    map->startPractice();
  }
}

// Only sends the setting. The sound itself is switched by applySound, when the player record comes
// with soundChanged set.
void ToolbarView::soundMute(bool mute) {
  _data->call(character::Mod_Player::System_Setting, {}, {core::Value(mute ? 1 : 0)}, false);
}

// Lays out the toolbar only while it is on the stage, but always passes the new size on to the
// windows that place themselves by it.
void ToolbarView::reposition() {
  if (m_layout && m_layout->content()->stage() != nullptr) {
    m_layout->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                         core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                         core::Structure::stageClip());
  }
  if (_structure != nullptr) {
    shell::Tip::setOffset(core::Structure::stageOffset());
    _structure->reposition();
  }
  _view->delayMessage()->reposition(false);
  _view->dantiao()->reposition(false);
  _view->friendMessage()->reposition();
  // Both bubbles are set again from their remembered values, so callers need not repeat them after
  // a relayout.
  switchBubble(m_bubbleCount);
  if (m_layout) m_layout->setFactionBubble(m_factionBubbleOn);
}

// The bubble needs a message count above zero and an opened friend function. The count is kept
// either way, so a later reposition can show the bubble once the function has opened.
void ToolbarView::switchBubble(int count) {
  m_bubbleCount = count;
  if (m_layout) {
    m_layout->setFriendBubble(count > 0 && FunctionType::isOpened(FunctionType::Friend));
  }
}

// The state is remembered for a layout still to come, while the family window's recruit shine
// follows at once.
void ToolbarView::switchFactionBubble(bool on) {
  m_factionBubbleOn = on;
  if (m_layout) m_layout->setFactionBubble(on);
  _view->myFamily()->setRecruitShine(on);
}

void ToolbarView::onBody() { _view->roleDetailInfo()->switchSelf(); }
void ToolbarView::onPack() { _view->pack()->switchSelf(); }
void ToolbarView::onStrengthen() { _view->equip()->switchSelf(); }
void ToolbarView::onQiShu() { _view->qishu()->switchSelf(); }
void ToolbarView::onDeploy() { _view->deploy()->switchSelf(); }
void ToolbarView::onLingShi() { _view->petStone()->switchSelf(); }

void ToolbarView::onVodai() {
  // The flag is shared with the other way of opening this window, so it must be cleared before
  // show and not after it.
  fatecard::MingPaiChaKanView::open_by_npc() = false;
  _view->mingpaichakan()->show();
}

// Closing is direct, but opening goes through a request for the player's own farm, so this can't
// be a plain switchSelf like the other buttons.
void ToolbarView::onFarm() {
  const auto farm = _view->farm();
  if (farm->inStage()) {
    farm->close();
  } else {
    farm->requestEnterFarm(_ctrl->playerCtrl()->playerId());
  }
}

// The value is stored first, so it isn't lost when there is no function bar yet to carry the mark.
void ToolbarView::cropMature(bool value) {
  m_cropMature = value;
  if (!m_functionBar) return;
  if (value) {
    m_functionBar->addCropFull();
  } else {
    m_functionBar->removeCropFull();
  }
}

void ToolbarView::onFaction() {
  if (family::Family::hasFamily()) {
    _view->myFamily()->switchSelf();
  } else {
    _view->familysearch()->switchSelf();
  }
}

// Waiting messages take precedence: the friend list is reached from this button only when the
// message count is 0.
void ToolbarView::onFriend() {
  const auto notice = _view->friendMessage();
  if (notice->messageCount() > 0) {
    notice->show();
  } else {
    _view->friendList()->switchSelf();
  }
}

void ToolbarView::updateDepthQuestTraceBtn() {
  if (m_layout) m_layout->updateDepthQuestTraceBtn();
}

// The glow is set as a whole filter list, so passing an empty list is what removes it. The wish is
// stored before the layout and the button are looked up.
void ToolbarView::showActivitiesBtnEff(bool on) {
  m_activitiesBtnEff = on;
  if (!m_layout) return;
  const auto button = m_layout->content()->getChildByName("_ActivitiesBtn");
  if (!button) return;
  std::vector<platform::BitmapFilterPtr> filters;
  if (on) filters.push_back(std::make_shared<platform::GlowFilter>(kActivitiesGlow, 1, 8, 8, 3));
  button->setFilters(filters);
}

// Runs its steps once only. A faction war uses it up as well as a town, whichever is entered
// first, and the function bar ends up hidden even if init had shown it.
void ToolbarView::repositionInTown() {
  if (!m_firstTown) return;
  m_firstTown = false;
  reposition();
  if (m_layout) m_layout->setFunctionBarVisible(false);
}

// Called as a scene begins to load. The three town buttons are hidden for every scene type first,
// and only sceneEntered brings them back, so they can't be tapped during the change. The switch
// then sets what differs by scene; a mission leaves the role head as it was.
void ToolbarView::sceneEntering(int type) {
  if (!m_layout) return;
  m_layout->setVisibleActivitiesBtn(false);
  m_layout->setVisibleQuestTraceBtn(false);
  m_layout->setVisibleWorldBtn(false);
  switch (type) {
    case core::View::TOWN:
      m_layout->setFunctionLinkVisible(true);
      m_layout->setRoleHeadVisible(true);
      loadQuestTraceInTown();
      repositionInTown();
      break;
    case core::View::MISSION:
      m_layout->setFunctionLinkVisible(true);
      break;
    case core::View::WORLD_BOSS:
      m_layout->setFunctionLinkVisible(false);
      m_layout->setRoleHeadVisible(true);
      reposition();
      break;
    case core::View::FACTION_WAR:
      m_layout->setRoleHeadVisible(false);
      m_layout->setFunctionLinkVisible(false);
      repositionInTown();
      break;
    // Other scene types get only the hidden buttons and the queue refresh below.
    default:
      break;
  }
  QueueUpdateCallBack();
}

// The counterpart of sceneEntering: other scenes than a town leave the buttons hidden.
void ToolbarView::sceneEntered(int type) {
  if (!m_layout || type != core::View::TOWN) return;
  m_layout->setVisibleActivitiesBtn(true);
  m_layout->setVisibleQuestTraceBtn(true);
  m_layout->setVisibleWorldBtn(true);
}

// Practice needs a map, but the window opens with or without one.
void ToolbarView::onPractice() {
  if (const auto& map = _view->screen()->currentMap()) {
    map->initPractice();
    map->startPractice();
  }
  _view->dramaLevelTen()->show();
}

// Practice is stopped before the world window toggles, whether that opens or closes it.
void ToolbarView::onWorldBtn() {
  if (const auto& map = _view->screen()->currentMap()) map->stopPractice();
  _view->world()->switchSelf();
}

// Buys while the purchases made are below the VIP level's limit. If the limit is 3, the counts 0
// to 2 send the call, and at 3 the player is asked whether to open the VIP window instead.
void ToolbarView::buyPower() {
  const character::PlayerRoleInfo& info = _data->player()->roleInfo;
  const int limit = character::VIPType::getVip(static_cast<int>(_data->player()->vipLevel))
                        .number("buyActionPointTimes");
  if (info.actionPointBuyTimes < limit) {
    _data->call(character::Mod_Player::BUY_POWER);
    return;
  }
  _view->alert()->confirmYesOrNo(ToolbarViewLang::Zero(), ToolbarViewLang::Sure(),
                                 ToolbarViewLang::Cancel(), [this](unsigned button) {
                                   if (button == shell::AlertButtonType::Yes) _view->vip()->show();
                                 });
}

// One unit for each minute begun: 61000 ms is 61 seconds, one full minute with 1 second left, so
// 2; 60000 ms gives exactly 1. Zero gives 0, and a negative time never gives a positive cost.
std::int64_t ToolbarView::speedUpCost(std::int64_t lifeTimeMs) {
  const double seconds = static_cast<double>(lifeTimeMs) * 0.001;
  const auto minutes = static_cast<std::int64_t>(seconds / 60);
  return seconds - static_cast<double>(minutes) * 60 > 0 ? minutes + 1 : minutes;
}

void ToolbarView::speedUpQueue(int queueId, std::int64_t lifeTimeMs) {
  const std::int64_t cost = speedUpCost(lifeTimeMs);
  // Captures the queue id by value, because the answer to the question comes after this method has
  // returned.
  const auto send = [this, queueId] {
    _data->call(character::Mod_Player::QueueAccelerate, {}, {core::Value(queueId)});
  };
  // A queue whose time has run out costs nothing, so no question is asked.
  if (cost <= 0) {
    send();
    return;
  }
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(ToolbarViewLang::SpeedUp(), cost), ToolbarViewLang::Sure(),
      ToolbarViewLang::Cancel(), [this, cost, send](unsigned button) {
        // The ingots are checked only after Yes, so a player who cancels is not bothered by that
        // check.
        if (button == shell::AlertButtonType::Yes && _view->ingotEnough(cost)) {
          send();
        }
      });
}

void ToolbarView::QueueUpdateCallBack() {
  if (!m_layout) return;
  // Needs a named, non-const list, because updateQueue takes it by non-const reference.
  auto queues = _data->queue()->getQueueEventInfo(true);
  m_layout->updateQueue(queues);
}

void ToolbarView::onQueueBtnClick(int queueId) {
  // The remaining time is read at the tap, so the price fits that moment; an id without a queue is
  // ignored.
  if (const auto queue = EventQueueData::getQueue(queueId)) speedUpQueue(queueId, queue->LifeTime);
}

// An empty question means there is nothing to confirm, and the request goes out at once.
void ToolbarView::onQueueOpenClick(int queueId) {
  const auto send = [this, queueId] {
    _data->call(character::Mod_Player::QueueOpen, {}, {core::Value(queueId)});
  };
  const std::string question = _data->queue()->getOpenConditionDes(queueId);
  if (question.empty()) {
    send();
    return;
  }
  _view->alert()->confirmYesOrNo(question, ToolbarViewLang::Sure(), ToolbarViewLang::Cancel(),
                                 [this, queueId, send](unsigned button) {
                                   if (button != shell::AlertButtonType::Yes) return;
                                   // Checked after the answer rather than before the question, as
                                   // the player's state may change while the dialog is open. Any
                                   // result but kConditionMet is a reason code for getFailedDesc.
                                   const int result = _data->queue()->checkOpenCondition(queueId);
                                   if (result == kConditionMet) {
                                     send();
                                   } else {
                                     _view->showTip(_data->queue()->getFailedDesc(result));
                                   }
                                 });
}

void ToolbarView::ShowQueueTargetUI(const std::string& name) {
  // The daily limit is tested before the window is looked up, so a used-up quiz gives only the
  // tip; a count equal to the maximum is already used up.
  if (name == kAnswerWindow &&
      _data->player()->roleInfo.answerNumUsed >= character::PlayerData::Answer_Max_One_Day) {
    _view->showTip("今天答题次数已用完", "");
    return;
  }
  // For a name without a window nothing is toggled.
  if (const auto window = core::ViewNames::findOrTip(*_view, name)) window->switchSelf();
}

// The two parts have different conditions: the marks need the town on stage, the trace button only
// the layout.
void ToolbarView::updateQuestCallBack() {
  updateNpcMarks();
  if (m_layout) m_layout->updateQuestTaceBtnIcon(town::TaskData::getCurrTaskInfo());
}

// Only the first town entry draws the trace button as well; after that its changes arrive through
// m_questListener, while the NPC marks are set anew at each entry.
void ToolbarView::loadQuestTraceInTown() {
  if (!m_firstTrace) {
    updateNpcMarks();
    return;
  }
  m_firstTrace = false;
  updateQuestCallBack();
}

// Below the opening level the goal is not passed on, but the visibility check still runs, since it
// is what hides the goal.
void ToolbarView::updateHeLuo() {
  if (!m_layout) return;
  if (_data->player()->roleInfo.level >= progress::HeLuoData::OPEN_LEVEL) {
    m_layout->updateHeLuo(_data->heLuo()->currHeLuo());
  }
  checkHeLuoVisible();
}

// Decides in three steps: hidden when all goals are done or the level is too low; at the moment of
// opening, as canShow says; otherwise shown only while the town map is on stage.
void ToolbarView::checkHeLuoVisible() {
  if (!m_layout) return;
  using progress::HeLuoData;
  const auto own = _data->player();
  const std::int64_t level = own->roleInfo.level;
  const auto before = own->oldDatas.find(character::PlayerDetailAttrEnum::LEVEL);
  // True when the level is the opening level and the stored previous level is exactly one lower. A
  // player record without a previous level doesn't count as just opened; the end() test must come
  // before the iterator is read.
  const bool justOpened = level == HeLuoData::OPEN_LEVEL && before != own->oldDatas.end() &&
                          before->second.asInt() == HeLuoData::OPEN_LEVEL - 1;
  bool visible = false;
  if (HeLuoData::complateAll() || level < HeLuoData::OPEN_LEVEL) {
    visible = false;
  } else if (justOpened) {
    visible = _data->heLuo()->canShow;
  } else {
    visible = _view->townMap()->inStage();
  }
  m_layout->visiableHeLuo(visible);
}

// Collects a flag for each NPC of the current town and hands the town map the full set in one
// call. Off the town map there are no heads to mark.
void ToolbarView::updateNpcMarks() {
  const auto town = _view->townMap();
  if (!town->inStage()) return;
  std::map<int, int> marks;
  for (const auto& npc : town::NPCType::getNpcList(_ctrl->playerCtrl()->townId())) {
    marks[npc.id] = town::TaskData::getNpcHeadTipFlag(npc.id);
  }
  town->resetNPCHead(marks);
}

// A trace meant for a later level is turned away first, even if it has a label. A trace without a
// label is treated like no task, since the label is what WayFinding follows.
void ToolbarView::onQuestTraceBtn() {
  const auto info = town::TaskData::getCurrTaskInfo();
  if (info && info->isFuture != 0) {
    _view->showTip("您的等级不足!");
  } else if (info && !info->label.empty()) {
    _view->Quest()->WayFinding(info->label);
    if (m_layout) m_layout->updateQuestTaceBtnIcon(info);
  } else {
    _view->showTip("目前没有任务");
  }
}

void ToolbarView::renderChannelChatMsg(
    const std::optional<std::vector<std::optional<std::string>>>& lines) {
  if (m_layout) m_layout->renderChannelChatMsg(lines);
}

void ToolbarView::sendGlobalShow(const std::string& html) { _view->notice()->showMessage(html); }

// Dispatches a link by its first field; the second is a GUID for the player, item and pet kinds.
// Each branch checks the number of fields before using the later ones, and a link that is too
// short or of an unknown kind is ignored.
void ToolbarView::onTextLink(const std::string& text) {
  const TextLink link = TextLink::read(text);
  const std::string& kind = link.kind();
  const std::string& guid = link.field(1);
  // The caller chooses the timer scope, so showPlayerMenu can cancel waiting menus without
  // cancelling item requests.
  const auto later = [this](std::function<void()> action, platform::ListenerScope& timers) {
    timers.delay(loop(), std::move(action), LINK_DELAY_MS);
  };
  if (kind == chat::TextLinkType::Player && link.size() >= kPlayerFields) {
    // A name may itself contain the separator and so be spread over several fields; joining from
    // field 2 to the end puts it together again.
    const std::string name = link.join(2, link.size());
    later([this, guid, name] { showPlayerMenu(guid, name, kPurposeDefault); }, m_menuTimers);
  } else if (kind == chat::TextLinkType::PlayerSuperSport && link.size() > kPlayerFields) {
    // The last field is the purpose, which the menu does not read.
    const std::string name = link.join(2, link.size() - 1);
    later([this, guid, name] { showPlayerMenu(guid, name, kPurposeSuperSport); }, m_menuTimers);
  } else if ((kind == chat::TextLinkType::Item || kind == chat::TextLinkType::Pet) &&
             link.size() >= kItemFields) {
    // Sent with the request so the same call serves both kinds; getLinkItemCallback later branches
    // on the chat controller's flag.
    const int flag =
        kind == chat::TextLinkType::Item ? chat::ChatData::LINK_ITEM : chat::ChatData::LINK_PET;
    later([this, guid, owner = link.field(2), flag] { showItemInfo(guid, owner, flag); },
          m_itemTimers);
  } else if (kind == chat::TextLinkType::SeeMsg && link.size() >= kPlayerFields) {
    // Here the third field is not a name but the purpose number that showPlayerMenu wrote into the
    // link.
    _view->otherRoleDetailInfo()->lookup(guid, core::NumberText::readInt(link.field(2)));
  } else if (kind == chat::TextLinkType::AddFocus && link.size() >= kPlayerFields) {
    _view->friendList()->requestAddFriend(guid, chat::Mod_Friend::EM_RELATION_FRIEND,
                                          link.join(2, link.size()));
  } else if (kind == chat::TextLinkType::Shield && link.size() >= kPlayerFields) {
    askShield(guid, link.join(2, link.size()));
  } else if (kind == chat::TextLinkType::PM && link.size() >= kPlayerFields) {
    _view->friendChat()->privateChat(guid);
  } else if (kind == chat::TextLinkType::CopyName && link.size() >= kPlayerFields) {
    copyName(link.join(2, link.size()));
  } else if (kind == chat::TextLinkType::PlayReport) {
    const auto address =
        link.playReportAddress(launcher::URI::clientUrl(), launcher::URI::reportDir());
    // Opened only if there is an application and the link yielded an address.
    if (auto* app = application(); app != nullptr && address) app->openURL(*address);
  } else if (kind == chat::TextLinkType::CopyReport) {
    const auto address = link.copyReportAddress(launcher::URI::clientUrl());
    if (auto* app = application(); app != nullptr && address) app->clipboard().setText(*address);
  }
}

// Builds the menu for another player. Each entry carries a text link that comes back through
// onTextLink, so the menu needs no handlers of its own, and a new entry needs a matching branch
// there.
void ToolbarView::showPlayerMenu(const std::string& guid, const std::string& name, int purpose) {
  // Of several taps in a row the first opens the menu; the later ones' menus are dropped.
  m_menuTimers.clear();
  // The player's own name opens no menu.
  if (guid == _data->player()->playerId) return;
  ui::Menu::Labels labels;
  std::vector<std::any> links;
  // Puts the GUID second and the free text last, the order onTextLink expects: GUID 42 and name
  // Ann become the kind followed by "_42_Ann".
  const auto linkOf = [&guid](const char* kind, const std::string& last) {
    return std::string(kind) + "_" + guid + "_" + last;
  };
  // Labels and links are matched by index, so both lists must grow together; adding entries only
  // through this keeps them in step when optional ones are left out.
  const auto entry = [&](const std::string& label, const std::string& link) {
    labels.emplace_back(label);
    links.emplace_back(link);
  };
  entry(chat::ChatLang::ViewData(), linkOf(chat::TextLinkType::SeeMsg, std::to_string(purpose)));
  if (FunctionType::isOpened(FunctionType::Friend)) {
    entry(chat::ChatLang::AddAttention(), linkOf(chat::TextLinkType::AddFocus, name));
  }
  if (FunctionType::enabled(FunctionType::PrivateSpeakEnabled)) {
    entry(chat::ChatLang::SendTalk(), linkOf(chat::TextLinkType::PM, name));
  }
  entry(chat::ChatLang::ShieldTalk(), linkOf(chat::TextLinkType::Shield, name));
  entry(chat::ChatLang::CopyName(), linkOf(chat::TextLinkType::CopyName, name));
  m_playerMenu = std::make_shared<ui::Menu>();
  m_playerMenu->onTextClick = [this](const std::any& link) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    if (const auto* text = std::any_cast<std::string>(&link)) onTextLink(*text);
  };
  m_playerMenu->initList(labels, links, kMenuCellWidth, kMenuCellHeight);
  shell::Tip::getInstance().clickToOpen(platform::DisplayObjectPtr(m_playerMenu));
}

// The name is escaped because it goes into the question's text; the shield itself works by GUID,
// and that is all the callback keeps.
void ToolbarView::askShield(const std::string& guid, const std::string& name) {
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(ToolbarViewLang::ShieldPlayer(), platform::escapeHtml(name)),
      shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(), [guid](unsigned button) {
        if (button == shell::AlertButtonType::Yes) chat::ChatFormat::addShieldPlayerId(guid);
      });
}

// Only asks for the data; the tip opens later in getLinkItemCallback. The listener is made at the
// first request and used again for the following ones.
void ToolbarView::showItemInfo(const std::string& guid, const std::string& owner, int flag) {
  if (!m_linkListener) m_linkListener = core::DataListener([this] { getLinkItemCallback(); });
  _data->call(chat::Mod_Chat::GET_LINK_INFO, m_linkListener,
              {core::Value(owner), core::Value(guid), core::Value(flag)});
}

// The listener passes no data, so the answer is read from the chat controller. A missing item is
// caught by clickToShowItem, a missing pet by the test here.
void ToolbarView::getLinkItemCallback() {
  const auto chat = _ctrl->chatCtrl();
  if (chat->linkFlag() == chat::ChatData::LINK_ITEM) {
    clickToShowItem(chat->linkItem(), 1);
  } else if (chat->linkPet()) {
    shell::Tip::getInstance().clickToOpen(
        platform::DisplayObjectPtr(chat->linkPet()->getTipsSprite()));
  }
}

void ToolbarView::copyName(const std::string& name) {
  // The clipboard gets the name as it is, while the tip below needs it escaped.
  if (auto* app = application()) app->clipboard().setText(name);
  _view->showTip(core::Lang::sprintf(chat::ChatLang::CopySuccess(), platform::escapeHtml(name)), "",
                 kSuccessTipKind);
}

// An application set on this view goes before the launcher's. The result is null when neither
// exists, so callers must test it.
platform::Application* ToolbarView::application() const {
  if (m_application != nullptr) return m_application;
  auto* document = launcher::CliendAnd::instance();
  return document != nullptr ? &document->application() : nullptr;
}

}  // namespace hud

namespace core {

// Defined here, where ToolbarView is a complete type for the createObject template.
std::shared_ptr<hud::ToolbarView> View::toolbar() { return createObject<hud::ToolbarView>(); }

}  // namespace core
