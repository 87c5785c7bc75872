/*
 * Sends raw reply frames to a connected data root and checks which models they fill and in what
 * order listeners run. One reply can serve several records, so listeners write their names to a
 * shared log and the tests compare the whole log. The last test skips the connection and hands
 * shop bodies straight to the model, to check repeated, cut and oversized lists.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/Protocol.h"
#include "family/Mod_Family.h"
#include "formation/DeployData.h"
#include "formation/Mod_Deploy.h"
#include "items/ItemBase.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Town.h"
#include "town/NpcData.h"

namespace character {
namespace {

using Bytes = support::FakeGameServer::Bytes;

// Writes each number low byte first, whatever the host's own order: 7 becomes 7, 0, 0, 0 and -1
// becomes four bytes of 0xFF.
Bytes le32(std::initializer_list<std::int32_t> values) {
  Bytes out;
  for (const std::int32_t value : values) {
    for (int shift = 0; shift < 32; shift += 8)
      out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  return out;
}

// A shop list of reply 134: NPC 7, shop 3, money kind 1, then the goods, each with its
// table id, price, stock, research state and one condition (label 2, data 9).
Bytes shopBody(const std::vector<std::int32_t>& tableIds) {
  // The fixed part takes 13 bytes: two numbers in 0 to 7, the money kind at 8 and the count of
  // goods in 9 to 12.
  Bytes body = le32({7, 3});
  body.push_back(1);
  const Bytes count = le32({static_cast<std::int32_t>(tableIds.size())});
  body.insert(body.end(), count.begin(), count.end());
  for (const std::int32_t id : tableIds) {
    // A good takes 14 numbers, or 56 bytes. The last ten are five pairs of label and data, and a
    // label of -1 marks an unused pair.
    const Bytes good = le32({id, 100, 5, 0, 2, 9, -1, 0, -1, 0, -1, 0, -1, 0});
    body.insert(body.end(), good.begin(), good.end());
  }
  return body;
}

// The data root with every table bound, connected to the scripted server.
class ModPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are bound before connecting, so the records are known when the first reply comes
    // in.
    data.registerTables();
    data.onConnect([] {});
    data.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([this] { return data.connected(); }, support::FakeGameServer::kWait));
  }
  // The name is captured by value because the listener runs long after this call has returned.
  void listen(const core::ActionRecord& record, const std::string& name) {
    data.patch(record, core::DataListener([this, name] { log.push_back(name); }));
  }
  // Sends the frames and waits for the listener named last to run.
  void serve(const Bytes& bytes, std::size_t logSize) {
    // The size is the length the whole log must reach, not the number of new entries; with 0 the
    // wait is already satisfied.
    server.send(bytes);
    ASSERT_TRUE(
        loop.runUntil([&] { return log.size() >= logSize; }, support::FakeGameServer::kWait));
  }

  // Data is built on this loop, so the loop is declared first and destroyed after it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  core::Data data{loop};
  std::vector<std::string> log;
};

TEST_F(ModPlayerTest, SharedResultReachesTheOwnModelThenTheFormationModel) {
  listen(Mod_Player::OperatorResult, "resultA");
  listen(Mod_Player::OperatorResult, "resultB");
  listen(formation::Mod_Deploy::Active_Deploy, "deploy");
  core::OperatorResult::patchOperation(core::OperatorResult::MATRIX_USE_OK,
                                       core::DataListener([this] { log.push_back("code"); }));
  serve(support::replyFrame(130, le32({core::OperatorResult::MATRIX_USE_OK, 3})), 4);
  // The listener for the result code runs first. Two listeners of one record run with the latest
  // registered first, and the formation record follows once the own model is done.
  EXPECT_EQ(log, (std::vector<std::string>{"code", "resultB", "resultA", "deploy"}));
  // This yields the model that the reply has already filled, not a new one.
  const auto deploy = data.createObject<formation::DeployData>();
  EXPECT_EQ(deploy->result(), formation::DeployData::DEPLOY_ACTIVE_SUCCESS);
  EXPECT_EQ(deploy->activedDeployId(), 3);
  EXPECT_EQ(deploy->currentDeployId(), 3);
}

TEST_F(ModPlayerTest, OneShopListServesItsThreeRecords) {
  listen(Mod_Player::OpenActiveShop, "active");
  listen(town::Mod_Npc::OpenShop, "npc");
  listen(family::Mod_Family::OpenShop, "family");
  // A single frame must run the listeners of three different records, in the order shown below.
  serve(support::replyFrame(134, shopBody({12000001, 12000002})), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"active", "npc", "family"}));
  const auto npc = data.npc();
  EXPECT_EQ(npc->_npcId, 7);
  EXPECT_EQ(npc->_shopId, 3);
  EXPECT_EQ(npc->_shopSaleType, 1);
  ASSERT_EQ(npc->ShopItemMount, 2);
  // Goods are counted from 0, so this is the second one sent.
  const auto good = town::NpcData::getItem(1);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->tableId(), 12000002);
  EXPECT_EQ(good->ShopSaleValue(), 100);
  // The four pairs labelled -1 are left out of the conditions.
  ASSERT_EQ(good->shopBuyConditionArr.size(), 1u);
  EXPECT_EQ(good->shopBuyConditionArr[0].data, 9);
}

TEST_F(ModPlayerTest, LeavingTheFamilyCitySetsTownAndPlace) {
  listen(town::Mod_Town::LeaveFamilyCity, "left");
  float x = 120.5f;
  float y = 64;
  // The two zeros only reserve bytes 4 to 11, which the coordinates then overwrite as raw floats.
  // The copy keeps the host's byte order, so it matches the frame on a little-endian machine.
  Bytes body = le32({1003, 0, 0});
  std::memcpy(body.data() + 4, &x, 4);
  std::memcpy(body.data() + 8, &y, 4);
  // A reply no record binds is dropped on the way.
  serve(support::replyFrame(473, {1, 2}), 0);
  // Sent after the unbound reply on the same connection, so its arrival shows that the stream went
  // on correctly past that one.
  serve(support::replyFrame(127, body), 1);
  const auto player = data.player();
  EXPECT_EQ(player->townId, 1003);
  // The factor is three quarters: 120 * 0.75 = 90 and 64 * 0.75 = 48.
  EXPECT_EQ(player->avatarInfo->x(), 90);  // design units cut and scaled to scene pixels
  EXPECT_EQ(player->avatarInfo->y(), 48);
}

// The ascension request and its counter push are named in logs and refusals like the rest.
TEST(ModPlayerNames, ThePetAscensionRecordsAreNamed) {
  EXPECT_EQ(core::Protocol::getProtocolDescription(Mod_Player::REQUEST_PET_FLY.request),
            "Mod_Player(module:0), REQUEST_PET_FLY(action:68)");
  EXPECT_EQ(core::Protocol::getProtocolDescription(Mod_Player::UPDTE_PET_FLY_NUM_INFO.request),
            "Mod_Player(module:0), UPDTE_PET_FLY_NUM_INFO(action:69)");
}

TEST(NpcDataShop, AFrameIsReadOnceAndAShortListChangesNothing) {
  town::NpcData npc;
  // Writing leaves the position at the end, so it is set back to 0 for the model to read from the
  // start.
  const auto body = [](const Bytes& bytes) {
    platform::ByteArray array;
    array.setEndian(platform::Endian::Little);
    array.writeBytes(bytes.data(), bytes.size());
    array.setPosition(0);
    return array;
  };
  platform::ByteArray first = body(shopBody({12000001}));
  npc.OpenShop(first, 5);
  platform::ByteArray again = body(shopBody({12000007, 12000008}));
  // The number identifies the frame. A repeated 5 is skipped although this body holds two goods,
  // so the count stays at 1.
  npc.OpenShop(again, 5);  // the same frame under the next record
  EXPECT_EQ(npc.ShopItemMount, 1);
  platform::ByteArray next = body(shopBody({12000007, 12000008}));
  npc.OpenShop(next, 6);
  EXPECT_EQ(npc.ShopItemMount, 2);

  Bytes cut = shopBody({12000009});
  // The body shrinks from 13 + 56 = 69 bytes to 68, so reading fails inside the very last number,
  // after nearly all of the good has been read.
  cut.resize(cut.size() - 1);
  platform::ByteArray shortList = body(cut);
  EXPECT_THROW(npc.OpenShop(shortList, 7), platform::EndOfDataError);
  Bytes huge = shopBody({});
  // Byte 12 is the highest byte of the count, which becomes 0x7F000000 = 2130706432. The model
  // must report the end of the data for such a count.
  huge[12] = 0x7F;  // a count of about two billion goods on an empty list
  platform::ByteArray hugeList = body(huge);
  EXPECT_THROW(npc.OpenShop(hugeList, 8), platform::EndOfDataError);
  // After both failures the list of frame 6 is still complete, so a new list may replace the old
  // one only once it has been read to its end.
  EXPECT_EQ(npc.ShopItemMount, 2);
  EXPECT_EQ(town::NpcData::getItem(0)->tableId(), 12000007);
}

}  // namespace
}  // namespace character
