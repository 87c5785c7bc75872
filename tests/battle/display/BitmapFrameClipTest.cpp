/*
 * Drives BitmapFrameClip, which plays a list of bitmaps on a timer, and FrameClipTransfer, which
 * renders a vector clip into such a list. Each test frame has its own colour, so one pixel of the
 * picture tells which frame is showing. Time moves only when a test advances the manual loop:
 * first by a few milliseconds to let a transfer render, then by whole intervals to let the clip
 * tick. Finish events are counted in the fixture, since a run can end through a tick, a step by
 * hand or a jump to the last frame.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/display/BitmapFrameClip.h"
#include "battle/display/FrameClipTransfer.h"
#include "core/RunContext.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/Frames.h"

namespace battle {
namespace {

// Gives each frame a grey that can be divided back to its number: frame 3 is 0x303030, and
// 0x303030 / 0x101010 is 3. This holds up to frame 15; from 16 on the product no longer fits in 24
// bits.
constexpr std::uint32_t colourOf(int frame) {
  return 0x101010u * static_cast<std::uint32_t>(frame);
}

// A clip whose frame k is a 20 × 10 box of colourOf(k) at (-10, -5).
platform::MovieClipPtr boxes(int frames) {
  std::vector<platform::TimelineFrame> timeline;
  for (int k = 1; k <= frames; ++k) {
    auto box = std::make_shared<platform::Shape>();
    box->graphics().beginFill(colourOf(k));
    box->graphics().drawRect(-10, -5, 20, 10);
    box->graphics().endFill();
    timeline.push_back({{box, std::nullopt, std::nullopt}});
  }
  auto clip = std::make_shared<platform::MovieClip>();
  clip->setTimeline(std::move(timeline));
  return clip;
}

// Ready frames: bitmaps of 1 × 1 in colourOf(1) ... colourOf(n).
std::vector<platform::BitmapDataPtr> ready(int n) {
  std::vector<platform::BitmapDataPtr> out;
  for (int k = 1; k <= n; ++k) {
    // The alpha byte is set apart from the colour; getPixel leaves it out, so the division in
    // shown() still yields the frame number.
    out.push_back(std::make_shared<platform::BitmapData>(1, 1, true, 0xFF000000 | colourOf(k)));
  }
  return out;
}

class BitmapFrameClipTest : public ::testing::Test {
 protected:
  // The frame the picture shows, by its colour (0 for none).
  static int shown(const BitmapFrameClip& clip) {
    const auto& data = clip.picture()->bitmapData();
    return data ? static_cast<int>(data->getPixel(0, 0) / 0x101010u) : 0;
  }
  // Runs the clip's timer for `ticks` intervals, noting the frame shown after each.
  std::vector<int> play(const BitmapFrameClip& clip, int ticks, int interval = 33) {
    std::vector<int> out;
    for (int i = 0; i < ticks; ++i) {
      // One full interval gives one tick, so entry i holds what the clip shows after tick i + 1.
      loop.advance(interval);
      out.push_back(shown(clip));
    }
    return out;
  }
  // Counts the clip's finish events.
  void countFinishes(BitmapFrameClip& clip) {
    // The callback captures the fixture, which outlives the clips because they are locals of the
    // test bodies.
    clip.addEventListener("finish", [this](platform::Event&) { ++finishes; });
  }
  // Lets a transfer render, one frame per millisecond.
  void render(int frames) { loop.advance(frames + 1); }

  // The loop is declared ahead of the stage because the stage is constructed with it, and members
  // are built in declaration order and destroyed in reverse.
  platform::Loop loop{platform::Loop::Clock::Manual};
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  core::RunContext context;
  int finishes = 0;
};

TEST_F(BitmapFrameClipTest, ReadyFramesPlayOnceWithTheFirstShownForTwoIntervals) {
  auto clip = BitmapFrameClip::create(
      loop, {.data = BitmapFrameClip::Frames{ready(3), 4, 6}, .finishEvent = "finish"});
  countFinishes(*clip);
  EXPECT_EQ(shown(*clip), 1);
  EXPECT_EQ(clip->picture()->x(), 4);
  EXPECT_EQ(clip->picture()->y(), 6);
  EXPECT_TRUE(clip->playing());
  // Creation already shows frame 1 and the first tick shows it again, hence two intervals for it.
  // The third tick shows frame 3 and ends the run, so the last two intervals change nothing.
  EXPECT_EQ(play(*clip, 5), (std::vector<int>{1, 2, 3, 3, 3}));
  EXPECT_FALSE(clip->playing());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->totalFrame(), 3);
  EXPECT_FALSE(clip->mouseEnabled());
  EXPECT_FALSE(clip->mouseChildren());
}

TEST_F(BitmapFrameClipTest, AOneFrameRunEndsAtItsFirstTickAndLeavesItsParentWhenAsked) {
  auto holder = std::make_shared<platform::Sprite>();
  auto clip = BitmapFrameClip::create(loop, {.data = BitmapFrameClip::Frames{ready(1)},
                                             .finishEvent = "finish",
                                             .removeWhenFinish = true});
  holder->addChild(clip);
  countFinishes(*clip);
  play(*clip, 1);
  EXPECT_FALSE(clip->playing());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(clip->parent(), nullptr);
  // Ending the run also releases the timer, so nothing stays scheduled on the loop.
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

TEST_F(BitmapFrameClipTest, ALoopingClipCyclesAndItsFrameWraps) {
  auto clip = BitmapFrameClip::create(
      loop, {.data = BitmapFrameClip::Frames{ready(3)}, .loop = true, .finishEvent = "finish"});
  countFinishes(*clip);
  EXPECT_EQ(play(*clip, 7), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  // The seventh tick shows frame 1 and then moves the counter on, so currentFrame names the frame
  // the next tick will show, not the visible one.
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_EQ(finishes, 0);
  // A looping clip does not end by itself, so its timer is stopped here.
  clip->stop();
}

TEST_F(BitmapFrameClipTest, FramesAreSteppedByHandAndAFinishedClipPlaysAgainFromFrameOne) {
  auto holder = std::make_shared<platform::Sprite>();
  auto clip = BitmapFrameClip::create(loop, {.data = BitmapFrameClip::Frames{ready(4)},
                                             .paused = true,
                                             .finishEvent = "finish",
                                             .removeWhenFinish = true});
  holder->addChild(clip);
  countFinishes(*clip);
  EXPECT_FALSE(clip->playing());
  // Stepping by hand works like a tick: frame 2 is shown and the counter moves on to 3.
  clip->nextFrame();
  EXPECT_EQ(shown(*clip), 2);
  clip->preFrame();  // back from 3, where the tick left it
  EXPECT_EQ(shown(*clip), 2);
  // Jumping to the last frame counts as finishing, even though the clip was paused and never ran:
  // the event fires and the clip leaves its holder.
  clip->stopAtFrame(4);
  EXPECT_EQ(shown(*clip), 4);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(clip->parent(), nullptr);

  // The finish took the clip out of the holder, so it is added again to let the next removal be
  // seen.
  holder->addChild(clip);
  clip->playFromFrame(1);
  EXPECT_TRUE(clip->playing());
  clip->preFrame();  // from frame 1 to the last: the end of the run
  EXPECT_EQ(shown(*clip), 4);
  EXPECT_FALSE(clip->playing());
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(clip->parent(), nullptr);

  // The clip has no parent this time; it still plays through and reports its third finish.
  clip->playFromFrame(1);
  EXPECT_EQ(play(*clip, 5), (std::vector<int>{1, 2, 3, 4, 4}));
  EXPECT_EQ(finishes, 3);
}

TEST_F(BitmapFrameClipTest, AClipWithoutFramesTicksWithoutShowingAnything) {
  auto clip = BitmapFrameClip::create(loop, {});
  clip->start();
  // With no frames there is nothing to jump to: the request for frame 3 leaves the counter at 1,
  // and the ticks below do not move it either.
  clip->stopAtFrame(3);
  EXPECT_EQ(play(*clip, 2), (std::vector<int>{0, 0}));
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->stop();
}

TEST_F(BitmapFrameClipTest, AVectorClipIsRenderedFrameByFrameAndPlaysWhenDone) {
  auto source = boxes(3);
  auto clip = BitmapFrameClip::create(loop, {.clip = source, .finishEvent = "finish"});
  countFinishes(*clip);
  // Before the frames: a blank picture the size of the clip at the top left of its bounds.
  ASSERT_TRUE(clip->picture()->bitmapData());
  EXPECT_EQ(clip->picture()->bitmapData()->width(), 20);
  // Zero in all 32 bits means fully transparent, so the placeholder has the right size but draws
  // nothing until the frames arrive.
  EXPECT_EQ(clip->picture()->bitmapData()->getPixel32(0, 0), 0u);
  EXPECT_EQ(clip->picture()->x(), -10);
  EXPECT_EQ(clip->picture()->y(), -5);
  EXPECT_TRUE(clip->bitmaps.empty());
  render(3);
  ASSERT_EQ(clip->bitmaps.size(), 3u);
  EXPECT_TRUE(clip->playing());
  EXPECT_EQ(source->currentFrame(), 3);  // rendering leaves the source on its last frame
  EXPECT_EQ(play(*clip, 4), (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(finishes, 1);
}

TEST_F(BitmapFrameClipTest, APausedClipFillsItsFramesAndWaits) {
  auto clip = BitmapFrameClip::create(loop, {.paused = true, .clip = boxes(2)});
  // The end of rendering would normally start playback; paused holds it back until start() is
  // called.
  render(2);
  EXPECT_EQ(clip->bitmaps.size(), 2u);
  EXPECT_EQ(clip->totalFrame(), 2);
  EXPECT_FALSE(clip->playing());
  play(*clip, 2);
  EXPECT_FALSE(clip->playing());
  clip->start();
  EXPECT_EQ(play(*clip, 2), (std::vector<int>{1, 2}));
}

TEST_F(BitmapFrameClipTest, RenderingImmediatelyHandsOverEachBitmapAsItIsMade) {
  auto clip = BitmapFrameClip::create(loop, {.paused = true});
  // Asks for two frames from source frame 2 on, handed over one at a time. After one millisecond
  // the list holds a single bitmap, so it can be seen growing before the transfer is complete.
  clip->createFromClip(boxes(4), std::nullopt, 2, 2, true);
  loop.advance(1);
  EXPECT_EQ(clip->bitmaps.size(), 1u);
  render(2);
  ASSERT_EQ(clip->bitmaps.size(), 2u);
  // Clip frames are numbered from the first rendered bitmap, so frame 1 here shows source frame 2.
  clip->stopAtFrame(1);
  EXPECT_EQ(shown(*clip), 2);
}

// Transfers on their own.
using FrameClipTransferTest = BitmapFrameClipTest;

TEST_F(FrameClipTransferTest, RendersTheAskedFramesOfAnAreaAndNeverPastTheEnd) {
  struct Case {
    int start;
    int len;
    std::vector<int> frames;
  };
  // A length of -1 runs to the end, and a length that is too long is cut there: start 3 with
  // length 10 gives frames 3 and 4. The start is held within the clip, so 9 becomes 4 and -2
  // becomes 1.
  const Case cases[] = {
      {1, -1, {1, 2, 3, 4}}, {2, 2, {2, 3}}, {3, 10, {3, 4}}, {9, -1, {4}}, {-2, 1, {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "," + std::to_string(c.len));
    auto source = boxes(4);
    // The width of 4.5 is rounded up, giving bitmaps 5 pixels wide, so the partly covered column
    // is kept.
    FrameClipTransfer transfer(loop, source, platform::Rectangle{-10, -5, 4.5, 3}, c.start, c.len);
    int completes = 0;
    transfer.addEventListener(platform::Event::COMPLETE, [&](platform::Event&) { ++completes; });
    render(6);
    EXPECT_TRUE(transfer.renderComplete());
    EXPECT_EQ(completes, 1);
    std::vector<int> frames;
    for (const auto& bitmap : transfer.result()) {
      EXPECT_EQ(bitmap->width(), 5);
      EXPECT_EQ(bitmap->height(), 3);
      frames.push_back(static_cast<int>(bitmap->getPixel(0, 0) / 0x101010u));
    }
    EXPECT_EQ(frames, c.frames);
    // This copies the list of shared pointers. Disposing empties the transfer's own list but
    // leaves bitmaps that others still hold intact.
    const auto kept = transfer.result();
    transfer.dispose();
    EXPECT_TRUE(transfer.result().empty());
    EXPECT_EQ(kept.front()->width(), 5);
  }
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

TEST_F(FrameClipTransferTest, ReadingWhilePlayingRendersWhatTheClipShowsAtEachFrameEvent) {
  auto source = boxes(3);
  FrameClipTransfer transfer(loop);
  // With the last argument true the transfer does not move the clip itself; it waits for the
  // clip's own playback.
  transfer.render(source, std::nullopt, 1, -1, true);
  source->play();
  support::advanceFrames(loop, 1);
  ASSERT_EQ(transfer.result().size(), 1u);
  // The clip has already moved on when the first frame event is read, so frame 1 is missed and
  // three source frames give two bitmaps, of frames 2 and 3.
  EXPECT_EQ(transfer.result().back()->getPixel(0, 0), colourOf(2));
  EXPECT_FALSE(transfer.renderComplete());
  support::advanceFrames(loop, 1);
  EXPECT_TRUE(transfer.renderComplete());
  ASSERT_EQ(transfer.result().size(), 2u);
  EXPECT_EQ(transfer.result().back()->getPixel(0, 0), colourOf(3));
}

}  // namespace
}  // namespace battle
