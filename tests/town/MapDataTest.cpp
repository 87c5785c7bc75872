/*
 * Drives the town module with raw reply frames from a fake server and checks the lists and
 * counters that MapData keeps. The helpers build a frame body, push() sends it and runs the loop
 * until the frame is routed, and the test then reads the map directly. A player can be known
 * (allList) without being admitted (showList, showCount), and most tests turn on that difference.
 * Updates, moves and removals pile up in their own lists until clearPlayer(). The cap and the
 * first-entry flag are static, so a value set by one test is still there for the next in the same
 * process.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/DetailBytes.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"
#include "town/MapData.h"
#include "town/Mod_Town.h"
#include "town/PlayerBaseAttrEnum.h"

namespace town {
namespace {

using Bytes = testing_character::DetailBytes;
using E = PlayerBaseAttrEnum;
constexpr const char* kOwn = "own-guid-0000000001";

// Each number is a bit position, not a value: bits({0, 3}) gives 9. The shift is unsigned so that
// position 31 is valid too.
std::uint32_t bits(std::initializer_list<int> set) {
  std::uint32_t mask = 0;
  for (int bit : set) mask |= 1U << bit;
  return mask;
}

// A reply 104 with only its GUID and mask; the caller appends the field groups.
Bytes baseAttr(const std::string& guid, std::uint32_t mask) {
  Bytes bytes;
  // The cast only suits the signed writer; the 32 mask bits go out unchanged.
  bytes.guid(guid).i32(static_cast<std::int32_t>(mask));
  return bytes;
}

// Coordinates are in wire units, which the record stores at three quarters: 400 becomes 300. Kind
// 1 is the one that moves a player; the tests pass 2 to see a move ignored.
Bytes move(const std::string& guid, float x, float y, int kind = 1) {
  Bytes bytes;
  bytes.guid(guid).i8(kind).i8(0).f32(x).f32(y);
  return bytes;
}

// The town module's replies over a real connection; each push waits for its record's listeners.
class MapDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Mod_Town::registerHandlers(data);
    // Both ids must be the own GUID before any frame arrives, since the tests expect the own
    // player to be told apart from the others.
    data.player()->playerId = kOwn;
    data.player()->avatarInfo->id = kOwn;
    data.onConnect([] {});
    data.connect("127.0.0.1", server.port());
    ASSERT_TRUE(server.waitForClient(loop));
  }

  // Sends one reply and waits until it is routed, its reader taking or refusing it.
  void push(int number, const std::vector<std::uint8_t>& body) {
    // Read before sending, so that the frame cannot be counted already in the starting value.
    const std::uint64_t before = data.framesRouted();
    server.send(support::replyFrame(number, body));
    // A timeout here fails the test but returns only from push(); the test body goes on with its
    // later checks.
    ASSERT_TRUE(
        loop.runUntil([&] { return data.framesRouted() > before; }, std::chrono::seconds(5)));
  }
  void push(int number, Bytes bytes) { push(number, bytes.body.bytes()); }
  void arrive(const std::string& guid) { push(104, baseAttr(guid, 0)); }
  void leave(const std::string& guid) {
    Bytes bytes;
    bytes.guid(guid);
    push(117, bytes);
  }

  // The order of these members matters: data takes the loop and map comes from data, so each must
  // be built after the one it uses.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
  std::shared_ptr<MapData> map = data.map();
};

// The body has to follow the mask from the lowest bit up, because nothing in the frame marks where
// a group starts. SIZE and 31 are set in the mask but get no bytes, so a reader that took any for
// them would run past the end and lose the record.
TEST_F(MapDataTest, BaseAttributesReadEverySetGroupInBitOrder) {
  Bytes bytes =
      baseAttr("p1", bits({E::NAME, E::ROLE_ID, E::POSITION, E::MOVE_SPEED, E::DIRECTION, E::STATE,
                           E::FAMILY_ID, E::WAR_STATE, E::DEAD_STATE, E::FAMILY_NAME, E::ZORBEL_VIP,
                           E::ZORBEL_YEAR_VIP, E::ZORBEL_VIP_LEVEL, E::VIP_LEVEL, E::SIZE, 31}));
  bytes.text("路人", 32).i32(3).f32(1000.7F).f32(1001).f32(80).i8(-1).i32(2);
  bytes.guid("fam-1").i8(1).i8(1).text("月河", 32);
  bytes.i32(111).i32(222).i8(3);  // the outside VIP fields: 4 + 4 + 1 bytes
  bytes.i32(7);
  push(104, bytes);
  const auto record = map->allList.at("p1");
  EXPECT_EQ(record->id, "p1");
  EXPECT_EQ(record->name, "路人");
  EXPECT_EQ(record->roleId, 3);
  // Fractions are cut, not rounded: 1000.7 * 0.75 is 750.525 and 1001 * 0.75 is 750.75, and both
  // are stored as 750.
  EXPECT_EQ(record->x(), 750);
  EXPECT_EQ(record->y(), 750);
  EXPECT_EQ(record->speed, 80);
  EXPECT_EQ(record->dir, -1);
  EXPECT_EQ(record->state, character::PlayerInfo::SEAT);
  EXPECT_EQ(record->factionId, "fam-1");
  EXPECT_EQ(record->warState, 1);
  EXPECT_EQ(record->deadState, 1);
  EXPECT_EQ(record->factionName, "月河");
  EXPECT_EQ(record->vipLevel, 7) << "the VIP level follows the nine outside bytes";
  EXPECT_FALSE(record->isMine);
  EXPECT_NE(record->fullHeadUrl.find("roles/icons/" + record->sign + ".jpg"), std::string::npos);
  EXPECT_NE(record->circleFullHeadUrl.find("roles/avatar/" + record->sign + ".png"),
            std::string::npos);
  EXPECT_EQ(map->entownList.count("p1"), 1U);
}

// Only the whole word counts, so "nul" and "nullx" stay as they are. All cases go to the same
// player, each replacing the name the one before it left.
TEST_F(MapDataTest, FamilyNameNullInAnyCaseIsEmpty) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"NULL", ""}, {"Null", ""}, {"null", ""}, {"nul", "nul"}, {"nullx", "nullx"}};
  for (const auto& [wire, stored] : cases) {
    Bytes bytes = baseAttr("p1", bits({E::FAMILY_NAME}));
    bytes.text(wire, 32);
    push(104, bytes);
    EXPECT_EQ(map->allList.at("p1")->factionName, stored) << wire;
  }
}

TEST_F(MapDataTest, MaskZeroAdmitsOnceThenRefreshesKeepingFields) {
  arrive("p1");
  EXPECT_EQ(map->showCount, 1);
  EXPECT_EQ(map->allList.at("p1")->factionName, "未知") << "default values";
  arrive("p1");
  EXPECT_EQ(map->showCount, 1);
  // The second arrival is noted as an update, not as another entry into the town.
  EXPECT_EQ(map->updateList, (MapData::GuidList{"p1"}));
  EXPECT_EQ(map->entownList.size(), 1U);
}

// With the cap at 70, p0 to p69 are admitted and p70 is known but not shown. The own player then
// raises the count to 71. Removing p0 brings it to 70, which is still not below the cap, so p70 is
// refused again; removing p1 makes it 69 and p70 gets in.
TEST_F(MapDataTest, TheCapAdmitsOthersUpToItAndTheOwnPlayerAlways) {
  MapData::maxCount() = 70;
  for (int i = 0; i < 71; ++i) arrive("p" + std::to_string(i));
  EXPECT_EQ(map->showCount, 70);
  EXPECT_EQ(map->allList.count("p70"), 1U);
  EXPECT_EQ(map->showList.count("p70"), 0U);
  EXPECT_EQ(map->entownList.count("p70"), 0U);

  Bytes own = baseAttr(kOwn, bits({E::NAME, E::ROLE_ID}));
  own.text("我", 32).i32(5);
  push(104, own);
  EXPECT_EQ(map->showCount, 71);
  EXPECT_EQ(map->showList.at(kOwn), data.player()->avatarInfo) << "the player data's record";
  EXPECT_EQ(data.player()->name, "我");
  EXPECT_EQ(data.player()->mainRoleId, 5);

  leave("p0");
  arrive("p70");
  EXPECT_EQ(map->showList.count("p70"), 0U) << "the own player counts toward the cap";
  leave("p1");
  arrive("p70");
  EXPECT_EQ(map->showList.count("p70"), 1U) << "a refused player is tested again";
}

TEST_F(MapDataTest, RemovalsLowerTheCountOnceAndOnlyForAdmittedPlayers) {
  arrive("p1");
  arrive("p2");
  leave("p1");
  leave("p1");
  leave("stranger");
  EXPECT_EQ(map->showCount, 1);
  EXPECT_EQ(map->removeList, (MapData::GuidList{"p1"}));
  EXPECT_EQ(map->allList.count("p1"), 1U) << "the record stays known";
  map->clearPlayer();
  leave("p2");
  // Clearing has already set the count to 0 and forgotten p2, so this late removal must not take
  // it to -1.
  EXPECT_EQ(map->showCount, 0) << "never below 0";
}

TEST_F(MapDataTest, MovesTargetKnownPlayersAndListOnlyAdmittedOnes) {
  // A cap of 1 makes the second arrival known but not admitted. Its record still moves, from 800
  // on the wire to 600, but it stays out of moveList.
  MapData::maxCount() = 1;
  arrive("shown");
  arrive("hidden");
  push(122, move("shown", 400, 200));
  push(122, move("hidden", 800, 800));
  push(122, move("stranger", 10, 10));
  push(122, move("shown", 1, 1, 2));  // another object kind
  EXPECT_EQ(map->allList.at("shown")->x(), 300);
  EXPECT_EQ(map->allList.at("shown")->y(), 150);
  EXPECT_EQ(map->allList.at("hidden")->x(), 600);
  EXPECT_EQ(map->moveList, (MapData::GuidMap{{"shown", "shown"}}));
  EXPECT_EQ(map->allList.count("stranger"), 0U);
}

// Neither form of the frame, cut after the GUID or complete, may move the own avatar or list it as
// moved.
TEST_F(MapDataTest, AMoveOfTheOwnPlayerReadsOnlyItsGuid) {
  push(104, baseAttr(kOwn, 0));
  const int x = data.player()->avatarInfo->x();
  Bytes guidOnly;
  guidOnly.guid(kOwn);
  push(122, guidOnly);
  push(122, move(kOwn, 40, 40));
  EXPECT_EQ(data.player()->avatarInfo->x(), x);
  EXPECT_TRUE(map->moveList.empty());
}

// A frame counts only if every group its mask announces is complete. The VIP level has one of its
// four bytes and the position lacks its y, so p2 is never created and p1 does not even take the
// name that was read in full.
TEST_F(MapDataTest, ShortFramesChangeNothing) {
  arrive("p1");
  Bytes base = baseAttr("p2", bits({E::NAME, E::VIP_LEVEL}));
  base.text("cut", 32).i8(1);
  push(104, base);
  EXPECT_EQ(map->allList.count("p2"), 0U);
  Bytes named = baseAttr("p1", bits({E::NAME, E::POSITION}));
  named.text("renamed", 32).f32(4000);
  push(104, named);
  EXPECT_TRUE(map->allList.at("p1")->name.empty()) << "no field of a short frame is kept";
  EXPECT_TRUE(map->updateList.empty());
  Bytes moved;
  moved.guid("p1").i8(1).i8(0).f32(4000);
  push(122, moved);
  // 3000 is what the wire's 4000 would have become.
  EXPECT_NE(map->allList.at("p1")->x(), 3000);
  EXPECT_TRUE(map->moveList.empty());
}

TEST_F(MapDataTest, ClearingEmptiesTheListsAndKeepsTheRunValues) {
  MapData::maxCount() = 70;
  MapData::FirstEnterTown() = false;
  // The second arrival, the move and the removal give the update, move and removal lists something
  // to hold before the clearing.
  arrive("p1");
  arrive("p1");
  push(122, move("p1", 1, 1));
  leave("p1");
  map->clearPlayer();
  EXPECT_TRUE(map->allList.empty() && map->showList.empty() && map->entownList.empty() &&
              map->updateList.empty() && map->moveList.empty() && map->removeList.empty());
  EXPECT_EQ(map->showCount, 0);
  EXPECT_EQ(MapData::maxCount(), 70);
  EXPECT_FALSE(MapData::FirstEnterTown());
}

}  // namespace
}  // namespace town
