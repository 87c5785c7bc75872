/*
 * Checks the escort rewards from two sides: the store's formulas against the tables in config.xml,
 * and the amounts a running server sends and books. The fixture loads the configuration, and the
 * expected values are recomputed from it rather than taken from the store, so both sides must
 * agree on the arithmetic. The last test plays one escort over a game connection and compares its
 * replies and the stored silver with the same computation.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/EscortStore.h"
#include "escort/Mod_Take_Bible.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using devserver::EscortStore;
using escort::Mod_Take_Bible;

// A missing row or attribute reads as 0 instead of failing, so callers check that a row exists
// where it matters.
int number(const pugi::xml_node& row, const char* name) {
  return std::atoi(row.attribute(name).value());
}

// What the preparation window shows for a role at a level: the level's base times the role's
// percentage, the fraction dropped.
int announced(const pugi::xml_node& level, const char* base, const pugi::xml_node& role,
              const char* percent) {
  // The product is formed in 64 bits so that a large base cannot overflow before the division. A
  // base of 333 at 150 percent gives 49950 / 100 = 499.
  return static_cast<int>(std::int64_t{number(level, base)} * number(role, percent) / 100);
}

EscortStore::Run runOf(int role, int level) {
  EscortStore::Run run;
  run.role = role;
  run.level = level;
  return run;
}

class EscortRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running on empty tables.
    ASSERT_TRUE(config.load_file(VORN_SOURCE_ASSETS "/library.movie/config.xml"));
    levels = config.child("Config").child("humanExps");
    roles = config.child("Config").child("quJings");
    ASSERT_TRUE(levels.child("humanExp") && roles.child("quJing"));
  }
  pugi::xml_node level(int id) const {
    return levels.find_child_by_attribute("humanExp", "level", std::to_string(id).c_str());
  }
  pugi::xml_node role(int id) const {
    return roles.find_child_by_attribute("quJing", "id", std::to_string(id).c_str());
  }

  // Owns the tree that both nodes below point into, so it has to live as long as they are used.
  pugi::xml_document config;
  pugi::xml_node levels;
  pugi::xml_node roles;
};

TEST_F(EscortRewardTest, EveryRoleAtEveryLevelPaysWhatTheConfigurationAnnounces) {
  int pairs = 0;
  for (const pugi::xml_node quJing : roles.children("quJing")) {
    EXPECT_EQ(EscortStore::roleTime(number(quJing, "id")), number(quJing, "time"));
    for (const pugi::xml_node humanExp : levels.children("humanExp")) {
      const EscortStore::Run run = runOf(number(quJing, "id"), number(humanExp, "level"));
      // An assertion rather than an expectation: the first wrong pair ends the test instead of
      // printing up to a thousand failures.
      ASSERT_EQ(EscortStore::protectMoney(run), announced(humanExp, "money", quJing, "money"))
          << "role " << run.role << " at level " << run.level;
      ASSERT_EQ(EscortStore::protectRep(run), announced(humanExp, "prestige", quJing, "reputation"))
          << "role " << run.role << " at level " << run.level;
      ++pairs;
    }
  }
  // Proves that the loops really ran over 1000 pairs; a table that gains or loses rows needs a new
  // count here.
  EXPECT_EQ(pairs, 5 * 200);
}

TEST_F(EscortRewardTest, ARoleOrLevelWithoutARowPaysNothing) {
  // Taking the last row as the highest number relies on ascending rows, hence the two checks that
  // the next number has none.
  const int lastLevel = number(levels.last_child(), "level");
  const int lastRole = number(roles.last_child(), "id");
  ASSERT_FALSE(level(lastLevel + 1));
  ASSERT_FALSE(role(lastRole + 1));
  for (const EscortStore::Run& run :
       {runOf(1, 0), runOf(1, lastLevel + 1), runOf(0, 30), runOf(lastRole + 1, 30)}) {
    EXPECT_EQ(EscortStore::protectMoney(run), 0) << run.role << " at " << run.level;
    EXPECT_EQ(EscortStore::protectRep(run), 0) << run.role << " at " << run.level;
  }
}

// A level-30 role at VIP 2 starts an escort of role 1 and ends it at once by the speed-up: the
// runner change names the announced reward, and the arrival pays it.
TEST_F(EscortRewardTest, AnEndedEscortPaysTheAnnouncedSilver) {
  ServerHarness server;
  server.start();
  GameClient client(server.gamePort());
  const std::string guid = newRole(client, "escort", 1, "护送者");
  ASSERT_FALSE(guid.empty());
  devserver::RoleStats stats;
  {
    devserver::Accounts accounts(server.database());
    // Reading the stats first keeps the fields not set here. The copy also stays as the state
    // before the escort, which the final silver check builds on.
    stats = accounts.stats(guid);
    stats.level = 30;
    stats.vipLevel = 2;
    stats.ingots = 1000;
    accounts.setStats(guid, stats);
  }
  client.send(character::Mod_Player::GET_SCENE_INFO, {guid});
  readReply(client, character::Mod_Player::GET_SCENE_INFO.protocol_res);
  const int silver = announced(level(30), "money", role(1), "money");
  const int reputation = announced(level(30), "prestige", role(1), "reputation");

  client.send(Mod_Take_Bible::START, {});
  Reply change = readReply(client, Mod_Take_Bible::ADD_PLAYER.protocol_res);
  // The runner after the subject (20), kind, cool-down, next role, escorts and robs left: GUID
  // (20), name (32), level, role, time left, times robbed, the rob and the escort rewards.
  change.body.setPosition(20 + 5 * 4 + 20 + 32 + 4 * 4 + 2 * 4);
  // The skipped fields add up to 20 + 20 + 20 + 32 + 16 + 8 = 116 bytes. Each read moves the
  // position on, so silver has to be read before reputation, and a field added earlier in the
  // message shifts the offset.
  EXPECT_EQ(change.body.readInt(), silver);
  EXPECT_EQ(change.body.readInt(), reputation);

  client.send(Mod_Take_Bible::Vip_Speed_Up, {guid, 1});
  Reply award = readReply(client, character::Mod_Home::HOME_ACTION_RESULT.protocol_res);
  EXPECT_EQ(award.body.readInt(), core::OperatorResult::TAKE_BIBLE_AWARD);
  EXPECT_EQ(award.body.readInt(), 2);
  EXPECT_EQ(award.body.readInt(), silver);
  EXPECT_EQ(award.body.readInt(), reputation);
  // Read from the database after the award reply, so it shows that the silver was stored and paid
  // exactly once, not merely announced.
  EXPECT_EQ(devserver::Accounts(server.database()).stats(guid).silver, stats.silver + silver);
}

}  // namespace
}  // namespace devserver_test
