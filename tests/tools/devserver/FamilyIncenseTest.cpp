/*
 * Exercises a family member's daily incense offering, and the buying of extra ones, against a
 * running server. The fixture founds a family over the game connection, then sets its level and
 * the member's purses and VIP level in the shared database, so that charges can be checked
 * exactly. A successful request is answered by the changed purse, the counters and the operation
 * result, in that order. The reading helpers drop the messages they pass over, so their calls have
 * to follow it.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activity/Mod_LoginGift.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using family::FamilyEnum;
using family::Mod_Family;

// The code and the three values of the next operation result.
std::array<std::int32_t, 4> nextResult(GameClient& client) {
  Reply reply = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res);
  if (reply.number == -1) return {-1, 0, 0, 0};
  std::array<std::int32_t, 4> result{};
  for (std::int32_t& value : result) value = reply.body.readInt();
  return result;
}

int resultCode(GameClient& client) { return nextResult(client)[0]; }

// The next counters push: the mask and the values that follow it.
std::vector<std::int32_t> nextCounters(GameClient& client) {
  Reply reply = readReply(client, Mod_Family::UPDATE_INCENSE_TIMES.protocol_res);
  std::vector<std::int32_t> values;
  while (reply.number != -1 && reply.body.bytesAvailable() >= 4) {
    values.push_back(reply.body.readInt());
  }
  return values;
}

// The value of that attribute in the next detail delta that carries it.
std::int64_t nextDelta(GameClient& client, int attribute) {
  for (Reply reply = readReply(client, character::Mod_Player::Get_Player_Detail.protocol_res);
       reply.number != -1;
       reply = readReply(client, character::Mod_Player::Get_Player_Detail.protocol_res)) {
    core::DataUtils::read(core::DataUtils::GuidUtil, reply.body);
    for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
      if (attr.index == attribute) return attr.value.asInt();
    }
  }
  return -1;
}

class FamilyIncenseTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  // A role of a new family of that level, in the scene with those purses and that VIP level.
  std::string member(GameClient& client, int familyLevel, int vipLevel, std::int64_t silver,
                     std::int64_t ingots) {
    const std::string guid = newRole(client, "incense-user", 1, "上香人");
    devserver::RoleStats stats;
    // The founding needs a level and ingots of its own, which these values provide. The purses
    // asked for are written afterwards, so its price does not touch them.
    stats.level = 20;
    stats.ingots = 1000;
    stats.silver = 0;
    devserver::Accounts accounts(server.database());
    accounts.setStats(guid, stats);
    enterScene(client, guid);
    client.send(Mod_Family::NEWFAMILY,
                {FamilyEnum::OP_FAMILY_CREATE,
                 core::DataUtils::transStrToByteArray("香火", core::DataUtils::SIZE32), 1});
    EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_CREATE_SUCCESS);
    auto& families = accounts.families();
    auto family = families.family(families.memberOf(guid)->family);
    family->level = familyLevel;
    families.save(*family);
    stats.vipLevel = vipLevel;
    stats.silver = silver;
    stats.ingots = ingots;
    accounts.setStats(guid, stats);
    return guid;
  }
  static void offer(GameClient& client, int mode) {
    client.send(Mod_Family::INCENSE, {FamilyEnum::FAMILY_INCENSE, mode});
  }
  static void buy(GameClient& client) {
    client.send(Mod_Family::BUY_INCENSE_TIMES, {FamilyEnum::FAMILY_OPER_BUY_JOSSSTICK});
  }
  devserver::RoleStats stats(const std::string& guid) {
    return devserver::Accounts(server.database()).stats(guid);
  }

  ServerHarness server;
};

TEST_F(FamilyIncenseTest, TheOfferingChargesByFamilyLevelPushesTheCountersAndTellsItsGains) {
  GameClient client(server.gamePort());
  // At family level 3 the offering costs 3000 silver, so 3500 leaves 500. The 30 in the result is
  // the contribution that is also stored for today.
  const std::string guid = member(client, 3, 0, 3500, 0);
  offer(client, 0);
  using Attr = character::PlayerDetailAttrEnum;
  EXPECT_EQ(nextDelta(client, Attr::HUMAN_DETAIL_ATTR_MONEY), 500);
  EXPECT_EQ(nextCounters(client), (std::vector<std::int32_t>{0b111, 0, 0, 20}));
  EXPECT_EQ(nextResult(client),
            (std::array<std::int32_t, 4>{FamilyEnum::FAMILY_JOSSSTICK_SUCCESS, 30, 6, 3}));
  EXPECT_EQ(stats(guid).silver, 500);
  const auto own = devserver::Accounts(server.database()).families().memberOf(guid);
  EXPECT_EQ(own->contributionToday, 30);

  // The 500 silver left would not pay for a second offering either, so this code shows that the
  // day's count is checked before the price.
  offer(client, 0);
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_JOSSSTICK_TIMES_TOPLIMIT);
  buy(client);  // VIP 0 buys none
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_BUY_JOSSSTICK_TIMES_TOPLIMIT);
  EXPECT_EQ(stats(guid).silver, 500);

  // The day's counters come with the member's next entry.
  GameClient again(server.gamePort());
  logIn(again, "incense-user");
  enterScene(again, guid);
  EXPECT_EQ(nextCounters(again), (std::vector<std::int32_t>{0b111, 0, 0, 20}));
}

TEST_F(FamilyIncenseTest, ATurnedDayTellsTheOnlineMemberEveryDailyListAnew) {
  GameClient client(server.gamePort());
  member(client, 1, 0, 1000, 0);
  // Pins the login gift to its first day, so that the 2 read after the turn shows that the day
  // moved.
  client.send(activity::Mod_LoginGift::REQUEST_GIFT_LIST, {});
  EXPECT_EQ(
      readReply(client, activity::Mod_LoginGift::REQUEST_GIFT_LIST.protocol_res).body.readInt(), 1);
  // Uses up the day's offering, so that the later counters and the incense event show a reset and
  // not an untouched start.
  offer(client, 0);
  EXPECT_EQ(nextCounters(client), (std::vector<std::int32_t>{0b111, 0, 0, 20}));
  ASSERT_EQ(resultCode(client), FamilyEnum::FAMILY_JOSSSTICK_SUCCESS);

  ASSERT_EQ(httpStatus(
                httpExchange(server.httpPort(), "GET /control/newday HTTP/1.1\r\nHost: x\r\n\r\n")),
            200);
  // The market's groups bought and the ingot trades of the new day: none.
  Reply market = readReply(client, character::Mod_Home::MARKET_UPDATE.protocol_res);
  market.body.readUnsignedByte();
  EXPECT_EQ(market.body.readInt(), 0);
  EXPECT_EQ(market.body.readInt(), 0);
  // The login gift's second day, its box not claimed.
  Reply gift = readReply(client, activity::Mod_LoginGift::REQUEST_GIFT_LIST.protocol_res);
  EXPECT_EQ(gift.body.readInt(), 2);
  EXPECT_EQ(gift.body.readInt(), 0);
  // Today's events: the sign-in done, the arena, the incense and the war's not yet.
  Reply active = readReply(client, character::Mod_Player::RequestActiveValue.protocol_res);
  // Jumps to the event count at byte 65 (1 + 2 + 31 * 2). An event then takes six bytes: an int
  // id, and the done and total counts as a byte each.
  active.body.setPosition(1 + 2 + 31 * 2);
  std::vector<std::array<int, 3>> events(static_cast<std::size_t>(active.body.readByte()));
  for (auto& [id, done, total] : events) {
    id = active.body.readInt();
    done = active.body.readByte();
    total = active.body.readByte();
  }
  EXPECT_EQ(events, (std::vector<std::array<int, 3>>{{1, 1, 1}, {2, 0, 5}, {3, 0, 1}, {4, 0, 1}}));
  // One offering is open again, while VIP 0 still has no purchase, and the price stands at 20.
  EXPECT_EQ(nextCounters(client), (std::vector<std::int32_t>{0b111, 1, 0, 20}));
  EXPECT_EQ(
      nextDelta(client, character::PlayerDetailAttrEnum::EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY),
      0);
}

TEST_F(FamilyIncenseTest, RefusedOfferingsChargeNothing) {
  GameClient client(server.gamePort());
  // 39 ingots are one short of the 40 that mode 2 costs at family level 2. The modes run from 0 to
  // 2, so 3 and -1 lie just outside.
  const std::string guid = member(client, 2, 0, 100000, 39);
  const struct {
    int mode;
    int code;
  } cases[] = {
      {3, FamilyEnum::FAMILY_JOSSSTICK_MODE_FAIL},
      {-1, FamilyEnum::FAMILY_JOSSSTICK_MODE_FAIL},
      {2, FamilyEnum::FAMILY_JOSSSTICK_VIPLEVEL_FAIL},
  };
  for (const auto& [mode, code] : cases) {
    offer(client, mode);
    EXPECT_EQ(resultCode(client), code) << mode;
  }
  // Changing the VIP level in freshly read stats keeps the purses as they are, and leaves the
  // price as the one reason to refuse.
  devserver::RoleStats vip = stats(guid);
  vip.vipLevel = 1;
  devserver::Accounts(server.database()).setStats(guid, vip);
  offer(client, 2);  // 40 ingots at level 2
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_JOSSSTICK_MONEY_NOTENOUGH);
  EXPECT_EQ(stats(guid).ingots, 39);
  EXPECT_EQ(stats(guid).silver, 100000);

  GameClient outsider(server.gamePort());
  enterScene(outsider, newRole(outsider, "incense-out", 1, "路人"));
  offer(outsider, 0);
  EXPECT_EQ(resultCode(outsider), FamilyEnum::FAMILY_JOSSSTICK_NOAUTHORITY);
  buy(outsider);
  EXPECT_EQ(resultCode(outsider), FamilyEnum::FAMILY_BUY_JOSSSTICK_NOAUTHORITY);
}

TEST_F(FamilyIncenseTest, AnExtraOfferingIsBoughtOnlyOnceTheDaysIsUsedAtARisingPrice) {
  GameClient client(server.gamePort());
  // 59 ingots pay 20 for the first extra offering and leave 39, one short of the 40 for the
  // second. VIP 2 allows two purchases.
  const std::string guid = member(client, 1, 2, 100000, 59);
  buy(client);
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_BUY_JOSSSTICK_TIMES_LEFT);
  offer(client, 0);
  EXPECT_EQ(nextCounters(client), (std::vector<std::int32_t>{0b111, 0, 2, 20}));
  ASSERT_EQ(resultCode(client), FamilyEnum::FAMILY_JOSSSTICK_SUCCESS);

  buy(client);
  using Attr = character::PlayerDetailAttrEnum;
  EXPECT_EQ(nextDelta(client, Attr::HUMAN_DETAIL_ATTR_GOLD), 39);
  // The purchase adds an offering, uses one of the two purchases and moves the price from 20 to
  // 40.
  EXPECT_EQ(nextCounters(client), (std::vector<std::int32_t>{0b111, 1, 1, 40}));
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_BUY_JOSSSTICK_SUCCESS);
  buy(client);  // the bought offering is not used yet
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_BUY_JOSSSTICK_TIMES_LEFT);
  // Mode 1 leaves the ingots alone: the test ends with the same 39.
  offer(client, 1);
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_JOSSSTICK_SUCCESS);
  // The count would still allow this purchase, so the refusal is about the ingots.
  buy(client);  // 40 ingots, 39 left
  EXPECT_EQ(resultCode(client), FamilyEnum::FAMILY_BUY_JOSSSTICK_MONEY_NOTENOUGH);
  EXPECT_EQ(stats(guid).ingots, 39);
}

}  // namespace
}  // namespace devserver_test
