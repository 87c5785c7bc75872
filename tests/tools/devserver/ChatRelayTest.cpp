#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/Mod_Chat.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FriendStore.h"
#include "devserver/ItemStore.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using chat::Mod_Chat;
using core::DataUtils;

// A chat push as the client reads it.
struct Line {
  int channel = 0;
  std::string text;
  int modelId = 0;
  std::string guid;
  std::string name;
  int param = 0;
  int faces = 0;
  std::string faceIds;
  std::size_t size = 0;
};

Line readLine(GameClient& client) {
  Reply reply = readReply(client, Mod_Chat::RECEIVE_CHAT.protocol_res);
  Line line;
  if (reply.number != Mod_Chat::RECEIVE_CHAT.protocol_res) return line;
  line.size = reply.body.length();
  line.channel = reply.body.readInt();
  line.text = reply.body.readUTFBytes(reply.body.readUnsignedByte());
  line.modelId = reply.body.readInt();
  line.guid = DataUtils::read(DataUtils::GuidUtil, reply.body).asText();
  line.name = reply.body.readUTFBytes(DataUtils::SIZE32);
  reply.body.readInt();
  line.param = reply.body.readInt();
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, reply.body).asText(), DataUtils::GUID_INVALID);
  line.faces = reply.body.readUnsignedByte();
  if (line.faces != 0) {
    line.faceIds = reply.body.readUTFBytes(Mod_Chat::MAX_CHAT_FACE_SIZE);
    reply.body.readUTFBytes(Mod_Chat::MAX_CHAT_FACE_SIZE);
  }
  EXPECT_EQ(reply.body.bytesAvailable(), 0U);
  return line;
}

// A chat request as the client sends it.
void say(GameClient& client, int channel, const std::string& text, const std::string& guid,
         const std::string& faces = "") {
  client.send(
      Mod_Chat::SEND_CHAT,
      {channel, DataUtils::transStrToByteArray(text, Mod_Chat::MAX_CHAT_WORD_SIZE), guid,
       DataUtils::transStrToByteArray("", Mod_Chat::MAX_CHARACTER_NAME_SIZE), -1, -1,
       faces.empty() ? 0 : 1, DataUtils::transStrToByteArray(faces, Mod_Chat::MAX_CHAT_FACE_SIZE),
       DataUtils::transStrToByteArray(faces.empty() ? "" : "0", Mod_Chat::MAX_CHAT_FACE_SIZE)});
}

// A role logged in on its own connection and entered into the scene.
struct Player {
  Player(std::uint16_t port, const std::string& user) : client(port) {
    guid = logIn(client, user).guids.at(0);
    enterScene(client, guid);
  }
  GameClient client;
  std::string guid;
};

class ChatRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      devserver::Accounts accounts(server.database());
      accounts.create("anna", "安娜", 0);  // RenLeiNan, model 3
      accounts.create("bert", "伯特", 3);  // RenLeiNv, model 4
    }
    server.start();
  }
  bool logged(const std::string& text) const {
    return server.logText().find(text) != std::string::npos;
  }
  ServerHarness server;
};

TEST_F(ChatRelayTest, AWorldLineReachesEveryoneAndAFamilyLineOnlyItsSender) {
  Player anna(server.gamePort(), "anna");
  Player bert(server.gamePort(), "bert");
  // 43 × "中" is 129 bytes: the request's block keeps 42 whole characters.
  std::string overlong;
  for (int i = 0; i < 43; ++i) overlong += "中";
  say(anna.client, Mod_Chat::WORLD, overlong, anna.guid);
  for (GameClient* client : {&anna.client, &bert.client}) {
    const Line line = readLine(*client);
    EXPECT_EQ(line.channel, Mod_Chat::WORLD);
    EXPECT_EQ(line.text, overlong.substr(0, 126));
    EXPECT_EQ(line.size, 90U + 126U);
    EXPECT_EQ(line.modelId, 3);
    EXPECT_EQ(line.guid, anna.guid) << "the sender comes from the login";
    EXPECT_EQ(line.name, "安娜");
    EXPECT_EQ(line.param, 0);
  }

  say(bert.client, Mod_Chat::FACTION, "家族", bert.guid, "12");
  const Line family = readLine(bert.client);
  EXPECT_EQ(family.channel, Mod_Chat::FACTION);
  EXPECT_EQ(family.faces, 1);
  EXPECT_EQ(family.faceIds, "12");
  EXPECT_EQ(family.size, 110U + 6U);
  say(anna.client, Mod_Chat::WORLD, "下一句", anna.guid);
  EXPECT_EQ(readLine(anna.client).text, "下一句") << "no family line came before";
  EXPECT_EQ(readLine(bert.client).text, "下一句");
}

TEST_F(ChatRelayTest, APrivateLineGoesToThePartnerAndBackToItsSenderUnderThePartner) {
  Player anna(server.gamePort(), "anna");
  Player bert(server.gamePort(), "bert");
  say(anna.client, Mod_Chat::PRIVATE, "你好", bert.guid);
  const Line received = readLine(bert.client);
  EXPECT_EQ(received.channel, Mod_Chat::PRIVATE);
  EXPECT_EQ(received.text, "你好");
  EXPECT_EQ(received.guid, anna.guid);
  EXPECT_EQ(received.name, "安娜");
  EXPECT_EQ(received.param, 0);
  const Line echoed = readLine(anna.client);
  EXPECT_EQ(echoed.text, "你好");
  EXPECT_EQ(echoed.guid, bert.guid);
  EXPECT_EQ(echoed.name, "伯特");
  EXPECT_EQ(echoed.param, 1);
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.friends().list(anna.guid, devserver::FriendStore::RECENT),
            std::vector<std::string>{bert.guid});
  EXPECT_EQ(accounts.friends().list(bert.guid, devserver::FriendStore::RECENT),
            std::vector<std::string>{anna.guid});
}

// Lines naming another sender, lines to oneself or to a player gone offline and lines of the
// server's own channels are logged and relayed to nobody.
TEST_F(ChatRelayTest, RefusedLinesReachNobody) {
  Player anna(server.gamePort(), "anna");
  std::string bertGuid;
  {
    Player bert(server.gamePort(), "bert");
    bertGuid = bert.guid;
    say(anna.client, Mod_Chat::WORLD, "冒名", bert.guid);
    say(anna.client, Mod_Chat::PRIVATE, "自言自语", anna.guid);
    say(anna.client, Mod_Chat::NOTICE, "公告", anna.guid);
    say(anna.client, Mod_Chat::WORLD, "到此", anna.guid);
    EXPECT_EQ(readLine(bert.client).text, "到此");
  }
  EXPECT_EQ(readLine(anna.client).text, "到此");
  // The registry loses the player when its connection ends.
  for (int tries = 0; tries < 100 && !logged("disconnected"); ++tries) {
    say(anna.client, Mod_Chat::WORLD, "等", anna.guid);
    readLine(anna.client);
  }
  say(anna.client, Mod_Chat::PRIVATE, "在吗", bertGuid);
  say(anna.client, Mod_Chat::WORLD, "完", anna.guid);
  EXPECT_EQ(readLine(anna.client).text, "完");
  EXPECT_TRUE(logged("refused Mod_Chat(module:7), SEND_CHAT(action:0) channel 1 from " + anna.guid +
                     " naming " + bertGuid));
  EXPECT_TRUE(logged("channel 3 from " + anna.guid + " to " + anna.guid + ": the sender itself"));
  EXPECT_TRUE(logged("channel 4 from " + anna.guid));
  EXPECT_TRUE(logged("channel 3 from " + anna.guid + " to " + bertGuid + ": not online"));
}

TEST_F(ChatRelayTest, ALinkLookUpAnswersTheOwnersItemOrPetAndNothingForAnUnknownOne) {
  Player anna(server.gamePort(), "anna");
  Player bert(server.gamePort(), "bert");
  devserver::StoredItem potion;
  std::string petGuid;
  {
    devserver::Accounts accounts(server.database());
    potion = accounts.items().list(anna.guid, devserver::ItemStore::BAG).at(0);
    petGuid = accounts.pets(anna.guid).at(0).guid;
  }
  bert.client.send(Mod_Chat::GET_LINK_INFO, {anna.guid, potion.guid, 0});
  Reply item = readReply(bert.client, Mod_Chat::GET_LINK_INFO.protocol_res);
  EXPECT_EQ(item.body.readInt(), 0);
  EXPECT_EQ(item.body.readInt(), potion.tableId);
  item.body.readByte();  // bind
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, item.body).asText(), potion.guid);
  EXPECT_EQ(item.body.readByte(), potion.count);
  EXPECT_EQ(item.body.bytesAvailable(), 0U);

  bert.client.send(Mod_Chat::GET_LINK_INFO, {anna.guid, potion.guid, 1});
  bert.client.send(Mod_Chat::GET_LINK_INFO, {bert.guid, potion.guid, 0});
  bert.client.send(Mod_Chat::GET_LINK_INFO, {"00000000deadbeef", petGuid, 1});
  bert.client.send(Mod_Chat::GET_LINK_INFO, {anna.guid, petGuid, 2});
  bert.client.send(Mod_Chat::GET_LINK_INFO, {anna.guid, petGuid, 1});
  Reply pet = readReply(bert.client, Mod_Chat::GET_LINK_INFO.protocol_res);
  EXPECT_EQ(pet.body.readInt(), 1) << "the unknown look-ups before were not answered";
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, pet.body).asText(), petGuid);
  EXPECT_TRUE(logged("no such pet of " + anna.guid));
  EXPECT_TRUE(logged("no such item of " + bert.guid));
  EXPECT_TRUE(logged("no role 00000000deadbeef"));
  EXPECT_TRUE(logged("kind 2 " + petGuid + ": not an item or a pet"));
  devserver::Accounts accounts(server.database());
  EXPECT_FALSE(accounts.findByGuid("00000000deadbeef"));
}

}  // namespace
}  // namespace devserver_test
