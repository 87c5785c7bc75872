/*
 * Exercises FileStorage on real folders inside a temporary directory and checks what it did both
 * through its own calls and through plain filesystem helpers, so a fault in its reading cannot
 * hide one in its writing. An asynchronous call returns an operation, which await drives by
 * running the manual loop until it has finished, gathering its events into an Outcome. Error
 * numbers are compared with errno values, so a test can tell a refused path from a failure of the
 * disk.
 */
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/storage/FileOperation.h"
#include "platform/storage/FileStorage.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using platform::ByteArray;
using platform::ErrorEvent;
using platform::Event;
using platform::FileOperationPtr;
using platform::FileStorage;
using platform::ProgressEvent;
using Root = platform::FileStorage::Root;

namespace {

// What one operation reported, in order.
struct Outcome {
  std::vector<std::uint64_t> progress;
  std::uint64_t total = 0;
  bool complete = false;
  // Zero stands for no error, which is why await insists that a reported error carries another
  // number.
  int errorID = 0;
  bool failed() const { return errorID != 0; }
};

// writeUTFBytes puts no length in front, so the array holds exactly the bytes of the text.
ByteArray bytesOf(const std::string& text) {
  ByteArray bytes;
  bytes.writeUTFBytes(text);
  return bytes;
}

std::string textOf(const ByteArray& bytes) {
  return std::string(bytes.bytes().begin(), bytes.bytes().end());
}

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so a match with non-empty text also
  // proves that the file exists.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void putFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // storage looks at it.
  std::ofstream(file, std::ios::binary) << text;
}

// Folders are listed as well as files, which lets a test notice a stray folder. fs::relative
// resolves symlinks, so a link goes in under the path of its target.
std::set<std::string> entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    names.insert(fs::relative(entry.path(), dir).string());
  }
  return names;
}

class FileStorageTest : public ::testing::Test {
 protected:
  // The storage is constructed before its two root folders exist, since the body runs after the
  // initialiser list.
  FileStorageTest() : storage(loop, {tmp / "package", tmp / "storage"}) {
    fs::create_directories(tmp / "package");
    fs::create_directories(tmp / "storage");
  }

  // Listeners are attached after the operation has started, which relies on events being delivered
  // by the loop and not inside the starting call. They refer to the local out, so the operation
  // must raise nothing after this returns.
  Outcome await(const FileOperationPtr& op) {
    Outcome out;
    op->addEventListener(ProgressEvent::PROGRESS, [&](Event& e) {
      auto& p = dynamic_cast<ProgressEvent&>(e);
      // Progress has to come before the closing event; this catches one delivered after completion
      // or failure.
      EXPECT_FALSE(out.complete || out.failed()) << "progress after the end";
      out.progress.push_back(p.bytesLoaded);
      out.total = p.bytesTotal;
    });
    op->addEventListener(Event::COMPLETE, [&](Event&) { out.complete = true; });
    op->addEventListener(ErrorEvent::IO_ERROR, [&](Event& e) {
      out.errorID = dynamic_cast<ErrorEvent&>(e).errorID;
      EXPECT_NE(out.errorID, 0);
    });
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns an Outcome.
    EXPECT_TRUE(loop.runUntil([&] { return op->finished(); }, std::chrono::seconds(10)));
    // One more turn while the listeners are still valid, so an event arriving behind the end is
    // recorded or trips the check above.
    loop.poll();
    return out;
  }

  // The order of these members matters: the storage is built from tmp and loop, and is destroyed
  // before both.
  support::TempDir tmp;
  platform::Loop loop{platform::Loop::Clock::Manual};
  FileStorage storage;
};

TEST_F(FileStorageTest, RefusesPathsOutsideTheRootAndTouchesNothing) {
  fs::create_directories(tmp / "outside");
  putFile(tmp / "outside" / "secret", "kept");
  // The links sit inside the roots but lead out of them, so a check of the path's text alone would
  // let escape/secret, escape/new and secret through.
  fs::create_directory_symlink(tmp / "outside", tmp / "storage" / "escape");
  fs::create_directory_symlink(tmp / "outside", tmp / "package" / "escape");
  fs::create_symlink(tmp / "outside" / "secret", tmp / "storage" / "secret");
  fs::create_symlink(tmp / "outside" / "secret", tmp / "package" / "secret");

  // The folder of this absolute path exists, so a write that honoured it would succeed and show up
  // in the listing.
  const std::string absolute = (tmp / "outside" / "x").string();
  // The last entry needs its explicit length of 3; as a plain literal it would end at the zero
  // byte and become the valid name "a".
  const std::string paths[] = {
      "../x", absolute,        "/etc/x", "a\\b",       "a/../../x",
      "",     "escape/secret", "secret", "escape/new", std::string("a\0b", 3)};
  // Taken once the links are in place, and over the whole temporary directory, so files created
  // outside the roots count too.
  const auto before = entries(tmp.path());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // EINVAL marks a path refused as such, unlike ENOENT or EEXIST, which other tests expect for
    // accepted paths.
    EXPECT_EQ(await(storage.write(path, bytesOf("evil"))).errorID, EINVAL);
    EXPECT_EQ(await(storage.read(Root::Storage, path)).errorID, EINVAL);
    EXPECT_EQ(await(storage.read(Root::Package, path)).errorID, EINVAL);
    EXPECT_EQ(await(storage.copyFromPackage(path)).errorID, EINVAL);
    EXPECT_FALSE(storage.writeSync(path, bytesOf("evil")));
    EXPECT_FALSE(storage.readSync(Root::Storage, path));
    EXPECT_FALSE(storage.openForUpdate(path));
    EXPECT_FALSE(storage.exists(Root::Storage, path));
    EXPECT_FALSE(storage.remove(path));
  }
  EXPECT_EQ(entries(tmp.path()), before);
  // The listing compares names, so overwritten contents need a check of their own.
  EXPECT_EQ(fileText(tmp / "outside" / "secret"), "kept");
}

TEST_F(FileStorageTest, WriteMakesFoldersAndReadReturnsTheBytesWithProgress) {
  std::string big(200000, '\0');
  // Since 7 and 256 share no factor, the pattern runs through all 256 byte values, zero and those
  // above 127 included.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);

  Outcome written = await(storage.write("deep/er/file.bin", bytesOf(big)));
  EXPECT_TRUE(written.complete);
  // Exactly one entry: no temporary file stays beside the target.
  EXPECT_EQ(entries(tmp / "storage" / "deep" / "er"), std::set<std::string>{"file.bin"});

  auto read = storage.read(Root::Storage, "deep/er/file.bin");
  Outcome out = await(read);
  ASSERT_TRUE(out.complete);
  EXPECT_EQ(textOf(read->data()), big);
  // 200000 bytes have to be reported in at least two steps; a much smaller file might arrive in
  // one.
  ASSERT_GE(out.progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(out.progress.begin(), out.progress.end()));
  EXPECT_EQ(out.progress.back(), big.size());
  EXPECT_EQ(out.total, big.size());

  // Five bytes replace 200000, so any tail left from the old contents would show.
  EXPECT_TRUE(await(storage.write("deep/er/file.bin", bytesOf("short"))).complete);
  EXPECT_EQ(textOf(*storage.readSync(Root::Storage, "deep/er/file.bin")), "short");
}

TEST_F(FileStorageTest, ReadsFromEitherRootAndReportsMissingFiles) {
  putFile(tmp / "package" / "assets" / "a.txt", "from package");
  auto read = storage.read(Root::Package, "assets/a.txt");
  ASSERT_TRUE(await(read).complete);
  EXPECT_EQ(textOf(read->data()), "from package");

  // The same path exists in the package, so this also shows that a read does not fall back to the
  // other root.
  EXPECT_EQ(await(storage.read(Root::Storage, "assets/a.txt")).errorID, ENOENT);
  EXPECT_EQ(await(storage.read(Root::Package, "assets")).errorID, EISDIR);
}

TEST_F(FileStorageTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  // A folder that is not empty cannot be replaced by a file, which makes the write fail at its
  // target.
  fs::create_directories(tmp / "storage" / "taken" / "child");
  putFile(tmp / "storage" / "plain", "old");
  EXPECT_TRUE(await(storage.write("taken", bytesOf("x"))).failed());
  // A file where a folder should be is a failure of the disk, not a refused path.
  const int underFile = await(storage.write("plain/x", bytesOf("x"))).errorID;
  EXPECT_TRUE(underFile == EEXIST || underFile == ENOTDIR) << underFile;
  EXPECT_FALSE(storage.writeSync("plain/x", bytesOf("x")));
  EXPECT_EQ(entries(tmp / "storage"), (std::set<std::string>{"plain", "taken", "taken/child"}));
  EXPECT_EQ(fileText(tmp / "storage" / "plain"), "old");
}

TEST_F(FileStorageTest, CopyFromPackageNeverOverwrites) {
  putFile(tmp / "package" / "a" / "movie.swf", "packaged");

  Outcome first = await(storage.copyFromPackage("a/movie.swf"));
  EXPECT_TRUE(first.complete);
  EXPECT_FALSE(first.progress.empty());
  EXPECT_EQ(fileText(tmp / "storage" / "a" / "movie.swf"), "packaged");

  // Different text from the packaged file, so an overwrite would be visible in the contents.
  putFile(tmp / "storage" / "a" / "movie.swf", "downloaded");
  EXPECT_EQ(await(storage.copyFromPackage("a/movie.swf")).errorID, EEXIST);
  EXPECT_EQ(fileText(tmp / "storage" / "a" / "movie.swf"), "downloaded");
  EXPECT_EQ(entries(tmp / "storage" / "a"), std::set<std::string>{"movie.swf"});

  EXPECT_EQ(await(storage.copyFromPackage("b/missing.swf")).errorID, ENOENT);
  // A missing source must not leave behind the folder made for its copy.
  EXPECT_FALSE(fs::exists(tmp / "storage" / "b"));
}

TEST_F(FileStorageTest, QueryPartStaysInTheFileName) {
  EXPECT_TRUE(storage.writeSync("x.swf?rnd=123", bytesOf("v1")));
  EXPECT_EQ(fileText(tmp / "storage" / "x.swf?rnd=123"), "v1");
  EXPECT_FALSE(storage.exists(Root::Storage, "x.swf?rnd=456"));
  EXPECT_FALSE(storage.exists(Root::Storage, "x.swf"));
  EXPECT_EQ(textOf(*storage.readSync(Root::Storage, "x.swf?rnd=123")), "v1");
}

TEST_F(FileStorageTest, NamesUpToTheFileNameLimitAreWrittenAndLongerOnesFail) {
  putFile(tmp / "package" / std::string(252, 'p'), "packaged");
  // 255 bytes is the usual limit for one name on Linux. A name that long leaves no room for a
  // suffix, so a temporary file named by appending to the target would fail here.
  for (const std::size_t size : {248u, 249u, 255u}) {
    const std::string name(size, 'n');
    EXPECT_TRUE(await(storage.write(name, bytesOf("a"))).complete) << size;
    EXPECT_TRUE(storage.writeSync("d/" + name, bytesOf("b"))) << size;
    EXPECT_EQ(fileText(tmp / "storage" / name), "a") << size;
  }
  EXPECT_TRUE(await(storage.copyFromPackage(std::string(252, 'p'))).complete);
  EXPECT_TRUE(await(storage.write(std::string(256, 'n'), bytesOf("x"))).failed());
  EXPECT_FALSE(storage.writeSync(std::string(256, 'n'), bytesOf("x")));
  // Three names at the top, the folder d, three names inside it and the packaged copy make 8.
  EXPECT_EQ(entries(tmp / "storage").size(), 8u) << "no temporary file is left";
}

TEST_F(FileStorageTest, SmallSynchronousFilesOfTheLauncher) {
  // Opening a missing file creates it empty, while the later call on an existing file returns its
  // contents.
  auto created = storage.openForUpdate("resource.txt");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->length(), 0u);
  EXPECT_TRUE(fs::is_regular_file(tmp / "storage" / "resource.txt"));

  EXPECT_TRUE(storage.writeSync("resource.txt", bytesOf("a.swf,b.png")));
  EXPECT_EQ(textOf(*storage.openForUpdate("resource.txt")), "a.swf,b.png");

  ByteArray version;
  version.writeUTF("1.0.7");
  EXPECT_TRUE(storage.writeSync("version.txt", version));
  auto back = storage.readSync(Root::Storage, "version.txt");
  ASSERT_TRUE(back);
  // writeUTF puts a two-byte length before the five characters, hence 7.
  EXPECT_EQ(back->length(), 7u);
  EXPECT_EQ(back->readUTF(), "1.0.7");

  EXPECT_TRUE(storage.remove("version.txt"));
  EXPECT_FALSE(storage.exists(Root::Storage, "version.txt"));
  EXPECT_FALSE(storage.remove("version.txt"));
}

TEST_F(FileStorageTest, ClosedOperationRaisesNothing) {
  putFile(tmp / "storage" / "a.txt", "x");
  auto op = storage.read(Root::Storage, "a.txt");
  int events = 0;
  for (const char* type : {ProgressEvent::PROGRESS, Event::COMPLETE, ErrorEvent::IO_ERROR}) {
    op->addEventListener(type, [&](Event&) { ++events; });
  }
  // The loop has not turned since the read began, so nothing has been delivered yet. The operation
  // must still reach its finished state, or the wait below runs out.
  op->close();
  ASSERT_TRUE(loop.runUntil([&] { return op->finished(); }, std::chrono::seconds(10)));
  EXPECT_EQ(events, 0);
}

TEST(FileStorageLifetimeTest, DestructionFinishesQueuedWrites) {
  support::TempDir tmp;
  platform::Loop loop(platform::Loop::Clock::Manual);
  {
    FileStorage storage(loop, {tmp / "package", tmp / "storage"});
    // The operations are dropped and the loop is not run, so the files can be complete only
    // because the destructor waits for the queued writes.
    for (int i = 0; i < 20; ++i) storage.write("f" + std::to_string(i), bytesOf("done"));
  }
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(fileText(tmp / "storage" / ("f" + std::to_string(i))), "done");
  // Whatever the storage left in the loop runs now, after its destruction, and must not reach into
  // it.
  loop.poll();
}

}  // namespace
