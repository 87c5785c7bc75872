/*
 * Drives a live server over game connections and checks who receives a chat line, what the push
 * holds and what the log says. A fixture seeds the accounts and a family in the database, then
 * starts the server; a Player logs in and enters the scene, say() sends a request and readLine()
 * decodes the push byte by byte. To show that a refused request sent nothing, the tests send an
 * accepted one after it and expect its answer as the next thing read. The second fixture adds
 * announcements and an entry family, so entries there bring lines that must be read off first.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "chat/Mod_Chat.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/FriendStore.h"
#include "devserver/ItemStore.h"
#include "devserver/Options.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Player;
using chat::Mod_Chat;
using core::DataUtils;
using core::OperatorResult;

// A chat push as the client reads it.
struct Line {
  int channel = 0;
  std::string text;
  int modelId = 0;
  std::string guid;
  std::string name;
  int param = 0;
  std::string family;
  int faces = 0;
  std::string faceIds;
  // Length of the whole push body, which lets a test check the fixed part of the layout as well as
  // the text.
  std::size_t size = 0;
};

// Reads the fields in wire order, so the order of the statements is the layout. A reply of another
// number gives a default Line, whose channel 0 and empty text then fail the caller's checks
// instead of a foreign body being decoded.
Line readLine(GameClient& client) {
  Reply reply = readReply(client, Mod_Chat::RECEIVE_CHAT.protocol_res);
  Line line;
  if (reply.number != Mod_Chat::RECEIVE_CHAT.protocol_res) return line;
  line.size = reply.body.length();
  line.channel = reply.body.readInt();
  // The text is prefixed with its length in one byte, while the name and the face blocks below
  // have a fixed width.
  line.text = reply.body.readUTFBytes(reply.body.readUnsignedByte());
  line.modelId = reply.body.readInt();
  line.guid = DataUtils::read(DataUtils::GuidUtil, reply.body).asText();
  line.name = reply.body.readUTFBytes(DataUtils::SIZE32);
  reply.body.readInt();
  line.param = reply.body.readInt();
  line.family = DataUtils::read(DataUtils::GuidUtil, reply.body).asText();
  line.faces = reply.body.readUnsignedByte();
  if (line.faces != 0) {
    line.faceIds = reply.body.readUTFBytes(Mod_Chat::MAX_CHAT_FACE_SIZE);
    // The second face block is not kept, but it must be read for the check below that no byte is
    // left over.
    reply.body.readUTFBytes(Mod_Chat::MAX_CHAT_FACE_SIZE);
  }
  EXPECT_EQ(reply.body.bytesAvailable(), 0U);
  return line;
}

// A chat request as the client sends it.
void say(GameClient& client, int channel, const std::string& text, const std::string& guid,
         const std::string& faces = "") {
  // What guid means depends on the channel: a world or family line names the sender itself, a
  // private line names the partner. Text, name and faces go out as blocks of fixed size, so a text
  // that is too long is cut here, before the server sees it. Without faces the flag is 0 and both
  // face blocks are empty.
  client.send(
      Mod_Chat::SEND_CHAT,
      {channel, DataUtils::transStrToByteArray(text, Mod_Chat::MAX_CHAT_WORD_SIZE), guid,
       DataUtils::transStrToByteArray("", Mod_Chat::MAX_CHARACTER_NAME_SIZE), -1, -1,
       faces.empty() ? 0 : 1, DataUtils::transStrToByteArray(faces, Mod_Chat::MAX_CHAT_FACE_SIZE),
       DataUtils::transStrToByteArray(faces.empty() ? "" : "0", Mod_Chat::MAX_CHAT_FACE_SIZE)});
}

// A role logged in on its own connection and entered into the scene.
struct Player {
  // The account must exist already, as at(0) throws when the login lists no role. The connection
  // lasts as long as the Player, so the end of its scope takes the role offline.
  Player(std::uint16_t port, const std::string& user) : client(port) {
    guid = logIn(client, user).guids.at(0);
    enterScene(client, guid);
  }
  GameClient client;
  std::string guid;
};

class ChatRelayTest : public ::testing::Test {
 protected:
  // The roles and the family are stored before the server starts, and the inner block ends the
  // test's Accounts by then.
  void SetUp() override {
    {
      devserver::Accounts accounts(server.database());
      accounts.create("anna", "安娜", 0);  // RenLeiNan, model 3
      accounts.create("bert", "伯特", 3);  // RenLeiNv, model 4
      accounts.create("cara", "卡拉", 0);
      // Anna and Cara are of one family; Bert is of none.
      devserver::FamilyStore::Family family;
      family.guid = kFamily;
      family.name = "同心";
      family.leader = guidOf(accounts, "anna");
      accounts.families().save(family);
      for (const char* user : {"anna", "cara"}) {
        accounts.families().saveMember({.role = guidOf(accounts, user), .family = kFamily});
      }
    }
    // A derived fixture has to assign more before it calls this SetUp, because the options are
    // read here.
    server.start(more);
  }
  // The start options a fixture sets beyond the harness's own.
  std::function<void(devserver::Options&)> more = [](devserver::Options&) {};
  // A fixed guid, so that the tests can look for it in pushes and in log lines.
  static constexpr const char* kFamily = "00000000000f0001";
  static std::string guidOf(devserver::Accounts& accounts, const std::string& user) {
    // Dereferences the look-up without a check: the user must have been created before.
    return accounts.findByOpenId(user)->guid;
  }
  // Looks at the log as it is now and does not wait, so call it after reading a reply that follows
  // the logged event.
  bool logged(const std::string& text) const {
    return server.logText().find(text) != std::string::npos;
  }
  ServerHarness server;
};

TEST_F(ChatRelayTest, AWorldLineReachesEveryone) {
  Player anna(server.gamePort(), "anna");
  Player bert(server.gamePort(), "bert");
  // 43 × "中" is 129 bytes: the request's block keeps 42 whole characters.
  std::string overlong;
  for (int i = 0; i < 43; ++i) overlong += "中";
  say(anna.client, Mod_Chat::WORLD, overlong, anna.guid);
  for (GameClient* client : {&anna.client, &bert.client}) {
    const Line line = readLine(*client);
    EXPECT_EQ(line.channel, Mod_Chat::WORLD);
    // substr counts bytes: 42 characters of 3 bytes are 126, and the 43rd would end at 129.
    EXPECT_EQ(line.text, overlong.substr(0, 126));
    // 90 bytes are everything but the text in a push without faces.
    EXPECT_EQ(line.size, 90U + 126U);
    EXPECT_EQ(line.modelId, 3);
    EXPECT_EQ(line.guid, anna.guid) << "the sender comes from the login";
    EXPECT_EQ(line.name, "安娜");
    EXPECT_EQ(line.param, 0);
    // Anna does have a family, but a world line does not carry it; the family line in the next
    // test does.
    EXPECT_EQ(line.family, DataUtils::GUID_INVALID);
  }
}

TEST_F(ChatRelayTest, AFamilyLineReachesTheFamilysMembersOnlineAndNobodyElse) {
  Player anna(server.gamePort(), "anna");
  Player bert(server.gamePort(), "bert");
  Player cara(server.gamePort(), "cara");
  say(anna.client, Mod_Chat::FACTION, "家族", anna.guid, "12");
  for (GameClient* client : {&anna.client, &cara.client}) {
    const Line line = readLine(*client);
    EXPECT_EQ(line.channel, Mod_Chat::FACTION);
    EXPECT_EQ(line.text, "家族");
    EXPECT_EQ(line.guid, anna.guid);
    EXPECT_EQ(line.name, "安娜");
    EXPECT_EQ(line.family, kFamily);
    EXPECT_EQ(line.faces, 1);
    EXPECT_EQ(line.faceIds, "12");
    // The two face blocks add 20 bytes to the 90 of a plain push, and the two characters of the
    // text take 6.
    EXPECT_EQ(line.size, 110U + 6U);
  }
  // A role of no family is refused; a world line shows that nothing came before it.
  say(bert.client, Mod_Chat::FACTION, "外人", bert.guid);
  say(cara.client, Mod_Chat::WORLD, "下一句", cara.guid);
  for (GameClient* client : {&anna.client, &bert.client, &cara.client}) {
    // For Bert this is the first chat line he reads, so the family line passed him by as well.
    EXPECT_EQ(readLine(*client).text, "下一句");
  }
  EXPECT_TRUE(logged("channel 2 from " + bert.guid + ": in no family"));
  // The 2 are Anna herself and Cara: the sender counts among the receivers.
  EXPECT_TRUE(logged("channel 2 from " + anna.guid + " to 2 of family " + kFamily));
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
  // The echo carries the partner's guid and name in place of the sender's. Only param tells the
  // two apart: 0 on the received line, 1 on the echo.
  const Line echoed = readLine(anna.client);
  EXPECT_EQ(echoed.text, "你好");
  EXPECT_EQ(echoed.guid, bert.guid);
  EXPECT_EQ(echoed.name, "伯特");
  EXPECT_EQ(echoed.param, 1);
  devserver::Accounts accounts(server.database());
  // One private line enters each of the two in the other's recent list, not just the partner in
  // the sender's.
  EXPECT_EQ(accounts.friends().list(anna.guid, devserver::FriendStore::RECENT),
            std::vector<std::string>{bert.guid});
  EXPECT_EQ(accounts.friends().list(bert.guid, devserver::FriendStore::RECENT),
            std::vector<std::string>{anna.guid});
}

// Lines naming another sender, lines to oneself or to a player gone offline and lines of the
// server's own channels are logged and relayed to nobody; the sender of a line to a player gone
// offline hears why.
TEST_F(ChatRelayTest, RefusedLinesReachNobody) {
  Player anna(server.gamePort(), "anna");
  std::string bertGuid;
  {
    Player bert(server.gamePort(), "bert");
    bertGuid = bert.guid;
    say(anna.client, Mod_Chat::WORLD, "冒名", bert.guid);
    say(anna.client, Mod_Chat::PRIVATE, "自言自语", anna.guid);
    say(anna.client, Mod_Chat::NOTICE, "公告", anna.guid);
    // The marker: the three lines before it went out on the same connection, so reading it first
    // proves that none of them was relayed.
    say(anna.client, Mod_Chat::WORLD, "到此", anna.guid);
    EXPECT_EQ(readLine(bert.client).text, "到此");
  }
  EXPECT_EQ(readLine(anna.client).text, "到此");
  // The registry loses the player when its connection ends.
  for (int tries = 0; tries < 100 && !logged("disconnected"); ++tries) {
    // Each try is a round trip. Reading the line back gives the server time to notice the closed
    // connection and leaves no unread line for the checks below.
    say(anna.client, Mod_Chat::WORLD, "等", anna.guid);
    readLine(anna.client);
  }
  say(anna.client, Mod_Chat::PRIVATE, "在吗", bertGuid);
  Reply offline = readReply(anna.client, Mod_Player::OperatorResult.protocol_res);
  EXPECT_EQ(offline.body.readInt(), OperatorResult::ASKDETAIL_DEST_OFFLINE);
  say(anna.client, Mod_Chat::WORLD, "完", anna.guid);
  EXPECT_EQ(readLine(anna.client).text, "完");
  // The log gives channels as numbers: 1 is WORLD, 3 is PRIVATE and 4 is NOTICE.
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
    // A newly created role already owns a bag item and a pet; at(0) would throw otherwise.
    potion = accounts.items().list(anna.guid, devserver::ItemStore::BAG).at(0);
    petGuid = accounts.pets(anna.guid).at(0).guid;
  }
  // The request holds the owner, the object and the kind, 0 for an item and 1 for a pet. Bert asks
  // about Anna's potion, so the asker need not be the owner.
  bert.client.send(Mod_Chat::GET_LINK_INFO, {anna.guid, potion.guid, 0});
  Reply item = readReply(bert.client, Mod_Chat::GET_LINK_INFO.protocol_res);
  EXPECT_EQ(item.body.readInt(), 0);
  EXPECT_EQ(item.body.readInt(), potion.tableId);
  item.body.readByte();  // bind
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, item.body).asText(), potion.guid);
  EXPECT_EQ(item.body.readByte(), potion.count);
  EXPECT_EQ(item.body.bytesAvailable(), 0U);

  // Four look-ups that must stay unanswered: an item asked for as a pet, Anna's item under Bert,
  // an unknown role and an unknown kind. The fifth is valid, and the log lines below give the
  // reason for each refusal.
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
  // Asking for an unknown role must not create it.
  EXPECT_FALSE(accounts.findByGuid("00000000deadbeef"));
}

// The server's own lines, by the announce control and at each entry, and the family that new
// roles join as they enter.
class ChatAnnounceTest : public ChatRelayTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, which passes it to the server's start; assigned later it would
    // have no effect.
    more = [](devserver::Options& options) {
      options.announce = true;
      options.joinFamily = "同心会";
    };
    ChatRelayTest::SetUp();
  }
  // Reads the four lines that each entry hears.
  static void skipEntryLines(GameClient& client) {
    // Four, one for each channel that the next test lists. Only the entering role hears them: Anna
    // skips just four even when Bert enters after her.
    for (int i = 0; i < 4; ++i) readLine(client);
  }
  // The query goes into the request line as it is, so the caller must percent-encode it. Returns
  // the HTTP status.
  int announce(const std::string& query) {
    return httpStatus(httpExchange(
        server.httpPort(), "GET /control/announce?" + query + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  }
};

TEST_F(ChatAnnounceTest, EachEntryHearsOneLineOfEveryAnnouncedChannelWithoutASender) {
  Player bert(server.gamePort(), "bert");
  // The order matters too, as each line read is compared with the next channel of this list.
  for (const int channel :
       {Mod_Chat::NOTICE, Mod_Chat::SYSTEM, Mod_Chat::MESSAGE, Mod_Chat::NOTIFY}) {
    const Line line = readLine(bert.client);
    EXPECT_EQ(line.channel, channel);
    EXPECT_FALSE(line.text.empty());
    EXPECT_EQ(line.guid, DataUtils::GUID_INVALID);
    EXPECT_EQ(line.name, "");
  }
}

TEST_F(ChatAnnounceTest, TheControlSendsAnEscapedLineToEveryoneOnlineAndRefusesBadQueries) {
  Player anna(server.gamePort(), "anna");
  Player bert(server.gamePort(), "bert");
  for (GameClient* client : {&anna.client, &bert.client}) skipEntryLines(*client);
  // The query decodes to "<b>公告&"; the server then escapes the markup characters, which gives the
  // text expected below.
  EXPECT_EQ(announce("channel=8&text=%3Cb%3E%E5%85%AC%E5%91%8A%26"), 200);
  for (GameClient* client : {&anna.client, &bert.client}) {
    const Line line = readLine(*client);
    EXPECT_EQ(line.channel, Mod_Chat::MESSAGE);
    EXPECT_EQ(line.text, "&lt;b&gt;公告&amp;");
    EXPECT_EQ(line.guid, DataUtils::GUID_INVALID);
  }
  const std::string full(128, 'a');
  EXPECT_EQ(announce("channel=5&text=" + full), 200) << "a whole line";
  EXPECT_EQ(readLine(anna.client).text, full);
  // 26 "&" are 130 bytes once escaped.
  std::string ampersands;
  // Each "%26" decodes to one "&" and is escaped to the 5 bytes of "&amp;". The 26 decoded bytes
  // would fit a line, the 130 escaped ones do not: the limit applies after escaping.
  for (int i = 0; i < 26; ++i) ampersands += "%26";
  // In turn: channels that the control does not announce, a channel that is not a plain number, a
  // missing or empty parameter, a parameter too many, and texts over 128 bytes, one of them only
  // once escaped.
  for (const std::string& query : std::vector<std::string>{
           "channel=1&text=x", "channel=3&text=x", "channel=10&text=x", "channel=4x&text=x",
           "channel=&text=x", "channel=4", "text=x", "channel=4&text=", "channel=4&text=x&y=1",
           "channel=4&text=" + full + "a", "channel=9&text=" + ampersands}) {
    EXPECT_EQ(announce(query), 400) << query;
  }
  say(anna.client, Mod_Chat::WORLD, "之后", anna.guid);
  EXPECT_EQ(readLine(anna.client).text, "之后") << "no refused query sent a line";
}

TEST_F(ChatAnnounceTest, ANewRoleJoinsTheEntryFamilyFoundingItWhenMissing) {
  // Bert has to enter first: he has no family and the entry family does not exist yet, so his
  // entry founds it and makes him leader with post 3.
  Player bert(server.gamePort(), "bert");
  Player anna(server.gamePort(), "anna");
  std::string family;
  {
    devserver::Accounts accounts(server.database());
    const auto founded = accounts.families().familyByName("同心会");
    ASSERT_TRUE(founded);
    family = founded->guid;
    EXPECT_EQ(founded->leader, bert.guid);
    EXPECT_EQ(accounts.families().memberOf(bert.guid)->post, 3);
    EXPECT_EQ(accounts.families().memberOf(anna.guid)->family, kFamily) << "anna keeps hers";
  }
  // Created while the server runs and after the founding, so Dora's entry takes the other path:
  // she joins the existing family with post 1.
  devserver::Accounts(server.database()).create("dora", "朵拉", 1);
  Player dora(server.gamePort(), "dora");
  {
    devserver::Accounts accounts(server.database());
    const auto member = accounts.families().memberOf(dora.guid);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->family, family);
    EXPECT_EQ(member->post, 1);
  }
  say(bert.client, Mod_Chat::FACTION, "欢迎", bert.guid);
  for (GameClient* client : {&bert.client, &dora.client}) {
    // Bert's four lines date from his own entry. The family line follows them directly, so the
    // entries of Anna and Dora sent him no chat line.
    skipEntryLines(*client);
    const Line line = readLine(*client);
    EXPECT_EQ(line.channel, Mod_Chat::FACTION);
    EXPECT_EQ(line.text, "欢迎");
    EXPECT_EQ(line.family, family);
  }
}

}  // namespace
}  // namespace devserver_test
