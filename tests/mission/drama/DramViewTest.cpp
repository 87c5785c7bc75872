/*
 * Drives the drama holder of the view: init prepares a drama under an id, play puts it on the
 * screen layer, and a callback reports its end. The tests cover the two caches, the key handling
 * while a drama runs, and when the holder leaves the stage, which depends on whether the drama
 * leads into battle and whether it was seen before. Time moves only through ticks and the loop's
 * clock, so a drama has to be ready before it is played.
 */
#include <memory>
#include <string>

#include "DramaPlayFixture.h"
#include "core/mvc/window/View.h"
#include "mission/DramView.h"
#include "town/screen/ScreenView.h"

namespace mission::testing {
namespace {

// Both scripts end at 100 ms and differ only in toWar, so a different outcome comes from that flag
// or from the arguments of play.
class DramViewTest : public DramaPlayFixture {
 protected:
  DramViewTest() {
    stage->addChild(view->screen()->screenLayer());
    script("short.xml", std::string("<d><end time=\"100\"/><user/>") + kMap + "</d>");
    script("war.xml", std::string("<d><end time=\"100\" toWar=\"1\"/><user/>") + kMap + "</d>");
  }
  // Empties both caches, since clearing the quest dramas leaves the others in place.
  ~DramViewTest() override { view->drama()->Clear(); view->drama()->clearQuestDrama(); }

  static constexpr const char* kMap = R"(<map url="town/YueHeCun/map" x="400" y="400"/>)";

  // Prepares the id and waits until its drama has loaded.
  std::shared_ptr<DramaManage> ready(int id, const std::string& file, bool isQuest = false) {
    view->drama()->init(id, file, isQuest);
    const auto drama = std::dynamic_pointer_cast<DramaManage>(view->drama()->cached(id, isQuest));
    EXPECT_TRUE(drama && waitFor([&] { return drama->loaded(); })) << file;
    return drama;
  }
};

TEST_F(DramViewTest, ASecondInitKeepsTheFirstDramaAndTheCachesDoNotMeet) {
  const auto first = ready(1, "short.xml");
  view->drama()->init(1, "war.xml");
  EXPECT_EQ(view->drama()->cached(1), first);
  // The second init named war.xml, so a false flag shows that the script of the first one is still
  // in use.
  EXPECT_FALSE(first->toWar());
  EXPECT_FALSE(view->drama()->cached(1, true));
  const auto quest = ready(1, "war.xml", true);
  EXPECT_NE(quest, first);
  view->drama()->clearQuestDrama();
  EXPECT_FALSE(view->drama()->cached(1, true));
  EXPECT_EQ(view->drama()->cached(1), first);
}

TEST_F(DramViewTest, APlayedDramaHoldsTheScreenWithKeysOffUntilItsEnd) {
  ready(7, "short.xml");
  // Starts as true so that the false passed by the callback can be told from no call.
  bool took = true;
  view->openEvent();
  view->drama()->play(7, false, [&](bool toWar) { took = toWar; });
  EXPECT_TRUE(view->drama()->inStage());
  EXPECT_EQ(view->drama()->id(), 7);
  // Key events opened just before are switched off by play and come back once the drama has ended.
  EXPECT_FALSE(view->hasEvent());
  EXPECT_EQ(view->drama()->holder()->parent(), view->screen()->screenLayer());
  // At 20 ms a tick the clock stands at 160, inside the fade that runs from 100 to 200. Five more
  // ticks take it past the end.
  ticks(8);
  EXPECT_TRUE(view->drama()->inStage()) << "still fading";
  ticks(5);
  EXPECT_FALSE(took);
  EXPECT_TRUE(view->hasEvent());
  EXPECT_FALSE(view->drama()->inStage());
  EXPECT_EQ(view->drama()->holder()->numChildren(), 1) << "only the black cover is left";
}

TEST_F(DramViewTest, AfterADramaThatLeadsIntoBattleTheHolderStaysOneSecond) {
  ready(3, "war.xml");
  bool took = false;
  int calls = 0;
  view->drama()->play(3, true, [&](bool toWar) {
    took = toWar;
    ++calls;
  });
  // The sixth tick is the first beyond 100 ms. With toWar the drama ends there without a fade, and
  // the hold is counted from that moment.
  ticks(6);
  ASSERT_EQ(calls, 1);
  EXPECT_TRUE(took);
  EXPECT_TRUE(view->drama()->inStage());
  loop.advance(DramView::WAR_HOLD_MS - 20);
  EXPECT_TRUE(view->drama()->inStage());
  loop.advance(20);
  EXPECT_FALSE(view->drama()->inStage());
}

TEST_F(DramViewTest, ADramaSeenAgainOrNeverPreparedLeavesAtOnce) {
  ready(3, "war.xml");
  int calls = 0;
  // This form takes a callback without the flag. The last argument marks the drama as seen before,
  // so the holder leaves without the hold although the script has toWar.
  view->drama()->play(3, true, std::function<void()>([&] { ++calls; }), true);
  ticks(6);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(view->drama()->inStage());
  // Nothing was prepared under 99, so the callback runs inside play, before any tick.
  view->drama()->play(99, false, std::function<void()>([&] { ++calls; }));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(view->drama()->inStage());
}

}  // namespace
}  // namespace mission::testing
