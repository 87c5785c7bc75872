/*
 * Drives the prompt window from end to end. A changed player attribute or a direct call to open
 * creates a record for one kind of prompt, its icon is fetched, and a single window on the pop-up
 * layer shows one prompt after the other. The tests follow that path through openTips, heldBack
 * and the title on the layer, then tap close or action and check what comes next. Delays are
 * stepped with loop.advance, so they are checked to the millisecond. Every test starts in the town
 * at level 25 with reputation 50 and 5 action points.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "character/PetType.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/mvc/window/DelayType.h"
#include "core/utils/LangManager.h"
#include "crafting/PetRecuitController.h"
#include "formation/DeployView.h"
#include "items/PackageView.h"
#include "launcher/Config.h"
#include "platform/display/Sprite.h"
#include "progress/QiShuView.h"
#include "shell/processtips/ProcessTips.h"
#include "shell/processtips/ProcessTipsType.h"
#include "shell/processtips/ProcessTipsView.h"
#include "shell/processtips/ShopType.h"
#include "town/NPCType.h"
#include "town/TownType.h"
#include "town/map/MapViewBase.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"

namespace shell {
namespace {

using Attr = character::PlayerDetailAttrEnum;
using Kind = ProcessTipsType;

// A scene during which prompts wait; the registry keys it as "missionMap".
class MissionMapView : public core::SubView {
 public:
  // Empty bodies are enough, because enterMission puts the view on the window layer itself, with a
  // bare sprite as its content.
  void show() override {}
  void close() override {}
  void clear() override {}
};

// A scene view that counts the meditation starts asked of it.
class PracticeProbe : public town::MapViewBase {
 public:
  void init() override {}
  void startPractice() override { ++starts; }
  // Runs on across the cases of a test, so it is read as a difference.
  int starts = 0;
};

// The expectations rest on these thresholds. Pets 3 and 4 need level 20 with reputation 200 and
// level 30 with reputation 500. The skills that count are 14020001 at 100 and 14040001 at 300. The
// pet action walks to NPC 101 in town 1, while NPC 8 in town 2 is no goal for it.
constexpr const char* kConfig = R"(<Config>
  <PetAttrs>
    <PetAttr id="1" takeLevel="1"/><PetAttr id="2" takeLevel="1"/>
    <PetAttr id="3" takeLevel="20"/><PetAttr id="4" takeLevel="30"/>
  </PetAttrs>
  <PetRecruits>
    <PetRecruit posId="0" tableId="1" conditionValue="0"/>
    <PetRecruit posId="1" tableId="2" conditionValue="0"/>
    <PetRecruit posId="2" tableId="3" conditionValue="200"/>
    <PetRecruit posId="3" tableId="4" conditionValue="500"/>
  </PetRecruits>
  <PetScores/>
  <Shops>
    <ItemReputationTip id="14010001" reputation="0"/>
    <ItemReputationTip id="14020001" reputation="100"/>
    <ItemReputationTip id="14030002" reputation="0"/>
    <ItemReputationTip id="14040001" reputation="300"/>
  </Shops>
  <towns><town id="1"/><town id="2"/><town id="3"/></towns>
  <Npcs>
    <Npc id="7" townId="1"/><Npc id="101" townId="1"/><Npc id="4" townId="1"/>
    <Npc id="8" townId="2"/><Npc id="204" townId="3"/>
  </Npcs>
</Config>)";

// The tests tell the kinds of prompt apart by these titles alone, so no two of them may read the
// same.
constexpr const char* kLang = R"(<Language><Langs>
  <Lang id="721"><text><![CDATA[体力耗尽]]></text></Lang>
  <Lang id="3200"><text><![CDATA[新的奇术]]></text></Lang>
  <Lang id="3203"><text><![CDATA[新的宠物]]></text></Lang>
  <Lang id="3205"><text><![CDATA[去招募]]></text></Lang>
  <Lang id="3214"><text><![CDATA[等级礼包]]></text></Lang>
  <Lang id="3217"><text><![CDATA[新的技能]]></text></Lang>
</Langs></Language>)";

class ProcessTipsViewTest : public testing::WindowFixture {
 protected:
  // GAME_CONFIG is filled before the table init calls, which are handed no data of their own.
  ProcessTipsViewTest() {
    inPackage("assets/process_tips.vmv", built("assets/process_tips.vmv"));
    inPackage("assets/qishu.vmv", built("assets/qishu.vmv"));
    // ActionPoint is left out on purpose: two tests install it themselves, and the test of the
    // failing icon needs it absent.
    for (const char* icon : {"NewTechnology", "NewPet", "CanDeploy"}) installIcon(icon);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    town::TownType::init();
    town::NPCType::init();
    ShopType::init();
    character::PetType::init();
    ctrl.init(&data);
    core::LangManager::init(platform::Xml::parse(kLang));
    // The first filling sends no events.
    set(Attr::LEVEL, 25);
    set(Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 50);
    set(Attr::ACTION_POINT, 5);
    // Listening starts after the starting values are in, so each later set is a change measured
    // from them.
    tips_()->initListener();
    enterTown();
    bool toolbar = false;
    view->loadResources({"ToolBar"},
                        std::make_shared<core::LoadResponder>([&toolbar] { toolbar = true; }));
    // EXPECT rather than ASSERT, because the fatal macros return from the function and do not
    // compile in a constructor.
    EXPECT_TRUE(waitFor([&toolbar] { return toolbar; }));
  }
  ~ProcessTipsViewTest() override {
    // The window layer's steps after a close must not outlive the view root.
    loop.advance(core::PopUp::PROCESS_TIPS_DELAY_MS);
    // Layout is shared by the whole process, so a window left in it would still be there for the
    // next test.
    core::Layout::getInstance().delLayoutObject<ProcessTips>();
  }

  static std::string built(const std::string& file) {
    return readFile(std::filesystem::path(VORN_ASSET_DIR) / file);
  }
  // Has to run before the prompt that needs the icon is opened, since opening is what leads to the
  // fetch.
  void installIcon(const std::string& name) {
    const std::string file = "assets/icons/process_tips/" + name + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, built(file));
  }

  std::shared_ptr<ProcessTipsView> tips_() { return view->processTips(); }
  character::PlayerData& player() { return *ctrl.playerCtrl()->ownData; }
  // Goes through updateDetailAttr so that a change reaches the prompts; setting the value already
  // held opens nothing.
  void set(int attr, std::int64_t value) { player().updateDetailAttr(attr, value); }
  // True from the moment the record exists, which may be before the window appears. A prompt
  // waiting behind another one is open too.
  bool isOpen(int kind) { return tips_()->openTips().count(kind) != 0; }

  // A scene view is shown while its layer is on the display, not on the window layer.
  void enterTown() { view->structure()->content()->addChild(view->townMap()->content()); }
  void leaveTown() { view->structure()->content()->removeChild(view->townMap()->content()); }
  // Adds the view directly instead of calling show. It is returned so that a test can end the
  // mission by closing it.
  std::shared_ptr<MissionMapView> enterMission() {
    const auto mission = view->getView<MissionMapView>();
    popup().addView(mission, std::make_shared<platform::Sprite>());
    return mission;
  }

  // Null as long as there is no window, since casting a null pointer gives null again; onLayer
  // depends on this.
  std::shared_ptr<ProcessTips> layout() {
    return std::dynamic_pointer_cast<ProcessTips>(tips_()->layoutObject());
  }
  // A window that merely exists does not count: its content must also hang on the pop-up layer.
  bool onLayer() {
    const auto window = layout();
    return window && window->content()->parent() == view->structure()->popupLayer();
  }
  // The title of the prompt on the pop-up layer, or "" when none is there.
  std::string shownTitle() {
    if (!onLayer()) return "";
    const auto title = std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_Title"));
    // The odd text keeps a window without a title field apart from no window at all when an
    // expectation fails.
    return title ? title->text() : "(no title)";
  }
  // Movie and icon arrive through the loop, so the title has to be waited for. Callers use ASSERT
  // on the result because the taps that follow dereference the window.
  bool waitForTitle(const std::string& title) {
    return waitFor([&] { return shownTitle() == title; });
  }
  void tapClose() { tap(layout()->getChild("_Close")); }
  void tapAction() { tap(layout()->getChild("_Action")); }
};

TEST_F(ProcessTipsViewTest, GiftPromptComesOnlyWhenAGiftLevelIsReachedFromTwentyOn) {
  struct Case {
    int from, to;
    bool gift;
  };
  const Case cases[] = {
      // clang-format off
      {9, 10, false},   // prompts start at 20
      {19, 20, true},
      {29, 30, true},
      {39, 40, true},
      {40, 40, false},  // the same value again
      {40, 41, false},  // leaving a gift level
      {19, 21, false},  // only the level reached counts
      // clang-format on
  };
  // Moving to the starting level must not open a gift itself. From 20 to 29 or from 41 to 19 lands
  // on no gift level, so the check sees the effect of the second set alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
    set(Attr::LEVEL, c.from);
    set(Attr::LEVEL, c.to);
    EXPECT_EQ(isOpen(Kind::NewGift), c.gift);
    if (!c.gift) continue;
    ASSERT_TRUE(waitForTitle("等级礼包"));
    // Closing removes the record at once, which leaves the next case without an open gift.
    tapClose();
    EXPECT_FALSE(onLayer());
    EXPECT_FALSE(isOpen(Kind::NewGift));
  }
}

TEST_F(ProcessTipsViewTest, ActionPointsRunningOutOpenTheirPromptOnce) {
  installIcon("ActionPoint");
  set(Attr::ACTION_POINT, 0);
  // The record is there as soon as the points fall from 5 to 0, before anything has loaded.
  EXPECT_TRUE(isOpen(Kind::ActionPoint));
  ASSERT_TRUE(waitForTitle("体力耗尽"));
  tapClose();
  set(Attr::ACTION_POINT, 0);  // from 0: no event
  set(Attr::ACTION_POINT, 3);
  EXPECT_FALSE(isOpen(Kind::ActionPoint));
}

// Prompts follow growing counts, not every gain. At 99 no skill counts yet, at 100 the count goes
// from 0 to 1, and at 200 it stays at 1 while the pet count goes from 0 to 1.
TEST_F(ProcessTipsViewTest, ReputationOpensSkillAndPetPromptsWhenTheirCountsGrow) {
  set(Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 99);
  EXPECT_TRUE(tips_()->openTips().empty());
  set(Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 100);  // the skill of 100
  EXPECT_TRUE(isOpen(Kind::NewSkill));
  EXPECT_FALSE(isOpen(Kind::NewPet));
  set(Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 200);  // the pet of 200 at level 25
  EXPECT_TRUE(isOpen(Kind::NewPet));
}

TEST_F(ProcessTipsViewTest, RecruitAndSkillCountsFollowTheConfiguration) {
  const auto pets = ctrl.petRecruit();
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(0, 19), 0);  // ids 1 and 2 never count
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(200, 20), 1);
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(200, 30), 1);
  // Both conditions must hold: at level 29 pet 4 is still out of reach in spite of its 500
  // reputation.
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(500, 29), 1);
  EXPECT_EQ(pets->getCanRecruitNumByFameAndLevel(500, 30), 2);
  // Only ids ending in 1 count, and never 14010001.
  EXPECT_EQ(ShopType::getCanBuySkillNumByFame(0), 0);
  // At 299 only 14020001 counts; 14030002 is cheap enough but has the wrong ending.
  EXPECT_EQ(ShopType::getCanBuySkillNumByFame(299), 1);
  EXPECT_EQ(ShopType::getCanBuySkillNumByFame(300), 2);
}

TEST_F(ProcessTipsViewTest, PetAndGiftTogetherShowOneThenTheOtherASecondAfterTheClose) {
  set(Attr::LEVEL, 19);
  set(Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 200);  // pet 3 needs level 20
  // Going from 50 to 200 also passes the skill of 100. That prompt is lost, not postponed:
  // reaching level 20 below does not bring it back.
  EXPECT_TRUE(tips_()->openTips().empty());             // below 20: dropped
  set(Attr::LEVEL, 20);
  EXPECT_TRUE(isOpen(Kind::NewPet));
  EXPECT_TRUE(isOpen(Kind::NewGift));
  // The gift, opened while the prompt movie loaded, is fetched; the pet waits unfetched.
  ASSERT_TRUE(waitForTitle("等级礼包"));
  // The icon is a variant that holds a string until the fetched display object takes its place.
  EXPECT_TRUE(std::holds_alternative<std::string>(tips_()->openTips().at(Kind::NewPet)->icon));
  tapClose();
  loop.advance(999);
  EXPECT_FALSE(onLayer());
  loop.advance(1);
  // The pet's icon is fetched only now, so its title has to be waited for even though the second
  // is over.
  ASSERT_TRUE(waitForTitle("新的宠物"));
  tapClose();
  // A further full delay shows that nothing else was queued.
  loop.advance(1000);
  EXPECT_FALSE(onLayer());
  EXPECT_TRUE(tips_()->openTips().empty());
}

TEST_F(ProcessTipsViewTest, WithTheMovieLoadedTheLaterIconIsShownAndTheOtherFollows) {
  // This first round is there to get the prompt movie loaded, so that the two prompts opened next
  // can both fetch their icons.
  tips_()->open(Kind::NewTechnology);
  ASSERT_TRUE(waitForTitle("新的奇术"));
  tapClose();
  tips_()->open(Kind::NewPet);
  tips_()->open(Kind::NewGift);
  // Holds once no record has a string for an icon any more and the window is up, so neither prompt
  // has loading left to do.
  const auto bothLoaded = [&] {
    for (const auto& [kind, record] : tips_()->openTips()) {
      if (!std::holds_alternative<platform::DisplayObjectPtr>(record->icon)) return false;
    }
    return onLayer();
  };
  ASSERT_TRUE(waitFor(bothLoaded));
  const std::string first = shownTitle();
  // Which fetch ends first is not fixed, so either title may come first and the other one is
  // expected after it.
  ASSERT_TRUE(first == "新的宠物" || first == "等级礼包") << first;
  tapClose();
  loop.advance(999);
  EXPECT_FALSE(onLayer());
  loop.advance(1);  // its icon is there: shown at once
  EXPECT_EQ(shownTitle(), first == "新的宠物" ? "等级礼包" : "新的宠物");
}

TEST_F(ProcessTipsViewTest, PromptsWaitDuringAMissionAndOpenAWindowCloseAfterIt) {
  const auto mission = enterMission();
  set(Attr::LEVEL, 29);
  set(Attr::LEVEL, 30);
  EXPECT_FALSE(isOpen(Kind::NewGift));
  // The gift of level 30 is kept in heldBack instead of being opened, and the delay mark on the
  // view tells that something waits.
  ASSERT_EQ(tips_()->heldBack().size(), 1u);
  EXPECT_TRUE(view->hasDelayed(core::DelayType::ProcessTips));

  popup().closeView(*mission);
  // The held prompt opens 100 ms after the mission closes, not with the close itself.
  loop.advance(99);
  EXPECT_FALSE(isOpen(Kind::NewGift));
  loop.advance(1);
  EXPECT_TRUE(isOpen(Kind::NewGift));
  EXPECT_TRUE(tips_()->heldBack().empty());
  EXPECT_FALSE(view->hasDelayed(core::DelayType::ProcessTips));
  ASSERT_TRUE(waitForTitle("等级礼包"));
}

TEST_F(ProcessTipsViewTest, OnALargeStageThePromptIsCentredOnTheUsableArea) {
  stage->setStageSize(1920, 1080);
  view->structure()->reposition();
  tips_()->open(Kind::NewTechnology);
  ASSERT_TRUE(waitForTitle("新的奇术"));
  const auto window = layout()->content();
  // Taken in stage coordinates, because the window's own position is relative to its parent.
  const auto topLeft = window->localToGlobal({0, 0});
  // The 1280 × 720 area stands at (320, 180) in the middle of the stage.
  EXPECT_EQ(topLeft.x, 320 + ((1280 - static_cast<int>(window->width())) >> 1));
  // The size loses its fraction before the halving, which rounds down: a height of 301 gives (720
  // - 301) >> 1 = 209, so y is 389.
  EXPECT_EQ(topLeft.y, 180 + ((720 - static_cast<int>(window->height())) >> 1));
}

TEST_F(ProcessTipsViewTest, BelowLevelTwentyAPromptIsDroppedNotHeld) {
  set(Attr::LEVEL, 19);
  enterMission();
  // Both reasons not to open apply here, level 19 and the mission. The level decides, otherwise
  // the prompt would be in heldBack.
  tips_()->open(Kind::NewTechnology);
  EXPECT_TRUE(tips_()->heldBack().empty());
  EXPECT_TRUE(tips_()->openTips().empty());
}

TEST_F(ProcessTipsViewTest, TheWindowIsSeenOnlyWhileTheTownIsShown) {
  tips_()->open(Kind::NewTechnology);
  ASSERT_TRUE(waitForTitle("新的奇术"));
  EXPECT_TRUE(layout()->content()->visible());
  // The window is centred on the 800 × 480 screen.
  EXPECT_EQ(layout()->x(), (800 - static_cast<int>(layout()->width())) >> 1);

  leaveTown();
  enterMission();
  tips_()->checkVisible();
  // Hiding changes only the visibility. The window keeps its place on the layer, so it can return
  // without being opened again.
  EXPECT_TRUE(onLayer());
  EXPECT_FALSE(layout()->content()->visible());

  popup().closeView(*view->getView<MissionMapView>());
  enterTown();
  tips_()->checkVisible();
  EXPECT_TRUE(layout()->content()->visible());
}

TEST_F(ProcessTipsViewTest, TheActionLinkClosesThePromptAndLeadsToItsWindow) {
  struct Case {
    int kind;
    const char* title;
    // Checked after the prompt has gone. The two window cases wait, since their windows need not
    // be on the stage right after the tap.
    std::function<bool()> done;
  };
  const Case cases[] = {
      {Kind::NewTechnology, "新的奇术",
       [&] { return waitFor([&] { return view->qishu()->inStage(); }); }},
      {Kind::NewGift, "等级礼包", [&] { return waitFor([&] { return view->pack()->inStage(); }); }},
      {Kind::NewSkill, "新的技能",
       // No formation is known yet: the window refuses, keeping the skill tab for later.
       [&] { return !view->deploy()->inStage() && view->deploy()->defautShowSkillTab; }},
      {Kind::NewPet, "新的宠物",
       [&] { return view->townMap()->npcTarget() == std::optional<int>(101); }},
  };
  // Town 1 is where NPC 101 stands, the goal expected of the pet action.
  player().townId = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The case before may have left its target window open, so each round starts from a cleared
    // window layer with the town on display.
    popup().closeAll();
    enterTown();
    tips_()->open(c.kind);
    ASSERT_TRUE(waitForTitle(c.title));
    tapAction();
    EXPECT_FALSE(onLayer());
    EXPECT_FALSE(isOpen(c.kind));
    EXPECT_TRUE(c.done());
  }
}

TEST_F(ProcessTipsViewTest, PetActionWithoutRecruiterOrInAMissionDoesNotWalk) {
  player().townId = 2;  // no recruiter in this town
  tips_()->open(Kind::NewPet);
  ASSERT_TRUE(waitForTitle("新的宠物"));
  tapAction();
  EXPECT_FALSE(onLayer());
  EXPECT_FALSE(view->townMap()->npcTarget());
  // This is the fixture's list of message texts, not the prompt view, which is tips_(). Without a
  // recruiter the action ends silently.
  EXPECT_TRUE(tips.empty());

  player().townId = 3;
  tips_()->open(Kind::NewPet);
  ASSERT_TRUE(waitForTitle("新的宠物"));
  // The mission begins only once the prompt is showing, because a prompt opened during a mission
  // would be held back.
  enterMission();
  tapAction();
  ASSERT_EQ(tips.size(), 1u);
  // Town 3 has NPC 204, so here it is the mission that stops the walk, and the player is told so.
  EXPECT_NE(tips.front().find("副本中无法寻路"), std::string::npos);
  EXPECT_FALSE(view->townMap()->npcTarget());
}

TEST_F(ProcessTipsViewTest, ActionPointActionPractisesOnlyWhenNotPractisingOrSeated) {
  struct Case {
    int state, practice;
    bool practises;
  };
  const Case cases[] = {
      {character::PlayerInfo::RUN, character::PlayerInfo::OFF_PRACTICE, true},
      {character::PlayerInfo::RUN, character::PlayerInfo::ON_PRACTICE, false},
      {character::PlayerInfo::SEAT, character::PlayerInfo::OFF_PRACTICE, false},
  };
  installIcon("ActionPoint");
  const auto scene = view->getView<PracticeProbe>();
  // With the probe as current scene, the action's startPractice call lands on its counter.
  view->screen()->currentMap(scene);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state * 10 + c.practice);
    const int before = scene->starts;
    player().avatarInfo->state = c.state;
    player().avatarInfo->practice = c.practice;
    // Opened directly, so the action points can stay at 5 throughout the cases.
    tips_()->open(Kind::ActionPoint);
    ASSERT_TRUE(waitForTitle("体力耗尽"));
    tapAction();
    // The HUD's meditation action started meditation in the current scene view.
    EXPECT_EQ(scene->starts - before, c.practises ? 1 : 0);
  }
}

TEST_F(ProcessTipsViewTest, AFailingIconShowsThePromptWithoutIconAndNoMessageBox) {
  tips_()->open(Kind::ActionPoint);  // its icon is not installed
  ASSERT_TRUE(waitForTitle("体力耗尽"));
  EXPECT_EQ(alertText(), "(no box)");
  const auto icon = std::dynamic_pointer_cast<platform::Sprite>(layout()->getChild("_Icon"));
  ASSERT_TRUE(icon);
  // The failed fetch still ends in a display object, an empty sprite, so the prompt does not wait
  // for its icon for ever.
  const auto shownIcon = std::dynamic_pointer_cast<platform::Sprite>(icon->getChildAt(0));
  ASSERT_TRUE(shownIcon);
  EXPECT_EQ(shownIcon->numChildren(), 0);
}

}  // namespace
}  // namespace shell
