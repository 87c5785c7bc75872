/*
 * Feeds hand-built detail replies to the reader of another player's data and checks what ends up
 * in the one slot that Data holds. DetailBytes writes a GUID, two 32-bit field masks and then the
 * values of the set bits, which getPlayerDetailInfo() turns into _roleIn and avatarInfo. Nothing
 * in a body names its values, so they have to be written in the order in which the reader takes
 * the fields.
 */
#include <gtest/gtest.h>

#include "DetailBytes.h"
#include "character/OtherPlayerController.h"
#include "character/OtherPlayerData.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/RoleType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"

namespace {

using character::OtherPlayerData;
using Attr = character::PlayerDetailAttrEnum;
using testing_character::DetailBytes;

constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kA = "00000000000000a2";
constexpr const char* kB = "00000000000000b3";

class OtherPlayerDataTest : public ::testing::Test {
 protected:
  OtherPlayerDataTest() {
    // The controller is a singleton, so each test binds it to its own Data. The own GUID has to be
    // set as well, because a body that carries it must leave the slot alone.
    ctrl.init(&data);
    data.player()->playerId = kOwn;
  }

  std::shared_ptr<OtherPlayerData> slot() { return data.otherPlayer(); }
  const character::PlayerRoleInfo& info() { return slot()->_roleIn; }

  // Declared before data, which is constructed with it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
};

TEST_F(OtherPlayerDataTest, ControllerReadsTheSharedSlot) {
  const auto other = ctrl.otherPlayerCtrl();
  ASSERT_EQ(other->playerData(), slot());
  EXPECT_EQ(other->roleInfo(), &slot()->_roleIn);
  EXPECT_EQ(other->playerInfo(), slot()->avatarInfo);
  EXPECT_FALSE(other->playerInfo()->isMine);
}

TEST_F(OtherPlayerDataTest, KeepsTheFirstWordTheRankAndTheTowerAndSkipsTheRest) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Roles><Role model="4" sign="JingLingNv"/></Roles></Config>)");
  character::RoleType::init();
  DetailBytes bytes;
  // The second mask starts at field 32, so bit 1 is field 33 and bit 17 is field 49. The dropped
  // values must still be read, or the 0 and 12 behind them would land in the wrong fields.
  bytes.guid(kA)
      .masks(1u << Attr::LEVEL | 1u << Attr::ROLE_ID | 1u << Attr::MOVE_SPEED | 1u << Attr::DODGE,
             // 33 (a GUID, dropped), 49 (int32, dropped), 53, 54
             1u << 1 | 1u << 17 | 1u << 21 | 1u << 22)
      .i8(31)
      .i32(4)
      .f32(20)
      .i32(99999)
      .guid("00000000000000ee")
      .i32(6)
      .i32(0)
      .i32(12);
  slot()->getPlayerDetailInfo(bytes.read());

  EXPECT_EQ(info().id, kA);
  EXPECT_EQ(info().level, 31);
  EXPECT_EQ(info().modelId, 4);
  EXPECT_EQ(slot()->avatarInfo->sign, "JingLingNv");
  EXPECT_EQ(slot()->avatarInfo->id, "1");
  EXPECT_DOUBLE_EQ(info().speed, 20);
  // 99999 on the wire has to come out as 1, and further down the rank value 0 as rank 1.
  EXPECT_DOUBLE_EQ(info().dodge, 1);
  EXPECT_EQ(info().caveGuid, "");
  EXPECT_EQ(info().cliffordNumUsed, 0);
  EXPECT_EQ(info().superSportRank, 1);
  EXPECT_EQ(info().towerHistoryLayer, 12);
  EXPECT_EQ(info().friendGroup, -1);
}

TEST_F(OtherPlayerDataTest, AnotherPlayerStartsTheSlotCleanTheSameOneIsUpdated) {
  DetailBytes a;
  a.guid(kA).masks(1u << Attr::NAME | 1u << Attr::LEVEL, 0).text("A", 32).i8(40);
  slot()->getPlayerDetailInfo(a.read());
  DetailBytes aAgain;
  // Only SEX is set this time, so level 40 has to survive from the first body.
  aAgain.guid(kA).masks(1u << Attr::SEX, 0).i8(2);
  slot()->getPlayerDetailInfo(aAgain.read());
  EXPECT_EQ(info().level, 40);
  EXPECT_EQ(info().sex, 2);

  DetailBytes b;
  b.guid(kB).masks(1u << Attr::NAME, 0).text("B", 32);
  slot()->getPlayerDetailInfo(b.read());
  EXPECT_EQ(info().name, "B");
  EXPECT_EQ(info().level, 0);  // never A's
  EXPECT_EQ(info().sex, 0);
}

TEST_F(OtherPlayerDataTest, OwnGuidOrAShortBodyLeavesTheSlot) {
  DetailBytes a;
  a.guid(kA).masks(1u << Attr::LEVEL, 0).i8(40);
  slot()->getPlayerDetailInfo(a.read());

  DetailBytes own;
  own.guid(kOwn).masks(1u << Attr::LEVEL, 0).i8(90);
  slot()->getPlayerDetailInfo(own.read());
  DetailBytes cut;
  // One byte is too short for HP, so the read fails when the new GUID and level 50 are already
  // known. Neither may reach the slot.
  cut.guid(kB).masks(1u << Attr::LEVEL | 1u << Attr::HP, 0).i8(50).i8(1);
  EXPECT_THROW(slot()->getPlayerDetailInfo(cut.read()), platform::EndOfDataError);
  EXPECT_EQ(info().id, kA);
  EXPECT_EQ(info().level, 40);
}

TEST_F(OtherPlayerDataTest, FriendLookUpReadsOnBehindTheRequester) {
  DetailBytes bytes;
  bytes.guid(kOwn).guid(kA).masks(1u << Attr::LEVEL, 0).i8(8);
  platform::ByteArray& body = bytes.read();
  // Steps over the requester's 20-byte GUID. The reader goes on from the current position and so
  // meets kA, not the own GUID.
  body.setPosition(20);
  slot()->getPlayerDetailInfo(body, false);
  EXPECT_EQ(info().id, kA);
  EXPECT_EQ(info().level, 8);
}

}  // namespace
