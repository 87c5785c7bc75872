/*
 * Opens LocalDatabase at locations it cannot use as they are and checks that it still gives a
 * store that takes and returns values. Each test first spoils the location, then asks the database
 * why it was reset, where the old contents went, or whether it lives in memory.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/LocalDatabase.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using platform::LocalDatabase;

namespace {

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LocalDatabaseTest, GarbageFileIsKeptAsideAndReplacedByAnEmptyStore) {
  support::TempDir tmp;
  const fs::path file = tmp / "stores.sqlite";
  const std::string garbage(5000, 'G');
  std::ofstream(file, std::ios::binary) << garbage;

  {
    // The scope closes this database, so the reopening below reads what reached the file.
    LocalDatabase database(file);
    EXPECT_FALSE(database.resetReason().empty());
    EXPECT_FALSE(database.inMemory());
    ASSERT_TRUE(database.keptAside());
    EXPECT_EQ(fileText(*database.keptAside()), garbage);
    EXPECT_TRUE(database.get("age_", "uid").is_null());
    EXPECT_TRUE(database.set("age_", "uid", "fresh"));
  }
  LocalDatabase reopened(file);
  // No reset the second time means that the replacement was itself a valid database file.
  EXPECT_TRUE(reopened.resetReason().empty()) << reopened.resetReason();
  EXPECT_EQ(reopened.get("age_", "uid"), "fresh");
}

TEST(LocalDatabaseTest, TruncatedDatabaseIsReplaced) {
  support::TempDir tmp;
  const fs::path file = tmp / "stores.sqlite";
  {
    LocalDatabase database(file);
    // 200 values of 100 bytes make at least 20000 bytes, so cutting the file in half removes far
    // more than a header.
    for (int i = 0; i < 200; ++i) database.set("s", "k" + std::to_string(i), std::string(100, 'v'));
  }
  fs::resize_file(file, fs::file_size(file) / 2);

  LocalDatabase database(file);
  EXPECT_FALSE(database.resetReason().empty());
  EXPECT_TRUE(database.keptAside());
  EXPECT_TRUE(database.set("s", "k", 1));
  // The 200 earlier keys are gone: the replacement starts empty and does not salvage the readable
  // half.
  EXPECT_EQ(database.keys("s"), std::vector<std::string>{"k"});
}

TEST(LocalDatabaseTest, UnopenableLocationsStillGiveAWorkingStore) {
  support::TempDir tmp;
  // A folder where the file should be: moved aside like a broken file.
  fs::create_directories(tmp / "folder.sqlite" / "inside");
  LocalDatabase inFolder(tmp / "folder.sqlite");
  EXPECT_FALSE(inFolder.resetReason().empty());
  ASSERT_TRUE(inFolder.keptAside());
  // The folder is moved whole, with what it contained.
  EXPECT_TRUE(fs::is_directory(*inFolder.keptAside() / "inside"));
  EXPECT_FALSE(inFolder.inMemory());

  // A parent that is a file: nothing can be created, so the values live in memory.
  std::ofstream(tmp / "plain") << "x";
  // Moving something aside cannot help here, because the obstacle is the parent and not the
  // database file itself.
  LocalDatabase nowhere(tmp / "plain" / "stores.sqlite");
  EXPECT_TRUE(nowhere.inMemory());
  EXPECT_FALSE(nowhere.resetReason().empty());
  EXPECT_TRUE(nowhere.set("s", "k", "v"));
  EXPECT_EQ(nowhere.get("s", "k"), "v");
}

}  // namespace
