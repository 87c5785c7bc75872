#include "ResourceFixture.h"
#include "launcher/File.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/ClassDefinition.h"

namespace launcher {
namespace {

using testing::ResourceFixture;

class FileTest : public ResourceFixture {
 protected:
  FileTest() { inPackage("assets/tiny.vmv", readFile(VORN_TEST_TINY_MOVIE)); }
  ~FileTest() override { File::setGlobalApplicationDomain(previousDomain); }

  // A File whose callbacks count into this fixture.
  FilePtr watched() {
    FilePtr file = File::create();
    file->onComplete = [this] { ++completes; };
    file->onError = [this] { ++errors; };
    return file;
  }

  // Loads of this test still in flight; earlier tests' loads may linger in the shared set.
  std::size_t loading() const { return File::inFlight() - baseline; }

  platform::ApplicationDomainPtr previousDomain = File::globalApplicationDomain();
  std::size_t baseline = File::inFlight();
  int completes = 0;
  int errors = 0;
};

TEST_F(FileTest, LoadsAMovieAndResolvesItsClasses) {
  FilePtr file = watched();
  file->load("assets/tiny.vmv");
  EXPECT_EQ(loading(), 1u);
  ASSERT_TRUE(waitFor([&] { return completes + errors > 0; }));
  ASSERT_EQ(completes, 1);
  EXPECT_EQ(loading(), 0u);
  EXPECT_TRUE(file->getClassObject("Panel"));
  EXPECT_NE(file->getClassText("Config").find("<towns>"), std::string::npos);
  EXPECT_FALSE(file->hasDefinition("Nope"));
  try {
    file->getClassByName("Nope");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Nope not found in assets/tiny.vmv\n", 0), 0u)
        << e.what();
  }
  EXPECT_EQ(file->domain()->parentDomain(), File::globalApplicationDomain());
}

TEST_F(FileTest, GameClassWinsOverTheMovieSymbolOfTheSameName) {
  auto game = platform::ApplicationDomain::create("game");
  game->registerClass("Panel", [](const platform::PlacedInstance&) {
    return std::make_shared<platform::Sprite>();
  });
  File::setGlobalApplicationDomain(game);
  FilePtr file = watched();
  file->load("assets/tiny.vmv");
  ASSERT_TRUE(waitFor([&] { return completes == 1; }));
  EXPECT_TRUE(file->getClassByName("Panel")->isCode());
}

TEST_F(FileTest, FailedLoadIsTriedThreeTimes100msApartThenReportsOnce) {
  NativeOperator::cache("assets/bad.vmv");
  serve("assets/bad.vmv", "not a movie");
  FilePtr file = watched();
  file->load("assets/bad.vmv");
  for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(waitFor([&] { return loop.pendingTimeouts() == 1; }));
    EXPECT_EQ(fetched().size(), attempt);
    loop.advance(99);
    EXPECT_EQ(fetched().size(), attempt);
    loop.advance(1);
  }
  ASSERT_TRUE(waitFor([&] { return errors > 0; }));
  EXPECT_EQ(loop.getTimer(), 200);
  EXPECT_EQ(fetched().size(), 3u);  // each attempt asks the resource cache again
  loop.advance(1000);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(loading(), 0u);
  EXPECT_FALSE(file->errorText().empty());
}

TEST_F(FileTest, ABrokenStoredCopyIsDownloadedAgainByTheRetry) {
  inStorage("assets/cut.vmv", "cut in half");
  inStorage("resource.txt", "a.png");
  serve("assets/cut.vmv", readFile(VORN_TEST_TINY_MOVIE));
  FilePtr file = watched();
  file->load("assets/cut.vmv");
  ASSERT_TRUE(waitFor([&] { return loop.pendingTimeouts() == 1; }));
  EXPECT_TRUE(NativeOperator::hasNewUpdate("assets/cut.vmv"));
  EXPECT_EQ(stored("resource.txt"), "a.png,assets/cut.vmv") << "also for the next start";
  loop.advance(File::RETRY_DELAY_MS);
  ASSERT_TRUE(waitFor([&] { return completes == 1; }));
  EXPECT_EQ(fetched(), std::vector<std::string>{"assets/cut.vmv"});
  EXPECT_EQ(stored("assets/cut.vmv"), readFile(VORN_TEST_TINY_MOVIE));
  EXPECT_EQ(stored("resource.txt"), "a.png");
}

TEST_F(FileTest, FailedFetchEndsTheLoadWithoutRetrying) {
  serve("assets/none.vmv", "", 404);
  FilePtr file = watched();
  file->load("assets/none.vmv");
  ASSERT_TRUE(waitFor([&] { return errors > 0; }));
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
  EXPECT_EQ(fetched().size(), 1u);
  EXPECT_EQ(loading(), 0u);
}

TEST_F(FileTest, SpeedIsTheGrowthPerEventInTenthsOfAKilobyte) {
  inStorage("assets/slow.vmv", std::string(5 * 512, 'x'));
  serve("assets/slow.vmv", std::string(5 * 512, 'x'));  // what the retries download
  std::vector<std::string> speeds;
  FilePtr file = watched();
  file->onProgress = [&](std::uint64_t, std::uint64_t, const std::string& speed) {
    speeds.push_back(speed);
  };
  file->load("assets/slow.vmv");
  ASSERT_TRUE(waitFor([&] { return loop.pendingTimeouts() == 1; }));
  loop.advance(100);
  ASSERT_TRUE(waitFor([&] { return loop.pendingTimeouts() == 1; }));
  loop.advance(100);
  ASSERT_TRUE(waitFor([&] { return errors == 1; }));
  // Later passes do not grow past the first, so the figure stays.
  EXPECT_EQ(speeds, (std::vector<std::string>{"25kb/s", "25kb/s", "25kb/s"}));

  std::vector<std::pair<std::uint64_t, std::uint64_t>> plain;
  FilePtr other = watched();
  other->onProgress = [&](std::uint64_t total, std::uint64_t loaded) {
    plain.emplace_back(total, loaded);
  };
  other->load("assets/tiny.vmv");
  ASSERT_TRUE(waitFor([&] { return completes == 1; }));
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain.back().first, plain.back().second);
}

TEST_F(FileTest, ReleasedFileHearsNothingMore) {
  FilePtr released = watched();
  FilePtr kept = File::create();
  bool keptDone = false;
  kept->onComplete = [&] { keptDone = true; };
  released->load("assets/tiny.vmv");
  kept->load("assets/tiny.vmv");
  released->release();
  EXPECT_EQ(loading(), 1u);
  ASSERT_TRUE(waitFor([&] { return keptDone; }));
  EXPECT_EQ(completes + errors, 0);
}

class FileListTest : public FileTest {
 protected:
  std::vector<int> oneCompleted;
  std::vector<int> failed;
  std::vector<std::vector<FilePtr>> results;

  int list(const std::vector<std::string>& paths, ListProgress progress = {}) {
    return File::loadList(
        paths, [this](const std::vector<FilePtr>& files) { results.push_back(files); },
        std::move(progress), [this](int i) { oneCompleted.push_back(i); },
        [this](int i) { failed.push_back(i); });
  }
};

TEST_F(FileListTest, ListOfOnePathCallsBackWithOneFile) {
  const int id = list({"assets/tiny.vmv"});
  EXPECT_TRUE(File::isListRunning(id));
  ASSERT_TRUE(waitFor([&] { return !results.empty(); }));
  ASSERT_EQ(results[0].size(), 1u);
  EXPECT_EQ(results[0][0]->uri(), "assets/tiny.vmv");
  EXPECT_TRUE(oneCompleted.empty());
  EXPECT_FALSE(File::isListRunning(id));
  EXPECT_EQ(list({"assets/tiny.vmv"}), id + 1);
  ASSERT_TRUE(waitFor([&] { return results.size() == 2; }));
}

TEST_F(FileListTest, FailureStopsTheListAtItsIndex) {
  serve("assets/missing.vmv", "", 404);
  inPackage("assets/third.vmv", readFile(VORN_TEST_TINY_MOVIE));
  list({"assets/tiny.vmv", "assets/missing.vmv", "assets/third.vmv"});
  ASSERT_TRUE(waitFor([&] { return !failed.empty(); }));
  loop.advance(1000);
  waitFor([&] { return NativeOperator::readsInFlight() == 0; });
  EXPECT_EQ(oneCompleted, std::vector<int>{0});
  EXPECT_EQ(failed, std::vector<int>{1});
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(fetched(), std::vector<std::string>{"assets/missing.vmv"});
  EXPECT_FALSE(NativeOperator::alreadyExists("assets/third.vmv"));
}

TEST_F(FileListTest, StoppedListEndsWhenItsCurrentFileCompletes) {
  inPackage("assets/second.vmv", readFile(VORN_TEST_TINY_MOVIE));
  const int id = list({"assets/tiny.vmv", "assets/second.vmv"});
  File::stopLoadList(id);
  ASSERT_TRUE(waitFor([&] { return !File::isListRunning(id); }));
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(oneCompleted.empty());
  EXPECT_FALSE(NativeOperator::alreadyExists("assets/second.vmv"));
}

TEST_F(FileListTest, AStoppedListWhoseCurrentFileFailsReportsNothing) {
  serve("assets/missing.vmv", "", 404);
  const int id = list({"assets/missing.vmv", "assets/tiny.vmv"});
  File::stopLoadList(id);
  ASSERT_TRUE(waitFor([&] { return !File::isListRunning(id); }));
  EXPECT_TRUE(failed.empty()) << "its caller has moved on";
  EXPECT_TRUE(results.empty());
}

TEST_F(FileListTest, ProgressPercentIsZeroWithoutATotalAndNeverAbove100) {
  server.route("/mclient/assets/remote.vmv",
               {200, {}, readFile(VORN_TEST_TINY_MOVIE), /*omitContentLength=*/true});
  std::vector<std::tuple<int, int, int>> seen;
  list({"assets/remote.vmv"}, [&](int count, int index, int percent, const std::string& speed) {
    seen.emplace_back(count, index, percent);
    EXPECT_NE(speed.find("kb/s"), std::string::npos);
  });
  ASSERT_TRUE(waitFor([&] { return !results.empty(); }));
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.front(), std::make_tuple(1, 0, 0));
  EXPECT_EQ(seen.back(), std::make_tuple(1, 0, 100));
}

}  // namespace
}  // namespace launcher
