/*
 * Drives a running dev server through a game client and checks the fate card rules from two sides:
 * the frames that come back and the data read through Accounts on the same database. Each test
 * creates a role and enters the scene first, which uses up the entry's own pushes before a card
 * message goes out. Refusals that send no frame are looked up in the server's log, after a later
 * message on the same connection has been answered. The tests count on one connection's messages
 * being handled in the order sent.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FateCardStore.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/Mod_SwapCard.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using devserver::FateCardStore;
using fatecard::Mod_MingPai;
using fatecard::Mod_SwapCard;

// A card change's push 221: owner, flag 1, the new card.
struct HandPush {
  std::string owner;
  int flag = 0;
  int card = 0;
};

// Skips to the next card push and decodes it in wire order. Frames passed over on the way are gone
// for later reads, so call this when nothing before the push is still wanted.
HandPush readHand(GameClient& client) {
  Reply reply = readReply(client, Mod_MingPai::newMingPai.protocol_res);
  HandPush push;
  push.owner = core::DataUtils::read(core::DataUtils::GuidUtil, reply.body).asText();
  push.flag = reply.body.readInt();
  push.card = reply.body.readInt();
  return push;
}

TEST(FateCardSessionTest, ACardChangeOfTheOwnHandIsAnsweredAndStored) {
  ServerHarness server;
  server.start();
  std::string guid;
  {
    GameClient client(server.gamePort());
    guid = newRole(client, "carder", 1, "牌手");
    enterScene(client, guid);
    // The hand before any change, so that the second card found later must come from the accepted
    // message.
    EXPECT_EQ(devserver::Accounts(server.database()).fateCards().hand(guid).card,
              FateCardStore::FIRST_CARD);
    // Another owner's hand, a card not owned and an unknown mode are refused; the change is
    // answered.
    client.send(Mod_MingPai::MingPaiLevelUp, {1, "someone", -1, "ffffffffffffffff", 18010002});
    // The owner and the mode are right here, so the card id alone causes this refusal; the next
    // message in turn has the mode as its one wrong value.
    client.send(Mod_MingPai::MingPaiLevelUp, {1, guid, -1, "ffffffffffffffff", 18019999});
    client.send(Mod_MingPai::MingPaiLevelUp, {2, guid, -1, "ffffffffffffffff", 18010002});
    client.send(Mod_MingPai::MingPaiLevelUp, {1, guid, -1, "ffffffffffffffff", 18010002});
    // The first card push after the four messages must already be the accepted change. A push sent
    // for one of the refused messages would be read here in its place.
    const HandPush changed = readHand(client);
    EXPECT_EQ(changed.owner, guid);
    EXPECT_EQ(changed.flag, 1);
    EXPECT_EQ(changed.card, FateCardStore::SECOND_CARD);
    // Read after the answer to the fourth message, by which time the three refusals sent before it
    // have been logged.
    const std::string log = server.logText();
    EXPECT_NE(log.find("not the own hand"), std::string::npos) << log;
    EXPECT_NE(log.find("no card 18019999"), std::string::npos) << log;
    EXPECT_NE(log.find("MingPaiLevelUp(action:4): mode 2"), std::string::npos) << log;
  }
  // Read again through a newly opened Accounts once the client is gone: the change must be in the
  // database and not just in the session.
  const auto hand = devserver::Accounts(server.database()).fateCards().hand(guid);
  EXPECT_EQ(hand.card, FateCardStore::SECOND_CARD);
  EXPECT_EQ(hand.level, 1);
}

// Code of the next operation result. A body shorter than one int, as when the connection ends
// first, gives 0 and so fails a comparison with a non-zero code.
int result(GameClient& client) {
  Reply reply = readReply(client, character::Mod_Player::OperatorResult.protocol_res);
  return reply.body.length() >= 4 ? reply.body.readInt() : 0;
}

// Chips buy a soul and, with soul power, the hand card's next star; what is short is refused
// with its result and spends nothing.
TEST(FateCardSessionTest, ASoulExchangeAndAStarUpSpendChipsAndRefuseWhatIsShort) {
  using core::OperatorResult;
  ServerHarness server;
  server.start();
  GameClient client(server.gamePort());
  const std::string guid = newRole(client, "starrer", 1, "升星");
  devserver::Accounts accounts(server.database());
  // This copy is changed and stored again further down, when the level rises from 39 to 40.
  devserver::RoleStats stats = accounts.stats(guid);
  stats.level = 39;
  accounts.setStats(guid, stats);
  enterScene(client, guid);
  FateCardStore& cards = accounts.fateCards();
  EXPECT_EQ(cards.chips(guid), FateCardStore::STARTING_CHIPS);

  // 麒麟魂 for all 100 chips; then 20 more are short and an unknown exchange is refused.
  client.send(Mod_SwapCard::OperatorItem, {5, 115, -1, -1});
  readReply(client, character::Mod_Player::NewItem.protocol_res);
  EXPECT_EQ(cards.chips(guid), 0);
  // The bag may hold other souls, so the test counts those with the expected table id instead of
  // checking the size of the list.
  const auto souls = accounts.items().list(guid, FateCardStore::SOUL_BAG);
  EXPECT_EQ(
      std::count_if(souls.begin(), souls.end(),
                    [](const devserver::StoredItem& soul) { return soul.tableId == 17010005; }),
      1);
  // Exchange 1 costs 20 chips, as the drop from 100 to 80 at the end shows; with 0 chips left it
  // is refused.
  client.send(Mod_SwapCard::OperatorItem, {5, 1, -1, -1});
  EXPECT_EQ(result(client), OperatorResult::MINGHUNLEVELUP_MINGHUN_BREAK_ISNOT_ENOUGH);
  client.send(Mod_SwapCard::OperatorItem, {5, 2, -1, -1});

  // The star-up wants level 40, 500 soul power and 20 chips, each refused while short.
  const auto starUp = [&] {
    client.send(Mod_MingPai::MingPaiLevelUp, {0, guid, -1, "ffffffffffffffff", 0});
  };
  // Level 39 and 0 chips are both short here. The level result shows that the level is checked
  // before the chips.
  starUp();
  EXPECT_EQ(result(client), OperatorResult::MINGHUNLEVELUP_LEVEL_FAIL);
  // Stored while the client stays in the scene. The next try gets past the level check, so the
  // server has to look at the stored level again at each star-up.
  stats.level = 40;
  accounts.setStats(guid, stats);
  // One short of 500 soul power with exactly enough chips, so soul power is the one thing missing.
  // The next step turns this round with 500 and 19.
  cards.setSoulPower(guid, 499);
  cards.setChips(guid, 20);
  starUp();
  EXPECT_EQ(result(client), OperatorResult::MINGHUNLEVELUP_HUNLI_ISNOT_ENOUGH);
  cards.setSoulPower(guid, 500);
  cards.setChips(guid, 19);
  starUp();
  EXPECT_EQ(result(client), OperatorResult::MINGHUNLEVELUP_MINGHUN_BREAK_ISNOT_ENOUGH);
  // Soul power is still 500 because the refused try took nothing, so both amounts now meet the
  // price exactly and must end at 0.
  cards.setChips(guid, 20);
  starUp();
  const HandPush raised = readHand(client);
  EXPECT_EQ(raised.flag, 1);
  EXPECT_EQ(raised.card, FateCardStore::SECOND_CARD);
  EXPECT_EQ(cards.hand(guid).card, FateCardStore::SECOND_CARD);
  EXPECT_EQ(cards.hand(guid).level, 1) << "level 1 loses one level and stays at 1";
  EXPECT_EQ(cards.soulPower(guid), 0);
  EXPECT_EQ(cards.chips(guid), 0);
  // More than a star-up costs, so that a refusal can come from the card alone and a wrongly taken
  // price would show in the chips.
  cards.setSoulPower(guid, 1000);
  cards.setChips(guid, 100);
  starUp();
  // The star-up before this is refused without a result to wait for. The exchange's item push
  // shows that it has been handled, and 100 - 20 = 80 leaves no room for another 20 chips spent.
  client.send(Mod_SwapCard::OperatorItem, {5, 1, -1, -1});
  readReply(client, character::Mod_Player::NewItem.protocol_res);
  EXPECT_EQ(cards.chips(guid), 80) << "the second card has no next star: nothing was spent";
  const std::string log = server.logText();
  EXPECT_NE(log.find("exchange 2: no such exchange"), std::string::npos);
  EXPECT_NE(log.find("card 18010002 has no next star"), std::string::npos);
}

// The card room: the first entry deals the free room face down; a free flip answers the card,
// the result and, for a soul, the soul bag; a new deal of the free room starts its refresh
// queue, and a second one is refused while it runs.
TEST(FateCardSessionTest, TheCardRoomIsDealtFlippedAndKept) {
  ServerHarness server;
  server.start();
  std::string guid;
  {
    GameClient client(server.gamePort());
    guid = newRole(client, "roomer", 1, "翻牌");
    enterScene(client, guid);
    client.send(Mod_SwapCard::EnterRoom, {-1, 0});
    Reply room = readReply(client, Mod_SwapCard::RoomItemList.protocol_res);
    // 2 + 144 + 8 = 154 bytes. The exact size is asserted first because the reads below depend on
    // the layout.
    ASSERT_EQ(room.body.length(), 2U + 12 * 12 + 8);
    EXPECT_EQ(room.body.readByte(), 0);
    EXPECT_EQ(room.body.readByte(), 0);
    // These two ints are skipped without a check; the one tested next starts at byte 2 + 4 + 4 =
    // 10.
    room.body.readInt();
    room.body.readInt();
    EXPECT_EQ(room.body.readInt(), -1) << "face down";

    client.send(Mod_SwapCard::FlipCard, {-1, 0, 4});
    Reply card = readReply(client, Mod_SwapCard::UpdateRoomItem.protocol_res);
    EXPECT_EQ(card.body.readByte(), 0);
    EXPECT_EQ(card.body.readByte(), 4);
    // Room 0 and slot 4 are echoed before the prize. The same slot is looked at in the stored room
    // at the end.
    const int prize = card.body.readByte();
    EXPECT_EQ(prize, 5) << "the first prize to come up, a soul";
    Reply result = readReply(client, Mod_SwapCard::SwapCardResult.protocol_res);
    EXPECT_EQ(result.body.readInt(), 1);
    result.body.readInt();
    result.body.readUnsignedInt();
    EXPECT_EQ(result.body.readInt(), 1) << "one free flip used";
    EXPECT_EQ(readReply(client, 201).number, 201) << "the soul bag";

    client.send(Mod_SwapCard::UpdateRoom, {-1, 0, 0});
    // The 310 has to be read before the card list: readReply drops what it passes over, so asking
    // for the list first would lose a 310 sent ahead of it.
    EXPECT_EQ(readReply(client, 310).number, 310);
    EXPECT_EQ(readReply(client, Mod_SwapCard::RoomItemList.protocol_res).number, 231);
    client.send(Mod_SwapCard::UpdateRoom, {-1, 0, 0});
    client.send(Mod_SwapCard::UpdateRoom, {-1, 4, 0});
    client.send(Mod_SwapCard::FlipCard, {-1, 2, 0});
    // Answered after the three refusals above are logged.
    client.send(Mod_SwapCard::EnterRoom, {-1, 0});
    EXPECT_EQ(readReply(client, Mod_SwapCard::RoomItemList.protocol_res).number, 231);
  }
  const std::string log = server.logText();
  EXPECT_NE(log.find("refreshes later"), std::string::npos) << log;
  EXPECT_NE(log.find("level below 21"), std::string::npos) << log;
  EXPECT_NE(log.find("not the room on show"), std::string::npos) << log;
  const auto kept = devserver::Accounts(server.database()).fateCards().room(guid);
  ASSERT_TRUE(kept);
  // The new deal turns slot 4 face down again but leaves the used free flip counted, so dealing
  // anew does not give the flip back.
  EXPECT_EQ(kept->freeFlipsUsed, 1);
  EXPECT_EQ(kept->cards[4], -1) << "dealt anew";
}

}  // namespace
}  // namespace devserver_test
