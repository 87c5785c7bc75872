/*
 * Drives the client's real connection with pushes from a loopback server and checks what GuideData
 * keeps of them: the queue of tips, the latest flag, the announced functions and the items handed
 * out. Each push is a little-endian body built by le, framed by replyFrame and awaited until it is
 * routed, so the checks after it see its effect. Guide rows of type 1 also send a request back,
 * which the server side compares byte for byte. The GuidesType tests need no connection and read
 * the row table directly.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "hud/GuideData.h"
#include "hud/GuidesType.h"
#include "hud/Mod_GuideTip.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"

namespace hud {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using Tip = GuideData::Tip;

// Builds a push body: the ints first, four bytes each, then one byte for each tail value. For
// example le({7}, {1}) gives 07 00 00 00 01. The byte order is set before the first write, since
// it governs how the ints are laid down.
Bytes le(std::initializer_list<std::int32_t> ints, std::initializer_list<int> tail = {}) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  for (const std::int32_t value : ints) body.writeInt(value);
  for (const int value : tail) body.writeByte(value);
  return body.bytes();
}

// Guide 5 announces unlock 2, guides 7 and 8 are arrows; module 17 on loopback.
class GuideDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <Guides>
        <Guide id="5" type="1" functionid="2" ui="-1"/>
        <Guide id="7" type="0" ui="pack" control="_btnSort" controlParent="-1" x="-1" y="12"
          dir="right" text="整理" tiptype="0" tipid="-1" donedquestid="3"/>
        <Guide id="8" type="" dir="top" tiptype="4" tipid="12040001"/>
      </Guides>
      <FunctionOpens><FunctionOpen id="2" icon="function_2"/></FunctionOpens>
      <commonitems><item id="12040001" name="幸运石" color="00aeef" icon="luck"/></commonitems>
    </Config>)");
    // Both tables are filled from GAME_CONFIG, so they come after its assignment, and the handlers
    // are registered before connecting so that no push arrives without a reader.
    GuidesType::init();
    items::ItemType::init();
    Mod_GuideTip::registerHandlers(data);
    data.onConnect([] {});
    data.connect("127.0.0.1", server.port());
    // The client opens with the gateway header. Waiting for it and clearing it lets the tests
    // compare the received bytes with exactly the requests they expect, or with none.
    ASSERT_TRUE(server.waitForBytes(loop, core::DataBase::GATEWAY_HEADER_SIZE));
    server.clearReceived();
  }

  // Waits until the push is routed, whether its reader takes it or refuses it.
  void push(int number, const Bytes& body) {
    // The count is taken before sending, so a frame routed early in the wait still counts as new.
    const std::uint64_t before = data.framesRouted();
    server.send(support::replyFrame(number, body));
    ASSERT_TRUE(
        loop.runUntil([&] { return data.framesRouted() > before; }, std::chrono::seconds(5)));
  }
  // Push 1001 carries the guide id as an int and the flag as a single byte, five bytes in all.
  void tip(int id, int flag) { push(1001, le({id}, {flag})); }
  // Request 1002 as the client frames it: number, key byte, length, guide id.
  static Bytes tipDone(int id) {
    // The length field counts the body alone, not the number or the key byte. For guide 5 the
    // frame is 11 bytes: EA 03, 01, 04 00 00 00, 05 00 00 00.
    platform::ByteArray frame;
    frame.setEndian(platform::Endian::Little);
    frame.writeShort(1002);
    frame.writeByte(1);
    frame.writeInt(4);
    frame.writeInt(id);
    return frame.bytes();
  }
  GuideData& guide() { return *data.guide(); }

  // The loop is declared first because data is constructed on it; destruction runs in reverse, so
  // data goes before the server and the loop.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
};

// The queue is keyed by id and flag together: the second open of 7 adds nothing, while the close
// of 7 gets an entry of its own at the end. The flag is simply that of the latest push.
TEST_F(GuideDataTest, TipPushesQueueOnceForEachIdAndFlag) {
  EXPECT_EQ(GuideData::closeflag(), GuideData::CLOSE);
  tip(7, GuideData::OPEN);
  tip(7, GuideData::OPEN);
  tip(8, GuideData::OPEN);
  EXPECT_EQ(GuideData::closeflag(), GuideData::OPEN);
  tip(7, GuideData::CLOSE);
  EXPECT_EQ(GuideData::closeflag(), GuideData::CLOSE);
  EXPECT_EQ(GuideData::idList(), (std::vector<Tip>{{7, 0}, {8, 0}, {7, 1}}));
  // Only a row of type 1 answers: arrows wait for the tip manager.
  EXPECT_EQ(server.receivedSize(), 0u);
}

// Row 5 has type 1 and functionid 2, so its push marks function 2 as open and sends request 1002
// straight away. It never enters the tip queue.
TEST_F(GuideDataTest, UnlockRowIsAnnouncedOnceAndReportedDoneAtOnceForEveryFlag) {
  tip(5, GuideData::OPEN);
  EXPECT_TRUE(guide().isFunctionOpen(2));
  ASSERT_TRUE(server.waitForBytes(loop, tipDone(5).size()));
  EXPECT_EQ(server.received(), tipDone(5));
  // Without this the first report would already satisfy the wait for the second one.
  server.clearReceived();
  // The 200 ms repeat guard does not hold back the second report, nor does a close flag.
  tip(5, GuideData::CLOSE);
  ASSERT_TRUE(server.waitForBytes(loop, tipDone(5).size()));
  EXPECT_EQ(server.received(), tipDone(5));
  EXPECT_TRUE(GuideData::idList().empty());
}

// The body of push 1000 is just the function id, and repeating it does no harm. Function 2 has a
// FunctionOpen row, yet it stays closed: the configuration alone opens nothing.
TEST_F(GuideDataTest, UnlockPushRecordsTheAnnouncedFunction) {
  EXPECT_FALSE(guide().isFunctionOpen(9));
  push(1000, le({9}));
  push(1000, le({9}));
  EXPECT_TRUE(guide().isFunctionOpen(9));
  EXPECT_FALSE(guide().isFunctionOpen(2));
}

// An empty push gives an empty list, then a count of 3 is followed by pairs of item id and amount:
// 12040001 five times, 99 once, 12040001 twice. The repeated id is not merged, and 99 keeps its
// place although it has no commonitems row.
TEST_F(GuideDataTest, ItemsHandedOutKeepTheirOrderWithColouredNamesAndPictures) {
  push(308, le({0}));
  EXPECT_TRUE(guide().itemGetList().empty());
  push(308, le({3, 12040001, 5, 99, 1, 12040001, 2}));
  const auto& list = guide().itemGetList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, 12040001);
  EXPECT_EQ(list[0].name, "<font color=\"#00aeef\">幸运石</font>×5");
  // The row's icon "luck" becomes a file name under the goods icon address.
  EXPECT_EQ(list[0].img, launcher::URI::goodsIconUrl() + "luck.jpg");
  EXPECT_EQ(list[1].id, 99);
  EXPECT_EQ(list[2].name, "<font color=\"#00aeef\">幸运石</font>×2");
}

TEST_F(GuideDataTest, MalformedPushesChangeNothing) {
  // A valid list of one item and one open tip give the refused pushes something to damage, so a
  // reader that clears or half fills its state before noticing the error would fail below.
  push(308, le({1, 12040001, 1}));
  tip(8, GuideData::OPEN);
  const struct {
    int number;
    Bytes body;
  } cases[] = {
      {308, le({2, 12040001, 1})},    // fewer items than counted
      {308, le({-1})},                // a negative count
      {308, le({0x7FFFFFFF, 1, 1})},  // a count past any body
      {1001, le({7})},                // no flag byte
      {1000, Bytes{1, 0}},            // half an unlock id
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    push(c.number, c.body);
    EXPECT_EQ(guide().itemGetList().size(), 1u);
    EXPECT_EQ(GuideData::idList(), (std::vector<Tip>{{8, 0}}));
    EXPECT_EQ(GuideData::closeflag(), GuideData::OPEN);
    // Would turn true if an id that could not be read were recorded as 0.
    EXPECT_FALSE(guide().isFunctionOpen(0));
  }
}

// An unknown id yields a row with defaults rather than null, so callers can read its fields
// without a check.
TEST(GuidesTypeTest, BeforeTheConfigurationIsReadAnIdGetsAnEmptyRow) {
  const GuidesType::GuidePtr row = GuidesType::getGuideById(12);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->type, 0);
  EXPECT_EQ(row->text, "");
}

TEST(GuidesTypeTest, RowsAreSharedAndBuiltInRowsNeverComeFromTheConfiguration) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config><Guides>
    <Guide id="0" text="configured"/><Guide id="7" type="1" functionid="-1" ui="pack"
      control="_btnSort" controlParent="-1" x="-1" y="12" dir="right" text="整理" tiptype="4"
      tipid="12040001" donedquestid="3"/></Guides></Config>)");
  GuidesType::init();
  // Numeric attributes arrive as ints, while donedquestid and controlParent stay text even when
  // they look like numbers.
  const GuidesType::GuidePtr row = GuidesType::getGuideById(7);
  EXPECT_EQ(row->id, 7);
  EXPECT_EQ(row->type, 1);
  EXPECT_EQ(row->functionid, -1);
  EXPECT_EQ(row->ui, "pack");
  EXPECT_EQ(row->control, "_btnSort");
  EXPECT_EQ(row->controlParent, "-1");
  EXPECT_EQ(row->x, -1);
  EXPECT_EQ(row->y, 12);
  EXPECT_EQ(row->dir, "right");
  EXPECT_EQ(row->text, "整理");
  EXPECT_EQ(row->tiptype, GuidesType::Item);
  EXPECT_EQ(row->tipid, 12040001);
  EXPECT_EQ(row->donedquestid, "3");

  // The configuration has a row with id 0 and the text "configured", but the built-in row wins.
  const GuidesType::GuidePtr queue = GuidesType::getGuideById(0);
  EXPECT_EQ(queue->text, "有空闲队列可用");
  EXPECT_EQ(queue->dir, "left");
  EXPECT_EQ(queue->ui, "-1");
  EXPECT_EQ(queue->control, "-1");
  EXPECT_EQ(queue->functionid, -1);
  EXPECT_EQ(queue->tipid, -1);
  // Lookups hand out the shared row itself, not a copy: a change made through one pointer is seen
  // by the next caller.
  queue->ui = "toolbar";
  EXPECT_EQ(GuidesType::getGuideById(0)->ui, "toolbar");

  const GuidesType::GuidePtr screen = GuidesType::getGuideById(-1);
  EXPECT_EQ(screen->ui, "toolbar");
  EXPECT_EQ(screen->control, "_fullscreen");
  EXPECT_EQ(screen->x, 22);
  EXPECT_EQ(screen->y, 22);
  EXPECT_EQ(screen->dir, "top");
  EXPECT_EQ(screen->text, "点击全屏游戏");
  EXPECT_EQ(screen->type, 0);

  // All unknown ids share one empty row, so writing to it would show up under every other unknown
  // id.
  const GuidesType::GuidePtr missing = GuidesType::getGuideById(40);
  EXPECT_EQ(missing->text, "");
  EXPECT_EQ(missing->type, 0);
  EXPECT_EQ(GuidesType::getGuideById(40), missing);
  EXPECT_EQ(GuidesType::getGuideById(41), missing);
}

}  // namespace
}  // namespace hud
