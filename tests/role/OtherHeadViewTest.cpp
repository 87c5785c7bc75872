/*
 * Checks the small card that opens for a tapped player, from the detail request it sends to the
 * actions of its buttons. A test hands the card a player record and shows it, which sends a
 * request; the reply is then played in by hand and fills the card only if it belongs to the player
 * asked for. Requests that follow each other too quickly are dropped, so tests move the loop's
 * clock on by 300 between them. Sent bytes are compared with frames built here field by field.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InspectedDetail.h"
#include "RoleInfoFixture.h"
#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "chat/mail/MailSendRead.h"
#include "chat/mail/MailSendView.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "hud/FunctionType.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/text/TextField.h"
#include "role/OtherHead.h"
#include "role/OtherHeadView.h"

namespace role {
namespace {

using character::Mod_Player;

constexpr const char* kOwn = "00000001000000aa";
constexpr const char* kFirst = "00000001000000bb";
constexpr const char* kSecond = "00000001000000cc";

// Writes a text field of fixed width: resize fills a shorter text with zero bytes and cuts a
// longer one. A 16-character GUID in a field of 20 is followed by 4 zero bytes.
void writeText(platform::ByteArray& body, std::string text, std::size_t size) {
  text.resize(size, '\0');
  body.writeBytes(text.data(), text.size());
}

class OtherHeadViewTest : public testing::RolePanelFixture {
 protected:
  OtherHeadViewTest() {
    const std::string file = std::string("assets/other_head") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    data.player()->playerId = kOwn;
    ctrl.playerCtrl()->ownData->playerId = kOwn;
    // A played-in detail is read into data.otherPlayer(), so the controller has to hold that same
    // object for the card to find the reply.
    ctrl.otherPlayerCtrl()->ownData = data.otherPlayer();
    card = view->otherHead();
  }

  // The record has to be set before show, which takes the player to ask for from it.
  void tapPlayer(const std::string& guid) {
    const auto record = std::make_shared<character::PlayerInfo>();
    record->id = guid;
    card->_playerInfo = record;
    card->show();
  }
  void detail(const std::string& guid, const std::string& name, int level) {
    testing::inspectedDetail(data, guid, name, level);
  }
  // The body is 20 bytes of GUID and a 4-byte purpose, 24 in all; the tests add 7 for the frame
  // around it.
  static Bytes detailRequest(const std::string& guid) {
    platform::ByteArray body = littleEndian();
    writeText(body, guid, 20);
    body.writeInt(2);
    return request(107, body);
  }
  std::shared_ptr<OtherHead> head() const {
    return std::dynamic_pointer_cast<OtherHead>(card->layout());
  }

  std::shared_ptr<OtherHeadView> card;
};

TEST_F(OtherHeadViewTest, ATappedPlayerOpensTheCardAtItsPlaceAndFillsFromThatPlayersDetail) {
  tapPlayer(kFirst);
  ASSERT_TRUE(waitFor([this] { return card->inStage(); }));
  EXPECT_EQ(takeSent(7 + 24), detailRequest(kFirst));
  EXPECT_EQ(head()->content()->x(), 360);
  EXPECT_EQ(head()->content()->y(), 16);
  EXPECT_FALSE(head()->btnTalk()->visible()) << "private chat is not open";
  EXPECT_FALSE(head()->btnFocus()->visible()) << "the friend function is not open";
  EXPECT_TRUE(head()->btnMsg()->visible());
  EXPECT_TRUE(head()->btnMail()->visible());

  // Both foreign replies arrive while the card is still waiting. They must neither fill it nor end
  // the wait, or the reply of kFirst after them would be ignored too.
  detail(kOwn, "自己", 50);
  detail(kSecond, "路人", 9);
  EXPECT_EQ(head()->nameText()->text(), "") << "another player's detail fills nothing";
  detail(kFirst, "李四", 30);
  EXPECT_EQ(head()->nameText()->text(), "李四");
  EXPECT_EQ(head()->levelText()->text(), "30");
  // The first matching reply has ended the wait, so a second one for the same player no longer
  // changes the name.
  detail(kFirst, "李四改", 31);
  EXPECT_EQ(head()->nameText()->text(), "李四") << "one reply per request";
}

TEST_F(OtherHeadViewTest, TheOwnPlayerOrNoneHidesTheCard) {
  tapPlayer(kFirst);
  ASSERT_TRUE(waitFor([this] { return card->inStage(); }));
  // The first record is null and the second is built with the constructor's flag set; neither is
  // given a GUID by the test.
  for (const auto& record : {std::shared_ptr<character::PlayerInfo>(),
                             std::make_shared<character::PlayerInfo>(true)}) {
    tapPlayer(kFirst);
    card->_playerInfo = record;
    card->show();
    EXPECT_FALSE(card->inStage());
  }
  // The card is already off the stage here, so this shows that the own GUID does not bring it
  // back.
  tapPlayer(kOwn);
  EXPECT_FALSE(card->inStage());
}

// The card takes over a new player only when the request really goes out; otherwise it would wait
// for a reply nobody asked for. After 300 on the clock the same tap succeeds, and the server holds
// exactly two frames of 31 bytes.
TEST_F(OtherHeadViewTest, ARequestTheGuardDropsLeavesTheCardOnItsPlayer) {
  tapPlayer(kFirst);
  ASSERT_TRUE(waitFor([this] { return card->inStage(); }));
  tapPlayer(kSecond);
  EXPECT_EQ(card->guid(), kFirst) << "the second request did not go out";
  loop.advance(300);
  tapPlayer(kSecond);
  EXPECT_EQ(card->guid(), kSecond);
  EXPECT_EQ(takeSent(2 * (7 + 24)), [] {
    Bytes both = detailRequest(kFirst);
    const Bytes second = detailRequest(kSecond);
    both.insert(both.end(), second.begin(), second.end());
    return both;
  }());
}

TEST_F(OtherHeadViewTest, TheButtonsActOnTheCardsPlayer) {
  // Both functions are opened before the card is shown, so that its two optional buttons appear.
  hud::FunctionType::renderOpenList(hud::FunctionType::Friend);
  hud::FunctionType::enable(hud::FunctionType::PrivateSpeakEnabled);
  tapPlayer(kFirst);
  ASSERT_TRUE(waitFor([this] { return card->inStage(); }));
  EXPECT_TRUE(head()->btnFocus()->visible());
  EXPECT_TRUE(head()->btnTalk()->visible());
  detail(kFirst, "李四", 30);
  // Takes the opening request off the received bytes, so that the next comparison starts at the
  // frame of the friend button.
  takeSent(7 + 24);

  tap(head()->btnFocus());
  // Own GUID, a number, the player's GUID and the name make 20 + 4 + 20 + 32 = 76 bytes. The name
  // comes from the detail, which therefore has to arrive before the tap.
  platform::ByteArray add = littleEndian();
  writeText(add, kOwn, 20);
  add.writeInt(0);
  writeText(add, kFirst, 20);
  writeText(add, "李四", 32);
  EXPECT_EQ(takeSent(7 + 76), request(320, add)) << "an add to the friends names the player";

  // Viewing the info sends another detail request, so the clock first moves past the interval that
  // would drop it.
  loop.advance(300);
  tap(head()->btnMsg());
  EXPECT_EQ(takeSent(7 + 24), detailRequest(kFirst)) << "view info inspects the card's player";
  EXPECT_TRUE(card->inStage()) << "the card stays open";
}

TEST_F(OtherHeadViewTest, TheMailButtonOpensTheWriteWindowAddressedToTheCardsPlayer) {
  const std::string file = std::string("assets/mail_send_read") + launcher::URI::MOVIE_SUFFIX;
  inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
  tapPlayer(kFirst);
  ASSERT_TRUE(waitFor([this] { return card->inStage(); }));
  // The detail supplies the name; the tapped record carries only the GUID, and the write window
  // needs both for its receiver.
  detail(kFirst, "李四", 30);
  tap(head()->btnMail());
  const auto writer = view->mailSend();
  ASSERT_TRUE(waitFor([&] { return writer->inStage(); }));
  EXPECT_EQ(writer->layoutObject()->receiver().guid, kFirst);
  EXPECT_EQ(writer->layoutObject()->receiver().name, "李四");
  EXPECT_EQ(writer->mailInfo, nullptr) << "the receiver is taken once";
  EXPECT_TRUE(card->inStage());
}

}  // namespace
}  // namespace role
