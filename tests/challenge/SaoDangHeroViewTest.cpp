#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SweepFixture.h"
#include "challenge/SaoDangHero.h"
#include "challenge/SaoDangHeroView.h"
#include "challenge/SaoDangItem.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/ClickItem.h"

namespace challenge {
namespace {

using Requests = std::vector<std::vector<int>>;

// The elite window with the hero missions A, B and C of town 2, auto-sell on.
class SaoDangHeroViewTest : public testing::SweepFixture {
 protected:
  SaoDangHeroViewTest() {
    sweep()->missionId = 1101;
    sweep()->missionList = {{2101, "A"}, {2102, "B"}, {2103, "C"}};
  }
  ~SaoDangHeroViewTest() override {
    if (window()->inStage()) popup().closeView(*window());
  }

  std::shared_ptr<SaoDangHeroView> window() { return view->saoDangHero(); }
  void open(bool autoSell = true) {
    window()->show();
    ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
    std::dynamic_pointer_cast<ui::ClickItem>(part("_CheckBox"))->setChecked(autoSell);
  }
  platform::DisplayObjectPtr part(const char* name) { return window()->getControlByName(name); }
  std::string listText() {
    return std::dynamic_pointer_cast<platform::TextField>(part("_TxtMonster"))->text();
  }
  static std::vector<int> request(int mission, bool autoSell = true) {
    return {4, -1, autoSell ? 1 : 0, mission, -1};
  }
  // The elite end of a mission: its fight award, then its clear award with the mission named.
  void end(int mission, int mode = 1) {
    push({.mode = mode, .group = 0, .award = devserver::SweepUpdateWriter::Award{{}, {{0, 5}}}});
    push({.mode = mode,
          .group = -1,
          .missionId = mission,
          .award = devserver::SweepUpdateWriter::Award{{}, {{0, 10}}}});
  }
};

TEST_F(SaoDangHeroViewTest, TheChainIsPacedByEachEndAndSevenHundredMilliseconds) {
  open();
  EXPECT_EQ(listText(), "A\nB\nC\n");
  tap(part("_BtnStart"));
  EXPECT_EQ(sent(1), Requests{request(2101)});
  EXPECT_TRUE(sweep()->isHeroSaoDanging);
  // A's end 200 ms after its request: B waits for the timer.
  loop.advance(200);
  end(2101);
  EXPECT_TRUE(nothingSent());
  EXPECT_EQ(listText(), "B\nC\n");
  loop.advance(499);
  EXPECT_TRUE(nothingSent());
  loop.advance(1);
  EXPECT_EQ(sent(1), Requests{request(2102)});
  // B's end after 3 s: C at once.
  loop.advance(3000);
  end(2102);
  EXPECT_EQ(sent(1), Requests{request(2103)});
  loop.advance(800);
  end(2103);
  EXPECT_TRUE(nothingSent());
  EXPECT_EQ(listText(), "");
  EXPECT_FALSE(std::dynamic_pointer_cast<platform::InteractiveObject>(part("_BtnStart"))
                   ->mouseEnabled());
  EXPECT_FALSE(sweep()->isHeroSaoDanging);
  // A mission's two awards a row, headed by its name; the last drawn before its end is taken.
  EXPECT_EQ(window()->layout()->rows().size(), 3u);
  std::vector<std::string> names;
  for (const auto& row : sweep()->msgListHero.rounds) names.push_back(*row.data.at(0).name);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SaoDangHeroViewTest, OnlyAnEliteEndOfTheAwaitedMissionMovesTheChainOnce) {
  open();
  tap(part("_BtnStart"));
  sent(1);
  loop.advance(1000);
  end(2101, 0);  // a normal sweep's end
  end(2109);     // another mission's
  EXPECT_TRUE(nothingSent());
  EXPECT_EQ(sweep()->missionList.size(), 3u);
  end(2101);
  EXPECT_EQ(sent(1), Requests{request(2102)});
  end(2101);  // the same end again
  EXPECT_TRUE(nothingSent());
  EXPECT_EQ(sweep()->missionList.size(), 2u);
}

TEST_F(SaoDangHeroViewTest, ClosingStopsTheChainAndCancelsItsTimer) {
  const std::size_t delays = loop.pendingTimeouts();
  open();
  tap(part("_BtnStart"));
  sent(1);
  loop.advance(200);
  end(2101);
  tap(part("_BtnClose"));
  // The model's mission, which the elite updates named last.
  EXPECT_EQ(sent(2), (Requests{{2, -1, -1, 2101, -1}, {3, -1, -1, 2101, -1}}));
  EXPECT_FALSE(window()->inStage());
  EXPECT_FALSE(sweep()->isHeroSaoDanging);
  EXPECT_TRUE(sweep()->msgListHero.empty());
  loop.advance(1000);
  EXPECT_TRUE(nothingSent());
  EXPECT_EQ(loop.pendingTimeouts(), delays);
}

TEST_F(SaoDangHeroViewTest, ABagNearlyFullAsksOnceOrPausesTheChain) {
  setFreeSlots(0);
  open(false);
  tap(part("_BtnStart"));
  EXPECT_EQ(alertText(), "背包已满");
  answerAlert("_yes");
  EXPECT_TRUE(nothingSent());

  setFreeSlots(2);
  tap(part("_BtnStart"));
  EXPECT_EQ(alertText(), "背包将满");
  answerAlert("_no");
  EXPECT_TRUE(nothingSent());
  tap(part("_BtnStart"));
  answerAlert("_yes");
  EXPECT_EQ(sent(1), Requests{request(2101, false)});
  loop.advance(700);
  end(2101);
  EXPECT_EQ(sent(1), Requests{request(2102, false)}) << "no further bag check";

  // Started with room, then the bag fills: the tip, and the chain rests.
  setFreeSlots(5);
  tap(part("_BtnStart"));
  EXPECT_EQ(sent(1), Requests{request(2102, false)}) << "Start again asks the head at once";
  EXPECT_TRUE(sweep()->msgListHero.empty());
  setFreeSlots(2);
  loop.advance(700);
  tips.clear();
  end(2102);
  EXPECT_EQ(tipTexts(), std::vector<std::string>{"背包空位不足"});
  EXPECT_TRUE(nothingSent());
}

}  // namespace
}  // namespace challenge
