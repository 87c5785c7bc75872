/*
 * Runs the client's connection against a fake server on the local machine. Requests go out through
 * Data::call as frames, and replies come back by number to the handlers registered for a record,
 * followed by the listeners waiting on that record. The fixture connects first and drops the
 * gateway header from the server's log, so its tests count just the bytes they cause. The loop's
 * clock is manual: time for the repeat guard passes through advance, while runUntil waits for the
 * sockets.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/Protocol.h"
#include "family/Mod_Family.h"
#include "formation/Mod_Deploy.h"
#include "platform/core/LogOutput.h"
#include "platform/core/Loop.h"
#include "support/ExpectContainedFaults.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Town.h"

namespace core {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using character::Mod_Home;
using character::Mod_Player;

Bytes frame(int number, const Bytes& body) { return support::replyFrame(number, body); }

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A connected client and server. Handlers that add to `routed` tell `serve` that a reply has
// arrived, and `log` keeps the order in which handlers and listeners ran.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.onConnect([this] { ++connectHooks; });
    data.onShowLogin([this] { ++loginScreens; });
    data.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([this] { return data.connected(); }, support::FakeGameServer::kWait));
    // The header goes out ahead of any request. Waiting for all of it before clearing keeps late
    // header bytes out of a test's counts.
    ASSERT_TRUE(server.waitForBytes(loop, DataBase::GATEWAY_HEADER_SIZE));
    server.clearReceived();
  }

  // Sends the bytes and lets the client read them.
  void serve(const Bytes& bytes) {
    // Returns as soon as a counting handler has run. For a reply whose handlers do not add to
    // `routed` the wait lasts until its limit, so tests with several frames let the last one count
    // or wait again themselves.
    const std::size_t before = routed;
    server.send(bytes);
    loop.runUntil([&] { return routed > before; }, std::chrono::milliseconds(2000));
  }

  // A raw handler that records the number and the body it saw.
  DataCallback recorder(const std::string& name) {
    return [this, name](const Reply& reply) {
      log.push_back(name + ":" + std::to_string(reply.body.length()));
      ++routed;
    };
  }

  bool sent(std::size_t count) { return server.waitForBytes(loop, count); }

  // The client is built on the loop, so the loop is declared before it and outlives it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  Data data{loop};
  int connectHooks = 0;
  int loginScreens = 0;
  std::size_t routed = 0;
  std::vector<std::string> log;
};

TEST(DataGateway, HeaderForEmptyDomainAndPort8002) {
  const platform::ByteArray header = DataBase::gatewayHeader("", 8002);
  const std::string text = "kvg_l7_forward\r\nHost: :8002\r\n\r\n";
  // 16 bytes for the first line, 13 for the host line and 2 for the blank line make 31; zeros fill
  // the header up to 128.
  ASSERT_EQ(text.size(), 31u);
  ASSERT_EQ(header.length(), 128u);
  EXPECT_EQ(std::string(header.bytes().begin(), header.bytes().begin() + 31), text);
  for (std::size_t i = 31; i < 128; ++i) EXPECT_EQ(header[i], 0) << i;
  // A host longer than the header does not make it grow.
  EXPECT_EQ(DataBase::gatewayHeader(std::string(200, 'h'), 1).length(), 128u);
  // The explicit length 3 keeps the zero byte in the string; from the bare literal the string
  // would end after the a.
  for (const std::string& bad : std::vector<std::string>{"a\rb", "a\nb", std::string("a\0b", 3)}) {
    EXPECT_THROW(DataBase::gatewayHeader(bad, 1), std::invalid_argument);
  }
}

TEST_F(DataTest, FirstConnectSendsHeaderAndRunsHookOnce) {
  EXPECT_EQ(connectHooks, 1);
  EXPECT_EQ(loginScreens, 0);
}

TEST_F(DataTest, EveryNewConnectionSendsTheHeaderFirst) {
  // The name is set while connected and shows in the header of the next connection.
  data.setDomainName("game.example");
  const platform::ByteArray expected = DataBase::gatewayHeader("game.example", server.port());
  // Closed by the server, then connected again as the login screen's button does.
  server.closeClient();
  ASSERT_TRUE(loop.runUntil([&] { return !data.connected(); }, support::FakeGameServer::kWait));
  data.connect("127.0.0.1", server.port());
  // Waiting for the second client as well makes sure that the server has accepted the new
  // connection before its bytes are counted.
  ASSERT_TRUE(loop.runUntil([&] { return data.connected() && server.clientCount() == 2; },
                            support::FakeGameServer::kWait));
  data.call(Mod_Player::Server_Tick);
  // 128 header bytes, then the 7 bytes of a request without a body.
  ASSERT_TRUE(sent(DataBase::GATEWAY_HEADER_SIZE + 7));
  const Bytes received = server.received();
  ASSERT_EQ(received.size(), DataBase::GATEWAY_HEADER_SIZE + 7);
  EXPECT_EQ(Bytes(received.begin(), received.begin() + DataBase::GATEWAY_HEADER_SIZE),
            expected.bytes());
  EXPECT_EQ(connectHooks, 1) << "the hook runs on the first connection only";
}

TEST(DataConnect, UnsafeGatewayHostIsRefused) {
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  Data data{loop};
  int hooks = 0;
  int logins = 0;
  data.onConnect([&] { ++hooks; });
  data.onShowLogin([&] { ++logins; });
  // The line break makes the name unfit for the header. The connection is closed before a byte is
  // sent, the connect hook does not run and the login screen appears once.
  data.setDomainName("evil\r\nX-Injected: 1");
  data.connect("127.0.0.1", server.port());
  ASSERT_TRUE(server.waitForPeerClose(loop));
  EXPECT_EQ(server.receivedSize(), 0u);
  EXPECT_EQ(hooks, 0);
  EXPECT_EQ(logins, 1);
  // A bad host argument is reported differently: connect itself throws.
  EXPECT_THROW(data.connect("127.0.0.1\n", server.port()), std::invalid_argument);
}

TEST(DataConnect, FailedConnectionShowsTheLoginScreen) {
  platform::Loop loop{platform::Loop::Clock::Manual};
  Data data{loop};
  int logins = 0;
  data.onShowLogin([&] { ++logins; });
  std::uint16_t closedPort = 0;
  {
    support::FakeGameServer gone;
    // The server goes at the end of this block, which leaves a port number where nobody listens.
    closedPort = gone.port();
  }
  data.connect("127.0.0.1", closedPort);
  EXPECT_TRUE(loop.runUntil([&] { return logins == 1; }, std::chrono::milliseconds(5000)));
  data.call(Mod_Player::Server_Tick);  // dropped without a connection
}

TEST_F(DataTest, RequestFrames) {
  data.call(Mod_Player::Server_Tick);
  ASSERT_TRUE(sent(7));
  // Two bytes of number, low byte first, then 1, then a four-byte body length, here zero.
  EXPECT_EQ(server.received(), (Bytes{0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
  server.clearReceived();

  data.call(town::Mod_Town::Move_To, {}, {1, 10, 20.5, 30, 40}, false);
  ASSERT_TRUE(sent(24));
  const Bytes move = server.received();
  ASSERT_EQ(move.size(), 24u);
  // Number 0x79 and body length 0x11 = 17: one byte for the first argument and four floats of four
  // bytes. With the 7 bytes in front that makes 24.
  EXPECT_EQ(Bytes(move.begin(), move.begin() + 8), (Bytes{0x79, 0x00, 0x01, 0x11, 0, 0, 0, 1}));
  float fromY = 0;
  // The floats start at byte 8, so the second one, 20.5, is at byte 12. memcpy avoids reading a
  // float through a byte pointer.
  std::memcpy(&fromY, move.data() + 12, 4);
  EXPECT_EQ(fromY, 20.5f);
  server.clearReceived();

  data.call(Mod_Home::SHOW_HOME);
  ASSERT_TRUE(sent(7));
  EXPECT_EQ(server.received(), (Bytes{0xFF, 0xFF, 0x01, 0, 0, 0, 0}));
  server.clearReceived();

  // The arguments do not fit the record. The error comes before anything is written, so the next
  // request, number 137, is the first thing the server gets.
  EXPECT_THROW(data.call(Mod_Home::DEPLOY_ACTION, [] {}, {1}), ProtocolError);
  data.call(Mod_Player::BUY_POWER);
  ASSERT_TRUE(sent(7));
  EXPECT_EQ(server.received()[0], 137);  // nothing of the refused request went out
}

TEST_F(DataTest, RepeatGuard) {
  struct Case {
    std::int64_t gap;
    bool secondSent;
  };
  const ActionRecord* records[] = {&Mod_Player::START_PRACTICE, &Mod_Player::ZHAO_CAI_ACTION,
                                   &Mod_Player::System_Setting};
  // The gap has to be more than 200 ms: at exactly 200 the second request is still held back, at
  // 201 it goes out.
  const Case cases[] = {{150, false}, {200, false}, {201, true}};
  for (std::size_t i = 0; i < 3; ++i) {
    const ActionRecord& record = *records[i];
    data.call(record, {}, {0});
    // 7 bytes in front of the body and one four-byte integer.
    ASSERT_TRUE(sent(11));
    server.clearReceived();
    loop.advance(cases[i].gap);
    DataListener listener([] {});
    data.call(record, listener, {0});
    if (cases[i].secondSent) {
      EXPECT_TRUE(sent(11)) << cases[i].gap;
      EXPECT_EQ(data.listenerCount(record.module, record.action), 1u);
    } else {
      // A later request is the first thing the server sees.
      data.call(Mod_Player::BUY_POWER);
      ASSERT_TRUE(sent(7));
      EXPECT_EQ(server.receivedSize(), 7u) << cases[i].gap;
      // The held request's callback waits for the replies of the one sent before.
      EXPECT_EQ(data.listenerCount(record.module, record.action), 1u) << cases[i].gap;
    }
    server.clearReceived();
    // Puts the gap behind the requests just sent, so the next round's BUY_POWER is not held back
    // by this one.
    loop.advance(201);
  }

  // Unrecorded sends are refused by a recorded one but never refuse each other.
  data.call(Mod_Home::ENTER_HOME, {}, {"g"});
  ASSERT_TRUE(sent(27));
  server.clearReceived();
  loop.advance(100);
  // At 100 ms the recorded request still holds this one back. The one at 201 ms goes out and
  // leaves no mark, so the one at 211 ms goes out too.
  data.call(Mod_Home::ENTER_HOME, {}, {"g"}, false);
  loop.advance(101);
  data.call(Mod_Home::ENTER_HOME, {}, {"g"}, false);
  loop.advance(10);
  data.call(Mod_Home::ENTER_HOME, {}, {"g"}, false);
  loop.advance(201);
  data.call(Mod_Player::BUY_POWER);
  // Two of the three unrecorded requests would be 54 bytes with the recorded one cleared away
  // above: 27 + 27 + 7 = 61.
  ASSERT_TRUE(sent(61));
  EXPECT_EQ(server.receivedSize(), 61u);
}

TEST_F(DataTest, CallAnswersWhetherItSent) {
  EXPECT_EQ(data.call(Mod_Player::BUY_POWER), CallResult::Sent);
  EXPECT_EQ(data.call(Mod_Player::BUY_POWER, DataListener([] {})), CallResult::TooSoon);
  loop.advance(201);
  EXPECT_EQ(data.call(Mod_Player::BUY_POWER), CallResult::Sent);
  // Two requests of 7 bytes; the one answered with TooSoon added nothing.
  ASSERT_TRUE(sent(14));
  EXPECT_EQ(server.receivedSize(), 14u);

  server.closeClient();
  ASSERT_TRUE(loop.runUntil([&] { return !data.connected(); }, support::FakeGameServer::kWait));
  loop.advance(201);
  EXPECT_EQ(data.call(Mod_Home::ENTER_HOME, DataListener([] {}), {"g"}), CallResult::NotConnected);
  // Without a connection no reply can come, so the listener is not kept.
  EXPECT_EQ(data.listenerCount(Mod_Home::ENTER_HOME.module, Mod_Home::ENTER_HOME.action), 0u);
}

// A window that asks within 200 ms of another hears the reply to the request that went out.
TEST_F(DataTest, AHeldRequestsCallbackHearsTheRepliesOfTheOneSentBefore) {
  data.registerDataCallback(Mod_Home::ENTER_HOME, recorder("home"));
  const DataListener first([this] { log.push_back("first"); });
  const DataListener held([this] { log.push_back("held"); });
  const DataListener unrecorded([this] { log.push_back("unrecorded"); });
  ASSERT_EQ(data.call(Mod_Home::ENTER_HOME, first, {"g"}), CallResult::Sent);
  loop.advance(100);
  EXPECT_EQ(data.call(Mod_Home::ENTER_HOME, held, {"g"}), CallResult::TooSoon);
  // Asking again with the same listener keeps one registration, which is why `held` appears once
  // in the log below.
  EXPECT_EQ(data.call(Mod_Home::ENTER_HOME, held, {"g"}), CallResult::TooSoon);
  EXPECT_EQ(data.call(Mod_Home::ENTER_HOME, unrecorded, {"g"}, false), CallResult::TooSoon);
  data.call(Mod_Player::BUY_POWER);
  ASSERT_TRUE(sent(27 + 7));
  EXPECT_EQ(server.receivedSize(), 27u + 7u);  // one home request and the later one

  serve(frame(557, {}));
  // The handler runs first, then the listeners from the newest to the oldest.
  EXPECT_EQ(log, (std::vector<std::string>{"home:0", "unrecorded", "held", "first"}));

  // A refusal of the request that went out drops the callbacks that waited on it.
  data.cancelRequest(Mod_Home::ENTER_HOME);
  EXPECT_EQ(data.listenerCount(Mod_Home::ENTER_HOME.module, Mod_Home::ENTER_HOME.action), 0u);
}

TEST_F(DataTest, FramesAreReassembledAcrossReads) {
  data.registerDataCallback(Mod_Home::GET_FARM_INFO, recorder("farm"));
  data.registerDataCallback(Mod_Home::TREE_UPDATE, recorder("tree"));

  // Both frames arrive in one send, so the reader has to go on after the first instead of waiting
  // for more data.
  serve(join({frame(560, {1, 2}), frame(605, {3})}));
  EXPECT_EQ(log, (std::vector<std::string>{"farm:2", "tree:1"}));
  log.clear();

  const Bytes header = frame(560, {9, 9, 9});
  // The first piece ends inside the 7 bytes in front of the body, before the length has come, so
  // the client has to hold the start until the rest arrives.
  server.sendPieces(header, {3, 7});
  ASSERT_TRUE(loop.runUntil([&] { return !log.empty(); }, support::FakeGameServer::kWait));
  EXPECT_EQ(log, (std::vector<std::string>{"farm:3"}));
  log.clear();

  // A zero-length body, an unregistered number, then a frame: all in one read.
  serve(join({frame(605, {}), frame(557, {1, 1}), frame(560, {4})}));
  // `serve` may return after the first counted frame, so this waits for both. Number 557 has no
  // handler here, and its two body bytes have to be skipped for the next frame to be found.
  loop.runUntil([&] { return log.size() == 2; }, support::FakeGameServer::kWait);
  EXPECT_EQ(log, (std::vector<std::string>{"tree:0", "farm:1"}));
}

TEST_F(DataTest, SharedReplyRunsEveryHandlerThenItsListenersInOrder) {
  // Two records share number 130. This handler reads four bytes, yet the second one starts at
  // position 0 again. Each record's listeners run right after its own handler, and `raw` shows
  // that the reply came without decoded values.
  data.registerDataCallback(Mod_Player::OperatorResult, [this](const Reply& reply) {
    log.push_back("OnOperatorResult@" + std::to_string(reply.body.position()) +
                  (reply.values ? "values" : "raw"));
    reply.body.readInt();
  });
  data.registerDataCallback(formation::Mod_Deploy::Active_Deploy, [this](const Reply& reply) {
    log.push_back("updateDeployResult@" + std::to_string(reply.body.position()));
    // Counted in the second handler alone, so that `serve` does not count the reply before both
    // have run.
    ++routed;
  });
  data.patch(Mod_Player::OperatorResult, DataListener([this] { log.push_back("resultA"); }));
  data.patch(Mod_Player::OperatorResult, DataListener([this] { log.push_back("resultB"); }));
  data.patch(formation::Mod_Deploy::Active_Deploy,
             DataListener([this] { log.push_back("deploy"); }));

  serve(frame(130, {10, 0, 0, 0, 3, 0, 0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"OnOperatorResult@0raw", "resultB", "resultA",
                                           "updateDeployResult@0", "deploy"}));
  log.clear();
  serve(frame(130, {10, 0, 0, 0, 3, 0, 0, 0}));
  EXPECT_EQ(log.size(), 5u);  // listeners stay for later replies
}

TEST_F(DataTest, EveryRecordOfAFrameSeesTheFramesSerial) {
  std::vector<std::uint64_t> serials;
  const auto reader = [&](const Reply& reply) {
    serials.push_back(reply.serial);
    EXPECT_EQ(reply.body.position(), 0u);
    reply.body.readInt();
    ++routed;
  };
  data.registerDataCallback(Mod_Player::OpenActiveShop, reader);
  data.registerDataCallback(town::Mod_Npc::OpenShop, reader);
  data.registerDataCallback(family::Mod_Family::OpenShop, reader);
  server.send(join({frame(134, {1, 0, 0, 0}), frame(134, {2, 0, 0, 0})}));
  // Three records on two frames give six readings.
  loop.runUntil([&] { return serials.size() == 6; }, support::FakeGameServer::kWait);
  ASSERT_EQ(serials.size(), 6u);
  EXPECT_NE(serials[0], 0u);
  // The three records of one frame see the same serial, and the next frame's is one higher. A
  // handler can thus tell a shared frame from a new one.
  EXPECT_EQ(std::vector<std::uint64_t>(serials.begin(), serials.begin() + 3),
            std::vector<std::uint64_t>(3, serials[0]));
  EXPECT_EQ(std::vector<std::uint64_t>(serials.begin() + 3, serials.end()),
            std::vector<std::uint64_t>(3, serials[0] + 1));
}

TEST_F(DataTest, ListenersCanCancelDuringTheWalk) {
  data.registerDataCallback(Mod_Home::POOL_UPDATE, recorder("pool"));
  // Declared empty and filled below, because `b` has to name itself in the call that cancels it.
  DataListener a;
  DataListener b;
  a = DataListener([&] {
    log.push_back("a");
    data.cancelPatch(Mod_Home::POOL_UPDATE);  // clears the list; the walk goes on
  });
  b = DataListener([&] {
    log.push_back("b");
    data.cancelPatch(Mod_Home::POOL_UPDATE, b);
  });
  data.patch(Mod_Home::POOL_UPDATE, a);
  data.patch(Mod_Home::POOL_UPDATE, b);
  data.patch(Mod_Home::POOL_UPDATE, b);  // once only
  serve(frame(625, {}));
  // The newer `b` runs first and takes itself off; `a` still runs and then empties the list. The
  // second reply therefore finds the handler alone.
  EXPECT_EQ(log, (std::vector<std::string>{"pool:0", "b", "a"}));
  log.clear();
  serve(frame(625, {}));
  EXPECT_EQ(log, (std::vector<std::string>{"pool:0"}));
  log.clear();

  // A listener added during a walk first runs on the next reply; one added twice runs once.
  DataListener late([&] { log.push_back("late"); });
  DataListener adder([&] {
    log.push_back("adder");
    data.patch(Mod_Home::POOL_UPDATE, late);
    data.patch(Mod_Home::POOL_UPDATE, late);
  });
  data.patch(Mod_Home::POOL_UPDATE, adder);
  serve(frame(625, {}));
  EXPECT_EQ(log, (std::vector<std::string>{"pool:0", "adder"}));
  // `adder` and one `late`, although `late` was added twice.
  EXPECT_EQ(data.listenerCount(Mod_Home::POOL_UPDATE.module, Mod_Home::POOL_UPDATE.action), 2u);
  log.clear();
  serve(frame(625, {}));
  // `late` was added after `adder`, so it now runs before it. `adder` adds it once more, which
  // changes nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"pool:0", "late", "adder"}));
}

TEST_F(DataTest, DecodedRepliesAndTheirErrors) {
  std::vector<std::string> boxes;
  data.onMessageBox([&](const std::string& text, DataBase::Hook) {
    boxes.push_back(text);
    // True reports that the box was shown.
    return true;
  });
  std::vector<std::int64_t> seconds;
  data.registerDataCallback(Mod_Player::UPDATE_PRACTICE, [&](const Reply& reply) {
    ASSERT_NE(reply.values, nullptr);
    seconds.push_back((*reply.values)[0].asInt());
    ++routed;
  });
  data.registerDataCallback(Mod_Home::MSG_UPDATE, recorder("msg"));
  int listened = 0;
  data.patch(Mod_Player::UPDATE_PRACTICE, DataListener([&] { ++listened; }));

  // This record's reply is decoded as two integers, 90 and 5, before the handler runs; the handler
  // reads the first from `values`.
  serve(frame(141, {90, 0, 0, 0, 5, 0, 0, 0}));
  EXPECT_EQ(seconds, (std::vector<std::int64_t>{90}));
  EXPECT_EQ(listened, 1);

  // Four bytes short: a message box, no handler, no listener, and the next frame is routed.
  serve(join({frame(141, {90, 0, 0, 0}), frame(651, {7})}));
  EXPECT_EQ(seconds.size(), 1u);
  EXPECT_EQ(listened, 1);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"msg:1"}));

  // An error inside a handler ends that frame only, as a contained fault of the reply.
  data.registerDataCallback(Mod_Home::ROBOT_UPDATE,
                            [](const Reply&) { throw std::runtime_error("x"); });
  // Takes in the fault that the next reply causes on purpose, so that its text can be checked
  // below.
  support::ExpectContainedFaults faults;
  serve(join({frame(630, {}), frame(651, {})}));
  EXPECT_EQ(log.back(), "msg:0");
  // The count is unchanged: a handler that throws opens no message box, unlike a reply that cannot
  // be decoded.
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(faults.lines(), std::vector<std::string>{"contained fault in reply 630: x"});
}

TEST_F(DataTest, RepliesThatEndEarlyAreLoggedAlikeAndRoutingGoesOn) {
  int boxes = 0;
  data.onMessageBox([&](const std::string&, DataBase::Hook) { return ++boxes > 0; });
  data.registerDataCallback(Mod_Home::GET_FARM_INFO, [this](const Reply& reply) {
    reply.body.readByte();
    // One of three bytes is read by now and the integer needs four, so the read fails with the
    // position still at 1. That is the place named in the log line below.
    reply.body.readInt();
    log.push_back("read past the end");
  });
  // A raw reader that ends early refuses the reply: its record's listeners do not run, the
  // other readers of a shared number and their listeners do.
  data.patch(Mod_Home::GET_FARM_INFO, DataListener([this] { log.push_back("farm listener"); }));
  data.registerDataCallback(Mod_Player::OperatorResult,
                            [](const Reply& reply) { reply.body.readDouble(); });
  data.patch(Mod_Player::OperatorResult,
             DataListener([this] { log.push_back("result listener"); }));
  data.registerDataCallback(formation::Mod_Deploy::Active_Deploy, [this](const Reply& reply) {
    log.push_back("deploy@" + std::to_string(reply.body.position()));
  });
  data.patch(formation::Mod_Deploy::Active_Deploy,
             DataListener([this] { log.push_back("deploy listener"); }));
  data.registerDataCallback(Mod_Player::UPDATE_PRACTICE,
                            [this](const Reply&) { log.push_back("decoded"); });
  data.registerDataCallback(Mod_Home::MSG_UPDATE, recorder("msg"));

  // Logging is on just for this send, with the error stream captured first so that the lines do
  // not reach the console.
  platform::LogOutput::setEnabled(true);
  testing::internal::CaptureStderr();
  // The handler of the last frame is the one that counts, so `serve` returns after the three short
  // replies have been dealt with.
  serve(join({frame(560, {1, 2, 3}), frame(130, {1, 0, 0, 0}), frame(141, {90, 0, 0, 0}),
              frame(651, {7})}));
  const std::string logged = testing::internal::GetCapturedStderr();
  platform::LogOutput::setEnabled(false);

  EXPECT_EQ(log, (std::vector<std::string>{"deploy@0", "deploy listener", "msg:1"}));
  EXPECT_NE(logged.find("error: reply 560 ended early at byte 1 of 3\n"), std::string::npos)
      << logged;
  EXPECT_NE(logged.find("error: reply 141 ended early at byte 4 of 4\n"), std::string::npos)
      << logged;
  EXPECT_EQ(boxes, 1);  // the decoded reply's only: a raw handler's error shows nothing
}

TEST_F(DataTest, RegistrationRules) {
  data.registerDataCallback(Mod_Home::TREE_UPDATE, recorder("tree"));
  try {
    // A second handler for the same record is an error at once, whereas different records may
    // share a number, as the tests above do. FAIL is reached if nothing was thrown.
    data.registerDataCallback(Mod_Home::TREE_UPDATE, recorder("again"));
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "指定的协议重复注册回调方法！");
  }
}

TEST_F(DataTest, OversizeOrNegativeBodyLengthClosesTheConnection) {
  int closes = 0;
  data.onClose([&] { ++closes; });
  data.registerDataCallback(Mod_Home::TREE_UPDATE, recorder("tree"));
  Bytes bad = frame(605, {});
  // Byte 6 is the highest byte of the length, so the frame announces 0x7F000000 bytes. The client
  // closes instead of waiting for them, and the good frame behind it is not routed.
  bad[6] = 0x7F;  // about two GiB
  server.send(join({bad, frame(605, {1})}));
  ASSERT_TRUE(server.waitForPeerClose(loop));
  EXPECT_FALSE(data.connected());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(loginScreens, 1);  // no "Alert" movie: the login screen, not a dead screen
  EXPECT_TRUE(log.empty());
  server.clearReceived();
  data.call(Mod_Player::Server_Tick);
  // A call after the close is dropped without an error.
  EXPECT_EQ(server.receivedSize(), 0u);
}

TEST_F(DataTest, ServerCloseShowsTheDisconnectBoxWhenItCan) {
  std::string shown;
  int exits = 0;
  data.onExit([&] { ++exits; });
  data.onMessageBox([&](const std::string& text, DataBase::Hook onOk) {
    shown = text;
    // Acts as the player pressing OK, which is what runs the exit hook.
    onOk();
    return true;
  });
  server.closeClient();
  ASSERT_TRUE(loop.runUntil([&] { return !shown.empty(); }, support::FakeGameServer::kWait));
  EXPECT_EQ(shown, "已断开服务器，请重新登录");
  EXPECT_EQ(exits, 1);
  // The message box hook answered true, so the login screen is not needed as a fallback.
  EXPECT_EQ(loginScreens, 0);
  data.call(Mod_Player::Server_Tick);
  EXPECT_FALSE(data.connected());
}

}  // namespace
}  // namespace core
