/*
 * Exercises the family shop against a running server, where the leader has to research a good
 * before it can be bought for contribution. One donation feeds both sides: it gives the family
 * experience for the research and the donor contribution for the price. The tests send requests
 * over the game connection, pick the wanted replies out of the stream, and compare them with the
 * stored bag, the purse and the server's log. The result helpers drop what they read past, so
 * replies of one kind have to be read in the order they arrive.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "commerce/ShopEnum.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/ItemStore.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "items/ItemBase.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"
#include "town/Mod_Npc.h"

namespace devserver_test {
namespace {

using Attr = character::PlayerDetailAttrEnum;
using core::OperatorResult;
using family::FamilyEnum;
using family::Mod_Family;

// The family shop's goods: 12010001 at 100 (research: level 1, experience 100) and 12040001
// at 300 (level 2, experience 300).
constexpr int kPotion = 12010001;
constexpr int kStone = 12040001;

// One good as the shop list shows it; develop is its research state for the family of the asking
// player.
struct Listed {
  int tableId;
  int price;
  int develop;
};

class FamilyShopTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  // A role in the scene; founding makes it the leader of a family of level 1.
  std::string role(GameClient& client, const std::string& user, const std::string& name) {
    return newRoleInScene(client, server, user, name, {.level = 20, .ingots = 500});
  }
  std::string found(GameClient& client) {
    client.send(Mod_Family::NEWFAMILY,
                {FamilyEnum::OP_FAMILY_CREATE,
                 core::DataUtils::transStrToByteArray("青龙", core::DataUtils::SIZE32), 1});
    Reply reply = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res);
    EXPECT_EQ(reply.body.readInt(), FamilyEnum::FAMILY_CREATE_SUCCESS);
    // Three more values follow the code and have to be read past to reach the GUID.
    for (int i = 0; i < 3; ++i) reply.body.readInt();
    return core::DataUtils::read(core::DataUtils::GuidUtil, reply.body).asText();
  }
  // Code and parameter of the next family result of those codes, past the others (the
  // leader hears the applicants come and go).
  static std::pair<int, int> familyResult(GameClient& client, int from, int to) {
    // The range test relies on the codes of one operation lying next to each other, as
    // researchResult does from success to failure. The pair {-1, 0} says that no such result came.
    for (Reply reply = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res);
         reply.number != -1; reply = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res)) {
      const int code = reply.body.readInt();
      if (code >= from && code <= to) return {code, reply.body.readInt()};
    }
    return {-1, 0};
  }
  static std::pair<int, int> researchResult(GameClient& client) {
    return familyResult(client, FamilyEnum::FAMILY_RESEARCH_SUCCESS,
                        FamilyEnum::FAMILY_RESEARCH_FAIL);
  }
  // Donates beads, a point of contribution and family experience a thousand.
  static void donate(GameClient& client, int points) {
    // 100 points are sent as 100000 beads. A failed ASSERT below leaves this helper alone, and the
    // calling test goes on.
    client.send(Mod_Family::FAMILY_Contribute, {points * 1000});
    ASSERT_EQ(
        familyResult(client, FamilyEnum::FAMILY_DONATE_SUCCESS, FamilyEnum::FAMILY_DONATE_SUCCESS)
            .first,
        FamilyEnum::FAMILY_DONATE_SUCCESS);
  }
  // The goods of the next family shop list, checked to be shop 10 priced in contribution.
  static std::vector<Listed> shopList(GameClient& client) {
    client.send(Mod_Family::OpenShop, {10});
    Reply reply = readReply(client, Mod_Family::OpenShop.protocol_res);
    reply.body.readInt();
    EXPECT_EQ(reply.body.readInt(), 10);
    EXPECT_EQ(reply.body.readByte(), commerce::ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE);
    // A good is fourteen ints: its id, its price, one value read past, the research state and ten
    // more. Reading them in step lets the check for an empty rest confirm the layout.
    std::vector<Listed> goods(static_cast<std::size_t>(reply.body.readInt()));
    for (Listed& good : goods) {
      good.tableId = reply.body.readInt();
      good.price = reply.body.readInt();
      reply.body.readInt();
      good.develop = reply.body.readInt();
      for (int c = 0; c < 10; ++c) reply.body.readInt();
    }
    EXPECT_EQ(reply.body.bytesAvailable(), 0u);
    return goods;
  }
  // The contribution of the next detail delta that carries it.
  static std::int64_t pushedContribution(GameClient& client) {
    const int number = character::Mod_Player::Get_Player_Detail.protocol_res;
    for (Reply reply = readReply(client, number); reply.number != -1;
         reply = readReply(client, number)) {
      core::DataUtils::read(core::DataUtils::GuidUtil, reply.body);
      for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
        if (attr.index == Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION) return attr.value.asInt();
      }
    }
    ADD_FAILURE() << "no contribution delta";
    return -1;
  }
  // The potions in the role's bag, as stored.
  std::size_t potions(const std::string& role) {
    // Counts bag entries, not how many pieces an entry holds, from a store opened anew for the
    // call.
    const auto bag =
        devserver::Accounts(server.database()).items().list(role, devserver::ItemStore::BAG);
    return static_cast<std::size_t>(std::count_if(
        bag.begin(), bag.end(), [](const auto& item) { return item.tableId == kPotion; }));
  }
  static void research(GameClient& client, int tableId) {
    client.send(Mod_Family::Develop, {tableId, 0});
  }
  static void buy(GameClient& client, int tableId, int slot) {
    // Names shop 10, then the good and the slot it is expected in; a good that is not in that slot
    // is refused.
    client.send(town::Mod_Npc::BuyItem, {-1, 10, tableId, slot, -1});
  }

  ServerHarness server;
};

TEST_F(FamilyShopTest, TheLeaderResearchesWithinTheFamilysLevelAndExperienceAndOthersAreRefused) {
  using Item = items::ItemBase;
  GameClient a(server.gamePort());
  role(a, "fs-a", "甲");
  const std::string family = found(a);
  GameClient b(server.gamePort());
  const std::string member = role(b, "fs-b", "乙");
  b.send(Mod_Family::APPLY, {FamilyEnum::OP_FAMILY_APPLY, family, 0});
  ASSERT_EQ(
      familyResult(b, FamilyEnum::FAMILY_APPLY_SUCCESS, FamilyEnum::FAMILY_APPLY_SUCCESS).first,
      FamilyEnum::FAMILY_APPLY_SUCCESS);
  a.send(Mod_Family::RECRUIT, {FamilyEnum::OP_FAMILY_RECRUIT, member});
  ASSERT_EQ(familyResult(b, FamilyEnum::FAMILY_RECRUITED, FamilyEnum::FAMILY_RECRUITED).first,
            FamilyEnum::FAMILY_RECRUITED);

  const std::vector<Listed> fresh = shopList(b);
  ASSERT_EQ(fresh.size(), 2u);
  EXPECT_EQ(fresh[0].tableId, kPotion);
  EXPECT_EQ(fresh[0].price, 100);
  EXPECT_EQ(fresh[0].develop, Item::FAMILY_TECHNOLOGY_CAN_RESEARCH);

  // The family has no experience yet, so this code also shows that the right to research is
  // checked before the experience.
  research(b, kPotion);
  EXPECT_EQ(researchResult(b),
            std::make_pair(int{FamilyEnum::FAMILY_RESEARCH_NOAUTHORITY}, kPotion));
  // The family is at level 1 with no experience. The potion needs 100 and fails on that; the stone
  // lacks both level and experience, and the level is what gets named. 99 is not among the goods.
  const struct {
    int tableId;
    int code;
  } cases[] = {{kPotion, FamilyEnum::FAMILY_RESEARCH_EXP_NOENOUGH},
               {kStone, FamilyEnum::FAMILY_RESEARCH_LEVEL_FAIL},
               {99, FamilyEnum::FAMILY_RESEARCH_FAIL}};
  for (const auto& c : cases) {
    research(a, c.tableId);
    EXPECT_EQ(researchResult(a).first, c.code) << c.tableId;
  }
  // Brings the family to exactly the 100 experience that the potion needs. The first request then
  // succeeds, and its repetition meets a good already researched.
  donate(a, 100);
  for (const int code :
       {FamilyEnum::FAMILY_RESEARCH_SUCCESS, FamilyEnum::FAMILY_RESEARCH_ITEMEXIST}) {
    research(a, kPotion);
    EXPECT_EQ(researchResult(a), std::make_pair(code, kPotion));
  }
  const std::vector<Listed> after = shopList(b);
  EXPECT_EQ(after[0].develop, Item::FAMILY_TECHNOLOGY_RESEARCH_SUCCESS);
  // The stone stays listed as open to research although the family's level still refuses it: the
  // state tells whether the research is done, not whether it could be paid for.
  EXPECT_EQ(after[1].develop, Item::FAMILY_TECHNOLOGY_CAN_RESEARCH);
  EXPECT_TRUE(devserver::Accounts(server.database()).shops().researched(family, kPotion));
}

TEST_F(FamilyShopTest, AResearchedGoodIsBoughtForContributionIntoTheBag) {
  GameClient a(server.gamePort());
  const std::string leader = role(a, "fs-c", "丙");
  found(a);
  // The bag is compared with this count at the end, so potions that a role starts with do not
  // matter.
  const std::size_t held = potions(leader);
  donate(a, 100);
  // The contribution covers the price, so the lack of research is what stops this purchase.
  buy(a, kPotion, 0);
  research(a, kPotion);
  ASSERT_EQ(researchResult(a).first, FamilyEnum::FAMILY_RESEARCH_SUCCESS);
  buy(a, kStone, 0);  // not in that slot
  buy(a, kPotion, 0);
  // 100 earned less 100 paid: the two refused purchases before took nothing.
  EXPECT_EQ(pushedContribution(a), 0);
  buy(a, kPotion, 0);
  Reply refused = readReply(a, character::Mod_Player::OperatorResult.protocol_res);
  EXPECT_EQ(refused.body.readInt(), OperatorResult::FAMILY_Contribution_LACK);

  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.families().purse(leader).contribution, 0);
  EXPECT_EQ(potions(leader), held + 1) << "one purchase only";
  // Read after the last reply, when the server has dealt with the earlier purchases.
  const std::string log = server.logText();
  EXPECT_NE(log.find("not researched"), std::string::npos);
  EXPECT_NE(log.find("no such good"), std::string::npos);
}

}  // namespace
}  // namespace devserver_test
