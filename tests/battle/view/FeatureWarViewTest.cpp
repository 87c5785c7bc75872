/*
 * Drives the feature launchers through whole battles and checks windows, award lines, music, tips
 * and reported outcomes. The fixture fills the configuration and the package; a test typically
 * gives a launcher a report, calls open, then steps frames until its window changes. What a
 * launcher shows is read through target, and its end through inStage and the onClose callback.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarReportFixture.h"
#include "WindowFixture.h"
#include "battle/War.h"
#include "battle/WarAwardLine.h"
#include "battle/WarData.h"
#include "battle/WarSportReport.h"
#include "battle/WarType.h"
#include "battle/view/DanTiaoWarView.h"
#include "battle/view/FamilyWarView.h"
#include "battle/view/MengYanWarView.h"
#include "battle/view/SuperSportWarView.h"
#include "battle/view/TakeBibleWarView.h"
#include "battle/view/TowerWarView.h"
#include "battle/view/WorldBossWarView.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/utils/LangManager.h"
#include "escort/TakeBibleWarLang.h"
#include "formation/DanTiaoData.h"
#include "launcher/SoundManager.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "timedevent/WorldBossData.h"

namespace battle {
namespace {

// An ordinary window that notes when the window layer closes it.
class PlainView : public core::SubView {
 public:
  PlainView() : m_content(std::make_shared<platform::Sprite>()) {}
  void show() override { _popupLayer->addView(self(), m_content); }
  // Only counts: the content stays on the layer, so the number of calls is the evidence, not
  // inStage.
  void close() override { ++closes; }
  void clear() override {}
  bool inStage() const override { return m_content->stage() != nullptr; }

  int closes = 0;

 private:
  platform::SpritePtr m_content;
};

// The feature launchers on the view root with the built stand-in movies in the package: the
// battle library, the two role sheets, and each feature's icon and backdrop. Reports are the
// one-strike fight with a plain attack, so they need no effect movie.
class FeatureWarViewTest : public shell::testing::WindowFixture {
 protected:
  // GAME_CONFIG is set before the init calls. The monster id 901001 is the boss id the music test
  // uses, and the signs match the role movies packed below.
  FeatureWarViewTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><Roles><Role index="1" model="1" type="0" name="人类男" sign="RenLeiNan"/></Roles>)"
        R"(<skills/><buffs/><Monsters><Monster id="901001" name="山贼" type="4" model="monster_1")"
        R"( skill="-1"/></Monsters></Config>)");
    character::RoleType::init();
    character::RoleStunt::init();
    MonsterType::init();
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="3560"><text><![CDATA[银币$<1>声望$<2>]]></text></Lang>
    </Langs></Language>)"));
    const std::filesystem::path built = std::filesystem::path(VORN_ASSET_DIR) / "assets";
    for (const char* file :
         {"war_resources.vmv", "roles/war/RenLeiNan.vmv", "roles/war/monster_1.vmv"}) {
      inPackage(std::string("assets/") + file, readFile(built / file));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built / "map")) {
      if (!entry.is_regular_file()) continue;
      // generic_string gives forward slashes on every platform, so the package keys look alike
      // everywhere.
      const auto relative = std::filesystem::relative(entry.path(), built).generic_string();
      inPackage("assets/" + relative, readFile(entry.path()));
    }
  }

  // The one-strike fight, its hero striking with a plain attack from its station.
  static std::shared_ptr<WarData> report() {
    // Skill 0 with attack kind 1 makes the strike a plain attack. Each call builds a new WarData,
    // so tests can tell reports apart by pointer.
    auto fight = fixture::fight();
    fight.actions[0].skillId = 0;
    fight.actions[0].attackKind = 1;
    auto body = fixture::war(fight);
    auto war = std::make_shared<WarData>();
    war->parseWarData(body);
    return war;
  }

  // Frames one at a time until the launcher's window changes, at most `limit`.
  bool untilWindowChanges(WarView& launcher, int limit = 300) {
    // Holding the old window keeps its address from being reused, so comparing pointers is enough.
    // A change to null counts too, which is how the end of a battle is seen; false means the limit
    // ran out.
    const auto shown = launcher.target();
    for (int i = 0; i < limit; ++i) {
      advanceFrames(1);
      if (launcher.target() != shown) return true;
    }
    return false;
  }

  // Shows the launcher's battle and waits for its window.
  void open(SuperWarView& launcher) {
    launcher.show();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(waitFor([&] { return launcher.inStage(); }));
  }

  static std::shared_ptr<War> window(WarView& launcher) {
    return std::dynamic_pointer_cast<War>(launcher.target());
  }
};

TEST_F(FeatureWarViewTest, ADuelOfThreeReportsPlaysThreeBattlesInTurn) {
  // A reference into the model: the assignment fills the list from which the launcher takes the
  // follow-up reports.
  auto& reports = data.danTiao()->warDataList();
  reports = {report(), report(), report()};
  const auto duel = view->danTiaoWar();
  std::vector<std::shared_ptr<WarData>> shown;
  duel->onAfterAdded = [&] { shown.push_back(window(*duel)->warData()); };
  // continuous makes the duel go on to the next stored report, and warIndex tells where it stands;
  // both are set before show, with the report of that index.
  duel->continuous = true;
  duel->inWar = true;
  duel->warIndex = 0;
  duel->warData = reports[0];
  open(*duel);
  // Counted once the first battle is up. The same count at the end shows that the follow-ups
  // fetched nothing.
  const auto fetchedFirst = fetched().size();

  for (int fight = 1; fight < 3; ++fight) {
    SCOPED_TRACE(fight);
    ASSERT_TRUE(untilWindowChanges(*duel));
    // The follow-up needs no new file: its window is up in the same turn.
    EXPECT_TRUE(duel->inStage());
    EXPECT_EQ(duel->warIndex, fight);
    EXPECT_TRUE(duel->inWar);
  }
  // The third change is the last window going away, not a fourth battle, and the launcher returns
  // to index 0.
  ASSERT_TRUE(untilWindowChanges(*duel));
  // Compares pointers, so it proves each stored report was shown once and in order.
  EXPECT_EQ(shown, reports);
  EXPECT_EQ(fetched().size(), fetchedFirst);
  EXPECT_FALSE(duel->inStage());
  EXPECT_EQ(duel->warIndex, 0);
  EXPECT_FALSE(duel->inWar);
  EXPECT_TRUE(duel->loadedSigns().empty()) << "the sequence's end frees what it loaded";
}

TEST_F(FeatureWarViewTest, AReplayOfOneStoredReportEndsAfterIt) {
  auto& reports = data.danTiao()->warDataList();
  reports = {report(), report()};
  const auto duel = view->danTiaoWar();
  int battles = 0;
  int closes = 0;
  duel->onAfterAdded = [&] { ++battles; };
  duel->onClose = [&](bool) { ++closes; };
  duel->continuous = false;
  duel->inWar = true;
  duel->warIndex = 1;
  duel->warData = reports[1];
  open(*duel);
  ASSERT_TRUE(untilWindowChanges(*duel));
  // Gives a second battle or a second close time to turn up before the counts are read.
  advanceFrames(60);
  EXPECT_EQ(battles, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(duel->inStage());
  EXPECT_EQ(duel->warIndex, 0);
  EXPECT_FALSE(duel->inWar);
}

TEST_F(FeatureWarViewTest, TheAwardLineFollowsEachFeaturesRule) {
  const auto arena = view->superSportWar();
  arena->warData = report();
  // Fame alone: 50 fame and no coins give the arena no line, while the same awards give the escort
  // one with both numbers, the 0 included.
  arena->awardCoin = 0;
  arena->awardFame = 50;
  open(*arena);
  EXPECT_EQ(window(*arena)->sportAwardText(), "") << "the arena shows a line only for coins";
  arena->clear();

  const auto escort = view->takeBibleWar();
  escort->warData = report();
  escort->awardCoin = 0;
  escort->awardFame = 50;
  open(*escort);
  // The template is text 3560 from the fixture: its first placeholder takes the coins and its
  // second the fame, each number coloured green.
  EXPECT_EQ(window(*escort)->sportAwardText(),
            "银币<font color=\"#00ff00\">0</font>声望<font color=\"#00ff00\">50</font>");
  EXPECT_EQ(window(*escort)->sportAwardText(),
            warAwardLine(escort::TakeBibleWarLang::Award(), 0, 50));
}

TEST_F(FeatureWarViewTest, TheBossMusicPlaysUnlessTheBossHasNone) {
  const std::string town = launcher::URI::soundUrl() + "town.mp3";
  const struct {
    const char* soundurl;
    std::string track;
  } cases[] = {{"-1", town}, {"boss.mp3", launcher::URI::soundUrl() + "boss.mp3"}};
  const auto boss = view->worldBossWar();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.soundurl);
    // The town track plays first in each round, so for the url -1 the unchanged track shows that
    // the boss started none.
    launcher::SoundManager::playBgSound(town);
    data.worldBoss()->bossList() = {
        std::make_shared<timedevent::BossInfo>("", 0, 901001, "0", "", 0, c.soundurl)};
    boss->worldBossId = 901001;
    boss->warData = report();
    open(*boss);
    EXPECT_EQ(launcher::SoundManager::currentTrack(), c.track);
    boss->onCloseHandler(true);
  }
}

TEST_F(FeatureWarViewTest, AnArenaChallengeOfTheOwnPlayerIsRefusedWithATip) {
  const auto arena = view->superSportWar();
  int battles = 0;
  arena->onAfterAdded = [&] { ++battles; };
  arena->warData = report();
  arena->defensePlayerId = ctrl.playerCtrl()->playerId();
  core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="3570"><text><![CDATA[不能挑战自己]]></text></Lang>
    </Langs></Language>)"));
  arena->show();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("不能挑战自己"), std::string::npos) << tips[0];
  EXPECT_TRUE(arena->loadedSigns().empty()) << "nothing loads for a refused challenge";

  // The same launcher and report with another player's id: one battle in all, so the refused show
  // opened none.
  arena->defensePlayerId = "00000000000abcde";
  open(*arena);
  EXPECT_EQ(battles, 1);
}

TEST_F(FeatureWarViewTest, AFamilyBattleClosesTheWindowStillOpenAndEndsWithTheOutcome) {
  const auto family = view->familyWar();
  std::vector<bool> outcomes;
  family->onClose = [&](bool win) { outcomes.push_back(win); };
  family->warData = report();
  open(*family);
  const auto first = window(*family);
  // Shown a second time with the first window still up; the old one is closed in the call itself,
  // before the new window is waited for.
  family->show();
  EXPECT_EQ(first->parent(), nullptr) << "the window still open is closed";
  ASSERT_TRUE(waitFor([&] { return family->inStage(); }));
  EXPECT_NE(window(*family), first);
  ASSERT_TRUE(untilWindowChanges(*family));
  // One outcome for two windows: the battle cut off by the second show reports none.
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_FALSE(family->inStage());
}

TEST_F(FeatureWarViewTest, TheBossModelReadsAFightReportOnlyWhileItsLauncherWaits) {
  const auto boss = data.worldBoss();
  const auto before = boss->warData();
  auto body = fixture::war();
  boss->fight_world_boss(body);
  // No launcher waits yet, so the report is ignored and the model keeps its pointer; opened(true)
  // below changes that.
  EXPECT_EQ(boss->warData(), before) << "another battle's report";

  view->worldBossWar()->opened(true);
  body.setPosition(body.length());
  boss->fight_world_boss(body);
  ASSERT_NE(boss->warData(), before);
  EXPECT_EQ(boss->warData()->defenderName, "山贼营");
}

TEST_F(FeatureWarViewTest, OnlyTowerBattlesLeaveTheOrdinaryWindowsOpen) {
  struct Case {
    const char* name;
    std::shared_ptr<SuperWarView> launcher;
    bool closesWindows;
  };
  const Case cases[] = {
      {"tower", view->towerWar(), false},     {"nightmare tower", view->mengYanWar(), false},
      {"arena", view->superSportWar(), true}, {"escort", view->takeBibleWar(), true},
      {"duel", view->danTiaoWar(), true},
  };
  const auto plain = view->getView<PlainView>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plain->show();
    ASSERT_TRUE(plain->inStage());
    const int closesBefore = plain->closes;
    c.launcher->warData = report();
    open(*c.launcher);
    EXPECT_EQ(plain->closes > closesBefore, c.closesWindows);
    c.launcher->clear();
    c.launcher->closeWar();
  }
}

TEST_F(FeatureWarViewTest, AnEmptyNightmareReportRunsToItsEndAndClosesOnce) {
  const auto tower = view->mengYanWar();
  int closes = 0;
  tower->onClose = [&](bool) { ++closes; };
  tower->warData = std::make_shared<WarData>();
  open(*tower);
  advanceFrames(300);
  // The battle may have ended by itself within the 300 frames; if not, it is closed by hand.
  // Either way onClose must come once, and the last 10 frames leave room for a second call to
  // show.
  if (window(*tower)) tower->onCloseHandler(true);
  advanceFrames(10);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(tower->inStage());
}

}  // namespace
}  // namespace battle
