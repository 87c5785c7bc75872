/*
 * Gives the sweep tests a client, with its windows and data, connected to a fake game server. What
 * a window sends is read on the server's side by sent() or ruled out by nothingSent(). What the
 * server says goes through push(), which encodes an update, sends it and runs the loop until it
 * has been heard. The setters change the client's data directly, without a message.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "challenge/Mod_SaoDang.h"
#include "challenge/SaoDangData.h"
#include "character/Mod_Player.h"
#include "core/protocols/FrameHeader.h"
#include "core/utils/LangManager.h"
#include "devserver/SweepUpdateWriter.h"
#include "items/ItemData.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace challenge::testing {

// Both sweep windows over their built stand-in movies and a loopback connection to the
// scripted server: a bag of 20 free slots and 60 action points.
class SweepFixture : public shell::testing::WindowFixture {
 protected:
  using Update = devserver::SweepUpdateWriter::Update;

  SweepFixture() {
    for (const char* stem : {"saodang", "saodang_hero"}) packMovie(stem);
    // $<1> is where the argument goes: text 3411 with 5 reads "消耗体力：5", and 3415 with 2 reads
    // "剩余2轮".
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="721"><text><![CDATA[体力耗尽]]></text></Lang>
      <Lang id="1009"><text><![CDATA[自动关闭]]></text></Lang>
      <Lang id="2186"><text><![CDATA[背包已满]]></text></Lang>
      <Lang id="2189"><text><![CDATA[背包将满]]></text></Lang>
      <Lang id="3411"><text><![CDATA[消耗体力：$<1>]]></text></Lang>
      <Lang id="3412"><text><![CDATA[第$<1>轮]]></text></Lang>
      <Lang id="3414"><text><![CDATA[第$<1>轮扫荡中]]></text></Lang>
      <Lang id="3415"><text><![CDATA[剩余$<1>轮]]></text></Lang>
      <Lang id="3432"><text><![CDATA[轮数为0]]></text></Lang>
      <Lang id="3436"><text><![CDATA[停止扫荡？]]></text></Lang>
      <Lang id="3437"><text><![CDATA[背包空位不足]]></text></Lang>
    </Langs></Language>)"));
    items::ItemData::updataVectorSize(items::ItemData::EM_ITEM_CONTAINER_BAG, 20);
    ctrl.playerCtrl()->ownData->roleInfo.actionPoint = 60;
    data.player()->roleInfo.actionPoint = 60;
    data.registerTables();
    // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }

  std::shared_ptr<SaoDangData> sweep() { return data.saoDang(); }
  // Sets the size of the bag's container; the fixture puts no items in it, so the size is the
  // number of free slots.
  void setFreeSlots(int slots) {
    items::ItemData::updataVectorSize(items::ItemData::EM_ITEM_CONTAINER_BAG, slots);
  }
  // An open window's stepper takes the new points in at the next update().
  void setActionPoints(int points) { data.player()->roleInfo.actionPoint = points; }

  // The sweep requests sent since the last call, awaited by their count, each as its five
  // fields.
  std::vector<std::vector<int>> sent(std::size_t count) {
    // 20 bytes are the five 4-byte fields. The list returned may differ from count, so callers
    // compare its size or contents.
    EXPECT_TRUE(game.waitForBytes(loop, count * (core::FrameHeader::SIZE + 20)));
    std::vector<std::vector<int>> list;
    for (const support::Request& request : support::splitRequests(game.received())) {
      if (request.number != Mod_SaoDang::SAO_DANG_ACTION.protocol_req) continue;
      // A copy, since setting the byte order and reading both change the array while request is
      // const.
      platform::ByteArray body = request.body;
      body.setEndian(platform::Endian::Little);
      std::vector<int> fields;
      while (body.bytesAvailable() >= 4) fields.push_back(body.readInt());
      list.push_back(fields);
    }
    game.clearReceived();
    return list;
  }
  // Nothing went out before a marker request that this sends (one no sweep code sends).
  bool nothingSent() {
    // Requests on one connection arrive in order, so anything sent earlier would show up ahead of
    // the marker.
    return support::onlyMarkerSent(loop, data, game, character::Mod_Player::RequestActiveValue, {},
                                   core::FrameHeader::SIZE);
  }
  // Pushes an update and returns once its listeners ran.
  void push(const Update& update) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    devserver::SweepUpdateWriter::write(body, update);
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    // Patched before the reply is sent, so the reply cannot pass uncounted.
    data.patch(Mod_SaoDang::SAO_DANG_UPDATE, counted);
    game.send(support::replyFrame(Mod_SaoDang::SAO_DANG_UPDATE.protocol_res, body.bytes()));
    // On failure this leaves push() alone; the calling test goes on.
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    data.cancelPatch(Mod_SaoDang::SAO_DANG_UPDATE, counted);
  }

  // Built before the constructor body connects to it, and destroyed before the loop and data of
  // the base class.
  support::FakeGameServer game;
};

}  // namespace challenge::testing
