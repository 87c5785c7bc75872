#include <string>

#include <gtest/gtest.h>

#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FateCardStore.h"
#include "fatecard/Mod_MingPai.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using devserver::FateCardStore;
using fatecard::Mod_MingPai;

// A card change's push 221: owner, flag 1, the new card.
struct HandPush {
  std::string owner;
  int flag = 0;
  int card = 0;
};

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
    EXPECT_EQ(devserver::Accounts(server.database()).fateCards().hand(guid).card,
              FateCardStore::FIRST_CARD);
    // Another owner's hand, a card not owned and a star-up are refused; the change is answered.
    client.send(Mod_MingPai::MingPaiLevelUp, {1, "someone", -1, "ffffffffffffffff", 18010002});
    client.send(Mod_MingPai::MingPaiLevelUp, {1, guid, -1, "ffffffffffffffff", 18019999});
    client.send(Mod_MingPai::MingPaiLevelUp, {0, guid, -1, "ffffffffffffffff", 18010002});
    client.send(Mod_MingPai::MingPaiLevelUp, {1, guid, -1, "ffffffffffffffff", 18010002});
    const HandPush changed = readHand(client);
    EXPECT_EQ(changed.owner, guid);
    EXPECT_EQ(changed.flag, 1);
    EXPECT_EQ(changed.card, FateCardStore::SECOND_CARD);
    const std::string log = server.logText();
    EXPECT_NE(log.find("not the own hand"), std::string::npos) << log;
    EXPECT_NE(log.find("no card 18019999"), std::string::npos) << log;
    EXPECT_NE(log.find("no star-up here"), std::string::npos) << log;
  }
  const auto hand = devserver::Accounts(server.database()).fateCards().hand(guid);
  EXPECT_EQ(hand.card, FateCardStore::SECOND_CARD);
  EXPECT_EQ(hand.level, 1);
}

}  // namespace
}  // namespace devserver_test
