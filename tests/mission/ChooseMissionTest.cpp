/*
 * Checks the mission boxes and the chooser window by themselves, with no server: records are built
 * by hand, passed to the setters, and the outcome is read from the display tree by child name.
 * Table data goes into a box first and the record that opens it last; a box without such a record
 * stays closed. Clicks come back through callbacks, which the fixture gathers as mission ids in
 * started and swept. The tests clear the boxes and windows they make before these go out of scope.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "mission/ChooseMission.h"
#include "mission/HeroMissionBox.h"
#include "mission/MainMissionBox.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"

namespace mission {
namespace {

using Normal = MissionController::MissionRecord;
using Hero = MissionController::HeroMissionRecord;

// Builds a table entry whose position becomes both the end of its name and the number drawn on its
// box.
MissionType::TownMission townMission(int id, int position,
                                     std::vector<std::string> award = {}) {
  MissionType::TownMission record;
  record.id = id;
  record.name = "副本" + std::to_string(position);
  record.minTownNum = position;
  record.award = std::move(award);
  // Gives one colour to each award item. The size is read from record.award because the parameter
  // has already been moved from.
  record.color.assign(record.award.size(), 0x00AEEF);
  // The award text is searched for this amount in the pane test.
  record.coin = 100;
  record.fram = 30;
  return record;
}

// Status 0 stands for a mission that is open but not yet passed; other values also set isPractice.
Normal normal(int id, int status, const std::string& rank) {
  Normal record;
  record.id = id;
  record.status = status;
  record.rank = rank;
  record.isPractice = status != 0;
  return record;
}

Hero hero(int id, int status, int isFinished, int allBuyTimes = 0, int remainBuyTimes = 0,
          int buyPrice = 0) {
  Hero record;
  record.id = id;
  record.status = status;
  record.isFinished = isFinished;
  // An unfinished record still carries a rank, "A". A box that hides its rank must therefore go by
  // isFinished and not by an empty text.
  record.rank = isFinished ? "B" : "A";
  record.allBuyTimes = allBuyTimes;
  record.remainBuyTimes = remainBuyTimes;
  record.buyPrice = buyPrice;
  return record;
}

// The built "ChooseMission" movie over the view root: the boxes and the window made from it.
class ChooseMissionTest : public shell::testing::WindowFixture {
 protected:
  ChooseMissionTest() {
    packMovie("choose_mission");
    EXPECT_TRUE(loadResources({"ChooseMission", "ToolBar"}));
  }

  // A missing child or one of another type gives "(no clip)", so a wrong name shows up as a
  // readable mismatch instead of a crash.
  static std::string frameLabel(const platform::DisplayObjectPtr& clip) {
    const auto movie = std::dynamic_pointer_cast<platform::MovieClip>(clip);
    return movie ? movie->currentFrameLabel() : "(no clip)";
  }
  // Gives -1 for something that is not a movie clip; frames count from 1, so it cannot match a
  // real one.
  static int frame(const platform::DisplayObjectPtr& clip) {
    const auto movie = std::dynamic_pointer_cast<platform::MovieClip>(clip);
    return movie ? movie->currentFrame() : -1;
  }
  // Finds a child one level down. The result is null when the holder is missing or is no
  // container, which frameLabel() and frame() accept.
  static platform::DisplayObjectPtr inner(const MissionBox& box, const std::string& holder,
                                          const std::string& name) {
    const auto clip =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(box.getChild(holder));
    return clip ? clip->getChildByName(name) : nullptr;
  }
  // Builds a normal box in its working order: sweep switch, table data, callbacks, then the open
  // record. With a null open the last step is skipped and the box stays closed.
  std::unique_ptr<MainMissionBox> mainBox(const MissionType::TownMission& town,
                                          const Normal* open, bool practice = false) {
    auto box = std::make_unique<MainMissionBox>();
    box->setIsOpenPractice(practice);
    box->isAddBtn();
    box->setMainMissionData(town);
    box->setOnStartMainMission([this](const Normal& record) { started.push_back(record.id); });
    box->setOnStartPractice([this](const Normal& record) { swept.push_back(record.id); });
    if (open) box->setOpenData(*open);
    return box;
  }
  // A window of `count` normal missions 1 to count, those up to `open` open.
  std::unique_ptr<ChooseMission> mainWindow(int count, int open) {
    // Ids equal positions here, so mission n is always found at missionBoxes()[n - 1].
    auto window = std::make_unique<ChooseMission>();
    std::vector<MissionType::TownMission> towns;
    std::vector<Normal> records;
    for (int i = 1; i <= count; ++i) {
      towns.push_back(townMission(i, i));
      if (i <= open) records.push_back(normal(i, 1, "B"));
    }
    window->setMainMissionList(towns);
    window->setOpenMainMission(records);
    // The kind is chosen last, when the table list and the open records are both in place.
    window->setOpenMissionType(1);
    return window;
  }

  // Ids in click order. They add up over a whole test, so a test that repeats a click clears the
  // list first.
  std::vector<int> started;
  std::vector<int> swept;
};

TEST_F(ChooseMissionTest, ANormalBoxShowsItsPositionInOneOrTwoDigits) {
  const auto nine = mainBox(townMission(1109, 9), nullptr);
  // Position 9 fits the single clip as N9. Position 10 uses the pair in _DoublerNum instead, as N1
  // and N0, and the single clip is hidden.
  EXPECT_EQ(frameLabel(nine->getChild("_Num")), "N9");
  // The back has frame 3 for a closed mission, 1 for an open one and 2 for the icon box of the
  // next test.
  EXPECT_EQ(frame(nine->getChild("_MissionBack")), 3);
  tap(nine->hitArea());
  EXPECT_TRUE(started.empty());  // not open: no clicks

  const Normal open = normal(1110, 0, "A");
  const auto ten = mainBox(townMission(1110, 10), &open);
  EXPECT_EQ(frameLabel(inner(*ten, "_DoublerNum", "_Num1")), "N1");
  EXPECT_EQ(frameLabel(inner(*ten, "_DoublerNum", "_Num2")), "N0");
  EXPECT_TRUE(ten->getChild("_DoublerNum")->visible());
  EXPECT_FALSE(ten->getChild("_Num")->visible());
  EXPECT_FALSE(ten->getChild("_Rank")->visible());  // open but not passed
  EXPECT_EQ(frame(ten->getChild("_MissionBack")), 1);
  tap(ten->hitArea());
  EXPECT_EQ(started, std::vector<int>{1110});
  nine->clear();
  ten->clear();
}

TEST_F(ChooseMissionTest, AnIconBoxHidesItsNumberAndUsesTheSecondBack) {
  Normal open = normal(1102, 1, "C");
  open.isBoss = 1;
  open.iconUrl = "icon.png";
  const auto box = mainBox(townMission(1102, 2), &open);
  EXPECT_EQ(frame(box->getChild("_MissionBack")), 2);
  // Both number clips must be hidden, since the icon takes their place whatever the position.
  EXPECT_FALSE(box->getChild("_Num")->visible());
  EXPECT_FALSE(box->getChild("_DoublerNum")->visible());
  EXPECT_TRUE(box->getChild("_Rank")->visible());
  EXPECT_EQ(frameLabel(box->getChild("_Rank")), "C");
  box->clear();
}

TEST_F(ChooseMissionTest, TheSweepSwitchGivesAPassedMissionItsButtonAndAShorterHitArea) {
  const Normal passed = normal(1101, 1, "A");
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    // The second pass would otherwise find the first pass's id still in the list.
    swept.clear();
    const auto box = mainBox(townMission(1101, 1), &passed, on);
    EXPECT_EQ(box->getChild("_Practice")->visible(), on);
    EXPECT_EQ(box->getChild("_mcPracticeBg")->visible(), on);
    // The sweep button takes 20 from the hit area's height of 100, so a click meant for the button
    // does not land on the body.
    EXPECT_DOUBLE_EQ(box->hitArea()->height(), on ? 80 : 100);
    // The tap reaches the clip even in the pass where it is hidden: the switch changes what is
    // shown, while the listener stays.
    tap(box->getChild("_mcPracticeBg"));
    EXPECT_EQ(swept, std::vector<int>{1101});
    box->clear();
  }
}

TEST_F(ChooseMissionTest, APaneOfAMissionWithoutItemsShowsTheCoinLineOnly) {
  const Normal open = normal(1101, 0, "A");
  const auto plainBox = mainBox(townMission(1101, 1), &open);
  // Reads the award text from the box's pane, which is a separate display object from the box
  // itself.
  const auto text = [](const MissionBox& box) {
    return std::dynamic_pointer_cast<platform::TextField>(box.pane().getChild("_AwardItem"))
        ->text();
  };
  EXPECT_NE(text(*plainBox).find("100"), std::string::npos);
  // Without a line break there is no second line, so nothing is written for the missing items.
  EXPECT_EQ(text(*plainBox).find('\n'), std::string::npos);
  EXPECT_FALSE(plainBox->pane().getChild("_Rank")->visible());
  EXPECT_DOUBLE_EQ(plainBox->pane().getChild("_Rank")->y(), 0);
  const auto items = mainBox(townMission(1101, 1, {"体力药", "幸运石"}), &open);
  // Several items are joined by the Chinese enumeration comma on one line.
  EXPECT_NE(text(*items).find("体力药、幸运石"), std::string::npos);
  plainBox->clear();
  items->clear();
}

TEST_F(ChooseMissionTest, AUsedUpHeroBoxIsGreyShowsRefreshAndIgnoresClicksOnItsBody) {
  std::vector<int> refreshed;
  const auto heroBox = [&](const Hero& record) {
    auto box = std::make_unique<HeroMissionBox>();
    box->isAddBtn();
    box->setHeroMissionData(townMission(record.id, 1));
    box->setOnStartHeroMission([this](const Hero& open) { started.push_back(open.id); });
    // Captures the local list by reference, so the boxes must not be clicked once this test has
    // returned.
    box->setOnRefreshHeroMission([&](const Hero& open) { refreshed.push_back(open.id); });
    box->setOpenData(record);
    return box;
  };
  // Status 0, not finished, three refreshes in all with one left, at 30 ingots.
  const auto usedUp = heroBox(hero(1103, 0, 0, 3, 1, 30));
  EXPECT_FALSE(usedUp->getChild("_HeroMissionBox")->filters().empty());
  EXPECT_TRUE(usedUp->getChild("_Refresh")->visible());
  // The record's rank is "A", yet both clips stay hidden because the mission was never finished.
  EXPECT_FALSE(inner(*usedUp, "_HeroMissionBox", "_Rank")->visible());  // grade 0
  EXPECT_FALSE(usedUp->pane().getChild("_Rank")->visible());
  // A used-up mission takes no start, but its refresh button right after this must still work.
  tap(usedUp->hitArea());
  EXPECT_TRUE(started.empty());
  tap(usedUp->getChild("_Refresh"));
  EXPECT_EQ(refreshed, std::vector<int>{1103});

  const auto ready = heroBox(hero(1104, 1, 1));
  EXPECT_TRUE(ready->getChild("_HeroMissionBox")->filters().empty());
  EXPECT_FALSE(ready->getChild("_Refresh")->visible());
  EXPECT_TRUE(inner(*ready, "_HeroMissionBox", "_Rank")->visible());
  tap(ready->hitArea());
  EXPECT_EQ(started, std::vector<int>{1104});
  usedUp->clear();
  ready->clear();
}

TEST_F(ChooseMissionTest, RefreshTextNamesThePriceOrThatNoneAreLeft) {
  const auto text = [](const Hero& record) {
    platform::TextField field;
    // Setting the text as HTML and reading it back drops the tags, so the comparison sees only
    // what a player reads.
    field.setHtmlText(HeroMissionBox::refreshText(record));
    return field.text();
  };
  // The first number is the refreshes used, total minus left: 3 - 1 = 2 of 3, with the price on
  // the second line.
  EXPECT_EQ(text(hero(1103, 0, 0, 3, 1, 30)),
            "当前副本刷新次数 2/3 次\n当前副本刷新需要 30 元宝");
  // With none left the count is 3 of 3, and the price line gives way to the notice that they are
  // used up.
  EXPECT_EQ(text(hero(1103, 0, 0, 3, 0)),
            "当前副本刷新次数 3/3 次\n副本刷新次数已经用完");
}

TEST_F(ChooseMissionTest, TheGridHoldsTwoRowsOfFiveBoxesOnAPage) {
  // One mission more than a page holds, so the eleventh box starts a second page.
  const auto window = mainWindow(11, 11);
  const auto& grid = window->grid();
  EXPECT_EQ(grid->pageSize(), 10);
  EXPECT_EQ(grid->pageCount(), 2);
  const auto& boxes = window->missionBoxes();
  ASSERT_EQ(boxes.size(), 11u);
  // Neighbours in a row are 150 apart. Box 5 is the first of the second row, straight below box 0
  // by 170.
  EXPECT_DOUBLE_EQ(boxes[1]->content()->x() - boxes[0]->content()->x(), 150);
  EXPECT_DOUBLE_EQ(boxes[5]->content()->y() - boxes[0]->content()->y(), 170);
  // boxId counts from 0 over all pages and does not start again on the second one.
  EXPECT_EQ(boxes[10]->boxId, 10);
  window->clear();
}

TEST_F(ChooseMissionTest, TheArrowTurnsToThePageOfItsBoxAndPointsFromTheRightOffTheFirstColumn) {
  struct Case {
    int mission;
    int page;
    bool mirrored;
  };
  // Mission 11 has index 10: page 1, first column, not mirrored. Mission 9 has index 8: page 0,
  // second row, fourth column, mirrored. Mission 6 has index 5: second row, first column, not
  // mirrored.
  for (const Case& c : {Case{11, 1, false}, Case{9, 0, true}, Case{6, 0, false}}) {
    SCOPED_TRACE(c.mission);
    const auto window = mainWindow(11, 11);
    window->autoMissionId(c.mission, "去这里", 1, 1);
    ASSERT_TRUE(window->arrow());
    EXPECT_EQ(window->grid()->pageIndex(), c.page);
    EXPECT_EQ(window->arrow()->mirrored(), c.mirrored);
    const auto& box = window->missionBoxes()[c.mission - 1];
    // The arrow sits at a fixed offset of 50 across and 65 down from the corner of its box, on
    // whichever page that is.
    EXPECT_DOUBLE_EQ(window->arrow()->x(), box->content()->x() + 50);
    EXPECT_DOUBLE_EQ(window->arrow()->y(), box->content()->y() + 65);
    window->clear();
  }
}

TEST_F(ChooseMissionTest, AQuestPreselectionBeyondTheOpenMissionsLeadsToTheFurthestOpenOne) {
  for (const int type : {0, 1}) {
    SCOPED_TRACE(type);
    const auto window = mainWindow(8, 3);
    window->autoMissionId(7, "去这里", type, 1);
    // Missions 1 to 3 are open and 7 is asked for. Type 0, the quest, falls back to mission 3 at
    // index 2; type 1 keeps to mission 7 at index 6 although it is closed.
    const auto& target = window->missionBoxes()[type == 0 ? 2 : 6];
    EXPECT_DOUBLE_EQ(window->arrow()->x(), target->content()->x() + 50);
    window->clear();
  }
  // With no boxes at all there is nothing to point at, so no arrow is made.
  const auto empty = mainWindow(0, 0);
  empty->autoMissionId(1, "去这里", 0, 1);
  EXPECT_FALSE(empty->arrow());
  empty->clear();
}

TEST_F(ChooseMissionTest, TheBuyButtonShowsBelowAHundredActionPoints) {
  const auto window = mainWindow(1, 1);
  const auto power =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window->getChild("_mcBuyPower"));
  // 99 and 100 are the two sides of the limit. At 100 of 200 the button is already hidden, so the
  // limit is a fixed number and not the player's maximum.
  for (const auto& [points, shown] : {std::pair{99, true}, {100, false}, {200, false}}) {
    SCOPED_TRACE(points);
    window->updatePower(points, 200);
    EXPECT_EQ(power->getChildByName("_btn")->visible(), shown);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(power->getChildByName("_txt"))->text(),
              std::to_string(points) + "/200");
  }
  window->clear();
}

TEST_F(ChooseMissionTest, TheHeroBarPagesTownsAndEachButtonRunsOncePerClick) {
  auto window = std::make_unique<ChooseMission>();
  int resets = 0;
  window->setOnBtnReset([&resets] { ++resets; });
  window->setTownHeroMission({townMission(1103, 1)});
  window->setOpenHeroMission({{hero(1103, 1, 0)}, false});
  window->updateHeroTownList({{{"id", "2"}, {"name", "长安城"}}, {{"id", "3"}, {"name", "大梁城"}}});
  // Choosing the same kind repeatedly must not add further click listeners; the single tap below
  // would then count three resets.
  for (int i = 0; i < 3; ++i) window->setOpenMissionType(2);
  // Town 2 comes first of two in the list, so there is a next town but no previous one.
  window->updateCurrHeroTownId(2);
  const auto bar = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window->getChild("_Bar"));
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->getChildByName("_BtnPerv")->visible());
  EXPECT_TRUE(bar->getChildByName("_BtnNext")->visible());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(bar->getChildByName("_TxtName"))->text(),
            "当前在长安城副本");
  tap(bar->getChildByName("_BtnReset"));
  EXPECT_EQ(resets, 1);
  window->updateHeroTownList({{{"id", "2"}, {"name", "长安城"}}});
  // The arrows are checked after the current town is set again over the shorter list. A lone town
  // is first and last at once, so both are hidden.
  window->updateCurrHeroTownId(2);
  EXPECT_FALSE(bar->getChildByName("_BtnPerv")->visible());
  EXPECT_FALSE(bar->getChildByName("_BtnNext")->visible());
  window->setOpenMissionType(1);
  // The bar belongs to the hero kind and is taken out of the window for normal missions, not just
  // hidden.
  EXPECT_EQ(window->getChild("_Bar"), nullptr);
  window->clear();
}

}  // namespace
}  // namespace mission
