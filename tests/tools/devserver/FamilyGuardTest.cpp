/*
 * Exercises the raising of a family's guardian through a running server, from the request to the
 * stored outcome. Both tests found a family over the game connection, then write its state
 * straight into the server's database, so that a case starts from exact numbers. The request and
 * its result travel over the connection, and the store is read again to see what was spent. This
 * relies on the server taking the family's state from that database when the request arrives.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using core::DataUtils;
using family::Family;
using family::FamilyEnum;
using family::Mod_Family;

class FamilyGuardTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  std::string player(GameClient& client, const std::string& user, const std::string& name) {
    return newRoleInScene(client, server, user, name, {.level = 20, .ingots = 500});
  }
  // The code and parameter of the next operation result.
  static std::pair<int, int> result(GameClient& client) {
    Reply reply = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res);
    if (reply.number == -1) return {-1, 0};
    const int code = reply.body.readInt();
    return {code, reply.body.readInt()};
  }
  // The family that the client's role founds.
  std::string found(GameClient& client, const std::string& role) {
    client.send(Mod_Family::NEWFAMILY,
                {FamilyEnum::OP_FAMILY_CREATE,
                 DataUtils::transStrToByteArray("青龙", DataUtils::SIZE32), 1});
    EXPECT_EQ(result(client).first, FamilyEnum::FAMILY_CREATE_SUCCESS);
    return store().memberOf(role)->family;
  }
  // Reads the stored family, changes it and writes it back, so that the fields not named here keep
  // their values. The GUID has to be that of a stored family.
  void setFamily(const std::string& guid, int level, std::int64_t exp, int guardLevel) {
    auto family = store().family(guid);
    family->level = level;
    family->exp = exp;
    family->guardLevel = guardLevel;
    store().save(*family);
  }
  // Opened on first use, since the fixture is built before SetUp starts the server. The returned
  // reference lives as long as accounts does.
  devserver::FamilyStore& store() {
    if (!accounts) accounts.emplace(server.database());
    return accounts->families();
  }
  static void levelUp(GameClient& client) {
    client.send(Mod_Family::LEVEL_UP_GUARD, {FamilyEnum::OP_FAMILY_GUARD_LEVELUP});
  }

  ServerHarness server;
  std::optional<devserver::Accounts> accounts;
};

// Raising the guardian from a level needs that level's family level and experience, which it
// spends; the top level raises no further.
TEST_F(FamilyGuardTest, TheLevelUpChecksTheNeedsSpendsTheExperienceAndSendsTheDetail) {
  GameClient a(server.gamePort());
  const std::string leader = player(a, "guard-a", "甲");
  const std::string family = found(a, leader);
  // The step from guardian 1 takes 1000 experience and family level 2: 5000 at level 1 fails on
  // the level, 999 at level 2 on the experience, and 1500 leaves 500. The step from 0 is free.
  // Guardian 5 is the top, and -1 is answered in the same way.
  const struct {
    int level;
    std::int64_t exp;
    int guard;
    int code;
    std::int64_t expAfter;
    int guardAfter;
  } cases[] = {
      {1, 0, 0, FamilyEnum::FAMILY_LEVELUPGUARD_SUCCESS, 0, 1},
      {1, 5000, 1, FamilyEnum::FAMILY_LEVELUPGUARD_LEVELFAIL, 5000, 1},
      {2, 999, 1, FamilyEnum::FAMILY_LEVELUPGUARD_FAIL, 999, 1},
      {2, 1500, 1, FamilyEnum::FAMILY_LEVELUPGUARD_SUCCESS, 500, 2},
      {10, 99999, 5, FamilyEnum::FAMILY_LEVELUPGUARD_LEVEL_LIMIT, 99999, 5},
      {10, 99999, -1, FamilyEnum::FAMILY_LEVELUPGUARD_LEVEL_LIMIT, 99999, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guard);
    setFamily(family, c.level, c.exp, c.guard);
    levelUp(a);
    const auto [code, param] = result(a);
    EXPECT_EQ(code, c.code);
    const auto stored = store().family(family);
    EXPECT_EQ(stored->exp, c.expAfter);
    EXPECT_EQ(stored->guardLevel, c.guardAfter);
    if (code != FamilyEnum::FAMILY_LEVELUPGUARD_SUCCESS) continue;
    EXPECT_EQ(param, c.guardAfter);
    Reply detail = readReply(a, Mod_Family::DETAIL.protocol_res);
    ASSERT_GE(detail.body.length(), 4u);
    detail.body.setPosition(detail.body.length() - 4);
    EXPECT_EQ(detail.body.readInt(), c.guardAfter) << "the guardian level ends the detail";
  }
}

TEST_F(FamilyGuardTest, AMemberOrAPlayerWithoutAFamilyMayNotRaiseIt) {
  GameClient a(server.gamePort());
  const std::string leader = player(a, "guard-a", "甲");
  const std::string family = found(a, leader);
  // Level and experience are ample for this step, so a refusal can come from the player's standing
  // alone. The step costs nothing, so the guardian level is what would show a wrongful raise.
  setFamily(family, 5, 99999, 0);
  GameClient b(server.gamePort());
  const std::string member = player(b, "guard-b", "乙");
  // Written straight to the store, which spares the application and its acceptance.
  store().saveMember({.role = member, .family = family, .post = Family::MEMBER});
  GameClient c(server.gamePort());
  player(c, "guard-c", "丙");

  for (GameClient* client : {&b, &c}) {
    levelUp(*client);
    EXPECT_EQ(result(*client).first, FamilyEnum::FAMILY_LEVELUPGUARD_NOAUTHORITY);
  }
  EXPECT_EQ(store().family(family)->guardLevel, 0);
  EXPECT_EQ(store().family(family)->exp, 99999);
}

}  // namespace
}  // namespace devserver_test
