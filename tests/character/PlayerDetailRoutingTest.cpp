/*
 * Sends framed replies from a fake server over a loopback socket and checks which readers and
 * callbacks of the client they reach, and in what order. Each test patches callbacks that append
 * to the log, sends a frame through serve(), and waits until the log is long enough. The state of
 * the player, the other player, the tower and the activity data is then compared. The handlers
 * must be bound and the connection up before the first frame, which SetUp() takes care of.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activity/ActiveData.h"
#include "character/Mod_Player.h"
#include "character/OtherPlayerData.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/Mod.h"
#include "family/Mod_Family.h"
#include "mission/Mod_Mission.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "timedevent/MengYanData.h"
#include "town/Mod_Npc.h"

namespace {

using character::Mod_Player;
using Attr = character::PlayerDetailAttrEnum;

constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kOther = "00000000000000b2";

// The player table's handlers against a scripted server on a real loopback socket.
class PlayerDetailRoutingTest : public ::testing::Test {
 protected:
  // SetUp() instead of a constructor, because ASSERT_TRUE returns from the function and cannot be
  // used in a constructor.
  void SetUp() override {
    // The table as the client binds it: its own handlers, then the features' of its replies.
    core::Mod::Modules().at(Mod_Player::MODULE).bind(data);
    data.player()->playerId = kOwn;
    data.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([this] { return data.connected(); }, support::FakeGameServer::kWait));
  }

  std::vector<std::uint8_t> detail(const std::string& guid, std::int64_t level) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    character::PlayerDetailDelta::write(body, guid, {{Attr::LEVEL, level}});
    return support::replyFrame(Mod_Player::Get_Player_Detail.protocol_res, body.bytes());
  }
  // The second argument is the total length of the log, not the number of new lines, so successive
  // calls in one test count up unless the log is cleared. A test needs a patched callback that
  // logs, or the wait runs out. ASSERT_TRUE here leaves only this helper; the test itself goes on.
  void serve(const std::vector<std::uint8_t>& frame, std::size_t lines) {
    server.send(frame);
    ASSERT_TRUE(loop.runUntil([&] { return log.size() >= lines; }, support::FakeGameServer::kWait));
  }
  // Own level, slash, other player's level. Logged inside the callbacks, it shows which reader had
  // already run at that moment.
  std::string levels() {
    return std::to_string(data.player()->roleInfo.level) + "/" +
           std::to_string(data.otherPlayer()->_roleIn.level);
  }

  // The loop is declared before the data that refers to it, so it is built first and destroyed
  // last.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  core::Data data{loop};
  std::vector<std::string> log;
};

// One reply number serves both requests, so every detail frame passes both readers, and the GUID
// decides which record changes. Callbacks of one request run newest first, hence own2 before own1.
TEST_F(PlayerDetailRoutingTest, OneReplyRunsTheOwnReaderItsCallbacksThenTheOtherReaderAndItsOwn) {
  data.patch(Mod_Player::Get_Player_Detail, [this] { log.push_back("own1 " + levels()); });
  data.patch(Mod_Player::Get_Player_Detail, [this] { log.push_back("own2 " + levels()); });
  data.patch(Mod_Player::Get_OtherPlayer_Detail, [this] { log.push_back("other " + levels()); });

  serve(detail(kOwn, 12), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"own2 12/0", "own1 12/0", "other 12/0"}));
  // The own detail left the other record without a player.
  EXPECT_EQ(data.otherPlayer()->_roleIn.id, "ffffffffffffffff");

  log.clear();
  serve(detail(kOther, 30), 3);
  // The own callbacks run for a foreign GUID too, and still see 12/0 because the other reader
  // comes after them.
  EXPECT_EQ(log, (std::vector<std::string>{"own2 12/0", "own1 12/0", "other 12/30"}));
  EXPECT_EQ(data.otherPlayer()->_roleIn.id, kOther);
}

TEST_F(PlayerDetailRoutingTest, OfflineTargetDropsOnlyTheRequestsCallback) {
  data.patch(Mod_Player::Get_OtherPlayer_Detail, [this] { log.push_back("window"); });
  data.patch(Mod_Player::OperatorResult, [this] { log.push_back("result"); });
  // Adds a one-request callback beside the patched one, so the two kinds can be told apart when
  // the request fails.
  ASSERT_EQ(data.call(Mod_Player::Get_OtherPlayer_Detail, [this] { log.push_back("request"); },
                      {kOther, 2}),
            core::CallResult::Sent);
  platform::ByteArray offline;
  offline.setEndian(platform::Endian::Little);
  offline.writeInt(core::OperatorResult::ASKDETAIL_DEST_OFFLINE);
  offline.writeInt(0);
  serve(support::replyFrame(Mod_Player::OperatorResult.protocol_res, offline.bytes()), 1);
  // The one listener left is the patched "window". The refusal must not remove it, since it serves
  // later replies too.
  EXPECT_EQ(data.listenerCount(Mod_Player::Get_OtherPlayer_Detail.module,
                               Mod_Player::Get_OtherPlayer_Detail.action),
            1u);

  // A surviving request callback would be the newer one and log "request" ahead of "window".
  serve(detail(kOther, 30), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"result", "window"}));
}

TEST_F(PlayerDetailRoutingTest, OwnDetailMovesTheTowerLayersAndTheActiveValue) {
  data.patch(Mod_Player::Get_Player_Detail, [this] { log.push_back("own"); });
  // Gives the tower a layer to move away from: the 6 in the delta must push this 4 into oldLayer.
  data.mengYan()->setCurrLayer(4);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(body, kOwn,
                                      {{Attr::MENG_YAN_CURR_LAYER, 6},
                                       {Attr::MENG_YAN_MAX_LAYER, 9},
                                       {Attr::SELF_DAY_ACITIVE_VALUE, 250}});
  serve(support::replyFrame(Mod_Player::Get_Player_Detail.protocol_res, body.bytes()), 1);
  EXPECT_EQ(data.mengYan()->currLayer(), 6);
  EXPECT_EQ(data.mengYan()->oldLayer, 4);
  EXPECT_EQ(data.mengYan()->historyLayer, 9);
  EXPECT_EQ(data.active()->_curTodayActiveValue, 250);
  // The layer is passed on to the tower data and leaves no old value with the player.
  EXPECT_EQ(data.player()->oldDatas.count(Attr::MENG_YAN_CURR_LAYER), 0u);
}

TEST_F(PlayerDetailRoutingTest, TownEntryArrivesRawAndPracticeDecoded) {
  data.patch(Mod_Player::Prepare_Enter_TOWN, [this] { log.push_back("entered"); });
  data.patch(Mod_Player::UPDATE_PRACTICE, [this] { log.push_back("practice"); });
  platform::ByteArray entry;
  entry.setEndian(platform::Endian::Little);
  entry.writeByte(0);
  entry.writeInt(3);
  entry.writeByte(0);
  entry.writeFloat(400);
  entry.writeFloat(200);
  // The GUID field is 20 bytes: 16 characters and four zero bytes, with no length in front.
  entry.writeUTFBytes(std::string(kOwn) + std::string(4, '\0'));
  serve(support::replyFrame(Mod_Player::Prepare_Enter_TOWN.protocol_res, entry.bytes()), 1);
  // Two little-endian ints, 0 seconds and 9 experience. updatePractice() takes them as a list of
  // values, while prepareEnterTown() reads the bytes itself. Zero seconds gives practice 6.
  serve(support::replyFrame(Mod_Player::UPDATE_PRACTICE.protocol_res, {0, 0, 0, 0, 9, 0, 0, 0}), 2);
  const auto player = data.player();
  EXPECT_EQ(player->townId, 3);
  EXPECT_EQ(player->avatarInfo->x(), 300);
  EXPECT_EQ(player->created, 1);
  EXPECT_EQ(player->avatarInfo->practice, 6);
  EXPECT_EQ(player->avatarInfo->practiceExp, 9);
}

TEST_F(PlayerDetailRoutingTest, OtherTablesRepliesMoveAndCountTheOwnPlayer) {
  // The incense counters are the family table's reply, read into the own player.
  core::Mod::Modules().at(family::Mod_Family::MODULE).bind(data);
  data.patch(mission::Mod_Mission::Leave_Mission, [this] { log.push_back("left"); });
  data.patch(town::Mod_Npc::FamilyOperate, [this] { log.push_back("war"); });
  data.patch(family::Mod_Family::UPDATE_INCENSE_TIMES, [this] { log.push_back("incense"); });
  const auto le32 = [](std::initializer_list<std::int32_t> values) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    for (const std::int32_t value : values) body.writeInt(value);
    return body.bytes();
  };
  // Town 5 followed by a position. The position is read as floats, and an int 0 has the same four
  // bytes as 0.0f.
  serve(support::replyFrame(127, le32({5, 0, 0})), 1);
  EXPECT_EQ(data.player()->townId, 5);
  serve(support::replyFrame(147, le32({88})), 2);
  EXPECT_EQ(data.player()->townId, 88);
  // Bits 1 and 2 are set and bit 0 is not, so the first int, 2, is the purchases left and 40 is
  // the price.
  serve(support::replyFrame(522, le32({0b110, 2, 40})), 3);
  EXPECT_EQ(data.player()->familyIncenseLeftBuyTimes, 2);
  EXPECT_EQ(data.player()->familyIncenseBuyNeedGold, 40);
  EXPECT_EQ(log, (std::vector<std::string>{"left", "war", "incense"}));
}

}  // namespace
