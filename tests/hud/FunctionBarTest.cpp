#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UnlockFixture.h"
#include "hud/functionopen/FunctionBar.h"
#include "platform/display/MovieClip.h"

namespace hud {
namespace {

using Names = FunctionBar::Names;

const Names kBase{"Body", "Pack", "QuestBtn"};
const Names kWithPractice{"Body", "Pack", "Practice", "QuestBtn"};

class FunctionBarTest : public testing::UnlockFixture {
 protected:
  explicit FunctionBarTest(bool withEffect = true) : UnlockFixture(withEffect) {
    bar = std::make_shared<FunctionBar>();
    bar->onEnd([this] { ++ended; });
    stage->addChild(bar->content());
  }

  platform::DisplayObjectPtr button(const std::string& name) const {
    return bar->getChild("_" + name);
  }
  // The visible buttons by name with their x.
  std::map<std::string, double> visible() const {
    std::map<std::string, double> out;
    for (const char* name : {"Body", "Pack", "QiShu", "Deploy", "Strengthen", "LingShi", "Vodai",
                             "Farm", "Faction", "Friend", "Practice", "QuestBtn"}) {
      if (const auto b = button(name); b && b->visible()) out[name] = b->x();
    }
    return out;
  }
  // Shows the lists and waits for the effect movie to arrive.
  void animate(const Names& shown, const Names& added) {
    bar->show(shown, added);
    // No time passes while the movie loads, so the flight starts on the next frame.
    ASSERT_TRUE(waitFor([&] { return bar->light() && bar->light()->parent(); }));
  }

  std::shared_ptr<FunctionBar> bar;
  int ended = 0;
};

TEST_F(FunctionBarTest, LaysOutRightAlignedOnTheSlotsWithoutAnEndForEqualLists) {
  // The placed buttons stand 46 apart from _Body at 300: slot k is the x of position 11 - k.
  ASSERT_EQ(bar->slot(0), 806);
  ASSERT_EQ(bar->slot(11), 300);
  bar->show(kBase, kBase);
  EXPECT_EQ(visible(),
            (std::map<std::string, double>{{"Body", 714}, {"Pack", 760}, {"QuestBtn", 806}}));
  advanceFrames(40);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(bar->light(), nullptr);  // no animation, so the effect is never loaded

  const auto pack = bar->getPointByType("Pack");
  const auto expected = bar->content()->localToGlobal({760, 47});
  EXPECT_EQ(pack.x, expected.x);
  EXPECT_EQ(pack.y, expected.y);
  const auto none = bar->getPointByType("Friend");
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
}

TEST_F(FunctionBarTest, AddingPracticeFliesTheLightGathersAndSpreads) {
  animate(kBase, kWithPractice);
  const auto light = bar->light();
  EXPECT_EQ(light->x(), 260);
  EXPECT_EQ(light->y(), -233);
  EXPECT_FALSE(button("Practice")->visible());

  // The light reaches slot 1, the place of the new button, on the 20th frame.
  advanceFrames(19);
  EXPECT_LT(light->x(), 760);
  EXPECT_TRUE(light->parent());
  EXPECT_EQ(bar->getPointByType("Pack").x, bar->content()->localToGlobal({760, 47}).x);
  advanceFrames(1);
  EXPECT_EQ(light->parent(), nullptr);
  ASSERT_TRUE(bar->burst()->parent());
  EXPECT_EQ(bar->burst()->x(), 760);

  // The three old buttons gather on slot 1 over 2.1 frames, ending on the third.
  advanceFrames(2);
  EXPECT_FALSE(button("Practice")->visible());
  EXPECT_NE(button("Body")->x(), 760);
  advanceFrames(1);
  EXPECT_TRUE(button("Practice")->visible());
  EXPECT_LT(button("Practice")->alpha(), 0.1);
  EXPECT_EQ(bar->getPointByType("Practice").x, bar->content()->localToGlobal({760, 47}).x);

  // The four spread onto slots 3 to 0 over 8 frames, overshooting on the way.
  advanceFrames(4);
  EXPECT_LT(button("Body")->x(), 668);  // past its slot on the way
  EXPECT_EQ(ended, 0);
  advanceFrames(4);
  EXPECT_EQ(visible(), (std::map<std::string, double>{
                           {"Body", 668}, {"Pack", 714}, {"Practice", 760}, {"QuestBtn", 806}}));
  EXPECT_EQ(button("Practice")->alpha(), 1);
  EXPECT_EQ(ended, 1);
  advanceFrames(30);
  EXPECT_EQ(ended, 1);
}

TEST_F(FunctionBarTest, AButtonAddedAfterEveryOldOneFliesToSlotZero) {
  const Names shown{"Body", "Pack"};
  animate(shown, {"Body", "Pack", "QuestBtn"});
  advanceFrames(20);
  EXPECT_EQ(bar->burst()->x(), 806);
  advanceFrames(2 + 6);
  EXPECT_EQ(visible(),
            (std::map<std::string, double>{{"Body", 714}, {"Pack", 760}, {"QuestBtn", 806}}));
  EXPECT_EQ(ended, 1);
}

TEST_F(FunctionBarTest, AShowDuringAnAnimationWaitsForItsEnd) {
  const Names withFriend{"Body", "Pack", "Friend", "Practice", "QuestBtn"};
  animate(kBase, kWithPractice);
  advanceFrames(5);
  bar->show(kWithPractice, withFriend);
  EXPECT_FALSE(button("Friend")->visible());
  EXPECT_FALSE(button("Practice")->visible());  // the first animation goes on undisturbed

  advanceFrames(15 + 3 + 8);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(button("Practice")->alpha(), 1);
  // The waiting one started at once: its light flies to Friend's place, slot 2.
  ASSERT_TRUE(bar->light()->parent());
  EXPECT_FALSE(button("Friend")->visible());
  advanceFrames(20 + 3 + 10);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(visible().at("Friend"), 714);
  EXPECT_EQ(button("Friend")->alpha(), 1);
}

TEST_F(FunctionBarTest, BadgesGoOnFirstArrivalAndStandBesideTheirButtons) {
  const auto packMsg = bar->packMsg();
  ASSERT_TRUE(packMsg);
  EXPECT_EQ(packMsg->parent(), nullptr);  // taken off when the bar reached the stage
  bar->show(kBase, kBase);
  bar->addPackFull();
  EXPECT_EQ(packMsg->parent(), bar->content());
  EXPECT_EQ(packMsg->x(), 760 - 14);
  bar->show(kWithPractice, kWithPractice);
  EXPECT_EQ(packMsg->x(), 760 - 14);  // it follows only when asked
  bar->updatePackMsgXY();
  EXPECT_EQ(packMsg->x(), 714 - 14);
  bar->removePackFull();
  EXPECT_EQ(packMsg->parent(), nullptr);
}

class FunctionBarWithoutEffectTest : public FunctionBarTest {
 protected:
  FunctionBarWithoutEffectTest() : FunctionBarTest(false) {}
};

TEST_F(FunctionBarWithoutEffectTest, AnEffectThatFailsToLoadShowsTheButtonWholeAndEnds) {
  bar->show(kBase, kWithPractice);
  ASSERT_TRUE(settle([&] { return ended > 0; }));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(visible(), (std::map<std::string, double>{
                           {"Body", 668}, {"Pack", 714}, {"Practice", 760}, {"QuestBtn", 806}}));
  EXPECT_EQ(button("Practice")->alpha(), 1);
  // Later unlocks do not wait for a second load.
  bar->show(kWithPractice, {"Body", "Pack", "Friend", "Practice", "QuestBtn"});
  EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace hud
