/*
 * Tests where a resource is read from: app storage, the package or the download server. A path
 * marked as pending is downloaded even if a copy is stored; otherwise storage comes first, then
 * the package, whose file is copied to storage, and last the network. A saved download also
 * strikes its path from the stored resource list. Reads answer later through callbacks, so tests
 * start them, call settle() and then look at the recorded outcomes, the stored files and the
 * server's requests.
 */
#include <deque>
#include <optional>

#include "ResourceFixture.h"
#include "launcher/NativeOperator.h"

namespace launcher {
namespace {

using testing::ResourceFixture;

// What one read delivered.
struct Outcome {
  // Optional, so that an empty file still counts as delivered.
  std::optional<std::string> bytes;
  std::optional<std::string> error;
  int progressReports = 0;
  bool done() const { return bytes || error; }
};

class NativeOperatorTest : public ResourceFixture {
 protected:
  Outcome& read(const std::string& path) {
    Outcome& outcome = outcomes.emplace_back();
    NativeOperator::getResourceBuffer(
        path,
        [&outcome](const platform::ByteArray& b) {
          outcome.bytes = std::string(reinterpret_cast<const char*>(b.data()), b.length());
        },
        [&outcome](std::uint64_t, std::uint64_t) { ++outcome.progressReports; },
        [&outcome](const std::string& text) { outcome.error = text; });
    return outcome;
  }
  // Waits for the reads in flight as well as the callbacks, so that the stored files and the list
  // are in their final state when a test checks them. Returns false if that does not happen in
  // time.
  bool settle() {
    return waitFor([this] {
      for (const Outcome& o : outcomes)
        if (!o.done()) return false;
      return NativeOperator::readsInFlight() == 0;
    });
  }

  // A deque keeps references to its elements valid when more are added at the end. The callbacks
  // hold such references while reads are pending, and a vector could move the elements away.
  std::deque<Outcome> outcomes;
};

TEST_F(NativeOperatorTest, PendingPathIsDownloadedOverItsCopyAndStruckFromTheList) {
  inStorage("assets/a.vmv", "old");
  // The path is listed twice, to show that one saved download removes one entry.
  inStorage(NativeOperator::RESOURCE_LIST, "x.png,assets/a.vmv,y.png,assets/a.vmv");
  serve("assets/a.vmv", "new");
  NativeOperator::cache("assets/a.vmv");
  EXPECT_TRUE(NativeOperator::isHttpLoad("assets/a.vmv"));

  Outcome& first = read("assets/a.vmv");
  ASSERT_TRUE(settle());
  EXPECT_EQ(first.bytes, "new");
  EXPECT_EQ(stored("assets/a.vmv"), "new");
  // Only the first equal entry goes; the others keep their order.
  EXPECT_EQ(stored(NativeOperator::RESOURCE_LIST), "x.png,y.png,assets/a.vmv");
  // The path stays pending for the run: a second read downloads again.
  Outcome& second = read("assets/a.vmv");
  ASSERT_TRUE(settle());
  EXPECT_EQ(second.bytes, "new");
  EXPECT_EQ(fetched(), (std::vector<std::string>{"assets/a.vmv", "assets/a.vmv"}));
  EXPECT_EQ(stored(NativeOperator::RESOURCE_LIST), "x.png,y.png");
}

TEST_F(NativeOperatorTest, TwoReadsOfOnePendingPathShareOneDownload) {
  serve("shield.dat", "words");
  NativeOperator::cache("shield.dat");
  Outcome& a = read("shield.dat");
  // Starts while the first read is still under way, so it joins that download. Reads that follow
  // one another each cause their own.
  Outcome& b = read("shield.dat");
  ASSERT_TRUE(settle());
  EXPECT_EQ(a.bytes, "words");
  EXPECT_EQ(b.bytes, "words");
  EXPECT_EQ(fetched().size(), 1u);
}

TEST_F(NativeOperatorTest, FileNowhereOnThePhoneIsDownloadedWithItsQueryAndSaved) {
  inStorage(NativeOperator::RESOURCE_LIST, "other.png");
  serve("icons/a.png", "png");
  Outcome& outcome = read("icons/a.png?rnd=7");
  ASSERT_TRUE(settle());
  EXPECT_EQ(outcome.bytes, "png");
  EXPECT_GT(outcome.progressReports, 0);
  EXPECT_EQ(fetched(), std::vector<std::string>{"icons/a.png?rnd=7"});
  // The query is part of the stored file's name.
  EXPECT_EQ(stored("icons/a.png?rnd=7"), "png");
  EXPECT_EQ(stored(NativeOperator::RESOURCE_LIST), "other.png");
  // It was never marked as pending and now has a stored copy, so the next read needs no network.
  EXPECT_FALSE(NativeOperator::isHttpLoad("icons/a.png?rnd=7"));
}

TEST_F(NativeOperatorTest, MissingListStaysEmptyWhenADownloadIsSaved) {
  serve("a.bin", "a");
  read("a.bin");
  ASSERT_TRUE(settle());
  // Saving a file must not add its path to the list.
  EXPECT_EQ(stored(NativeOperator::RESOURCE_LIST), "");
}

TEST_F(NativeOperatorTest, PackageFileIsCopiedOnceThenReadFromStorage) {
  inPackage("assets/login.vmv", "packaged");
  EXPECT_TRUE(NativeOperator::alreadyExistsInApp("assets/login.vmv"));
  EXPECT_FALSE(NativeOperator::alreadyExists("assets/login.vmv"));
  // The package copy is enough, even though nothing is in storage yet.
  EXPECT_FALSE(NativeOperator::isHttpLoad("assets/login.vmv"));

  Outcome& first = read("assets/login.vmv");
  ASSERT_TRUE(settle());
  EXPECT_EQ(first.bytes, "packaged");
  EXPECT_TRUE(NativeOperator::alreadyExists("assets/login.vmv"));

  // The next read comes from app storage: the package copy no longer matters.
  inPackage("assets/login.vmv", "changed");
  Outcome& second = read("assets/login.vmv");
  ASSERT_TRUE(settle());
  EXPECT_EQ(second.bytes, "packaged");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(NativeOperatorTest, FailedDownloadReachesTheCallerAndKeepsTheList) {
  inStorage(NativeOperator::RESOURCE_LIST, "gone.png");
  NativeOperator::cache("gone.png");
  serve("gone.png", "missing", 404);
  Outcome& a = read("gone.png");
  Outcome& b = read("gone.png");
  ASSERT_TRUE(settle());
  // Both readers waited on the same download, so each has to get the error, with the path in its
  // text.
  for (const Outcome* o : {&a, &b}) {
    EXPECT_FALSE(o->bytes);
    ASSERT_TRUE(o->error);
    EXPECT_NE(o->error->find("gone.png"), std::string::npos);
  }
  EXPECT_EQ(stored(NativeOperator::RESOURCE_LIST), "gone.png");
  // The body of the 404 answer must not be saved as if it were the file.
  EXPECT_FALSE(std::filesystem::exists(dir / "storage" / "gone.png"));
}

TEST_F(NativeOperatorTest, FailedReadOfAStoredFileReachesTheCaller) {
  // A folder where the file should be: it exists, but cannot be read as a file.
  std::filesystem::create_directories(dir / "storage" / "broken.dat");
  Outcome& outcome = read("broken.dat");
  ASSERT_TRUE(settle());
  EXPECT_FALSE(outcome.bytes);
  EXPECT_TRUE(outcome.error);
}

TEST_F(NativeOperatorTest, FailedSaveStillDeliversTheBytesAndKeepsTheEntry) {
  inStorage(NativeOperator::RESOURCE_LIST, "blocked.bin");
  // A folder stands where the file should go. The one inside keeps it from being empty, so it
  // can't simply be removed to make room.
  std::filesystem::create_directories(dir / "storage" / "blocked.bin" / "inside");
  NativeOperator::cache("blocked.bin");
  serve("blocked.bin", "data");
  Outcome& outcome = read("blocked.bin");
  ASSERT_TRUE(settle());
  EXPECT_EQ(outcome.bytes, "data");
  // An entry goes only when the new file is really stored, so here it stays listed although the
  // caller got the bytes.
  EXPECT_EQ(stored(NativeOperator::RESOURCE_LIST), "blocked.bin");
}

TEST_F(NativeOperatorTest, UnsafePathsAreRefusedWithoutTouchingDiskOrNetwork) {
  inPackage("inner/ok.txt", "x");
  const std::string paths[] = {
      "", "/etc/passwd", "../outside.txt", "a/../../b", "a\\b.txt", std::string("a\0b", 3), "a/.."};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // checkPath() returns the reason for a refusal, and an empty text means the path is accepted.
    EXPECT_FALSE(NativeOperator::checkPath(path).empty());
    // A refused path must not be marked either; the checks here and at the end show that nothing
    // was kept.
    NativeOperator::cache(path);
    EXPECT_FALSE(NativeOperator::hasNewUpdate(path));
    Outcome& outcome = read(path);
    EXPECT_FALSE(outcome.done());  // never during the call
    ASSERT_TRUE(settle());
    EXPECT_FALSE(outcome.bytes);
    EXPECT_TRUE(outcome.error);
  }
  // A query after the file name is allowed.
  EXPECT_TRUE(NativeOperator::checkPath("inner/ok.txt?rnd=1").empty());
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(NativeOperator::ResourceCached().empty());
}

}  // namespace
}  // namespace launcher
