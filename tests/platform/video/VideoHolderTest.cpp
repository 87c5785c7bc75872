/*
 * Drives VideoHolder on a manual clock and checks which frame is shown, when playback holds and
 * when MOVIE_COMPLETE fires. A holder passes a path to its opener and receives the source through
 * a callback; the fixture either stores that callback for the test to call later or answers at
 * once with a real decoder. A source can also be given directly to load. Playback moves in loop
 * turns, so the tests call loop.advance after start or load, and advance(0) runs what is already
 * due.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoHolder.h"
#include "support/FakeVideoSource.h"

namespace platform {
namespace {

using support::FakeVideoSource;

// The openers and listeners capture this fixture, so holders must not outlive it. All holders in a
// test share completes and completedAt.
class VideoHolderTest : public ::testing::Test {
 protected:
  // A holder whose opener keeps the request, so a test answers it when it likes.
  VideoHolderPtr makeHolder() {
    return listenTo(std::make_shared<VideoHolder>(
        loop, [this](const std::string& path, std::function<void(VideoSourcePtr)> done) {
          // Both vectors grow together, so answers[n] belongs to paths[n], the nth request.
          paths.push_back(path);
          answers.push_back(std::move(done));
        }));
  }
  // A holder that plays files through the real decoder.
  VideoHolderPtr makeFileHolder() {
    return listenTo(std::make_shared<VideoHolder>(
        loop, [](const std::string& path, std::function<void(VideoSourcePtr)> done) {
          std::string error;
          // The answer is given before the opener returns. A failed open passes on an empty
          // source, and its error text is dropped.
          done(VideoDecoder::open(path, error));
        }));
  }
  VideoHolderPtr listenTo(VideoHolderPtr holder) {
    holder->addEventListener(VideoHolder::MOVIE_COMPLETE, [this](Event&) {
      ++completes;
      completedAt = loop.getTimer();
    });
    return holder;
  }
  // Returns -1 while there is no bitmap, which keeps "nothing yet" apart from frame 0.
  static int shown(const VideoHolder& holder) {
    const BitmapDataPtr& picture = holder.picture()->bitmapData();
    return picture ? FakeVideoSource::frameShown(*picture) : -1;
  }

  // Time moves only through advance. Declared first, the loop is destroyed after the other members
  // here.
  Loop loop{Loop::Clock::Manual};
  std::vector<std::string> paths;
  std::vector<std::function<void(VideoSourcePtr)>> answers;
  int completes = 0;
  std::int64_t completedAt = -1;
};

TEST_F(VideoHolderTest, ShowsFramesAtTheFrameRateAndCompletesOnceAfterTheLast) {
  auto holder = makeHolder();
  holder->loadUrl("assets/drama/movie/a.webm");
  ASSERT_EQ(paths, std::vector<std::string>{"assets/drama/movie/a.webm"});
  // Five frames at 10 a second last 100 ms each, 500 ms in all.
  answers[0](std::make_unique<FakeVideoSource>(5, 10));
  loop.advance(1000);
  EXPECT_EQ(shown(*holder), -1) << "nothing runs before start";

  holder->start();
  EXPECT_EQ(shown(*holder), -1);
  loop.advance(0);
  EXPECT_EQ(shown(*holder), 0);
  EXPECT_EQ(holder->picture()->bitmapData()->width(), 4);
  // The steps add up to 99, 100, 200, 350, 400 and 499 ms since start; at 100 ms a frame, 350
  // falls in frame 3.
  const std::vector<std::pair<std::int64_t, int>> steps = {
      {99, 0}, {1, 1}, {100, 2}, {150, 3}, {50, 4}, {99, 4}};
  for (const auto& [ms, frame] : steps) {
    loop.advance(ms);
    EXPECT_EQ(shown(*holder), frame) << "at " << loop.getTimer();
  }
  EXPECT_EQ(completes, 0);
  // The last frame also gets its full 100 ms, so the end comes at 1000 + 500 = 1500.
  loop.advance(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(completedAt, 1500);
  EXPECT_TRUE(holder->isComplete());
  // Starting again after the end neither replays nor completes a second time.
  holder->start();
  loop.advance(5000);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(shown(*holder), 4);
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

TEST_F(VideoHolderTest, HoldsAtThePausePointUntilCancelled) {
  auto holder = makeHolder();
  holder->setPausePoint(250);
  holder->start();
  holder->load(std::make_unique<FakeVideoSource>(5, 10));
  // Frame 3 would be due at 300 ms, but the pause point at 250 keeps frame 2 up.
  loop.advance(300);
  EXPECT_TRUE(holder->isHeld());
  EXPECT_EQ(shown(*holder), 2);
  EXPECT_EQ(holder->position(), 300);
  loop.advance(5000);
  EXPECT_EQ(shown(*holder), 2);
  EXPECT_EQ(completes, 0);

  // The 5000 ms spent held do not count as playing time: frame 3 appears at 5300, frame 4 at 5400,
  // and the end comes at 5500.
  holder->cancelPause();
  EXPECT_FALSE(holder->isHeld());
  loop.advance(0);
  EXPECT_EQ(shown(*holder), 3);
  loop.advance(100);
  EXPECT_EQ(shown(*holder), 4);
  loop.advance(99);
  EXPECT_EQ(completes, 0);
  loop.advance(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(completedAt, 5500);
}

TEST_F(VideoHolderTest, AVideoThatCannotBeDecodedCompletesAtTheNextTurnAfterStart) {
  struct Case {
    const char* name;
    std::function<VideoHolderPtr()> make;
  };
  const std::vector<Case> cases = {
      {"opener finds nothing",
       [this] {
         auto holder = makeHolder();
         holder->loadUrl("x.webm");
         answers.back()(nullptr);
         return holder;
       }},
      {"no opener",
       [this] {
         auto holder = listenTo(std::make_shared<VideoHolder>(loop, nullptr));
         holder->loadUrl("x.webm");
         return holder;
       }},
      {"first frame undecodable",
       [this] {
         auto holder = makeHolder();
         holder->load(std::make_unique<FakeVideoSource>(5, 10, 0));
         return holder;
       }},
  };
  for (const Case& c : cases) {
    // The counter belongs to the fixture, so each case must start it from zero.
    completes = 0;
    auto holder = c.make();
    loop.advance(100);
    EXPECT_EQ(completes, 0) << c.name << ": not before start";
    const std::int64_t startedAt = loop.getTimer();
    holder->start();
    EXPECT_EQ(completes, 0) << c.name << ": never from inside start";
    // No time passes here, so completion carries the same clock value as start, yet arrives in a
    // later turn than the call.
    loop.advance(0);
    EXPECT_EQ(completes, 1) << c.name;
    EXPECT_EQ(completedAt, startedAt) << c.name;
    loop.advance(1000);
    EXPECT_EQ(completes, 1) << c.name;
  }
}

TEST_F(VideoHolderTest, AFrameThatFailsMidwayEndsTheVideoThere) {
  auto holder = makeHolder();
  // Frames last 50 ms and the one with index 3 fails, so the video ends when that frame is due, at
  // 3 * 50 = 150.
  holder->load(std::make_unique<FakeVideoSource>(10, 20, 3));
  holder->start();
  loop.advance(149);
  EXPECT_EQ(shown(*holder), 2);
  EXPECT_EQ(completes, 0);
  loop.advance(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(completedAt, 150);
}

TEST_F(VideoHolderTest, ALateLoadPlaysOnceItArrivesAndStaleAnswersAreDropped) {
  auto holder = makeHolder();
  holder->start();
  holder->loadUrl("first.webm");
  holder->loadUrl("second.webm");
  loop.advance(500);
  // The second loadUrl replaced the first request, so this answer must show nothing.
  answers[0](std::make_unique<FakeVideoSource>(1, 10));
  loop.advance(500);
  EXPECT_EQ(shown(*holder), -1);
  // Playing time counts from the arrival at 1000, not from start at 0: three frames of 100 ms end
  // at 1300.
  answers[1](std::make_unique<FakeVideoSource>(3, 10));
  loop.advance(0);
  EXPECT_EQ(shown(*holder), 0);
  loop.advance(300);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(completedAt, 1300);
}

TEST_F(VideoHolderTest, AHolderLetGoLeavesNoDelayAndIgnoresItsOpener) {
  auto holder = makeHolder();
  holder->loadUrl("late.webm");
  holder->start();
  std::weak_ptr<VideoHolder> gone = holder;
  {
    // Dropped in the middle of playing, this holder must take its pending timeout with it.
    auto playing = makeHolder();
    playing->load(std::make_unique<FakeVideoSource>(100, 25));
    playing->start();
    loop.advance(200);
  }
  holder.reset();
  // The callback still stored in answers[0] must not own the holder, or it would stay alive here.
  EXPECT_TRUE(gone.expired());
  answers[0](std::make_unique<FakeVideoSource>(3, 10));
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
  loop.advance(1000);
  EXPECT_EQ(completes, 0);
}

TEST_F(VideoHolderTest, TheStandInClipPlaysTwoSecondsOnTheManualClock) {
  auto holder = makeFileHolder();
  holder->loadUrl(VORN_STANDIN_VIDEO);
  holder->start();
  loop.advance(0);
  // The holder draws each frame into this same bitmap, so its version counts the pictures.
  const BitmapDataPtr picture = holder->picture()->bitmapData();
  ASSERT_EQ(picture->width(), 160);
  std::uint64_t version = picture->version();
  // Counts the first frame, drawn by advance(0); the other 49 follow every 40 ms, the last at
  // 1960.
  int changes = 1;
  for (int ms = 0; ms < 1999; ++ms) {
    loop.advance(1);
    if (picture->version() != version) ++changes;
    version = picture->version();
  }
  EXPECT_EQ(changes, 50);
  EXPECT_EQ(completes, 0);
  loop.advance(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(completedAt, 2000);
  loop.advance(2000);
  EXPECT_EQ(completes, 1);
}

TEST_F(VideoHolderTest, TheStandInClipHoldsAtItsPausePoint) {
  auto holder = makeFileHolder();
  holder->setPausePoint(1000);
  holder->loadUrl(VORN_STANDIN_VIDEO);
  holder->start();
  loop.advance(1000);
  EXPECT_TRUE(holder->isHeld());
  EXPECT_EQ(holder->position(), 1000);
  // The clock stands at 11000 after this, and the remaining second of video brings the end to
  // 12000.
  loop.advance(10000);
  EXPECT_EQ(completes, 0);
  holder->cancelPause();
  loop.advance(999);
  EXPECT_EQ(completes, 0);
  loop.advance(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(completedAt, 12000);
}

TEST_F(VideoHolderTest, ACorruptFileCompletesAtOnce) {
  auto holder = listenTo(std::make_shared<VideoHolder>(
      loop, [](const std::string&, std::function<void(VideoSourcePtr)> done) {
        std::string error;
        done(VideoDecoder::fromBytes(std::vector<std::uint8_t>(2048, 0x1A), error));
      }));
  holder->loadUrl("broken.webm");
  holder->start();
  loop.advance(0);
  EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace platform
