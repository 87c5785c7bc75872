/*
 * Runs the deploy records against the scripted server and follows them both ways. Calls go out
 * through data.call(), and requests() cuts the received bytes back into frames to check their
 * numbers, sizes and fields. Replies go in through serve(), which returns once the frame has been
 * routed, after which the tests read the deploy model. The loop's clock is manual, so the time
 * between two calls is what a test advances.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "DeployFixture.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Protocol.h"
#include "formation/DeployData.h"
#include "formation/Mod_Deploy.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"
#include "support/ServerExchange.h"

namespace formation {
namespace {

using core::CallResult;
using core::DataUtils;
using test::Body;

// The data root with every table bound, connected to the scripted server.
class ModDeployTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadDeployConfig();
    data.registerTables();
    // The connect handler is empty, so the first request on the wire is one the test itself makes.
    data.onConnect([] {});
    ASSERT_TRUE(support::connectClient(loop, data, server));
  }
  // The request frames sent since the last call, once `bytes` bytes of them arrived.
  std::vector<support::Request> requests(std::size_t bytes) {
    // EXPECT and not ASSERT, because a fatal assertion cannot return from a function that has a
    // result.
    EXPECT_TRUE(server.waitForBytes(loop, bytes));
    const auto out = support::splitRequests(server.received());
    // Cleared so that the byte count of the next call starts from zero again.
    server.clearReceived();
    return out;
  }
  // Sends the reply and waits until it is routed, its reader taking or refusing it.
  void serve(const core::ActionRecord& record, const std::vector<std::uint8_t>& body) {
    // Counts routed frames instead of listener calls, so that a reply its reader refuses ends the
    // wait too.
    const std::uint64_t before = data.framesRouted();
    server.send(support::replyFrame(record.protocol_res, body));
    ASSERT_TRUE(loop.runUntil([&] { return data.framesRouted() > before; },
                              support::FakeGameServer::kWait));
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
};

TEST_F(ModDeployTest, LookupsFindTheSevenRecordsWithAReply) {
  std::vector<std::string_view> names;
  for (const core::NamedRecord& record : Mod_Deploy::Actions()) names.push_back(record.name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"Deploy_List", "Set_Deploy", "Active_Deploy",
                                                  "Exchange_Deploy", "SET_SKILL", "EXCHANGE_SKILL",
                                                  "GET_SKILL_LIST"}));
  // Numbers follow the places in the list, counted from 0: Exchange_Deploy stands at place 3, and
  // 7 and 8 are the first two past the end. TAKE_OFF_ALL_SKILL and OPERATE_SKILL are not in the
  // list but can still be called, as the next test does.
  EXPECT_EQ(core::Protocol::lookupProtocol(Mod_Deploy::MODULE, 3), &Mod_Deploy::Exchange_Deploy);
  EXPECT_EQ(core::Protocol::lookupProtocol(Mod_Deploy::MODULE, 7), nullptr);
  EXPECT_EQ(core::Protocol::lookupProtocol(Mod_Deploy::MODULE, 8), nullptr);
}

TEST_F(ModDeployTest, RequestBodiesHaveTheirFixedSizes) {
  const std::string guid = "00000000000000b2";
  ASSERT_EQ(data.call(Mod_Deploy::Deploy_List), CallResult::Sent);
  ASSERT_EQ(data.call(Mod_Deploy::Set_Deploy, {}, {2, 3, guid}, false), CallResult::Sent);
  ASSERT_EQ(
      data.call(Mod_Deploy::Exchange_Deploy, {}, {2, 3, guid, 5, DataUtils::GUID_INVALID}, false),
      CallResult::Sent);
  ASSERT_EQ(data.call(Mod_Deploy::EXCHANGE_SKILL, {}, {2, 0, 2001, 4, -1}, false),
            CallResult::Sent);
  ASSERT_EQ(data.call(Mod_Deploy::SET_SKILL, {}, {2, -1, 2001}, false), CallResult::Sent);
  ASSERT_EQ(data.call(Mod_Deploy::GET_SKILL_LIST), CallResult::Sent);
  ASSERT_EQ(data.call(Mod_Deploy::TAKE_OFF_ALL_SKILL, {}, {2}), CallResult::Sent);
  ASSERT_EQ(data.call(Mod_Deploy::OPERATE_SKILL, {}, {2002}, false), CallResult::Sent);
  // Eight headers of 7 bytes and 120 bytes of bodies make 176. Deploy_List and GET_SKILL_LIST add
  // nothing, as their bodies are empty.
  const auto sent = requests(8 * 7 + 28 + 52 + 20 + 12 + 4 + 4);
  ASSERT_EQ(sent.size(), 8u);
  // Number and body length in the order of the calls above. A GUID takes a 20-byte field and a
  // number four bytes, so Set_Deploy has 4 + 4 + 20 = 28 and Exchange_Deploy 28 + 4 + 20 = 52.
  const std::vector<std::pair<int, std::size_t>> shapes{{500, 0},  {501, 28}, {505, 52}, {492, 20},
                                                        {490, 12}, {108, 0},  {494, 4},  {495, 4}};
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    EXPECT_EQ(sent[i].number, shapes[i].first) << i;
    EXPECT_EQ(sent[i].body.length(), shapes[i].second) << i;
  }
  platform::ByteArray set = sent[1].body;
  set.setEndian(platform::Endian::Little);
  EXPECT_EQ(set.readInt(), 2);
  EXPECT_EQ(set.readInt(), 3);
  EXPECT_EQ(set.readUTFBytes(16), guid);
  const auto& exchange = sent[2].body.bytes();
  // The second GUID field starts at 4 + 4 + 20 + 4 = 32, and the invalid GUID travels as sixteen f
  // characters, not as an empty field.
  EXPECT_EQ(std::string(exchange.begin() + 32, exchange.begin() + 48), "ffffffffffffffff");
  platform::ByteArray skill = sent[3].body;
  skill.setEndian(platform::Endian::Little);
  // Byte 16 is where the fifth and last number starts; its -1 must arrive as it was given.
  skill.setPosition(16);
  EXPECT_EQ(skill.readInt(), -1);
}

TEST_F(ModDeployTest, ActivationIsGuardedAndSlotRequestsAreNot) {
  EXPECT_EQ(data.call(Mod_Deploy::Active_Deploy, {}, {3}), CallResult::Sent);
  // At 199 ms the guard still holds. The slot requests below pass false as their last argument and
  // go out with no time between them.
  loop.advance(199);
  EXPECT_EQ(data.call(Mod_Deploy::Active_Deploy, {}, {3}), CallResult::TooSoon);
  EXPECT_EQ(data.call(Mod_Deploy::Set_Deploy, {}, {3, 0, "a"}, false), CallResult::Sent);
  EXPECT_EQ(data.call(Mod_Deploy::Set_Deploy, {}, {3, 1, "a"}, false), CallResult::Sent);
  // Three frames only: the refused activation put nothing on the wire. The one-letter GUID still
  // fills its 20 bytes, so both slot bodies count 28.
  const auto sent = requests(3 * 7 + 4 + 28 + 28);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].number, 502);
  EXPECT_EQ(sent[0].body.length(), 4u);
}

TEST_F(ModDeployTest, RepliesReachTheModelAndEveryListenerRuns) {
  const auto deploy = data.deploy();
  // The second number is the deploy to view, the third the count of the records that follow.
  serve(Mod_Deploy::Deploy_List, Body().i32(-1).i32(2).i32(2).record(2, 1).record(4, 1).bytes());
  EXPECT_EQ(deploy->currentDeployId(), 2);
  // Deploy 2, slot 0, skill 2001: deploy 2 is the one being viewed, so the skill shows up in the
  // current grid.
  serve(Mod_Deploy::SET_SKILL, Body().i32(2).i32(0).i32(2001).bytes());
  const DeployData::SlotList* viewed = deploy->getCurrentGridInfo();
  ASSERT_NE(viewed, nullptr);
  ASSERT_TRUE((*viewed)[0].skill);
  EXPECT_EQ((*viewed)[0].skill->id, 2001);
  // A cut list changes nothing; its listeners run all the same.
  serve(Mod_Deploy::Deploy_List, Body().i32(-1).i32(4).i32(1).buffer(1).bytes());
  // The cut body named deploy 4 before it broke off, and even that number is not taken over.
  EXPECT_EQ(deploy->currentDeployId(), 2);
  // Only the success code moves the active deploy: with 11 in front, the 4 is ignored and 2 stays.
  serve(Mod_Deploy::Active_Deploy, Body().i32(11).i32(4).bytes());
  EXPECT_EQ(deploy->activedDeployId(), 2);
  serve(Mod_Deploy::Active_Deploy, Body().i32(DeployData::DEPLOY_ACTIVE_SUCCESS).i32(4).bytes());
  EXPECT_EQ(deploy->activedDeployId(), 4);
  serve(Mod_Deploy::GET_SKILL_LIST, std::vector<std::uint8_t>(95, 0));
  EXPECT_TRUE(deploy->getCurrentSkillList().empty());
}

}  // namespace
}  // namespace formation
