#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FriendBody.h"
#include "WindowFixture.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "core/protocols/FrameHeader.h"
#include "core/utils/LangManager.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace chat::testing {

// The view root with the chat, friend, recommendation, mail writing and toolbar movies loaded, the
// own player "me", and a loopback connection to the scripted server.
class FriendFixture : public shell::testing::WindowFixture {
 protected:
  FriendFixture() {
    for (const char* stem : {"chat", "friend_list", "friend_recommand", "mail_send_read"})
      packMovie(stem);
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="26"><text><![CDATA[提示]]></text></Lang>
      <Lang id="1191"><text><![CDATA[查看]]></text></Lang>
      <Lang id="1192"><text><![CDATA[加为好友]]></text></Lang>
      <Lang id="1193"><text><![CDATA[私聊]]></text></Lang>
      <Lang id="1690"><text><![CDATA[请输入名字]]></text></Lang>
      <Lang id="1731"><text><![CDATA[没有好友]]></text></Lang>
      <Lang id="1735"><text><![CDATA[农场]]></text></Lang>
      <Lang id="1737"><text><![CDATA[删除]]></text></Lang>
      <Lang id="1738"><text><![CDATA[拉黑]]></text></Lang>
      <Lang id="1741"><text><![CDATA[邮件]]></text></Lang>
      <Lang id="1773"><text><![CDATA[不在线]]></text></Lang>
      <Lang id="1776"><text><![CDATA[好友开启]]></text></Lang>
      <Lang id="1777"><text><![CDATA[删除$<1>？]]></text></Lang>
    </Langs></Language>)"));
    ctrl.playerCtrl()->ownData->playerId = "me";
    EXPECT_TRUE(
        loadResources({"Chat", "FriendList", "FriendRecommand", "MailSendRead", "ToolBar"}));
    data.registerTables();
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  ~FriendFixture() override { core::LangManager::reset(); }

  std::shared_ptr<FriendData> model() { return data.friend_(); }

  // Pushes a reply and returns once its listeners ran.
  void push(const core::ActionRecord& record, const FriendBody& body) {
    support::pushReply(loop, data, game, record, body.bytes());
  }

  // The requests of that number sent since the last call, awaited by the bytes they take.
  std::vector<platform::ByteArray> sent(int number, std::size_t bytes) {
    return support::sentBodies(loop, game, number, bytes);
  }

  // Nothing went out before a marker request that this sends.
  bool nothingSent() {
    return support::onlyMarkerSent(loop, data, game, Mod_Friend::LOOK_UP_FREND, {"me", "me"},
                                   core::FrameHeader::SIZE + 40);
  }

  support::FakeGameServer game;
};

}  // namespace chat::testing
