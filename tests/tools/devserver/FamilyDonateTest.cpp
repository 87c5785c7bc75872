/*
 * Follows a family member's contribution from its sources, donated beads and incense, to the
 * prayer that spends it. Requests go through a game client, and results are checked both in the
 * replies and in the database. The helpers read the next reply of one kind, so a test has to call
 * them in the order in which the server sends the messages.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "devserver/ItemStore.h"
#include "family/Family.h"
#include "family/FamilyData.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using Attr = character::PlayerDetailAttrEnum;
using core::OperatorResult;
using family::FamilyEnum;
using family::Mod_Family;

class FamilyDonateTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  // A role in the scene that founded a family of level 1 (one prayer a day at 10).
  std::string founder(GameClient& client, const std::string& user) {
    // The level and ingots are set up front so that founding the family succeeds.
    const std::string guid =
        newRoleInScene(client, server, user, "甲", {.level = 20, .ingots = 500});
    client.send(Mod_Family::NEWFAMILY,
                {FamilyEnum::OP_FAMILY_CREATE,
                 core::DataUtils::transStrToByteArray("青龙", core::DataUtils::SIZE32), 1});
    // Also takes the creation result off the connection, so that the next family result belongs to
    // the request of the test itself.
    EXPECT_EQ(familyResult(client), FamilyEnum::FAMILY_CREATE_SUCCESS);
    return guid;
  }
  static int familyResult(GameClient& client) {
    Reply reply = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res);
    // A number of -1 means that no reply came; the body is then left unread and 0 goes to the
    // caller's comparison.
    return reply.number == -1 ? 0 : reply.body.readInt();
  }
  // Code and parameter of the next operation result 130.
  static std::pair<int, int> operationResult(GameClient& client) {
    Reply reply = readReply(client, character::Mod_Player::OperatorResult.protocol_res);
    if (reply.number == -1) return {0, 0};
    // The code stands before the parameter in the body, so it is read into a variable first.
    const int code = reply.body.readInt();
    return {code, reply.body.readInt()};
  }
  // The values of the next detail delta that carries the purse.
  static std::map<int, std::int64_t> purse(GameClient& client) {
    const int number = character::Mod_Player::Get_Player_Detail.protocol_res;
    // Deltas that carry other attributes are passed over; the loop ends at a purse or when no
    // further reply comes.
    for (Reply reply = readReply(client, number); reply.number != -1;
         reply = readReply(client, number)) {
      // The GUID comes ahead of the attributes and has to be consumed before they can be read.
      core::DataUtils::read(core::DataUtils::GuidUtil, reply.body);
      std::map<int, std::int64_t> values;
      for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
        values[attr.index] = attr.value.asInt();
      }
      if (values.contains(Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU)) return values;
    }
    ADD_FAILURE() << "no purse delta";
    // The failure is already recorded; the zeros only keep the callers' at() from throwing.
    return {{Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU, 0},
            {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION, 0},
            {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYPARYCOUNT, 0}};
  }

  // The fixture is built anew for each test, so every test has its own server.
  ServerHarness server;
};

TEST_F(FamilyDonateTest, WholeThousandsOfBeadsTurnIntoContributionAndShortOrOddOnesAreRefused) {
  GameClient a(server.gamePort());
  const std::string role = founder(a, "don-a");
  // Nothing given, an amount that is no whole thousand, and more than the starting beads. None of
  // them may take beads, since the balance below is START_BEADS less 12000 alone.
  const struct {
    int amount;
    int code;
  } cases[] = {{0, FamilyEnum::FAMILY_DONATE_FAIL},
               {1500, FamilyEnum::FAMILY_DONATE_FAIL},
               {static_cast<int>(devserver::FamilyRules::START_BEADS) + 1000,
                FamilyEnum::FAMILY_DONATE_NOTENOUGH}};
  for (const auto& c : cases) {
    a.send(Mod_Family::FAMILY_Contribute, {c.amount});
    EXPECT_EQ(familyResult(a), c.code) << c.amount;
  }
  a.send(Mod_Family::FAMILY_Contribute, {12000});
  // The member list with the new donation comes before the delta that redraws the ranking.
  Reply members = readReply(a, Mod_Family::MEMBERLIST.protocol_res);
  // Feeds the message to the client's own family data, which is where the lookup below finds the
  // family and its ranking.
  ASSERT_TRUE(family::FamilyData::onMemberlist(members.body));
  const std::string familyGuid =
      devserver::Accounts(server.database()).families().memberOf(role)->family;
  const family::FamilyPtr record = family::Family::getFamily(familyGuid);
  ASSERT_NE(record, nullptr);
  const std::vector<family::FamilyDonate> ranking = record->getDonateList(true);
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0].guid, role);
  EXPECT_EQ(ranking[0].donate, 12000u);
  const auto values = purse(a);
  EXPECT_EQ(values.at(Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU),
            devserver::FamilyRules::START_BEADS - 12000);
  // One contribution for each thousand beads: 12000 / 1000 = 12.
  EXPECT_EQ(values.at(Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION), 12);
  EXPECT_EQ(familyResult(a), FamilyEnum::FAMILY_DONATE_SUCCESS);
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.families().memberOf(role)->donationTotal, 12000);
  EXPECT_EQ(accounts.families().purse(role).contribution, 12);
}

TEST_F(FamilyDonateTest, APrayerSpendsContributionForAPrizeSlotOnceADay) {
  GameClient a(server.gamePort());
  const std::string role = founder(a, "don-b");
  a.send(Mod_Family::CLIFFORD, {});
  // A prayer refused for lack of contribution does not use up the day, as the one after the
  // donation still succeeds.
  EXPECT_EQ(operationResult(a).first, OperatorResult::FAMILY_Contribution_LACK);
  a.send(Mod_Family::FAMILY_Contribute, {15000});
  ASSERT_EQ(familyResult(a), FamilyEnum::FAMILY_DONATE_SUCCESS);
  a.send(Mod_Family::CLIFFORD, {});
  const auto [code, slot] = operationResult(a);
  EXPECT_EQ(code, OperatorResult::FAMILY_PARY_SUCCESS);
  // These are assertions because the slot indexes the prize table further down.
  ASSERT_GE(slot, 0);
  ASSERT_LT(slot, devserver::FamilyRules::PRIZES);
  const auto values = purse(a);
  // The donation brought 15000 / 1000 = 15 and the prayer cost 10, which leaves 5.
  EXPECT_EQ(values.at(Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION), 5);
  EXPECT_EQ(values.at(Attr::EM_HUMAN_DETAIL_ATTR_FAMILYPARYCOUNT), 1);
  a.send(Mod_Family::CLIFFORD, {});
  // The remaining 5 would not pay for a second prayer either, but the answer names the daily
  // limit, so that check takes precedence over the price.
  EXPECT_EQ(operationResult(a).first, OperatorResult::FAMILY_PARY);
  devserver::Accounts accounts(server.database());
  const devserver::FamilyRules::Prize prize =
      devserver::FamilyRules::prizes()[static_cast<std::size_t>(slot)];
  // The drawn slot varies, so the bag is searched for the item and count of whichever prize the
  // reply named.
  bool found = false;
  for (const auto& item : accounts.items().list(role, devserver::ItemStore::BAG)) {
    found = found || (item.tableId == prize.tableId && item.count == prize.count);
  }
  EXPECT_TRUE(found);
}

TEST_F(FamilyDonateTest, TheIncensesContributionIsSpentByThePrayer) {
  GameClient a(server.gamePort());
  const std::string role = founder(a, "don-d");
  {
    devserver::Accounts accounts(server.database());
    devserver::RoleStats stats = accounts.stats(role);
    // Gives the role silver before the incense request.
    stats.silver = 1000;
    accounts.setStats(role, stats);
  }
  // The first incense at family level 1 gives 10 contribution, the price of the prayer.
  a.send(Mod_Family::INCENSE, {FamilyEnum::FAMILY_INCENSE, 0});
  ASSERT_EQ(familyResult(a), FamilyEnum::FAMILY_JOSSSTICK_SUCCESS);
  {
    devserver::Accounts accounts(server.database());
    EXPECT_EQ(accounts.families().purse(role).contribution, 10);
    // The incense counts both in the purse that can be spent and in the member's total for today.
    EXPECT_EQ(accounts.families().memberOf(role)->contributionToday, 10);
  }
  a.send(Mod_Family::CLIFFORD, {});
  EXPECT_EQ(operationResult(a).first, OperatorResult::FAMILY_PARY_SUCCESS);
  // 10 earned less 10 spent leaves 0. A missing delta would also read as 0 here, but purse() has
  // then already failed the test.
  EXPECT_EQ(purse(a).at(Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION), 0);
}

TEST_F(FamilyDonateTest, WithoutAFamilyNothingIsDonatedOrPrayed) {
  GameClient a(server.gamePort());
  // The role is made without founder(), so it enters the scene with no family.
  const std::string guid = newRole(a, "don-c", 1, "丙");
  enterScene(a, guid);
  a.send(Mod_Family::FAMILY_Contribute, {1000});
  EXPECT_EQ(familyResult(a), FamilyEnum::FAMILY_DONATE_FAIL);
  a.send(Mod_Family::CLIFFORD, {});
  // Having no family gives the same code as a prayer already used today, not the one for lacking
  // contribution.
  EXPECT_EQ(operationResult(a).first, OperatorResult::FAMILY_PARY);
  // The refused donation must leave the starting beads whole.
  EXPECT_EQ(devserver::Accounts(server.database()).families().purse(guid).beads,
            devserver::FamilyRules::START_BEADS);
}

}  // namespace
}  // namespace devserver_test
