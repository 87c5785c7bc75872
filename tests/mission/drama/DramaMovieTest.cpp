/*
 * Checks how a drama movie picks its pause time, plays a video and reports that the video is over.
 * The fixture loads a movie from a step and keeps the callback through which the video opener
 * expects its result, so a test decides when a video arrives, or that none does. A video test
 * loads the movie, answers the opener, starts the movie and then advances the clock. The movie's
 * callbacks feed the counters that the tests read.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DramaFixture.h"
#include "launcher/URI.h"
#include "mission/drama/DramaMovie.h"
#include "mission/drama/DramaSteps.h"
#include "platform/display/MovieClip.h"
#include "scene/MapStatic.h"
#include "support/FakeVideoSource.h"

namespace mission::testing {
namespace {

// Drama movies of each kind from the built stand-ins in the drama movie folder; videos come
// from an opener that the test answers.
class DramaMovieTest : public DramaFixture {
 protected:
  DramaMovieTest() {
    scene::MapStatic::FolderDrama() = launcher::URI::dramaUrl();
    for (const std::string stem : {"start1", "pause1", "video1"}) {
      const std::string file =
          std::string("assets/drama/movie/") + stem + launcher::URI::MOVIE_SUFFIX;
      // The movies must be in the package, under the same path that the loader asks for, before a
      // test loads one.
      inPackage(file, readFile(std::string(VORN_ASSET_DIR) + "/" + file));
    }
  }

  static DramaMovie::Step step(std::string sign, int t1, int t2, int t3) {
    DramaMovie::Step made;
    made.sign = std::move(sign);
    made.userSign = "RenLeiNan";
    made.x = 100;
    made.y = 300;
    made.t1 = t1;
    made.t2 = t2;
    made.t3 = t3;
    return made;
  }
  // A movie that has loaded (or failed: failed is set).
  std::shared_ptr<DramaMovie> loaded(const DramaMovie::Step& made) {
    auto movie = std::make_shared<DramaMovie>(
        loop,
        [this](const std::string& path, std::function<void(platform::VideoSourcePtr)> done) {
          // The request is parked here: answers[i] belongs to paths[i]. Loading completes without
          // an answer, so a test may leave it open.
          paths.push_back(path);
          answers.push_back(std::move(done));
        },
        made);
    movie->onVideoEnd = [this] {
      ++videoEnds;
      videoEndAt = loop.getTimer();
    };
    movie->startLoad([this] { ++completes; }, [this](const std::string& text) { progress = text; },
                     [this] { failed = true; });
    // Waiting on failed as well ends the wait for a movie that cannot load.
    EXPECT_TRUE(waitFor([&] { return movie->loadComplete() || failed; }));
    return movie;
  }

  std::vector<std::string> paths;
  std::vector<std::function<void(platform::VideoSourcePtr)>> answers;
  int completes = 0;
  int videoEnds = 0;
  // Stays -1 until a video ends, then holds the loop time of the latest end.
  std::int64_t videoEndAt = -1;
  bool failed = false;
  std::string progress;
};

TEST_F(DramaMovieTest, TheClipKindFixesThePausePoint) {
  struct Case {
    const char* sign;
    int t3;
    int tp;
  };
  // A start clip has no pause even with t3 set. A pause clip stops at t3, unless that is 0. A
  // video ignores t3 and stops 500 ms before t2, so 2000 gives 1500.
  const Case cases[] = {{"start1", 1500, drama::NEVER},
                        {"pause1", 1500, 1500},
                        {"pause1", 0, drama::NEVER},
                        {"video1", 0, 1500},
                        {"video1", 1800, 1500}};
  for (const Case& each : cases) {
    const auto movie = loaded(step(each.sign, 1000, 2000, each.t3));
    ASSERT_TRUE(movie->loadComplete()) << each.sign;
    EXPECT_EQ(movie->tp, each.tp) << each.sign << " " << each.t3;
    EXPECT_EQ(movie->isVideo(), std::string(each.sign) == "video1");
    EXPECT_EQ(movie->mainClip()->parent().get(), movie.get());
  }
  EXPECT_EQ(completes, 5);
  EXPECT_FALSE(failed);
}

TEST_F(DramaMovieTest, StandsAtItsUnconvertedPositionWithDepthKeyTwoAboveIt) {
  const auto movie = loaded(step("start1", 0, 1000, 0));
  EXPECT_EQ(movie->x(), 100);
  EXPECT_EQ(movie->y(), 300);
  EXPECT_EQ(movie->d(), 298);
}

TEST_F(DramaMovieTest, AClickReleasesAClipButNotAVideo) {
  const auto clip = loaded(step("pause1", 0, 2000, 500));
  clip->start();
  EXPECT_TRUE(clip->mainClip()->isPlaying());
  clip->cancelPause();
  EXPECT_EQ(clip->tp, drama::NEVER);

  const auto video = loaded(step("video1", 0, 2000, 0));
  // A video keeps its pause on a click; endVideo is the call that lifts it.
  video->cancelPause();
  EXPECT_EQ(video->tp, 1500);
}

TEST_F(DramaMovieTest, AVideoEndsOnceAfterItsLastFrameAndTheDramaGoesOnPastThePause) {
  auto made = step("video1", 1000, 3000, 0);
  // With addjob 1 the player's sign joins the video file name after an underscore.
  made.addjob = 1;
  const auto movie = loaded(made);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0],
            std::string("assets/drama/movie/video1_RenLeiNan") + launcher::URI::VIDEO_SUFFIX);
  // Five frames at ten a second last 500 ms, so nothing may be reported at 499 ms and the end is
  // due one millisecond later.
  answers[0](std::make_unique<support::FakeVideoSource>(5, 10));
  const std::int64_t started = loop.getTimer();
  movie->start();
  loop.advance(499);
  EXPECT_EQ(videoEnds, 0);
  loop.advance(1);
  // Runs well past the end, so that a second report would be counted.
  loop.advance(1000);
  EXPECT_EQ(videoEnds, 1);
  EXPECT_EQ(videoEndAt, started + 500);
  EXPECT_EQ(movie->tp, 2500);
  // The pause stood at 3000 − 500 = 2500. endVideo returns a clock time just beyond it and clears
  // the pause, so the drama does not stop there again.
  EXPECT_EQ(movie->endVideo(), 2500 + DramaMovie::VIDEO_END_GAP);
  EXPECT_EQ(movie->tp, drama::NEVER);
}

TEST_F(DramaMovieTest, APlayerSignThatLeavesTheFolderPlaysNoVideo) {
  auto made = step("video1", 0, 2000, 0);
  made.addjob = 1;
  made.userSign = "/../../secret";
  const auto movie = loaded(made);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0], "");
  // The opener was asked with an empty path. Its null answer has to count as an ended video, or
  // the drama would stay at the pause.
  answers[0](nullptr);
  movie->start();
  loop.advance(0);
  EXPECT_EQ(videoEnds, 1) << "the drama goes on";
}

TEST_F(DramaMovieTest, AVideoThatCannotBeDecodedEndsAtOnce) {
  const auto movie = loaded(step("video1", 0, 2000, 0));
  ASSERT_EQ(answers.size(), 1u);
  answers[0](nullptr);
  movie->start();
  // No time passes here, so the end does not wait for any part of the step's 2000 ms.
  loop.advance(0);
  EXPECT_EQ(videoEnds, 1);
  loop.advance(5000);
  EXPECT_EQ(videoEnds, 1);
}

TEST_F(DramaMovieTest, AMissingOrRefusedMovieReportsAnErrorAndNeverLoads) {
  for (const char* sign : {"absent", "../video1", ""}) {
    // Left true by the sign before, the flag would end the wait in loaded at once.
    failed = false;
    const auto movie = loaded(step(sign, 0, 1000, 0));
    EXPECT_TRUE(failed) << sign;
    EXPECT_FALSE(movie->loadComplete()) << sign;
  }
  EXPECT_EQ(completes, 0);
}

}  // namespace
}  // namespace mission::testing
