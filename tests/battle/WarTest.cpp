/*
 * Drives a whole battle window from its opening to its result panel and its close, without a real
 * server or message box. The fixture parses the one-strike report, opens a War on a stage with a
 * manually advanced loop and records its callbacks in plain fields; finish() jumps straight to the
 * end of the fight. Tests change the report or the sprites before open() and then check panels,
 * buttons, timing and what is handed back on closing. The last two tests leave the window aside
 * and check the win panel's layout and the share texts directly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarReportFixture.h"
#include "WarResourcesFixture.h"
#include "battle/Battle.h"
#include "battle/MonsterType.h"
#include "battle/War.h"
#include "battle/WarData.h"
#include "battle/WarReport.h"
#include "battle/WarResources.h"
#include "battle/WarShare.h"
#include "battle/WarSportReport.h"
#include "battle/WarType.h"
#include "battle/display/BossActionsFormat.h"
#include "battle/role/BossBanShouRen.h"
#include "battle/role/BossHeiXueLong.h"
#include "battle/role/Role.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "mission/ChooseMissionView.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextField.h"
#include "shell/alert/IAlert.h"
#include "support/Frames.h"

namespace battle {
namespace {

// A message box that notes what it shows and keeps the last callback.
class FakeAlert : public shell::IAlert {
 public:
  platform::DisplayObjectContainerPtr content() const override { return nullptr; }
  void setOParent(platform::DisplayObjectContainerPtr) override {}
  void setTip(shell::ITip*) override {}
  void setYesLabel(const std::string& label) override { yesLabel = label; }
  void setNoLabel(const std::string&) override {}
  void setCancelLabel(const std::string&) override {}
  void setYesEnabled(bool) override {}
  void setNoEnabled(bool) override {}
  void setCancelEnabled(bool) override {}
  void setYesLabelTip(const std::string&) override {}
  void setNoLabelTip(const std::string&) override {}
  void setCancelLabelTip(const std::string&) override {}
  void setHasCheckbox(bool) override {}
  bool checked() const override { return false; }
  // hide() does not touch the texts, so the box counts as visible from its first show() onwards.
  bool visible() const override { return !texts.empty(); }
  void show(const std::string& text, unsigned buttons, Callback callback) override {
    texts.push_back(text);
    buttonSets.push_back(buttons);
    // Kept and not run: a test has to answer the box itself by calling last, so anything that
    // happens without that call did not depend on the answer.
    last = std::move(callback);
  }
  void hide() override {}
  void defaultCloseEvent() override {}
  void reposition(int, int, int, int) override {}

  std::string yesLabel;
  std::vector<std::string> texts;
  std::vector<unsigned> buttonSets;
  Callback last;
};

// A battle window over the built battle library and sport movie, on a view root with its
// layers and the manual clock, filled as a launcher fills it with the one-strike report.
class WarTest : public testing::WarResourcesFixture {
 protected:
  static constexpr const char* kSport = "assets/war_sport_report.vmv";

  WarTest() {
    // Matches the 800 by 480 stage below; the positions the tests expect are worked out from these
    // numbers.
    launcher::Config::ScreenRX() = 800;
    launcher::Config::ScreenRY() = 480;
    inPackage(kSport, readFile(std::string(VORN_ASSET_DIR) + "/" + kSport));
    view = std::make_unique<core::View>(stage.get());
    view->init(&data, &ctrl);
    // The qualified call runs the base class's init directly, with no virtual dispatch to Data.
    data.DataBase::init(view.get(), &ctrl);
    configureStandIns();
    auto body = fixture::war();
    report->parseWarData(body);
    WarResources::Lib() = load(kLibrary);
    *sprites = standInSprites();
  }
  ~WarTest() override {
    // The window is cleared while the library, the sprites and the view still exist, and these are
    // let go afterwards. A test may already have closed it, so a second clear() must be harmless.
    if (war) war->clear();
    war.reset();
    WarResources::Lib() = nullptr;
    view.reset();
  }

  // A window for the kind, filled and started.
  void open(const std::string& kind = WarType::War) {
    war = std::make_shared<War>(loop, clipboard);
    war->setWarType(kind);
    war->setWarData(report);
    // The player is the report's attacker, who also wins it, so a battle ends won by default. A
    // test gets a loss by setting winId to defenderId before open().
    war->setPlayerId(report->attackerId);
    war->setWarResources(WarResources::Lib());
    war->setRoleBitmapDatas(sprites);
    war->setReportUrl("http://x/client/war.php?w=War&s=a_b");
    war->setSportReportUrl(kSport);
    war->setAlert(&alert);
    war->setOnClose([this](bool win) { closes.push_back(win); });
    war->setOnCopy([this] { ++copies; });
    war->setOnWin([this] { ++wins; });
    war->setOnSendChat([this](const std::string& label, const std::string& data) {
      sent.push_back(label + "/" + data);
    });
    // The window is on the stage before init() runs. Settings such as auto close, in-game or the
    // sport movie's address can still be changed after open(), since the tests show them taking
    // effect at the end of the fight.
    stage->addChild(war);
    war->init();
  }
  // Ends the battle on the current stage, however far it has played. After a close or clear
  // stage() is null, so this needs an open window.
  void finish() { war->battleFinish(*war->stage()); }
  static void click(const platform::DisplayObjectPtr& target) {
    // A failed ASSERT leaves just this helper, and the calling test goes on. The event goes
    // straight to the target, so a hidden button can be clicked too.
    ASSERT_TRUE(target);
    target->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
  }
  platform::DisplayObjectPtr winChild(const std::string& name) const {
    // Needs the win panel to be up, since the pointer is used unchecked; tests look at winPanel()
    // after finish() first.
    return war->winPanel()->getChild(name);
  }
  platform::DisplayObjectPtr sportChild(const std::string& name) const {
    return war->sportPanel()->getChild(name);
  }
  // The sport panel, its movie loaded when it has to be.
  void waitForSportPanel() {
    // A movie that fails to load closes the battle without a panel, so a close ends the wait as
    // well. The caller still has to check that sportPanel() is set.
    ASSERT_TRUE(waitFor([&] { return war->sportPanel() != nullptr || !closes.empty(); }));
  }
  // The mission type decides whether the win panel offers replay and copy: a hero mission shows
  // both, a normal one neither.
  void heroMissions(bool on) {
    view->chooseMission()->missionType =
        on ? mission::ChooseMissionView::HERO : mission::ChooseMissionView::NORMAL;
  }

  // Declared before the view, which holds a raw pointer to it, so the stage is destroyed later
  // than the view.
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  core::Data data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
  std::unique_ptr<core::View> view;
  std::shared_ptr<WarData> report = std::make_shared<WarData>();
  std::shared_ptr<IBattleOwner::RoleBitmapDatas> sprites =
      std::make_shared<IBattleOwner::RoleBitmapDatas>();
  platform::Clipboard clipboard;
  FakeAlert alert;
  std::shared_ptr<War> war;
  std::vector<bool> closes;
  std::vector<std::string> sent;
  int copies = 0;
  int wins = 0;
};

TEST_F(WarTest, TheStageStartsTwentyFramesOnPlacedByTheReportsOffset) {
  report->offset = {0, 50};
  open();
  EXPECT_EQ(war->stage()->parent().get(), war.get());
  // Halved in whole pixels, which centres the stage across the window. With the offset of 50 its
  // bottom edge lies at 370, which is 110 above the window's bottom.
  EXPECT_EQ(war->stage()->x(), (800 - static_cast<int>(war->stage()->width())) >> 1);
  EXPECT_EQ(war->stage()->y() + war->stage()->height(), 480 - 110);
  EXPECT_EQ(war->effectBitmapDatas().count("Defense"), 1u);
  EXPECT_EQ(war->scheduler().delayCount(), 1u);
  support::advanceFrames(loop, 19);
  // The start is a single pending delay: it is still there after 19 frames and gone with the 20th,
  // when the scheduler is running.
  EXPECT_EQ(war->scheduler().delayCount(), 1u);
  support::advanceFrames(loop, 1);
  EXPECT_EQ(war->scheduler().delayCount(), 0u);
  EXPECT_TRUE(war->scheduler().running());
}

// The replay comes at frame 10, so the new start falls on frame 30 counted from the opening. A
// delay count of 1 and not 2 shows that the old stage's pending start was dropped.
TEST_F(WarTest, AReplayWithinTheFirstFramesStartsOnlyTheNewStageTwentyFramesLater) {
  open();
  support::advanceFrames(loop, 10);
  const auto old = war->stage();
  const int depth = war->getChildIndex(old);
  war->replay();
  EXPECT_EQ(old->parent(), nullptr);
  EXPECT_TRUE(old->stoped());
  // The new stage takes over the old one's depth, so the order of the window's layers does not
  // change with a replay.
  EXPECT_EQ(war->getChildIndex(war->stage()), depth);
  EXPECT_EQ(war->scheduler().delayCount(), 1u);
  support::advanceFrames(loop, 19);
  EXPECT_EQ(war->scheduler().delayCount(), 1u);
  support::advanceFrames(loop, 1);
  EXPECT_EQ(war->scheduler().delayCount(), 0u);
}

TEST_F(WarTest, AWonMissionEndsOnTheWinPanelWhoseCopyStaysAndWhoseQuitCloses) {
  open();
  finish();
  ASSERT_TRUE(war->winPanel());
  EXPECT_EQ(wins, 1);
  const auto panel = war->winPanel()->content();
  EXPECT_EQ(panel->parent().get(), war->resultLayer().get());
  // The result layer is the topmost child, so the panel is drawn above the stage.
  EXPECT_EQ(war->getChildIndex(war->resultLayer()), war->numChildren() - 1);
  EXPECT_EQ(panel->x(), static_cast<int>(800 - panel->width()) / 2);
  EXPECT_EQ(panel->y(), static_cast<int>(480 - panel->height()) / 2);
  // The report's bag was full: the tip stands in for the items.
  EXPECT_TRUE(winChild("_PackFullTip")->visible());
  EXPECT_FALSE(winChild("_AwardItem")->visible());
  // A normal mission offers neither replay nor copy.
  EXPECT_FALSE(winChild("_Replay")->visible());
  EXPECT_FALSE(winChild("_Copy")->visible());

  // The button is hidden here but the click still reaches it. Copying puts the report address on
  // the clipboard and neither takes the panel away nor closes the battle.
  click(winChild("_Copy"));
  EXPECT_EQ(clipboard.text(), "http://x/client/war.php?w=War&s=a_b");
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(war->winPanel());
  EXPECT_TRUE(closes.empty());

  finish();  // the natural end after the result button: no second panel
  EXPECT_EQ(wins, 1);

  click(winChild("_Quit"));
  // The value handed back is the outcome, true for a win. The window clears itself in the same
  // click, so panel and stage are null straight after it.
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_TRUE(war->clearing());
  EXPECT_EQ(war->winPanel(), nullptr);
  EXPECT_EQ(war->stage(), nullptr);
  EXPECT_FALSE(war->scheduler().running());
}

TEST_F(WarTest, TheWinPanelsReplayPlaysAgainAndOutsideAGameLeavingPlaysAgainToo) {
  heroMissions(true);
  open();
  finish();
  ASSERT_TRUE(winChild("_Replay")->visible());
  EXPECT_TRUE(winChild("_Copy")->visible());
  // Holding the old stage keeps its memory in use, so the new stage cannot get the same address
  // and the comparison below means something.
  const auto old = war->stage();
  click(winChild("_Replay"));
  EXPECT_NE(war->stage(), old);
  EXPECT_EQ(war->winPanel(), nullptr);
  EXPECT_TRUE(closes.empty());
  finish();
  ASSERT_TRUE(war->winPanel());  // a new run may show it again

  // Outside a game there is nowhere to return to through onClose here: Quit starts another stage
  // and closes stays empty.
  war->setInGame(false);
  const auto second = war->stage();
  click(winChild("_Quit"));
  EXPECT_TRUE(closes.empty());
  EXPECT_NE(war->stage(), second);
  heroMissions(false);
}

TEST_F(WarTest, TheLosePanelsShortcutAsksForItsWindowAndEndsTheBattleAsLost) {
  // The player is the attacker, so a win for the defender leads to the lose panel.
  report->winId = report->defenderId;
  heroMissions(true);
  open();
  finish();
  const auto panel = war->losePanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent().get(), war->resultLayer().get());
  EXPECT_FALSE(panel->getChildByName("_SendChat")->visible());
  EXPECT_TRUE(panel->getChildByName("_Replay")->visible());
  click(panel->getChildByName("_Copy"));
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(war->losePanel());
  // The card room opens once its server answers; the battle ends at the tap.
  click(panel->getChildByName("_btnMingPai"));
  EXPECT_EQ(closes, std::vector<bool>{false});
  // The local pointer keeps the panel alive after the window has let go of it, so its missing
  // parent can still be checked.
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_TRUE(war->clearing());
  heroMissions(false);
}

// Unlike the shortcut buttons, replay does not report an outcome: the panel goes, a new stage
// comes and closes stays empty.
TEST_F(WarTest, TheLosePanelsReplayTakesThePanelAwayAndPlaysAgain) {
  report->winId = report->defenderId;
  heroMissions(true);
  open();
  finish();
  const auto panel = war->losePanel();
  const auto old = war->stage();
  click(panel->getChildByName("_Replay"));
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_EQ(war->losePanel(), nullptr);
  EXPECT_NE(war->stage(), old);
  EXPECT_TRUE(closes.empty());
  heroMissions(false);
}

TEST_F(WarTest, AnAutoClosingBattleHandsTheOutcomeBackOnceWithoutAPanel) {
  open(WarType::FactionWar);
  // Set after opening, because it is consulted when the fight finishes. The outcome then goes to
  // onClose within that call, with no wait and no panel.
  war->setAutoClose(true);
  finish();
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_EQ(war->winPanel(), nullptr);
  EXPECT_EQ(war->sportPanel(), nullptr);
}

TEST_F(WarTest, TheSportPanelOffersTheButtonsOfItsKind) {
  // Quit is visible for each row. The last two rows of the same kind differ in the in-game flag:
  // outside a game SuperSportWar keeps its replay but loses copy and send.
  struct Case {
    const char* kind;
    bool inGame;
    bool replay;
    bool copyAndSend;
  };
  const Case cases[] = {
      {WarType::WorldBossWar, true, false, false},  {WarType::TowerWar, true, true, false},
      {WarType::MengYanWar, true, true, false},     {WarType::ChessWar, true, true, false},
      {WarType::SuperSportWar, true, true, true},   {WarType::TakeBibleWar, true, true, true},
      {WarType::SuperSportWar, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.inGame ? "" : " outside a game"));
    open(c.kind);
    war->setInGame(c.inGame);
    finish();
    waitForSportPanel();
    ASSERT_TRUE(war->sportPanel());
    EXPECT_TRUE(sportChild("_Quit")->visible());
    EXPECT_EQ(sportChild("_Replay")->visible(), c.replay);
    EXPECT_EQ(sportChild("_Copy")->visible(), c.copyAndSend);
    EXPECT_EQ(sportChild("_SendChat")->visible(), c.copyAndSend);
    // The next round's open() replaces the window, so this one is cleared first; the destructor
    // reaches just the last one.
    war->clear();
  }
}

TEST_F(WarTest, TheFirstSportPanelLoadsItsMovieAndLaterOnesReuseIt) {
  open(WarType::SuperSportWar);
  // The view records the movie under ASSET once it has loaded, although the address it is loaded
  // from was given separately by setSportReportUrl.
  EXPECT_FALSE(view->hasResource(WarSportReport::ASSET));
  finish();
  waitForSportPanel();
  ASSERT_TRUE(war->sportPanel());
  EXPECT_TRUE(view->hasResource(WarSportReport::ASSET));
  const auto result = std::dynamic_pointer_cast<platform::MovieClip>(sportChild("_Result"));
  EXPECT_EQ(result->currentLabel(), "Win");
  const auto award = std::dynamic_pointer_cast<platform::TextField>(sportChild("_AwardText"));
  EXPECT_EQ(award->text(), "");
  const auto first = war->sportPanel();
  finish();  // a panel on display stays
  EXPECT_EQ(war->sportPanel(), first);

  click(sportChild("_SendChat"));
  // The two words are the label and data of the fixture's outcome, carried through the report to
  // the chat callback, which joins them with a slash.
  EXPECT_EQ(sent, std::vector<std::string>{"label/data"});
  click(sportChild("_Quit"));
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_TRUE(war->clearing());

  open(WarType::SuperSportWar);
  finish();
  // No waiting here: the view already has the movie, so the panel exists as soon as finish()
  // returns.
  EXPECT_TRUE(war->sportPanel());  // built at once
}

// Player names end up in HTML text, so markup in a name has to show as typed. The angle brackets
// become &lt; and &gt; and the ampersand &amp;, and the text field decodes them again.
TEST_F(WarTest, AStrategyBattleNamesTheWinnerWithTheNamesEscaped) {
  report->attackerName = "<b>勇者</b>";
  report->defenderName = "山贼&营";
  report->winId = report->defenderId;
  open(WarType::SuperSportWar);
  war->setIsStrategy(true);
  finish();
  waitForSportPanel();
  ASSERT_TRUE(war->sportPanel());
  EXPECT_FALSE(sportChild("_Result")->visible());
  EXPECT_FALSE(sportChild("_Copy")->visible());
  // Called directly with the attacker as winner; the panel further down shows the names the other
  // way round, since the defender won this report.
  EXPECT_EQ(WarSportReport::winnerSentence("<b>勇者</b>", "山贼&营"),
            "<font color=\"#fdc689\">&lt;b&gt;勇者&lt;/b&gt;</font> 战胜了 "
            "<font color=\"#fdc689\">山贼&amp;营</font>，获得了胜利！");
  const auto text = std::dynamic_pointer_cast<platform::TextField>(sportChild("_ResultText"));
  EXPECT_NE(text->text().find("山贼&营 战胜了 <b>勇者</b>"), std::string::npos);
}

TEST_F(WarTest, ASportMovieThatFailsToLoadEndsTheBattleWithItsOutcome) {
  open(WarType::TowerWar);
  // Replaces the address given in open() with one that is not in the package, so the load made at
  // the end of the fight fails.
  war->setSportReportUrl("assets/no_such_movie.vmv");
  finish();
  ASSERT_TRUE(waitFor([&] { return !closes.empty(); }));
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_TRUE(war->clearing());
}

// Binding stops at the missing class, so no stage is made. The battle closes on the next loop step
// although nobody answers the message box.
TEST_F(WarTest, ALibraryWithoutAListedClassEndsTheBattleAsLost) {
  WarResources::Lib() = load(kPartial);
  open();
  EXPECT_EQ(war->stage(), nullptr);
  ASSERT_EQ(alert.texts.size(), 1u);
  EXPECT_NE(alert.texts[0].find("not found"), std::string::npos) << alert.texts[0];
  EXPECT_EQ(alert.yesLabel, "确定");
  EXPECT_EQ(alert.buttonSets, std::vector<unsigned>{1});
  EXPECT_TRUE(closes.empty());  // not inside the launcher's call
  loop.advance(1);
  EXPECT_EQ(closes, std::vector<bool>{false});
  EXPECT_TRUE(war->clearing());
}

TEST_F(WarTest, AUnitWithoutPictureDataEndsTheBattleAsLost) {
  open();
  // open() installs this static hook; the check comes first because calling an empty std::function
  // throws.
  ASSERT_TRUE(Role::onTip());
  Role unit(loop, nullptr);
  unit.originSign = "A1";
  Role::onTip()(unit, "attack");
  // The braces hold the unit's sign, its class and the action that lacked a picture. The scheduler
  // stops at once, while the close waits for the next loop step.
  EXPECT_EQ(alert.texts, std::vector<std::string>{"有问题的{A1:Role:attack} 图片资源！"});
  EXPECT_FALSE(war->scheduler().running());
  loop.advance(1);
  EXPECT_EQ(closes, std::vector<bool>{false});
}

TEST_F(WarTest, TheViewResultButtonEndsTheBattleAtOnceAndAReplayTakesItAway) {
  open();
  war->showResultButton(true);
  const auto button = war->resultButton();
  ASSERT_TRUE(button);
  // The right edge lies 15 from the window's right side, at 785, and the bottom edge 10 above its
  // bottom, at 470.
  EXPECT_EQ(button->x(), 800 - button->width() - 15);
  EXPECT_EQ(button->y(), 480 - button->height() - 10);
  click(button);
  EXPECT_TRUE(war->winPanel());
  war->replay();
  EXPECT_EQ(button->parent(), nullptr);
}

TEST_F(WarTest, TheBossSignsTakeTheirLoadedFramesForTheBattleAndTheClearDropsThem) {
  auto frames = std::make_shared<BossFrames>();
  (*frames)["StandBy"] =
      std::make_shared<FrameList>(FrameList{std::make_shared<platform::BitmapData>(
          BossActionsFormat::FRAME_WIDTH, BossActionsFormat::FRAME_HEIGHT)});
  (*sprites)[MonsterType::BossHeiXueLong] = BossFramesPtr(frames);
  BossBanShouRen::frames() = std::make_shared<BossFrames>();  // a battle before left some
  open();
  // The same object and not a copy: the class-wide frames point at what the table holds under the
  // boss's sign.
  EXPECT_EQ(BossHeiXueLong::frames(), frames);
  EXPECT_EQ(BossBanShouRen::frames(), nullptr) << "no entry under its sign: none";
  war->clear();
  EXPECT_EQ(BossHeiXueLong::frames(), nullptr);
}

// Closing as won and as lost must clear alike. The fixture's destructor relies on the second
// clear() doing no harm, as it clears windows that a test has already closed.
TEST_F(WarTest, CloseClearsEverythingAndASecondClearFindsNothingLeft) {
  for (const bool flag : {true, false}) {
    open();
    war->close(flag);
    EXPECT_TRUE(war->clearing());
    EXPECT_FALSE(Role::onTip());
    EXPECT_EQ(WarResources::EdgeUp(), nullptr);
    EXPECT_TRUE(war->effectBitmapDatas().empty());
    EXPECT_EQ(war->stage(), nullptr);
    EXPECT_EQ(war->numChildren(), 1);  // the empty result layer
    war->clear();
  }
}

TEST_F(WarTest, ConfirmShowsOneButtonAndRunsItsCallbackOnlyWithAMessageBox) {
  open();
  int confirmed = 0;
  war->confirm("缺少特效", [&] { ++confirmed; });
  ASSERT_TRUE(alert.last);
  // Answers the box by hand; until then the callback has not run. Without a box it is dropped
  // altogether, so confirmed stays at 1 and no second text appears.
  alert.last(1);
  EXPECT_EQ(confirmed, 1);
  war->setAlert(nullptr);
  war->confirm("无人可见", [&] { ++confirmed; });
  EXPECT_EQ(alert.texts, std::vector<std::string>{"缺少特效"});
  EXPECT_EQ(confirmed, 1);
}

TEST_F(WarTest, TheWinPanelStacksItsLinesTwoApartAndShowsUpToThreeItems) {
  struct Case {
    std::vector<int> experiences;
    int coins;
    int items;
    bool full;
    bool pet;
    double coinGap;  // the coin line's y below the player line's bottom; -1 for hidden
    bool noItemTip;
    int slotsShown;
  };
  // With a pet line, coinGap just says that the coin line is visible, and its place is worked out
  // below. No coins hides that line, four items fill just three slots, and a full bag shows no
  // slots even with two items.
  const Case cases[] = {
      {{50}, 100, 0, false, false, 2, true, 0},
      {{50, 30}, 100, 4, false, true, 0, false, 3},
      {{50}, 0, 1, false, false, -1, false, 1},
      {{50, 30}, 7, 2, true, true, 0, false, 0},
  };
  for (const Case& c : cases) {
    // The item count differs from row to row, so it is enough to tell which case failed.
    SCOPED_TRACE(c.items);
    WarReport panel(nullptr, "icons/goods/");
    panel.setPackNotEnough(c.full);
    panel.awardExperiences = c.experiences;
    // Just the first amount varies between the cases, and a 0 there hides the coin line even
    // though the second is 9.
    panel.awardMoneys = {c.coins, 9};
    for (int i = 0; i < c.items; ++i) {
      panel.awardItems.push_back({i, "丹药", "img" + std::to_string(i), "#ff0000", 2});
    }
    // Bag state and awards are set beforehand, because init() lays out the lines and items from
    // them.
    panel.init();
    const auto lines =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel.getChild("_MoneyTip"));
    const auto player = lines->getChildByName("_playerExp");
    const auto pet = lines->getChildByName("_petExp");
    const auto money = lines->getChildByName("_money");
    const double playerBottom = player->y() + player->height();
    EXPECT_EQ(pet->visible(), c.pet);
    if (c.pet) {
      EXPECT_EQ(pet->y(), playerBottom + 2);
    }
    EXPECT_EQ(money->visible(), c.coinGap >= 0);
    if (c.coinGap < 0) {
      // A hidden line is not moved and keeps its y of 0.
      EXPECT_EQ(money->y(), 0);
    }
    if (c.coinGap >= 0) {
      // The lines stack with a gap of 2, so below a pet line the coins sit two gaps, 4, plus the
      // pet line's height under the player line.
      EXPECT_EQ(money->y(), c.pet ? playerBottom + pet->height() + 4 : playerBottom + c.coinGap);
    }
    EXPECT_EQ(panel.getChild("_noItemTip")->visible(), c.noItemTip);
    EXPECT_EQ(panel.getChild("_PackFullTip")->visible(), c.full);
    EXPECT_EQ(panel.getChild("_AwardItem")->visible(), !c.full);
    if (c.full) {
      EXPECT_FALSE(panel.getChild("_rewardLabel")->visible());
    }
    const auto box =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel.getChild("_AwardItem"));
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
      // Reads the slot's own flag, which does not depend on the box around it being hidden.
      shown += box->getChildByName("_Item" + std::to_string(i))->visible() ? 1 : 0;
    }
    EXPECT_EQ(shown, c.slotsShown);
    if (c.slotsShown > 0) {
      const auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
          box->getChildByName("_Item0"));
      const auto text =
          std::dynamic_pointer_cast<platform::TextField>(slot->getChildByName("_txt"));
      EXPECT_EQ(text->text(), "丹药×2");
    }
  }
}

TEST_F(WarTest, TheShareAddressEncodesEachValueAndTheChatMessageTakesTheDatasParts) {
  launcher::URI::setClientUrl("http://h/m/");
  // The slash, ampersand, equals sign, space and hash are percent-encoded, so the data cannot end
  // its parameter early or start another one; the underscore stays as it is.
  EXPECT_EQ(WarShare::reportUrl(WarType::War, "x/client/r/a_b&m=9 #", 7),
            "http://h/m/client/war.php?w=War&s=x%2Fclient%2Fr%2Fa_b%26m%3D9%20%23&m=7");
  const auto join = [](const std::vector<std::string>& parts) {
    std::string joined;
    // Empty parts in the middle show up as two underscores in a row, which is how the cases below
    // reveal them.
    for (const auto& part : parts) joined += (joined.empty() ? "" : "_") + part;
    return joined;
  };
  EXPECT_EQ(join(WarShare::chatParts("L", "x/client/r/a_b", WarType::War)),
            "[MSG1_1_x/_a_b_L_War]");
  // Up to the next "client" only.
  EXPECT_EQ(join(WarShare::chatParts("L", "x/client/r/a_b/client/q", WarType::War)),
            "[MSG1_1_x/__L_War]");
  // Data without "client" goes whole into the first part, and the second one is empty.
  EXPECT_EQ(join(WarShare::chatParts("L", "plain", WarType::TowerWar)),
            "[MSG1_1_plain__L_TowerWar]");
}

}  // namespace
}  // namespace battle
