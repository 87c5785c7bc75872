/*
 * Drives CustomFrameClip, which cuts strips of a sheet into cells, keeps the cut frames in a
 * static cache shared by clips, and plays them on a timer. Cells are coloured by number, so a
 * pixel read back gives the visible frame. A clip is fed through one of the analyze calls and then
 * played while the test advances a manual loop. On each tick the clip shows a frame and runs its
 * callbacks, with the end step after the last frame; many tests check that order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/display/CustomFrameClip.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace {

using battle::CustomFrameClip;

// A sheet of one strip of 10 × 12 cells at y = 0 whose cell i (from 0) is filled with the
// colour 0xFF000000 + i + 1, so the picture tells which frame number it shows.
platform::BitmapDataPtr numberedSheet(int cells, int cellWidth = 10, int cellHeight = 12) {
  // The sheet is twice as tall as its strip. The transparent lower half serves tests that cut a
  // second strip at y = 12 or cells 24 high.
  auto sheet = std::make_shared<platform::BitmapData>(cells * cellWidth, cellHeight * 2, true, 0);
  for (int i = 0; i < cells; ++i)
    sheet->fillRect({double(i * cellWidth), 0, double(cellWidth), double(cellHeight)},
                    0xFF000000u + std::uint32_t(i + 1));
  return sheet;
}

class CustomFrameClipTest : public ::testing::Test {
 protected:
  std::shared_ptr<CustomFrameClip> makeClip(int cells = 7) {
    // The sheet is kept in the fixture because it is also the key under which tests look up the
    // cut frames in the cache.
    sheet = numberedSheet(cells);
    auto clip = std::make_shared<CustomFrameClip>(loop);
    clip->analyze(sheet, 10, 12, cells * 10, 12);
    return clip;
  }

  // The number of the frame the picture shows; 0 for none.
  static int shown(const CustomFrameClip& clip) {
    const auto& data = clip.picture()->bitmapData();
    return data ? int(data->getPixel32(0, 0) & 0xFFFFFF) : 0;
  }

  // The frames shown by each tick over that many ticks.
  std::vector<int> run(CustomFrameClip& clip, int ticks) {
    std::vector<int> frames;
    // Recording takes over the default frame action and clears it afterwards, so a test cannot
    // keep its own default action across run().
    clip.setDefaultFrameAction([&frames, &clip](int) { frames.push_back(shown(clip)); });
    for (int i = 0; i < ticks; ++i) {
      const int before = int(frames.size());
      // Steps by single milliseconds and stops at the tick itself. The limit of 90 is above the
      // longest gap between ticks, 84, so a playing clip ticks within it and a stopped one cannot
      // hang the loop.
      for (int ms = 0; ms < 90 && int(frames.size()) == before; ++ms) loop.advance(1);
    }
    clip.setDefaultFrameAction(nullptr);
    return frames;
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  platform::BitmapDataPtr sheet;
};

TEST_F(CustomFrameClipTest, TicksTwelveTimesASecondWhateverTheRateAndRestartsOnPlay) {
  // The rate of 24 is stored but does not set the pace. Twelve ticks a second are 83.33 ms apart,
  // and each falls on the next whole millisecond: 83.33 gives 84, 166.67 gives 167, and 250 stays.
  auto clip = std::make_shared<CustomFrameClip>(loop, 24);
  std::vector<std::int64_t> at;
  clip->setDefaultFrameAction([&](int) { at.push_back(loop.getTimer()); });
  clip->play();
  loop.advance(1000);
  EXPECT_EQ(
      at, (std::vector<std::int64_t>{84, 167, 250, 334, 417, 500, 584, 667, 750, 834, 917, 1000}));
  at.clear();
  loop.advance(50);
  clip->setFrameRate(1);  // records the rate and plays again: a fresh interval
  EXPECT_EQ(clip->frameRate(), 1);
  loop.advance(84);
  // The restart came at 1050, so the next tick is at 1050 + 84 = 1134; without it the old timer
  // would have ticked at 1084.
  EXPECT_EQ(at, (std::vector<std::int64_t>{1134}));
  clip->stop();
  EXPECT_TRUE(clip->stoped());
  loop.advance(1000);
  EXPECT_EQ(at.size(), 1u);
}

TEST_F(CustomFrameClipTest, ATickShowsPlacesThenRunsTheHooksInOrder) {
  // Makes setTickHook callable from the test and inherits the constructors.
  struct Probe : CustomFrameClip {
    using CustomFrameClip::CustomFrameClip;
    using CustomFrameClip::setTickHook;
  };
  sheet = numberedSheet(3);
  auto clip = std::make_shared<Probe>(loop);
  clip->analyze(sheet, 10, 12, 30, 12);
  battle::CustomFrameClipDataFormat format;
  format.smallWidth = 10;
  format.smallHeight = 12;
  format.bigWidth = 30;
  format.bigHeight = 12;
  format.regPoint = {-25.5, -86.75};
  clip->analyze0(sheet, format);
  std::vector<std::string> log;
  clip->setTickHook([&] {
    log.push_back("hook " + std::to_string(shown(*clip)) + " at " +
                  std::to_string(int(clip->picture()->x())) + "," +
                  std::to_string(int(clip->picture()->y())));
  });
  clip->setDefaultFrameAction([&](int k) { log.push_back("default " + std::to_string(k)); });
  clip->addFrameAction(3, [&] { log.push_back("action 3"); });
  clip->setEndFrameAction([&] { log.push_back("end"); });
  clip->setLoop(false);
  EXPECT_EQ(clip->picture()->x(), 0);  // the point waits for the next tick
  clip->play();
  loop.advance(1000);
  // Within one tick the picture is changed and placed first, then come the hook, the default
  // action, the action of that frame and, after the last frame, the end action. The hook can
  // therefore rely on the new picture and position.
  EXPECT_EQ(log, (std::vector<std::string>{"hook 1 at -25,-86", "default 1", "hook 2 at -25,-86",
                                           "default 2", "hook 3 at -25,-86", "default 3",
                                           "action 3", "end"}));
  EXPECT_TRUE(clip->stoped());
  // Without looping the clip stops after its end action and goes back to frame 1, ready for
  // another play().
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(CustomFrameClipTest, StopAtFrameShowsItAtOnceAndPlayShowsItAgain) {
  auto clip = makeClip();
  clip->play();
  EXPECT_EQ(run(*clip, 3), (std::vector<int>{1, 2, 3}));
  clip->stopAtFrame(1);
  EXPECT_EQ(shown(*clip), 1);
  EXPECT_TRUE(clip->stoped());
  loop.advance(500);
  EXPECT_EQ(shown(*clip), 1);
  clip->play();
  // stopAtFrame shows the frame without moving past it, so the first tick after play() shows frame
  // 1 once more.
  EXPECT_EQ(run(*clip, 2), (std::vector<int>{1, 2}));
}

TEST_F(CustomFrameClipTest, PlayFromFrameTwoEndsTheCycleAfterTheLastThenShowsOne) {
  auto clip = makeClip(4);
  int ends = 0;
  clip->setEndFrameAction([&] { ++ends; });
  clip->playFromFrame(2);
  // The end action runs once, in the tick that shows frame 4; starting at 2 shortens the first
  // cycle but not the next.
  EXPECT_EQ(run(*clip, 5), (std::vector<int>{2, 3, 4, 1, 2}));
  EXPECT_EQ(ends, 1);
  clip->stop();
  clip->play();  // resumes where it stood
  // Frame 2 was the last one shown and the counter already stood at 3, so stop() and play()
  // neither repeat nor skip a frame.
  EXPECT_EQ(run(*clip, 1), std::vector<int>{3});
}

TEST_F(CustomFrameClipTest, FrameActionsOneANumberTheLastBeforeTheEndStepEvenWhenItStops) {
  auto clip = makeClip(3);
  std::vector<std::string> log;
  clip->addFrameAction(3, [&] { log.push_back("first"); });
  // A second action for the same frame replaces the first, which is why "first" is missing from
  // the log.
  clip->addFrameAction(3, [&] {
    log.push_back("second");
    // Stopping inside the action halts later ticks, but the current tick still finishes, so "end"
    // follows "second".
    clip->stop();
  });
  clip->addFrameAction(2, [&] { log.push_back("two"); });
  clip->removeFrameAction(2);
  clip->addFrameAction(1);  // no callback: nothing registered
  clip->setEndFrameAction([&] { log.push_back("end"); });
  clip->play();
  loop.advance(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"second", "end"}));
  clip->removeAllFrameAction();
  clip->play();
  // 250 ms hold three ticks, at 84, 167 and 250, which is exactly one cycle of this clip.
  loop.advance(250);
  EXPECT_EQ(log.size(), 3u);  // only the end step of the next cycle
}

TEST_F(CustomFrameClipTest, CutsWholeCellsOnlyAndCopiesAlpha) {
  sheet = numberedSheet(7);
  // Pixel (11, 1) lies in the second cell at (1, 1). Its half-transparent red is read back below
  // to show that alpha survives the cut.
  sheet->setPixel32(11, 1, 0x80FF0000);
  struct Case {
    double cellWidth, stripWidth;
    int frames;
  };
  // A remainder narrower than a cell is dropped: 65 / 10 gives 6 frames and 9 / 10 gives none.
  const Case cases[] = {{10, 70, 7}, {10, 65, 6}, {10, 9, 0}, {70, 70, 1}};
  for (const Case& c : cases) {
    // Cut frames are cached by sheet and offset, not by cell size, so without this reset the
    // second case would find the seven frames of the first.
    CustomFrameClip::setBitmapList(nullptr);
    CustomFrameClip clip(loop);
    clip.analyze(sheet, c.cellWidth, 12, c.stripWidth, 12);
    EXPECT_EQ(clip.totalFrames(), c.frames) << c.stripWidth;
    EXPECT_EQ(CustomFrameClip::bitmapList()->at(sheet).at("0,0")->size(), std::size_t(c.frames));
  }
  CustomFrameClip::setBitmapList(nullptr);
  CustomFrameClip clip(loop);
  // Here the frame count is given instead of the cell size: 70 / 7 makes cells 10 wide, with the
  // full height of 24.
  clip.analyze1(sheet, 7, 70, 24);  // two rows of 12 in one strip of 24: one row of cells
  EXPECT_EQ(clip.totalFrames(), 7);
  const auto& frames = *CustomFrameClip::bitmapList()->at(sheet).at("0,0");
  EXPECT_EQ(frames[1]->width(), 10);
  EXPECT_EQ(frames[1]->height(), 24);
  EXPECT_EQ(frames[1]->getPixel32(1, 1), 0x80FF0000u);
  EXPECT_EQ(frames[1]->getPixel32(0, 20), 0u);
}

TEST_F(CustomFrameClipTest, OneStripOffsetIsCutOnceAndSharedTheFirstCutWinning) {
  auto first = makeClip();
  auto second = std::make_shared<CustomFrameClip>(loop);
  second->analyze(sheet, 10, 12, 70, 12);
  const auto& cached = CustomFrameClip::bitmapList()->at(sheet);
  ASSERT_EQ(cached.size(), 1u);
  // Same offset, wider cells: the cached seven frames play, numbered by the new cell size.
  auto wide = std::make_shared<CustomFrameClip>(loop);
  wide->analyze(sheet, 5, 12, 70, 12);
  // The count comes from the new cell size, 70 / 5 = 14, while the cached list still holds 7.
  // Frame 7 therefore shows the seventh bitmap and frame 8 shows nothing.
  EXPECT_EQ(wide->totalFrames(), 14);
  wide->playFromFrame(7);
  EXPECT_EQ(run(*wide, 2), (std::vector<int>{7, 0}));
  // Another offset is another list.
  second->analyze(sheet, 10, 12, 70, 12, 0, 12);
  EXPECT_EQ(cached.size(), 2u);
  EXPECT_TRUE(cached.count("0,12"));
  first->playFromFrame(1);
  second->playFromFrame(1);
  run(*first, 1);
  EXPECT_EQ(first->picture()->bitmapData(), cached.at("0,0")->front());
  // A dropped cache starts anew with the next cut; the old frames stay whole.
  const auto old = cached.at("0,0");
  // The list was copied into old first, because cached refers into the cache that is dropped here.
  CustomFrameClip::setBitmapList(nullptr);
  first->analyze(sheet, 10, 12, 70, 12);
  EXPECT_NE(CustomFrameClip::bitmapList()->at(sheet).at("0,0"), old);
  EXPECT_EQ(old->size(), 7u);
}

TEST_F(CustomFrameClipTest, ReadyFramesPlayWithoutCutting) {
  sheet = numberedSheet(3);
  auto ready = std::make_shared<battle::FrameList>();
  // The colours run backwards, 3, 2, 1, so the result shows that the clip follows the order of the
  // list.
  for (int i = 0; i < 3; ++i)
    ready->push_back(std::make_shared<platform::BitmapData>(4, 4, true, 0xFF000000u + 3 - i));
  battle::CustomFrameClipDataFormat format;
  format.frames = ready;
  format.smallWidth = 4;
  format.smallHeight = 4;
  auto clip = std::make_shared<CustomFrameClip>(loop);
  clip->analyze0(nullptr, format);
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_FALSE(CustomFrameClip::bitmapList());
  clip->play();
  EXPECT_EQ(run(*clip, 3), (std::vector<int>{3, 2, 1}));
  // Clearing the format gives up its reference; the list itself, still held by ready, keeps its
  // three frames.
  format.clear();
  EXPECT_FALSE(format.frames);
  EXPECT_EQ(ready->size(), 3u);
}

TEST_F(CustomFrameClipTest, MirroringAndRegistrationPoint) {
  CustomFrameClip clip(loop);
  clip.setIsFilpH(true);
  // Setting the same value again must not flip the picture back: the call sets a state and does
  // not toggle it.
  clip.setIsFilpH(true);
  EXPECT_EQ(clip.picture()->scaleX(), -1);
  clip.setIsFilpV(true);
  EXPECT_EQ(clip.picture()->scaleY(), -1);
  clip.setIsFilpH(false);
  EXPECT_EQ(clip.picture()->scaleX(), 1);
  // Both coordinates lose their fraction towards zero: -25.5 becomes -25, not -26, and 86.75
  // becomes 86.
  clip.setRegPoint({-25.5, 86.75});
  EXPECT_EQ(clip.picture()->x(), -25);
  EXPECT_EQ(clip.picture()->y(), 86);
  clip.showRegPoint();
  clip.showRegPoint();
  // The picture and one marker: asking for the marker twice does not add a second one.
  EXPECT_EQ(clip.numChildren(), 2);
  clip.hideRegPoint();
  EXPECT_EQ(clip.numChildren(), 1);
}

// A clip with no frames, or started past its last, still ends its cycles, so an action that
// waits for the end of its strip is never left hanging.
TEST_F(CustomFrameClipTest, EmptyOrOverrunClipsStillEndTheirCycles) {
  struct Case {
    int cells;
    int from;
    int endsIn3Ticks;
  };
  // In three ticks, an empty clip ends a cycle on each, and so does a one-frame clip started at 2.
  // Three frames started at 5 end at the first tick, then show 1 and 2, so a single end is
  // counted.
  const Case cases[] = {{0, 1, 3}, {1, 2, 3}, {3, 5, 1}};
  for (const Case& c : cases) {
    sheet = numberedSheet(3);
    auto clip = std::make_shared<CustomFrameClip>(loop);
    clip->analyze(sheet, 10, 12, c.cells * 10, 12);
    int ends = 0;
    clip->setEndFrameAction([&] { ++ends; });
    clip->playFromFrame(c.from);
    loop.advance(250);
    EXPECT_EQ(ends, c.endsIn3Ticks) << c.cells << " from " << c.from;
  }
}

TEST_F(CustomFrameClipTest, ClearStopsAndDetachesButLeavesTheCache) {
  auto clip = makeClip();
  int ticks = 0;
  clip->setDefaultFrameAction([&](int) { ++ticks; });
  clip->addFrameAction(1, [&] { ++ticks; });
  clip->play();
  loop.advance(84);
  // One tick counts twice, once for the default action and once for the action of frame 1.
  EXPECT_EQ(ticks, 2);
  clip->clear();
  EXPECT_EQ(clip->numChildren(), 0);
  EXPECT_FALSE(clip->picture()->bitmapData());
  EXPECT_EQ(CustomFrameClip::bitmapList()->at(sheet).at("0,0")->size(), 7u);
  // Letting go of the clip after clear() must leave neither a callback nor a timer behind, which
  // the count and the loop confirm.
  clip.reset();
  loop.advance(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

}  // namespace
