#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "InspectedDetail.h"
#include "character/OtherPlayerController.h"
#include "character/PlayerController.h"
#include "chat/ChatRecord.h"
#include "chat/friend/FriendChat.h"
#include "chat/friend/FriendChatBox.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendMessageView.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"

namespace chat::testing {

// The private chat and the notice over their built stand-in movies, connected to the scripted
// game server, with the own player named.
class PrivateChatFixture : public shell::testing::HudFixture {
 protected:
  static constexpr const char* kOwnName = "自己";
  static constexpr const char* kAmy = "00000001000000a1";
  static constexpr const char* kBob = "00000001000000b2";

  PrivateChatFixture() {
    for (const char* stem : {"friend_chat", "friend_message", "tip2", "chat"}) packMovie(stem);
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="1710"><text><![CDATA[正在加载私聊资源]]></text></Lang>
      <Lang id="1711"><text><![CDATA[正在打开私聊]]></text></Lang>
      <Lang id="1712"><text><![CDATA[请稍候]]></text></Lang>
    </Langs></Language>)"));
    ctrl.init(&data);
    ctrl.playerCtrl()->ownData->roleInfo.name = kOwnName;
    data.player()->playerId = kPlayerId;
    ctrl.otherPlayerCtrl()->ownData = data.otherPlayer();
    EXPECT_TRUE(loadResources({"FriendChat", "FriendMessage", "Chat"}));
  }

  std::shared_ptr<FriendChatView> chats() { return view->friendChat(); }
  std::shared_ptr<FriendMessageView> notice() { return view->friendMessage(); }
  std::shared_ptr<FriendChatBox> box() {
    return std::dynamic_pointer_cast<FriendChatBox>(chats()->container());
  }
  // The detail reply of the player, heard by the detail listeners.
  void detail(const std::string& guid, const std::string& name, int level = 20) {
    role::testing::inspectedDetail(data, guid, name, level);
  }
  // Opens the private chat with the player through his detail reply.
  std::shared_ptr<FriendChat> open(const std::string& guid, const std::string& name) {
    chats()->privateChat(guid);
    detail(guid, name);
    return box() ? box()->chat(guid) : nullptr;
  }
  // A private line received from the partner, or the server's copy of an own line to him.
  void receive(const std::string& partner, const std::string& name, const std::string& text,
               bool own = false) {
    ChatRecord record;
    record.messageType = 3;
    record.uid = partner;
    record.name = name;
    record.message = text;
    record.paramId = own ? 1 : 0;
    chats()->updateMsg(record, own);
  }
};

}  // namespace chat::testing
