/*
 * Checks LocalStore, a named set of JSON values inside a LocalDatabase, for how values survive and
 * how stores stay apart. Stores are opened on one file either by sharing a database handle or by
 * opening the path again, and both ways must see the same contents. One test kills a child process
 * to show that a successful set needs no later flush.
 */
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/LocalDatabase.h"
#include "platform/storage/LocalStore.h"
#include "support/TempDir.h"

using nlohmann::json;
using platform::LocalDatabase;
using platform::LocalStore;

namespace {

class LocalStoreTest : public ::testing::Test {
 protected:
  // The data folder is not created by the fixture, so opening the database has to make it.
  std::filesystem::path file() const { return tmp / "data" / LocalDatabase::FILE_NAME; }

  support::TempDir tmp;
};

TEST_F(LocalStoreTest, KeepsEachKindOfValuePerStore) {
  LocalStore age(LocalDatabase::open(file()), "age_");
  LocalStore zabo(age.database(), "zabo");
  // The big number is 2^53 + 1, which a double cannot hold: converted to one and back it would
  // return as 9007199254740992.
  const std::vector<std::pair<std::string, json>> values = {
      {"uid", "u-123"},
      {"serverid", 7},
      {"big", 9007199254740993LL},
      {"ratio", 0.25},
      {"ticked", true},
      {"chatLimit", json{{"time", 1700000000}, {"who", {"a", "b"}}}},
      {"名字", "中文"},
  };
  for (const auto& [key, value] : values) EXPECT_TRUE(age.set(key, value)) << key;
  for (const auto& [key, value] : values) EXPECT_EQ(age.get(key), value) << key;
  // JSON equality treats 7 and 7.0 as equal, so the loop above would miss an integer that came
  // back as a float.
  EXPECT_TRUE(age.get("serverid").is_number_integer());
  EXPECT_TRUE(age.get("never").is_null());
  EXPECT_TRUE(zabo.get("uid").is_null());

  EXPECT_TRUE(age.set("serverid", "now a text"));
  EXPECT_EQ(age.get("serverid"), "now a text");
  EXPECT_TRUE(zabo.set("uid", "other"));
  EXPECT_TRUE(age.remove("uid"));
  EXPECT_TRUE(age.get("uid").is_null());
  EXPECT_EQ(zabo.keys(), std::vector<std::string>{"uid"});
  // Keys come back sorted and not in the order of insertion; the Chinese key is last because its
  // UTF-8 bytes lie above ASCII.
  EXPECT_EQ(age.keys(),
            (std::vector<std::string>{"big", "chatLimit", "ratio", "serverid", "ticked", "名字"}));

  EXPECT_TRUE(age.clear());
  EXPECT_TRUE(age.keys().empty());
  EXPECT_EQ(zabo.get("uid"), "other");
  EXPECT_TRUE(age.flush());
}

TEST_F(LocalStoreTest, NamesAndKeysAreDataNotStatements) {
  // Pasted into an SQL statement, this text would close the quoted value and drop a table.
  const std::string tricky = "x'); DROP TABLE entries; --";
  LocalStore store(LocalDatabase::open(file()), tricky);
  EXPECT_TRUE(store.set(tricky, tricky));
  // The length of 7 keeps the part behind the zero byte; the lookup of "nul" below shows that the
  // key is not cut there.
  EXPECT_TRUE(store.set(std::string("nul\0key", 7), 1));
  LocalStore reopened(LocalDatabase::open(file()), tricky);
  EXPECT_EQ(reopened.get(tricky), tricky);
  EXPECT_EQ(reopened.get(std::string("nul\0key", 7)), 1);
  EXPECT_TRUE(reopened.get("nul").is_null());
}

TEST_F(LocalStoreTest, HandlesOnOneNameSeeEachOthersValues) {
  auto database = LocalDatabase::open(file());
  LocalStore first(database, "age_");
  LocalStore second(database, "age_");
  // Opened by path a second time instead of sharing the handle, while the first one stays open.
  LocalStore otherFile(LocalDatabase::open(file()), "age_");

  first.set("uid", "a");
  EXPECT_EQ(second.get("uid"), "a");
  EXPECT_EQ(otherFile.get("uid"), "a");
  otherFile.set("uid", "b");
  EXPECT_EQ(first.get("uid"), "b");
  second.remove("uid");
  EXPECT_TRUE(otherFile.get("uid").is_null());
}

TEST_F(LocalStoreTest, ValueSurvivesAProcessKilledRightAfterTheSet) {
  // The database is opened separately in the child and later in the parent, so no open handle
  // crosses the fork.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    LocalStore store(LocalDatabase::open(file()), "age_");
    const bool ok = store.set("BossCookie2", 1) && store.set("uid", "killed");
    // SIGKILL cannot be caught, so no destructor or exit handler gets to write anything after the
    // sets.
    if (ok) raise(SIGKILL);
    // _exit skips the exit handlers copied from the parent, and the child never runs on into the
    // fixture's cleanup.
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child's sets failed";

  auto database = LocalDatabase::open(file());
  EXPECT_TRUE(database->resetReason().empty()) << database->resetReason();
  LocalStore store(database, "age_");
  EXPECT_EQ(store.get("BossCookie2"), 1);
  EXPECT_EQ(store.get("uid"), "killed");
}

TEST_F(LocalStoreTest, EmptyNameThrowsTheFixedMessage) {
  auto database = LocalDatabase::open(file());
  try {
    LocalStore store(database, "");
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "name must not be empty!");
  }
}

}  // namespace
