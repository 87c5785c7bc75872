/*
 * Steps movie clips through their timelines and checks the frame reached, the scripts run and the
 * children shown. Most tests pulse the stage directly, one pulse per frame, and one lets the loop
 * produce the pulses. Clips advance whether or not they are on the stage, so many tests do not add
 * them. Gotos take effect at once, including their frame scripts, and a stopped clip ignores later
 * pulses.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// The frames hold no children. The count must not be negative, since the cast would turn it into a
// huge size.
MovieClipPtr clipOf(int frames) {
  auto clip = std::make_shared<MovieClip>();
  clip->setTimeline(std::vector<TimelineFrame>(static_cast<std::size_t>(frames)));
  return clip;
}

class MovieClipTest : public ::testing::Test {
 protected:
  Loop loop{Loop::Clock::Manual};
  StagePtr stage = std::make_shared<Stage>(loop);
  void pulses(int n) {
    for (int i = 0; i < n; ++i) stage->pulse();
  }
};

TEST_F(MovieClipTest, PlaysOneFramePerPulseAndLoopsOnOrOffStage) {
  auto onStage = clipOf(3);
  auto offStage = clipOf(3);
  stage->addChild(onStage);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    stage->pulse();
    seen.push_back(onStage->currentFrame());
    EXPECT_EQ(offStage->currentFrame(), onStage->currentFrame());
  }
  // A clip starts on frame 1, so the first pulse already shows 2 and the third wraps from 3 to 1.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));

  onStage->stop();
  pulses(2);
  EXPECT_EQ(onStage->currentFrame(), 2);
  EXPECT_FALSE(onStage->isPlaying());

  // The loop's own frame pulse drives the stage.
  offStage->gotoAndPlay(1);
  // One second at the default 30 frames per second is 30 pulses, ten whole rounds of three frames,
  // so the clip is back on frame 1.
  loop.advance(1000);
  EXPECT_EQ(offStage->currentFrame(), 1 + 30 % 3);
}

TEST_F(MovieClipTest, LabelsAndGotos) {
  auto clip = clipOf(10);
  // Given out of frame order on purpose of the check below: labels() returns them sorted by frame.
  clip->setLabels({{"walk", 4}, {"idle", 1}, {"run", 8}});
  struct Case {
    std::function<void()> go;
    int frame;
    bool playing;
    const char* label;
    const char* frameLabel;
  };
  // The cases run in sequence, each starting where the previous one ended. currentLabel is the
  // nearest label at or before the frame, so stepping back from 8 to 7 returns to "walk";
  // currentFrameLabel is empty unless a label sits on that very frame. Targets 99 and 0 are
  // clamped to 10 and 1, and single steps stop the clip.
  const std::vector<Case> cases = {
      {[&] { clip->gotoAndStop("walk"); }, 4, false, "walk", "walk"},
      {[&] { clip->nextFrame(); }, 5, false, "walk", ""},
      {[&] { clip->gotoAndPlay("run"); }, 8, true, "run", "run"},
      {[&] { clip->prevFrame(); }, 7, false, "walk", ""},
      {[&] { clip->gotoAndStop(99); }, 10, false, "run", ""},
      {[&] { clip->gotoAndStop(0); }, 1, false, "idle", "idle"},
      {[&] { clip->prevFrame(); }, 1, false, "idle", "idle"},
  };
  for (const Case& c : cases) {
    c.go();
    EXPECT_EQ(clip->currentFrame(), c.frame);
    EXPECT_EQ(clip->isPlaying(), c.playing);
    EXPECT_EQ(clip->currentLabel(), c.label);
    EXPECT_EQ(clip->currentFrameLabel(), c.frameLabel);
  }
  ASSERT_EQ(clip->labels().size(), 3u);
  EXPECT_EQ(clip->labels()[0].name, "idle");

  try {
    clip->gotoAndStop("jump");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "FrameLabel jump not found in scene Scene 1.");
  }
  // The failed goto left the clip where it was.
  EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, FrameScriptRunsOncePerPassIncludingAfterGotos) {
  auto clip = clipOf(4);
  std::vector<int> ran;
  clip->addFrameScript(1, [&] { ran.push_back(1); });
  clip->addFrameScript(3, [&] { ran.push_back(3); });
  // Eight pulses cover nine frames, because the script of the starting frame is run by the first
  // pulse too.
  pulses(8);  // 1 (first pulse), 2, 3, 4, 1, 2, 3, 4, 1
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 1, 3, 1}));
  EXPECT_EQ(clip->currentFrame(), 1);

  ran.clear();
  clip->gotoAndStop(3);
  clip->gotoAndStop(3);  // already there: nothing entered
  pulses(3);             // stopped: no pass
  // No pulse follows, so the script of frame 1 has to run within this call.
  clip->gotoAndStop(1);
  EXPECT_EQ(ran, (std::vector<int>{3, 1}));
}

TEST_F(MovieClipTest, GotoInsideAScriptIsHonoured) {
  // The waiting animation: at its last frame it plays on from frame 11 while on the stage,
  // and stops otherwise.
  auto clip = clipOf(34);
  // The clip holds its scripts, so capturing the shared pointer in one would keep the clip alive
  // for good.
  auto raw = clip.get();
  int passes = 0;
  clip->addFrameScript(34, [raw, &passes] {
    ++passes;
    if (raw->stage()) {
      raw->gotoAndPlay(11);
    } else {
      raw->stop();
    }
  });
  std::vector<int> entered;
  clip->addFrameScript(11, [&] { entered.push_back(11); });
  stage->addChild(clip);
  pulses(33);
  EXPECT_EQ(clip->currentFrame(), 11);  // 34 sent it straight to 11
  EXPECT_EQ(passes, 1);
  // Frame 11 was entered twice: in the ordinary run from 1 to 34, and by the goto inside the same
  // pulse that reached 34.
  EXPECT_EQ(entered, (std::vector<int>{11, 11}));
  pulses(10);
  stage->removeChild(clip);  // taken off mid-loop: runs to 34 and stops there
  // The clip is at 21, so 13 pulses bring it to 34, where the script finds no stage and stops it;
  // the other 17 change nothing.
  pulses(30);
  EXPECT_EQ(clip->currentFrame(), 34);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(passes, 2);
}

// The plain sprite between the two clips has no timeline, so the call must search through it.
TEST_F(MovieClipTest, StopAllMovieClipsReachesNestedClips) {
  auto outer = clipOf(3);
  auto holder = std::make_shared<Sprite>();
  auto inner = clipOf(3);
  holder->addChild(inner);
  outer->addChild(holder);
  outer->stopAllMovieClips();
  EXPECT_FALSE(outer->isPlaying());
  EXPECT_FALSE(inner->isPlaying());
}

TEST_F(MovieClipTest, ScriptsDispatchCustomEvents) {
  auto clip = clipOf(3);
  auto raw = clip.get();
  clip->addFrameScript(3, [raw] {
    raw->stop();
    raw->dispatchEvent(Event("finish"));
  });
  int finished = 0;
  clip->addEventListener("finish", [&](Event&) { ++finished; });
  clip->gotoAndPlay(2);
  // The first pulse enters frame 3 and its script stops the clip, so the other four cannot
  // dispatch again.
  pulses(5);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(MovieClipTest, TimelineChildrenKeepIdentityAndStayBelowCodeChildren) {
  auto background = std::make_shared<Shape>();
  background->setName("background");
  auto star = std::make_shared<Shape>();
  star->setName("star");
  auto clip = std::make_shared<MovieClip>();
  Matrix moved;
  moved.translate(30, 0);
  // Each entry names an object, its matrix and an optional alpha. The same object listed in
  // neighbouring frames is kept and only updated, so its listeners and identity survive.
  clip->setTimeline({
      {{background, {}, {}}},
      {{background, {}, {}}, {star, {}, 0.5}},
      {{background, moved, {}}, {star, {}, {}}},
      {{star, {}, {}}},
  });
  auto added = std::make_shared<Shape>();
  added->setName("added");
  clip->addChild(added);
  int backgroundAdds = 0;
  // Attached after the timeline has placed the first frame, so that first placement is not
  // counted.
  background->addEventListener(Event::ADDED, [&](Event&) { ++backgroundAdds; });

  auto order = [&] {
    std::string out;
    for (const auto& c : clip->children()) out += c->name() + " ";
    return out;
  };
  EXPECT_EQ(order(), "background added ");
  clip->nextFrame();
  // The star arrives after the child added by code, yet goes below it, next to the other timeline
  // child.
  EXPECT_EQ(order(), "background star added ");
  EXPECT_DOUBLE_EQ(star->alpha(), 0.5);
  clip->nextFrame();
  EXPECT_EQ(order(), "background star added ");
  EXPECT_DOUBLE_EQ(background->x(), 30);
  clip->nextFrame();
  EXPECT_EQ(order(), "star added ");
  EXPECT_EQ(backgroundAdds, 0);  // never removed on frames 1-3
  clip->gotoAndStop(1);
  EXPECT_EQ(order(), "background added ");
  // Frame 4 does not list the background, so returning to frame 1 really adds it again.
  EXPECT_EQ(backgroundAdds, 1);

  // Taken off and put back by code: on top, and the timeline leaves it there.
  clip->removeChild(background);
  clip->addChild(background);
  clip->gotoAndStop(2);
  // Frame 2 lists the background, but it now belongs to code: it is neither moved down nor, on
  // frame 4, removed.
  EXPECT_EQ(order(), "star added background ");
  clip->gotoAndStop(4);
  EXPECT_EQ(order(), "star added background ");
}

}  // namespace
}  // namespace platform
