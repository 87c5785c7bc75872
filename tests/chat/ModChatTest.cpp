/*
 * Checks the chat protocol in both directions against a fake server: the request a sent line
 * becomes, and how replies 801 (a line) and 146 (a link) fill the controller's state. Listeners
 * patched in SetUp() count the replies that were accepted. deliver() waits for such a count to
 * grow; deliverAll() serves replies that are expected to be rejected and would never raise it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatBodies.h"
#include "ItemFixture.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "chat/ChatController.h"
#include "chat/ChatData.h"
#include "chat/Mod_Chat.h"
#include "core/mvc/registry/Controller.h"
#include "items/ItemBase.h"
#include "launcher/URI.h"
#include "support/ConnectedFixture.h"
#include "support/ReplyFrame.h"

namespace chat {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ChatBody;

constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kOther = "00000000000000b2";

class ModChatTest : public support::ConnectedFixture {
 protected:
  void SetUp() override {
    launcher::URI::analyze();
    ctrl.init(&data);
    ConnectedFixture::SetUp();
    // Lines count as the player's own when their sender matches this id, so it must be set before
    // any line is delivered.
    data.player()->playerId = kOwn;
    data.patch(Mod_Chat::RECEIVE_CHAT, lineHeard);
    data.patch(Mod_Chat::GET_LINK_INFO, linkHeard);
  }

  // Sends the reply and waits until the record's listeners ran.
  void deliver(int number, const Bytes& body) {
    int& heard = number == 801 ? lines : links;
    // The count is read before sending, so earlier replies cannot end the wait. A failed assertion
    // leaves just this helper, and the test itself goes on.
    const int before = heard;
    server.send(support::replyFrame(number, body));
    ASSERT_TRUE(loop.runUntil([&] { return heard > before; }, support::FakeGameServer::kWait));
  }
  // Sends the replies, then a whole line as a marker, and waits until the marker was heard:
  // every reply before it has been routed by then.
  void deliverAll(int number, const std::vector<Bytes>& bodies) {
    for (const Bytes& body : bodies) server.send(support::replyFrame(number, body));
    // The marker is a chat line even when links are tested, and it overwrites the chat record:
    // afterwards its message is "end".
    deliver(801, ChatBody().line(Mod_Chat::WORLD, "end", kOther, "m").i8(0).bytes());
    --lines;  // the marker's
  }
  ChatRecord& record() { return data.chat()->record(); }

  core::Controller& ctrl = core::Controller::getInstance();
  int lines = 0;
  int links = 0;
  core::DataListener lineHeard{[this] { ++lines; }};
  core::DataListener linkHeard{[this] { ++links; }};
};

TEST_F(ModChatTest, ALineTravelsInTwoHundredTwentyBytesWithItsTextCutAtAWholeCharacter) {
  std::string text;
  // The text field has 128 bytes. 42 characters of three bytes fill 126, and the 43rd would need
  // 129, so it is dropped whole and the last two bytes stay zero.
  for (int i = 0; i < 43; ++i) text += "中";  // 129 bytes: the 43rd does not fit
  ASSERT_EQ(ctrl.chatCtrl()->sendLine(Mod_Chat::WORLD, text, kOwn, "名字"), core::CallResult::Sent);
  ASSERT_TRUE(server.waitForBytes(loop, 220));
  const auto requests = support::splitRequests(server.received());
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].number, 800);
  const Bytes expected = ChatBody()
                             .i32(Mod_Chat::WORLD)
                             .text(text.substr(0, 126), 128)
                             .guid(kOwn)
                             .text("名字", 32)
                             .i32(-1)
                             .i32(-1)
                             .i8(0)
                             .text("", 10)
                             .text("", 10)
                             .bytes();
  EXPECT_EQ(requests[0].body.bytes(), expected);
  EXPECT_EQ(server.receivedSize(), 220u);
}

TEST_F(ModChatTest, LinesFillTheOneRecordWithOrWithoutTextAndFaces) {
  struct Case {
    const char* message;
    const char* sender;
    bool faces;
    std::size_t size;
  };
  // An empty line without faces takes 90 bytes. "hello" adds 5 to make 95; "hi" adds 2 and the two
  // ten-byte face fields 20 to make 112. The sender of all f shows that a guid with its top bit
  // set is still read as sixteen plain digits.
  for (const Case& c : {Case{"", kOther, false, 90}, Case{"hello", kOwn, false, 95},
                        Case{"hi", "ffffffffffffffff", true, 112}}) {
    ChatBody body;
    body.line(Mod_Chat::FACTION, c.message, c.sender, "发言人", 1);
    if (c.faces) {
      body.i8(1).text("3,51", 10).text("0,2", 10);
    } else {
      body.i8(0);
    }
    const Bytes bytes = body.bytes();
    ASSERT_EQ(bytes.size(), c.size);
    // The record is refilled in place, so its address must stay the same from line to line.
    const ChatRecord* const kept = &record();
    deliver(801, bytes);
    EXPECT_EQ(&record(), kept);
    EXPECT_EQ(record().messageType, Mod_Chat::FACTION);
    EXPECT_EQ(record().message, c.message);
    EXPECT_EQ(record().uid, c.sender);
    EXPECT_EQ(record().name, "发言人");
    EXPECT_EQ(record().isSelf, std::string(c.sender) == kOwn);
    EXPECT_EQ(record().paramId, 1);
    EXPECT_EQ(record().extraId, 7);
    EXPECT_EQ(record().eipIds, c.faces ? "3,51" : "");
    EXPECT_EQ(record().eipIndexs, c.faces ? "0,2" : "");
    // A model the role table lacks is a woman's, with an icon of no sign.
    EXPECT_EQ(record().sex, "Nv");
    EXPECT_EQ(record().icon, launcher::URI::getRoleIconUrl(""));
  }
}

TEST_F(ModChatTest, AShortLineRunsNoListenerAndLeavesTheRecord) {
  const Bytes whole = ChatBody().line(Mod_Chat::WORLD, "abc", kOther, "n").i8(0).bytes();
  // The byte cut off is the closing face flag. The second body announces 200 bytes of text and
  // brings 10, and the third announces two face fields and brings one.
  const Bytes lacksAByte(whole.begin(), whole.end() - 1);
  Bytes textPastTheEnd = ChatBody().i32(Mod_Chat::WORLD).i8(200).bytes();
  textPastTheEnd.insert(textPastTheEnd.end(), 10, 'x');
  const Bytes facesCut =
      ChatBody().line(Mod_Chat::WORLD, "abc", kOther, "n").i8(1).text("1", 10).bytes();
  deliverAll(801, {lacksAByte, textPastTheEnd, facesCut});
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(record().message, "end");
}

TEST_F(ModChatTest, ALinkOfNoItemClassReleasesTheLastItemAndRunsNoListener) {
  items::test::loadItemConfig();
  const auto item = [](int tableId) {
    return ChatBody()
        .i32(ChatData::LINK_ITEM)
        .i32(tableId)
        .i8(0)
        .guid("00000000000000aa")
        .i8(3)
        .bytes();
  };
  deliver(146, item(12040001));
  EXPECT_EQ(links, 1);
  ASSERT_NE(ctrl.chatCtrl()->linkItem(), nullptr);
  // A weak pointer does not keep the item alive, so it can show below that the controller let go
  // of it.
  const std::weak_ptr<items::ItemBase> first = ctrl.chatCtrl()->linkItem();

  // No listener runs for this id, so deliver() would wait in vain. The link flag is still set,
  // although no item was made.
  deliverAll(146, {item(99000001)});
  EXPECT_EQ(links, 1);
  EXPECT_EQ(ctrl.chatCtrl()->linkItem(), nullptr);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(ctrl.chatCtrl()->linkFlag(), ChatData::LINK_ITEM);
}

TEST_F(ModChatTest, TwoPetLinksRefillOnePetRecord) {
  const auto pet = [](const std::string& name) {
    return ChatBody().i32(ChatData::LINK_PET).pet("00000000000000cc", name).bytes();
  };
  deliver(146, pet("first"));
  const auto made = ctrl.chatCtrl()->linkPet();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->info.name, "first");
  deliver(146, pet("second"));
  EXPECT_EQ(links, 2);
  // Whoever holds the pet record sees the next link's data in it, because the same object is
  // filled again.
  EXPECT_EQ(ctrl.chatCtrl()->linkPet(), made);
  EXPECT_EQ(made->info.name, "second");
  EXPECT_EQ(ctrl.chatCtrl()->linkFlag(), ChatData::LINK_PET);

  // The name has arrived in full and just the last byte is missing, yet nothing of the reply may
  // reach the record.
  const Bytes cut = pet("third");
  deliverAll(146, {Bytes(cut.begin(), cut.end() - 1)});
  EXPECT_EQ(links, 2);
  EXPECT_EQ(made->info.name, "second");
}

}  // namespace
}  // namespace chat
