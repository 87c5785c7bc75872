#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/OtherPlayerData.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace {

using character::Mod_Player;
using Attr = character::PlayerDetailAttrEnum;

constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kOther = "00000000000000b2";

// The player table's handlers against a scripted server on a real loopback socket.
class PlayerDetailRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Mod_Player::registerHandlers(data);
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
  void serve(const std::vector<std::uint8_t>& frame, std::size_t lines) {
    server.send(frame);
    ASSERT_TRUE(loop.runUntil([&] { return log.size() >= lines; }, support::FakeGameServer::kWait));
  }
  std::string levels() {
    return std::to_string(data.player()->roleInfo.level) + "/" +
           std::to_string(data.otherPlayer()->_roleIn.level);
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  core::Data data{loop};
  std::vector<std::string> log;
};

TEST_F(PlayerDetailRoutingTest, OneReplyRunsTheOwnReaderItsCallbacksThenTheOtherReaderAndItsOwn) {
  data.patch(Mod_Player::Get_Player_Detail, [this] { log.push_back("own1 " + levels()); });
  data.patch(Mod_Player::Get_Player_Detail, [this] { log.push_back("own2 " + levels()); });
  data.patch(Mod_Player::Get_OtherPlayer_Detail, [this] { log.push_back("other " + levels()); });

  serve(detail(kOwn, 12), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"own2 12/0", "own1 12/0", "other 12/0"}));
  EXPECT_EQ(data.otherPlayer()->_roleIn.id, "ffffffffffffffff");

  log.clear();
  serve(detail(kOther, 30), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"own2 12/0", "own1 12/0", "other 12/30"}));
  EXPECT_EQ(data.otherPlayer()->_roleIn.id, kOther);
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
  entry.writeUTFBytes(std::string(kOwn) + std::string(4, '\0'));
  serve(support::replyFrame(Mod_Player::Prepare_Enter_TOWN.protocol_res, entry.bytes()), 1);
  serve(support::replyFrame(Mod_Player::UPDATE_PRACTICE.protocol_res, {0, 0, 0, 0, 9, 0, 0, 0}), 2);
  const auto player = data.player();
  EXPECT_EQ(player->townId, 3);
  EXPECT_EQ(player->avatarInfo->x(), 300);
  EXPECT_EQ(player->created, 1);
  EXPECT_EQ(player->avatarInfo->practice, 6);
  EXPECT_EQ(player->avatarInfo->practiceExp, 9);
}

}  // namespace
