/*
 * Shared ground for the queue tests: it loads small configuration tables, installs an own player
 * and connects the data root to a loopback server, so that a test can send push 310 and look at
 * the resulting queues. A test describes entries as QueueEntry values, push turns them into bytes
 * with queueBody, and pushBytes sends them and waits for routing. Tests that need a malformed body
 * call pushBytes directly.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "hud/EventQueueData.h"
#include "hud/QueueType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"

namespace hud::testing {

// One entry of push 310.
struct QueueEntry {
  std::int32_t id = 0;
  std::int32_t type = 0;
  // Unsigned on the wire as well, so values above 0x7FFFFFFF survive.
  std::uint32_t ms = 0;
  // Held as an int but written as one byte.
  int status = 0;
  std::int32_t content = 0;
  std::int32_t param = 0;
};

// The body is the entry count followed by 21 bytes for each entry, in exactly this field order.
// Two entries make 4 + 2 * 21 = 46 bytes.
inline std::vector<std::uint8_t> queueBody(const std::vector<QueueEntry>& entries) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(static_cast<std::int32_t>(entries.size()));
  for (const QueueEntry& e : entries) {
    body.writeInt(e.id);
    body.writeInt(e.type);
    body.writeUnsignedInt(e.ms);
    body.writeByte(e.status);
    body.writeInt(e.content);
    body.writeInt(e.param);
  }
  return body.bytes();
}

// The queue table's rows of the tests, the VIP rows that grant queues from level 2, the
// queue texts, and the data root on loopback with module 0 bound.
class QueueFixture : public ::testing::Test {
 protected:
  QueueFixture() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config><Queues>
      <Queue id="1" type="0" bshow="1" targetui="buildingWin" freeLinkName="建筑空闲"
        busyLinkName="建筑中" unopenLinkName="开启" freecolor="0x00FF00" busycolor="0xFF0000"
        unopencolor="0x999999"/>
      <Queue id="2" type="1" bshow="1" targetui="technologyWin" opentype="1" openvalue="50"/>
      <Queue id="3" type="0" bshow="1" timeupperlimit="60" targetui="buildingWin"/>
      <Queue id="4" type="0" bshow="0" opentype="2" openvalue="3"/>
      <Queue id="5" type="0" showLevel="10" bshow="1" opentype="3" openvalue="30"/>
      <Queue id="6" type="0" bshow="1" opentype="2"/>
      <Queue id="7" type="4" opentype="4"/>
      <Queue id="8" type="6" bshow="1" opentype="9"/>
      <Queue id="12" type="7" bshow="1" targetui="chess" timeupperlimit="300"/>
    </Queues><Vips><Vip level="0" queue="0"/><Vip level="1" queue="0"/>
      <Vip level="2" queue="1"/></Vips></Config>)");
    // The init calls read the GAME_CONFIG assigned just above, so a new row belongs in the XML
    // before them.
    QueueType::init();
    character::VIPType::init();
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1520"><text><![CDATA[花费$<1>元宝开启$<2>队列?]]></text></Lang>
      <Lang id="1521"><text><![CDATA[需要洞府]]></text></Lang>
      <Lang id="132"><text><![CDATA[建筑]]></text></Lang>
      <Lang id="103"><text><![CDATA[科技]]></text></Lang>
      <Lang id="715"><text><![CDATA[元宝不足]]></text></Lang>
      <Lang id="716"><text><![CDATA[VIP等级不足]]></text></Lang>
      <Lang id="700"><text><![CDATA[等级不足]]></text></Lang>
      <Lang id="1522"><text><![CDATA[没有洞府]]></text></Lang>
    </Langs></Language>)"));
    // The controller and the fixture hold the same object, so what a test changes through player
    // is what code reading ownData sees. Each test starts with a new one.
    player = std::make_shared<character::PlayerData>();
    core::Controller::getInstance().playerCtrl()->ownData = player;
    // Binding comes before the connection, so the readers are in place for the first push.
    core::Mod::Modules().at(character::Mod_Player::MODULE).bind(data);
    data.onConnect([] {});
    data.connect("127.0.0.1", server.port());
    // A push needs a connected client, so the constructor does not finish its work before the
    // server has one or the wait gives up.
    EXPECT_TRUE(server.waitForClient(loop));
  }

  // Waits until the push is routed, whether its reader takes it or refuses it.
  void pushBytes(const std::vector<std::uint8_t>& body) {
    // Read before sending, so the wait ends on a frame routed after this point and not on an
    // earlier one.
    const std::uint64_t before = data.framesRouted();
    server.send(support::replyFrame(310, body));
    ASSERT_TRUE(
        loop.runUntil([&] { return data.framesRouted() > before; }, std::chrono::seconds(5)));
  }
  void push(const std::vector<QueueEntry>& entries) { pushBytes(queueBody(entries)); }

  // Reduces queues to their ids in list order, so one comparison checks both selection and
  // sorting.
  static std::vector<int> ids(const std::vector<EventQueueDataPtr>& queues) {
    std::vector<int> out;
    for (const EventQueueDataPtr& queue : queues) out.push_back(queue->EventId);
    return out;
  }

  // The loop must outlive data, which is built on it, and therefore stands first.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
  std::shared_ptr<character::PlayerData> player;
};

}  // namespace hud::testing
