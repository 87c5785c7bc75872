/*
 * Checks the screens at the end of a mission frame by frame: a result window that counts a score
 * up, fades a grade in and then offers its quit button, a chest clip, and a panel of item cells.
 * The fixture fills the mission record, shows the window and waits until it is on the stage; the
 * tests then step the clock by frame pulses. The window runs the same count-up that the number
 * clip is tested for alone. Tests that build a chest, panel or cell themselves must load its movie
 * first.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/mvc/window/DelayType.h"
#include "core/utils/LangManager.h"
#include "mission/MissionController.h"
#include "mission/MissionData.h"
#include "mission/reward/MCBox.h"
#include "mission/reward/MCMarkNum.h"
#include "mission/reward/MissionChest.h"
#include "mission/reward/MissionGet.h"
#include "mission/reward/MissionReward.h"
#include "mission/reward/MissionRewardView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/Leftovers.h"
#include "ui/Image.h"

namespace mission {
namespace {

// The result window, the chest and the box panel over the built stand-in movies, on the
// manual clock.
class MissionRewardTest : public shell::testing::WindowFixture {
 protected:
  MissionRewardTest() {
    for (const char* stem : {"mission_reward", "mission_rank"}) packMovie(stem);
    // Lang 11 is the word in front of the amount in the reward line, as in 声望+30.
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="11"><text><![CDATA[声望]]></text></Lang>
      <Lang id="2221"><text><![CDATA[正在加载副本结算]]></text></Lang>
    </Langs></Language>)"));
    // A fresh record for each test keeps the score and grade of one from reaching the next.
    ctrl.missionCtrl()->ownData = std::make_shared<MissionData>();
  }
  // The layout registry is a singleton that outlives the fixture, so a window left in it would
  // carry over to the next test.
  ~MissionRewardTest() override { core::Layout::getInstance().delLayoutObject<MissionReward>(); }

  // Moves the clock on by whole frame pulses.
  void frames(int count) {
    // Steps of 1 ms stop right on the pulse that completes the count, whatever the length of a
    // frame.
    const std::uint64_t target = loop.frameCount() + static_cast<std::uint64_t>(count);
    while (loop.frameCount() < target) loop.advance(1);
  }
  // Loads the movie of the layouts made outside the result window.
  void loadRank() { ASSERT_TRUE(loadResources({MissionChest::ASSET})); }
  // Opens the result window over this record and waits for it.
  std::shared_ptr<MissionReward> open(int score, int rep, int level = 1) {
    auto& reward = ctrl.missionCtrl()->ownData->reward;
    // The record must be filled before show, because the window takes its score, amount and grade
    // from it. Opening again returns the same layout object.
    reward.score = score;
    reward.rep = rep;
    reward.level = level;
    reward.desc = "完美";
    const auto window = view->missionReward();
    window->show();
    EXPECT_TRUE(waitFor([&] { return window->inStage(); }));
    return window->layoutObject();
  }
  static std::string text(const platform::TextFieldPtr& field) {
    return field ? field->text() : "(no field)";
  }
  // The text that the clip's current frame shows.
  static std::string shownText(const platform::MovieClip& clip) {
    for (int i = 0; i < clip.numChildren(); ++i) {
      if (const auto field = std::dynamic_pointer_cast<platform::TextField>(clip.getChildAt(i)))
        return field->text();
    }
    return "(no field)";
  }
};

TEST_F(MissionRewardTest, StepIsAFifthOfAPercentOfTheTargetRoundedButAtLeastFour) {
  loadRank();
  view->loadResources({MissionReward::ASSET}, std::make_shared<core::LoadResponder>());
  ASSERT_TRUE(waitFor([this] { return view->hasResource(MissionReward::ASSET); }));
  // The step is 4 % of the target, rounded, but no less than 4: 112 gives 4.48 and so 4, while 113
  // gives 4.52 and so 5. The number of steps is rounded up, so 113 / 5 = 22.6 takes 23. A target
  // of 0 is finished before the first step.
  const struct {
    int target;
    int step;
    int steps;
  } cases[] = {{200, 8, 25}, {112, 4, 28}, {113, 5, 23}, {5, 4, 2}, {0, 4, 0}, {999, 40, 25}};
  MCMarkNum number;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    number.toScore(c.target);
    EXPECT_EQ(number.Num(), 0);
    EXPECT_EQ(number.addScore, c.step);
    int steps = 0;
    std::vector<int> shown;
    // The bound of 100 stops the loop should isOK never turn true; the longest case takes 28
    // steps.
    while (!number.isOK() && steps < 100) {
      number.passPart();
      shown.push_back(number.Num());
      ++steps;
    }
    EXPECT_EQ(steps, c.steps);
    // The last step is cut to fit: a target of 5 goes 4, 5 and not 4, 8.
    EXPECT_EQ(number.Num(), c.target) << "the last step stops on the target";
    if (!shown.empty()) {
      EXPECT_EQ(shown.front(), std::min(c.step, c.target));
    }
    number.passPart();
    EXPECT_EQ(number.Num(), c.target) << "no step past the target";
  }
}

TEST_F(MissionRewardTest, DigitClipsShowUnitsTensAndHundredsOfTheLastThreeDigits) {
  view->loadResources({MissionReward::ASSET}, std::make_shared<core::LoadResponder>());
  ASSERT_TRUE(waitFor([this] { return view->hasResource(MissionReward::ASSET); }));
  // num1 holds the units. Frames count from 1, so a digit stands on the frame one above it: 47
  // puts 7 on frame 8, 4 on frame 5 and the leading 0 on frame 1.
  const struct {
    int value;
    int frames[3];  // num1, num2, num3
    int shown;
  } cases[] = {{5, {6, 1, 1}, 5}, {200, {1, 1, 3}, 200}, {47, {8, 5, 1}, 47}, {1234, {5, 4, 3}, 234}};
  MCMarkNum number;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    number.Num(c.value);
    for (int i = 0; i < 3; ++i) {
      const auto digit = std::dynamic_pointer_cast<platform::MovieClip>(
          number.getChild("num" + std::to_string(i + 1)));
      ASSERT_TRUE(digit);
      EXPECT_EQ(digit->currentFrame(), c.frames[i]);
      EXPECT_FALSE(digit->isPlaying());
      EXPECT_EQ(shownText(*digit), std::to_string(c.frames[i] - 1))
          << "each frame shows its own digit";
    }
    // Num reads back what three digits can show, so the thousands of 1234 are gone.
    EXPECT_EQ(number.Num(), c.shown);
  }
}

TEST_F(MissionRewardTest, ScoreRollsUpThenGradeFadesInThenQuitShowsAndClosingPlacesTheChest) {
  // The result window opens over the mission scene, whose view is there already.
  view->missionMap();
  // Taken after the mission scene is made; otherwise the scene's own objects would count as left
  // behind by the window.
  const support::Leftovers before = support::leftovers(*stage);
  int levelUps = 0;
  // Work queued under LevelUp is held back while the result window is up and runs once when it
  // closes.
  view->delayExecute(core::DelayType::LevelUp, [&levelUps] { ++levelUps; });
  const auto window = open(200, 30, 2);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->limit()->Num(), 200);
  EXPECT_EQ(window->score()->Num(), 0);
  EXPECT_EQ(window->star()->currentFrame(), 2);
  EXPECT_EQ(shownText(*window->star()), "B");
  EXPECT_EQ(window->star()->alpha(), 0);
  EXPECT_FALSE(window->quit()->visible());
  EXPECT_EQ(text(window->rewardText()), "");
  EXPECT_FALSE(window->rewardText()->mouseEnabled());

  // 200 rolls by 8 a frame and is reached in 25 frames. The reward line, empty at opening, is
  // filled from the first of them.
  for (int frame = 1; frame <= 25; ++frame) {
    frames(1);
    ASSERT_EQ(window->score()->Num(), 8 * frame);
    EXPECT_EQ(window->limit()->Num(), 200);
    EXPECT_EQ(text(window->rewardText()), "声望+30");
  }
  EXPECT_EQ(window->star()->alpha(), 0);
  // The fade begins on the frame after the count is done. At 0.08 a frame, 12 frames give 0.96 and
  // the 13th passes 1. The quit button needs one frame more.
  for (int frame = 1; frame <= 13; ++frame) {
    EXPECT_FALSE(window->quit()->visible());
    frames(1);
    EXPECT_NEAR(window->star()->alpha(), 0.08 * frame, 1e-9);
  }
  EXPECT_FALSE(window->quit()->visible());
  frames(1);
  EXPECT_TRUE(window->quit()->visible());
  frames(10);
  EXPECT_TRUE(window->quit()->visible());
  EXPECT_EQ(levelUps, 0);

  tap(window->quit());
  EXPECT_FALSE(view->missionReward()->inStage());
  EXPECT_EQ(levelUps, 1);
  EXPECT_FALSE(window->quit()->visible());
  EXPECT_EQ(text(window->rewardText()), "");
  // Closing leaves delayed work behind. Waiting for the longer of the two delays lets both run out
  // before the stage is compared.
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(MissionRewardTest, APassedMissionLeavesTheRewardLineEmptyAndAReopeningRollsAgain) {
  const auto window = open(40, 0);
  // 4 % of 40 is 1.6, raised to 4, so the count takes 10 frames. With 13 for the fade and 1 for
  // the button, 24 frames of the 60 are needed.
  frames(60);
  EXPECT_EQ(window->score()->Num(), 40);
  // An amount of 0 leaves the line blank instead of showing +0.
  EXPECT_EQ(text(window->rewardText()), "");
  ASSERT_TRUE(window->quit()->visible());
  tap(window->quit());

  const auto again = open(112, 5, 4);
  EXPECT_EQ(again, window) << "the window is made once";
  // As the layout object is reused, showing it has to reset what the first run left: the score,
  // the grade frame and the button.
  EXPECT_EQ(again->score()->Num(), 0);
  EXPECT_EQ(again->star()->currentFrame(), 4);
  EXPECT_FALSE(again->quit()->visible());
  frames(28);
  EXPECT_EQ(again->score()->Num(), 112);
  EXPECT_EQ(text(again->rewardText()), "声望+5");
}

TEST_F(MissionRewardTest, TheChestMovieComesWithTheWindowAndACloseEventLeavesLikeQuit) {
  int levelUps = 0;
  view->delayExecute(core::DelayType::LevelUp, [&levelUps] { ++levelUps; });
  const auto window = open(120, 10);
  EXPECT_TRUE(waitFor([this] { return view->hasResource(MissionChest::ASSET); }));
  // 120 rolls by 5 and needs 24 frames, so the close is meant to arrive in the middle of the
  // count.
  frames(3);
  platform::Event close(platform::Event::CLOSE, true);
  window->Instance()->dispatchEvent(close);
  EXPECT_FALSE(view->missionReward()->inStage());
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(text(window->rewardText()), "");
  const int shown = window->score()->Num();
  frames(10);
  // A frame handler still attached after the close would have moved the number on during these ten
  // frames.
  EXPECT_EQ(window->score()->Num(), shown) << "the roll-up stopped";
}

TEST_F(MissionRewardTest, ChestWaitsClickableOnFrameSixteenAndOpensToFrameThirty) {
  loadRank();
  const auto layer = std::make_shared<platform::Sprite>();
  stage->addChild(layer);
  MissionChest chest;
  const auto clip = chest.content();
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->totalFrames(), MissionChest::LAST_FRAME);
  ASSERT_TRUE(clip->getChildByName("btn_"));
  layer->addChild(clip);
  // The second round starts from an opened chest on its last frame, so initChest has to rewind the
  // clip and also turn the mouse off again.
  for (int placing = 0; placing < 2; ++placing) {
    SCOPED_TRACE(placing);
    chest.initChest();
    for (int frame = 1; frame < MissionChest::WAIT_FRAME; ++frame) {
      ASSERT_FALSE(clip->mouseEnabled()) << "frame " << clip->currentFrame();
      frames(1);
    }
    EXPECT_EQ(clip->currentFrame(), MissionChest::WAIT_FRAME);
    EXPECT_TRUE(clip->mouseEnabled());
    EXPECT_TRUE(clip->showsHandCursor());
    frames(5);
    EXPECT_EQ(clip->currentFrame(), MissionChest::WAIT_FRAME) << "it waits";
    // goto1 jumps without waiting for a pulse. The 40 pulses after it are more than the clip has
    // left, so it must stop on its last frame and not loop.
    chest.goto1();
    EXPECT_EQ(clip->currentFrame(), MissionChest::OPEN_FRAME);
    frames(40);
    EXPECT_EQ(clip->currentFrame(), MissionChest::LAST_FRAME);
    EXPECT_FALSE(clip->isPlaying());
  }
}

TEST_F(MissionRewardTest, BoxPanelFillsItsCellsInOrderAndHidesTheRest) {
  loadRank();
  MissionGet panel;
  ASSERT_EQ(panel.boxList().size(), 4U);
  for (int i = 0; i < MissionGet::BOX_COUNT; ++i) {
    EXPECT_EQ(panel.getChild("_box" + std::to_string(i)), nullptr) << "placeholder replaced";
    EXPECT_EQ(panel.boxList()[i]->content()->parent(), panel.Instance());
    EXPECT_FALSE(panel.boxList()[i]->content()->mouseEnabled());
  }
  EXPECT_LT(panel.boxList()[0]->x(), panel.boxList()[1]->x());
  int pickups = 0;
  panel.setOnPickup([&pickups] { ++pickups; });
  // The names carry font markup, of which the cell's text field shows just the words.
  const std::vector<MissionData::BoxItem> items{
      {"assets/icons/goods/1.png", "<font color=\"#00ff00\">银两</font>", 500},
      {"assets/icons/goods/2.jpg", "<font color=\"#0000ff\">药水</font>", 3}};
  for (int i = 0; i < MissionGet::BOX_COUNT; ++i) {
    // Cells beyond the two items get null, which empties and hides them.
    panel.boxList()[i]->update(i < static_cast<int>(items.size()) ? &items[i] : nullptr);
  }
  const auto& first = *panel.boxList()[0];
  EXPECT_TRUE(first.visible());
  EXPECT_TRUE(panel.boxList()[1]->visible());
  EXPECT_FALSE(panel.boxList()[2]->visible());
  EXPECT_FALSE(panel.boxList()[3]->visible());
  EXPECT_EQ(first.iconUrl(), items[0].icon);
  ASSERT_TRUE(first.icon());
  EXPECT_EQ(first.icon()->x(), MCBox::ICON_X);
  EXPECT_EQ(first.icon()->y(), MCBox::ICON_Y);
  EXPECT_EQ(text(std::dynamic_pointer_cast<platform::TextField>(first.getChild("_itemName"))),
            "银两");
  EXPECT_EQ(text(std::dynamic_pointer_cast<platform::TextField>(first.getChild("_ItemNum"))),
            "500");
  EXPECT_EQ(panel.boxList()[2]->icon(), nullptr);
  EXPECT_EQ(text(std::dynamic_pointer_cast<platform::TextField>(
                panel.boxList()[2]->getChild("_ItemNum"))),
            "");

  tap(panel.getChild("_ok"));
  EXPECT_EQ(pickups, 1);
}

TEST_F(MissionRewardTest, ACellKeepsItsPictureForTheSameIconAndReplacesItForAnother) {
  loadRank();
  MCBox cell;
  const MissionData::BoxItem potion{"assets/icons/goods/2.jpg", "药水", 1};
  cell.update(&potion);
  const auto picture = cell.icon();
  ASSERT_TRUE(picture);
  // The picture is tied to the icon path, so a repeated update must keep the same object.
  cell.update(&potion);
  EXPECT_EQ(cell.icon(), picture);
  const MissionData::BoxItem silver{"assets/icons/goods/1.png", "银两", 2};
  cell.update(&silver);
  ASSERT_TRUE(cell.icon());
  EXPECT_NE(cell.icon(), picture);
  // The old picture has to leave the cell, or it would stay drawn along with the new one.
  EXPECT_EQ(picture->parent(), nullptr);
  EXPECT_EQ(cell.icon()->parent(), cell.Instance());
  cell.update(nullptr);
  EXPECT_EQ(cell.icon(), nullptr);
  // The path must go together with the picture. Left behind, it would match the same item later
  // with no picture there to keep.
  EXPECT_EQ(cell.iconUrl(), "");
  EXPECT_FALSE(cell.visible());
}

}  // namespace
}  // namespace mission
