/*
 * Feeds hand-built messages into a PlayerData and checks what they leave behind: role info, copies
 * on the player and its avatar, increments, old values and dispatched events. The fixture records
 * event types in arrival order, and apply() turns attribute lists into deltas through
 * PlayerDetailDelta. DetailBytes serves the messages whose exact bytes matter, such as truncated
 * ones. Several tests send more than one message to the same player, so later expectations depend
 * on the state the earlier messages left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DetailBytes.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/GameEvent.h"
#include "items/ItemInfo.h"
#include "launcher/URI.h"
#include "platform/core/ListenerScope.h"

namespace {

using character::PlayerData;
using character::PlayerDetailDelta;
using Attr = character::PlayerDetailAttrEnum;
using testing_character::DetailBytes;

constexpr const char* kOwn = "00000000000000a1";

class PlayerDataTest : public ::testing::Test {
 protected:
  PlayerDataTest() {
    // Must be set before a delta is read: a delta with another GUID leaves the player untouched.
    player.playerId = kOwn;
    for (const char* type :
         {core::GameEvent::Player_Level_Change, core::GameEvent::Player_ActionPoint_Change,
          core::GameEvent::Player_CurrentReputation_Change, core::GameEvent::Player_Money_Change,
          core::GameEvent::Player_Gold_Change, core::GameEvent::Player_HunLi_Change}) {
      // The dispatcher is a static of PlayerData, not part of this player. The handler captures
      // this fixture, so it must not stay registered longer than the fixture lives.
      listeners.listen(PlayerData::eventDispatcher, type,
                       [this](platform::Event& event) { events.push_back(event.type()); });
    }
  }

  // One delta for the own player, written by the shared wire table.
  void apply(const std::vector<PlayerDetailDelta::Attr>& attrs, const std::string& guid = kOwn) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    PlayerDetailDelta::write(body, guid, attrs);
    // Writing leaves the position behind the last byte; without the rewind the reader would find
    // nothing to read.
    body.setPosition(0);
    player.getPlayerDetailInfo(body);
  }

  PlayerData player;
  platform::ListenerScope listeners;
  std::vector<std::string> events;
};

TEST_F(PlayerDataTest, DeltaReadsEachAttributeAtItsWidth) {
  DetailBytes bytes;
  // Bit n of the first mask is attribute n, bit n of the second is attribute 32 + n, so 1u << 8
  // there means 40. The values follow in ascending attribute order with nothing between them to
  // mark a field, so one wrong width shifts every value after it.
  bytes.guid(kOwn)
      .masks(1u << Attr::NAME | 1u << Attr::LEVEL | 1u << Attr::HIT,
             // 32 (15 bytes), 40 (int8), 44 and 45 (no bytes), 46 (a GUID), 53, 60 (uint8), 61
             1u << 0 | 1u << 8 | 1u << 12 | 1u << 13 | 1u << 14 | 1u << 21 | 1u << 28 | 1u << 29)
      .text("Hero", 32)
      .i8(200)  // a level above 127 reads unsigned
      .i32(1250000);
  // Attribute 32 is three pairs of int32 and int8, 3 × 5 = 15 bytes. The loop writes (10, 0), (20,
  // 1), (30, 0), hence level 30 in entry 2 and the received flag in entry 1.
  for (int award = 0; award < 3; ++award) bytes.i32(10 * (award + 1)).i8(award % 2);
  bytes.i8(-1).guid("00000000000000f7").i32(0).i8(250).text("Clan", 32);
  player.getPlayerDetailInfo(bytes.read());

  const auto& info = player.roleInfo;
  // Nothing may be left over: a field read too narrow would leave bytes here even if the values
  // checked below happened to fit.
  EXPECT_EQ(bytes.body.bytesAvailable(), 0u);
  EXPECT_EQ(info.name, "Hero");
  EXPECT_EQ(player.name, "Hero");
  EXPECT_EQ(info.level, 200);
  // Fixed point with a divisor of 100000: 1250000 / 100000 = 12.5.
  EXPECT_DOUBLE_EQ(info.hit, 12.5);
  ASSERT_EQ(info.reputationAward.size(), 3u);
  EXPECT_EQ(info.reputationAward[2].ReputationLevel, 30);
  EXPECT_EQ(info.reputationAward[1].IsReceived, 1);
  EXPECT_EQ(info.caveType, -1);
  EXPECT_EQ(info.familyid, "00000000000000f7");
  EXPECT_EQ(info.superSportRank, 1);  // counted from 0 on the wire
  EXPECT_EQ(info.familyName, "Clan");
  // The two family attributes record no old value, while NAME keeps the empty name that "Hero"
  // replaced.
  EXPECT_EQ(player.oldDatas.count(Attr::FAMILY_NAME), 0u);
  EXPECT_EQ(player.oldDatas.count(Attr::EM_HUMAN_DETAIL_ATTR_FAMILYGUID), 0u);
  EXPECT_EQ(player.oldDatas.at(Attr::NAME).asText(), "");
}

// The cases share one player without a reset. That works because each must leave level, oldDatas
// and events as it found them.
TEST_F(PlayerDataTest, DeltaThatChangesNothing) {
  player.roleInfo.level = 7;
  struct Case {
    const char* what;
    DetailBytes bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"both masks 0", {}});
  cases.back().bytes.guid(kOwn).masks(0, 0);
  cases.push_back({"another player's", {}});
  cases.back().bytes.guid("00000000000000b2").masks(1u << Attr::LEVEL, 0).i8(9);
  cases.push_back({"ends early", {}});
  // The level byte 9 is complete, but EXP has one byte where it needs more. Level must still be 7
  // afterwards, so the whole delta has to be read before its first attribute is applied.
  cases.back().bytes.guid(kOwn).masks(1u << Attr::LEVEL | 1u << Attr::EXP, 0).i8(9).i8(1);
  for (Case& c : cases) {
    try {
      player.getPlayerDetailInfo(c.bytes.read());
    } catch (const platform::EndOfDataError&) {
    }
    EXPECT_EQ(player.roleInfo.level, 7) << c.what;
    EXPECT_TRUE(player.oldDatas.empty()) << c.what;
    EXPECT_TRUE(events.empty()) << c.what;
  }
}

TEST_F(PlayerDataTest, FirstDeltaSendsOnlyTheCurrencyEventsAndTakesWholeIncrements) {
  apply({{Attr::LEVEL, 3},
         {Attr::EXP, 40},
         {Attr::ACTION_POINT, 5},
         {Attr::HUMAN_DETAIL_ATTR_MONEY, 100},
         {Attr::HUMAN_DETAIL_ATTR_GOLD, 20},
         {Attr::HUMAN_DETAIL_ATTR_HunLi, 4},
         {Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 9}});
  // Level, action points and reputation start from 0 here and send no event; the three currencies
  // send theirs even on the first delta.
  EXPECT_EQ(events,
            (std::vector<std::string>{"plaerMoneyChange", "plaerGoldChange", "plaerHunLiChange"}));
  EXPECT_FALSE(player.isLevelUp);
  // Action points go from 0 to 5 without counting as an increment, whereas experience, money, gold
  // and reputation count their full value from 0.
  EXPECT_EQ(player.powerAdded, 0);
  EXPECT_EQ(player.expAdded, 40);
  EXPECT_EQ(player.moneyAdded, 100);
  EXPECT_EQ(player.goldAdded, 20);
  EXPECT_EQ(player.repAdded, 9);
  EXPECT_EQ(player.level, 3);
  EXPECT_EQ(player.power, 5);
}

TEST_F(PlayerDataTest, OwnDeltaSetsTheItemTooltipFacts) {
  using items::ItemInfo;
  // These values are static and outlive a test, so they are zeroed first; otherwise numbers left
  // by an earlier test could satisfy the checks.
  ItemInfo::roleLv() = ItemInfo::playerlv() = ItemInfo::roleJobId() = ItemInfo::playerFram() = 0;
  apply({{Attr::LEVEL, 12}, {Attr::ROLE_ID, 3}, {Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 450}});
  EXPECT_EQ(ItemInfo::roleLv(), 12);
  EXPECT_EQ(ItemInfo::playerlv(), 12);
  EXPECT_EQ(ItemInfo::roleJobId(), 3);
  EXPECT_EQ(ItemInfo::playerFram(), 450);

  // A later delta changes only what it carries; another player's changes nothing.
  apply({{Attr::LEVEL, 13}});
  apply({{Attr::LEVEL, 40}, {Attr::ROLE_ID, 5}, {Attr::HUMAN_DETAIL_ATTR_CurrentReputation, 9}},
        "00000000000000b2");
  EXPECT_EQ(ItemInfo::roleLv(), 13);
  EXPECT_EQ(ItemInfo::playerlv(), 13);
  EXPECT_EQ(ItemInfo::roleJobId(), 3);
  EXPECT_EQ(ItemInfo::playerFram(), 450);
}

TEST_F(PlayerDataTest, EventsAndIncrementsOfLaterDeltas) {
  apply({{Attr::LEVEL, 3}, {Attr::ACTION_POINT, 5}, {Attr::HUMAN_DETAIL_ATTR_MONEY, 100}});
  // With the 100 of the first delta cleared, an increment written again by the repeated value
  // would show up.
  player.moneyAdded = 0;  // shown by the toolbar
  events.clear();

  // The same silver again: the event goes, the increment stays as it was.
  apply({{Attr::HUMAN_DETAIL_ATTR_MONEY, 100}});
  EXPECT_EQ(events, (std::vector<std::string>{"plaerMoneyChange"}));
  EXPECT_EQ(player.moneyAdded, 0);

  // The same level: the event goes, no level-up.
  events.clear();
  apply({{Attr::LEVEL, 3}});
  EXPECT_EQ(events, (std::vector<std::string>{"plaerLevelChange"}));
  EXPECT_FALSE(player.isLevelUp);

  // Action points 5 → 0 tell it; 0 → 5 tell nothing.
  events.clear();
  apply({{Attr::ACTION_POINT, 0}});
  EXPECT_EQ(events, (std::vector<std::string>{"plaerActionPointChange"}));
  // The increment is new minus old, 0 - 5 = -5, and oldDatas holds the 5 that was replaced.
  EXPECT_EQ(player.powerAdded, -5);
  EXPECT_EQ(player.oldDatas.at(Attr::ACTION_POINT).asInt(), 5);
  events.clear();
  apply({{Attr::ACTION_POINT, 5}});
  EXPECT_TRUE(events.empty());
  // The -5 is left from the previous delta: a rise from 0 neither sends the event nor rewrites the
  // increment.
  EXPECT_EQ(player.powerAdded, -5);

  apply({{Attr::LEVEL, 4}});
  EXPECT_TRUE(player.isLevelUp);
}

// Events go out while the delta is still being applied, not after it. At the gold event money is
// already 7, but the growth rate, a higher attribute, is still 0. A listener must not rely on
// attributes above its own.
TEST_F(PlayerDataTest, EventListenersSeeLowerAttributesAlreadyApplied) {
  std::vector<std::int64_t> seen;
  listeners.listen(PlayerData::eventDispatcher, core::GameEvent::Player_Gold_Change,
                   [&](platform::Event&) {
                     seen = {player.roleInfo.money, player.roleInfo.growRate};
                   });
  apply({{Attr::HUMAN_DETAIL_ATTR_MONEY, 7},
         {Attr::HUMAN_DETAIL_ATTR_GOLD, 1},
         {Attr::HUMAN_DETAIL_ATTR_GrowRate, 3}});
  EXPECT_EQ(seen, (std::vector<std::int64_t>{7, 0}));
}

TEST_F(PlayerDataTest, EarthBeadsIncrementStartsAtZeroAndSpeedAndVipReachTheAvatar) {
  apply({{Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU, 30},
         {Attr::MOVE_SPEED, 12.5},
         {Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL, 2}});
  // Unlike money, the first bead count is no increment: 30 gives 0, and the later 25 gives 25 - 30
  // = -5.
  EXPECT_EQ(player.resTuAdded, 0);
  EXPECT_EQ(player.roleInfo.resourcesList[4], 30);
  EXPECT_FALSE(player.roleInfo.resourcesList[0].has_value());
  EXPECT_DOUBLE_EQ(player.avatarInfo->speed, 12.5);
  EXPECT_EQ(player.avatarInfo->vipLevel, 2);
  EXPECT_EQ(player.vipLevel, 2);
  apply({{Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU, 25}});
  EXPECT_EQ(player.resTuAdded, -5);
  // The avatar's default speed, replaced by 12.5 in the first delta. The second delta carries no
  // speed, so the entry survives it.
  EXPECT_DOUBLE_EQ(player.oldDatas.at(Attr::MOVE_SPEED).asNumber(), 250);
}

TEST_F(PlayerDataTest, TownEntryAndTheTownMessages) {
  player.townId = 4;
  DetailBytes entry;
  // Layout: state byte, int32 town, one byte, two floats for the position, then the GUID.
  entry.i8(1).i32(9).i8(0).f32(1001.7f).f32(-10.5f).guid("00000000000000c3");
  player.prepareEnterTown(entry.read());
  EXPECT_EQ(player.lastTownId, 4);
  EXPECT_EQ(player.enterTownState, 1);  // refused, yet the towns move
  EXPECT_EQ(player.townId, 9);
  // The fraction goes before scaling and again after it: 1001.7 → 1001 → 750.75 → 750. Scaling
  // first would give 751.
  EXPECT_EQ(player.avatarInfo->x(), 750);
  EXPECT_EQ(player.avatarInfo->y(), -7);
  EXPECT_EQ(player.playerId, "00000000000000c3");
  EXPECT_EQ(player.roleInfo.id, "00000000000000c3");
  EXPECT_EQ(player.avatarInfo->id, "00000000000000c3");
  EXPECT_EQ(player.created, 1);

  DetailBytes shortEntry;
  // The town id 11 is readable, yet neither town may move: the message is read to its end before
  // any field is stored.
  shortEntry.i8(0).i32(11).i8(0).f32(1).f32(1);  // no GUID
  EXPECT_THROW(player.prepareEnterTown(shortEntry.read()), platform::EndOfDataError);
  EXPECT_EQ(player.townId, 9);
  EXPECT_EQ(player.lastTownId, 4);

  DetailBytes leave;
  leave.i32(2).f32(400).f32(300);
  player.updatePlayerDataForTown(leave.read());
  EXPECT_EQ(player.townId, 2);
  EXPECT_EQ(player.avatarInfo->x(), 300);
  DetailBytes war;
  war.i32(77);
  player.enterFamilyWarScense(war.read());
  EXPECT_EQ(player.townId, 77);
}

TEST_F(PlayerDataTest, IncenseCountersReadOneIntPerSetBit) {
  DetailBytes bytes;
  // Bits 0 and 2 are set, so two ints follow and bit 1 has none. The 30 therefore belongs to bit
  // 2. The 1 for bit 0 ends as familyIncenseTimes 0, so that counter is not a plain copy.
  bytes.i32(0b101).i32(1).i32(30);
  player.updateFamilyIncenseTimes(bytes.read());
  EXPECT_EQ(player.familyIncenseTimes, 0);
  EXPECT_EQ(player.familyIncenseLeftBuyTimes, 0);
  EXPECT_EQ(player.familyIncenseBuyNeedGold, 30);

  DetailBytes cut;
  // Two bits promise two ints but one follows, so the read fails and the counter keeps its value.
  cut.i32(0b011).i32(0);
  EXPECT_THROW(player.updateFamilyIncenseTimes(cut.read()), platform::EndOfDataError);
  EXPECT_EQ(player.familyIncenseTimes, 0);
}

TEST_F(PlayerDataTest, PracticeStateFollowsTheAvatar) {
  struct Case {
    int state;
    std::int64_t seconds;
    int practice;
  };
  for (const Case& c :
       {Case{character::PlayerInfo::STAND, 60, 5}, Case{character::PlayerInfo::SEAT, 60, 4},
        Case{character::PlayerInfo::RUN, 60, 0}, Case{character::PlayerInfo::RUN, 0, 6}}) {
    player.avatarInfo->state = c.state;
    // Reset for each row: RUN with seconds left does not set practice, and the 4 of the SEAT row
    // would otherwise still be there.
    player.avatarInfo->practice = 0;
    player.updatePractice({c.seconds, std::int64_t{80}});
    EXPECT_EQ(player.avatarInfo->practice, c.practice) << c.state << " " << c.seconds;
    EXPECT_EQ(player.avatarInfo->practiceExp, 80);
  }
}

TEST(PlayerDataSuffix, OnlyTheExactEndingGoes) {
  struct Case {
    const char* suffix;
    const char* name;
    const char* expected;
  };
  // The dots are literal, the later ones too: ".s1" must not match "xs1", nor ".s1.x" match
  // ".s1Ax". A suffix in the middle stays, and an empty suffix removes nothing.
  for (const Case& c : {Case{".s1", "abc.s1", "abc"}, Case{".s1", "abcxs1", "abcxs1"},
                        Case{".s1", "abc.s1x", "abc.s1x"}, Case{".s1.x", "abc.s1.x", "abc"},
                        Case{".s1.x", "abc.s1Ax", "abc.s1Ax"}, Case{"", "abc.s1", "abc.s1"}}) {
    // The suffix is read from the launcher's static parameters, so it has to be set before each
    // call.
    launcher::URI::analyze({{"nickname_suffix", c.suffix}});
    EXPECT_EQ(PlayerData::removeNickNameSuffix(c.name), c.expected) << c.suffix << " " << c.name;
  }
}

}  // namespace
