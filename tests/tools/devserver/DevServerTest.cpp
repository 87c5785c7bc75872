/*
 * Plays the game client against a running development server: tests log in over the game port,
 * send protocol requests and check the replies field by field or through the client's own data
 * classes. Accounts objects on the same database file prepare roles and read back what was stored.
 * The order of replies matters, because client.read takes whatever comes next: a test consumes the
 * pushes of a login or an entry before it looks for its own answer, or uses a helper that passes
 * others over. A refusal that sends nothing is shown by the next reply belonging to a later
 * request, often with a log line as well.
 */
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include <gtest/gtest.h>

#include "battle/WarData.h"
#include "battle/WarReportFixture.h"
#include "challenge/Mod_SuperSport.h"
#include "challenge/arena/SuperSportData.h"
#include "challenge/tower/Mod_Tower.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "commerce/Mod_Rank.h"
#include "commerce/RankInfo.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Protocol.h"
#include "devserver/Accounts.h"
#include "devserver/ArenaStore.h"
#include "devserver/FormationStore.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/MissionStore.h"
#include "devserver/PetGrowthStore.h"
#include "familywar/Mod_FamilyWar.h"
#include "formation/Mod_DanTiao.h"
#include "formation/Mod_Deploy.h"
#include "hud/EventQueueData.h"
#include "hud/Mod_GuideTip.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "launcher/LoginView.h"
#include "mission/Mod_Mission.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Task.h"
#include "town/Mod_Town.h"
#include "town/NpcData.h"
#include "town/TaskData.h"

namespace devserver_test {
namespace {

using character::Mod_Player;
using core::DataUtils;

// The next reply as a detail delta of that role: attribute → whole value (texts left out).
std::map<int, std::int64_t> readDelta(GameClient& client, const std::string& guid) {
  // Takes the very next reply, so a push the test forgot to read shows up here as a wrong number.
  // The checks are EXPECT and not ASSERT because googletest allows fatal assertions only in
  // functions that return void.
  Reply reply = client.read();
  EXPECT_EQ(reply.number, Mod_Player::Get_Player_Detail.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, reply.body).asText(), guid);
  std::map<int, std::int64_t> values;
  for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
    if (std::holds_alternative<std::int64_t>(attr.value)) values[attr.index] = attr.value.asInt();
  }
  return values;
}

// Googletest builds a new fixture, and with it a new harness, for each test. User names such as
// fay, gus, ola and vera recur across the tests and rely on that.
class DevServerTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }
  // A stored role of a new user, with those stats; its GUID.
  std::string addRole(const std::string& user, const std::string& name, int role,
                      const devserver::RoleStats& stats) {
    // Goes straight to the database and so past the registration over the wire. The role has to
    // exist before its user logs in, since the login reply carries the GUIDs the tests compare.
    devserver::Accounts accounts(server.database());
    const std::string guid = accounts.create(user, name, role).role->guid;
    accounts.setStats(guid, stats);
    return guid;
  }
  ServerHarness server;
};

TEST_F(DevServerTest, NewUserRegistersAndLogsInWithItsRoleAfterARestart) {
  // Outlives the blocks below. Their connections are closed before the restart, and the GUID is
  // what the last part of the test compares with.
  std::string guid;
  {
    GameClient alice(server.gamePort());
    alice.send(Mod_Player::Connect, connectValues("alice"));
    const LoginReply first = readLogin(alice);
    EXPECT_EQ(first.openId, "alice");
    EXPECT_TRUE(first.guids.empty()) << "a new user has no role: FIRST_TIME";
    // An accepted Connect is followed by the server time as a message of its own. It has to be
    // read here, or it would be taken for the answer to the next request.
    expectServerTime(alice);

    alice.send(Mod_Player::Register, registerValues("alice", 3, "小明"));
    EXPECT_EQ(readRegisterCode(alice, "alice"), Mod_Player::SUCCEED);
    // The new role arrives in a login reply the client does not ask for.
    const LoginReply created = readLogin(alice);
    ASSERT_EQ(created.guids.size(), 1u);
    guid = created.guids.front();
    EXPECT_EQ(guid.size(), 16u);
    EXPECT_NE(guid, DataUtils::GUID_INVALID);
  }
  {
    GameClient bob(server.gamePort());
    bob.send(Mod_Player::Connect, connectValues("bob"));
    EXPECT_TRUE(readLogin(bob).guids.empty());
    expectServerTime(bob);
    // Two reasons for refusing a name, with a code each: the first is taken by Alice's role, the
    // second opens with the word for customer service. The connection stays usable after either
    // one, so Bob can try again at once.
    bob.send(Mod_Player::Register, registerValues("bob", 1, "小明"));
    EXPECT_EQ(readRegisterCode(bob, "bob"), Mod_Player::SAME_NAME);
    bob.send(Mod_Player::Register, registerValues("bob", 1, "客服小明"));
    EXPECT_EQ(readRegisterCode(bob, "bob"), Mod_Player::ILLEGAL_NAME);
  }

  // Stopping the server drops what it held in memory, so the login after the restart can know the
  // role from the database alone. The port is asked for again as well, since the new client is
  // made after the second start.
  server.stop();
  server.start();
  GameClient again(server.gamePort());
  again.send(Mod_Player::Connect, connectValues("alice"));
  const LoginReply known = readLogin(again);
  EXPECT_EQ(known.guids, std::vector<std::string>{guid}) << "SUCCEED with the role's GUID";
  expectServerTime(again);

  again.send(Mod_Player::GET_SCENE_INFO, {guid});
  Reply scene = again.read();
  ASSERT_EQ(scene.number, Mod_Player::GET_SCENE_INFO.protocol_res);
  // The fields follow the wire order: server id, town, x, y. A role that has not walked yet stands
  // at the starting point.
  EXPECT_EQ(scene.body.readInt(), kServerId);
  EXPECT_EQ(scene.body.readInt(), devserver::Accounts::START_TOWN);
  EXPECT_FLOAT_EQ(scene.body.readFloat(), devserver::Accounts::START_X);
  EXPECT_FLOAT_EQ(scene.body.readFloat(), devserver::Accounts::START_Y);

  const std::string log = server.logText();
  EXPECT_NE(log.find("answered Mod_Player(module:0), GET_SCENE_INFO(action:51)"), std::string::npos)
      << log;
}

TEST_F(DevServerTest, AnswersTheDetailOfKnownRolesAndTheTownEntry) {
  using Attr = character::PlayerDetailAttrEnum;
  std::string aliceGuid;
  std::string bobGuid;
  {
    devserver::Accounts accounts(server.database());
    aliceGuid = accounts.create("alice", "Alice", 4).role->guid;
    bobGuid = accounts.create("bob", "Bob", 0).role->guid;
    accounts.setStats(aliceGuid,
                      {.level = 12, .exp = 30, .silver = 5000, .ingots = 70, .vipLevel = 2});
    accounts.setStats(bobGuid, {.level = 8});
  }
  GameClient alice(server.gamePort());
  alice.send(Mod_Player::Connect, connectValues("alice"));
  ASSERT_EQ(readLogin(alice).guids, std::vector<std::string>{aliceGuid});
  expectServerTime(alice);

  // The scene info, then the whole detail: every attribute at its width, nothing left over.
  alice.send(Mod_Player::GET_SCENE_INFO, {aliceGuid});
  EXPECT_EQ(alice.read().number, Mod_Player::GET_SCENE_INFO.protocol_res);
  Reply detail = alice.read();
  ASSERT_EQ(detail.number, Mod_Player::Get_Player_Detail.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, detail.body).asText(), aliceGuid);
  const auto attrs = character::PlayerDetailDelta::readAttrs(detail.body);
  EXPECT_EQ(detail.body.bytesAvailable(), 0u);
  ASSERT_EQ(attrs.size(), static_cast<std::size_t>(Attr::SIZE - 2));  // 44 and 45 carry nothing
  // Looks an attribute up by its index and not by its place in the list: 44 and 45 are left out,
  // so whatever follows them sits two places earlier. A missing attribute gives an empty value.
  const auto value = [&](int index) {
    for (const auto& attr : attrs) {
      if (attr.index == index) return attr.value;
    }
    return core::Value();
  };
  EXPECT_EQ(value(Attr::NAME).asText(), "Alice");
  EXPECT_EQ(value(Attr::LEVEL).asInt(), 12);
  EXPECT_EQ(value(Attr::HUMAN_DETAIL_ATTR_MONEY).asInt(), 5000);
  EXPECT_EQ(value(Attr::HUMAN_DETAIL_ATTR_GOLD).asInt(), 70);
  EXPECT_EQ(value(Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL).asInt(), 2);
  // Then the bag and the equipment.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(alice.read().number, Mod_Player::NewItem.protocol_res);
  // Consumes the pushes that come between the equipment and the pets, so that the next read is the
  // pet list.
  expectSoulsAndGoal(alice);

  // Then the role's pets, which the client's pet store reads whole; they stay the role's.
  Reply pets = alice.read();
  ASSERT_EQ(pets.number, Mod_Player::NewPet.protocol_res);
  character::PetData store;
  // The list is filled through an object but read through a static function, so the parsed pets
  // are state shared by the PetData objects. What a test sees is whatever was parsed last.
  store.newPet(pets.body);
  const auto carried = character::PetData::getPetList(character::PetData::PET_VECTOR_LIST);
  ASSERT_EQ(carried.size(), 2u);
  EXPECT_EQ(carried[0]->info.name, "小狐狸");
  EXPECT_EQ(carried[1]->info.level, 10);
  EXPECT_EQ(pets.body.bytesAvailable(), 0u);
  {
    devserver::Accounts accounts(server.database());
    // The GUIDs must agree with the ones the client was sent: the starting pets are stored with
    // the role and not made up anew for a reply.
    const auto stored = accounts.pets(aliceGuid);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].guid, carried[0]->guid);
  }

  // Another known role's detail, and none for an unknown GUID.
  alice.send(Mod_Player::Get_OtherPlayer_Detail, {"0123456789abcdef", 2});
  alice.send(Mod_Player::Get_OtherPlayer_Detail, {bobGuid, 2});
  // The unknown GUID was asked for first. That this reply names Bob shows that the earlier request
  // got no answer.
  Reply other = alice.read();
  ASSERT_EQ(other.number, Mod_Player::Get_OtherPlayer_Detail.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, other.body).asText(), bobGuid);
  const auto bob = character::PlayerDetailDelta::readAttrs(other.body);
  ASSERT_GT(bob.size(), static_cast<std::size_t>(Attr::LEVEL));
  // The place may stand for the index here because the gaps at 44 and 45 lie behind the level. The
  // assertion above keeps the access inside the list.
  EXPECT_EQ(bob[Attr::LEVEL].value.asInt(), 8);

  // The entry answers where the role stands (design units), not the request's scene pixels.
  alice.send(Mod_Player::Prepare_Enter_TOWN, {3, 300.0f, 150.0f});
  Reply entry = alice.read();
  ASSERT_EQ(entry.number, Mod_Player::Prepare_Enter_TOWN.protocol_res);
  // A zero byte comes first, then the town that was asked for, a byte that is passed over, the
  // position and the role's GUID.
  EXPECT_EQ(entry.body.readByte(), 0);
  EXPECT_EQ(entry.body.readInt(), 3);
  entry.body.readByte();
  EXPECT_FLOAT_EQ(entry.body.readFloat(), devserver::Accounts::START_X);
  EXPECT_FLOAT_EQ(entry.body.readFloat(), devserver::Accounts::START_Y);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, entry.body).asText(), aliceGuid);
  EXPECT_NE(server.logText().find("refused Mod_Player(module:0), Get_Player_Detail(action:2)"),
            std::string::npos);
}

// A logged-in client whose role has entered the town.
struct InTown {
  // Goes from the login to the town without asking for the scene. The role must have been stored
  // before: with an empty GUID list at(0) throws, which ends the test.
  InTown(std::uint16_t port, const std::string& user, int town) : client(port) {
    guid = logIn(client, user).guids.at(0);
    client.send(Mod_Player::Prepare_Enter_TOWN, {town, 0.0f, 0.0f});
    EXPECT_EQ(client.read().number, Mod_Player::Prepare_Enter_TOWN.protocol_res);
  }
  // The GUID that opens the next reply of that number; the pushes of other modules that
  // the entry brings (queues, tips) are passed over.
  std::string next(int number) {
    // Eight other replies are passed over at most, so a push that does not come ends in a failed
    // check and not in an endless loop. Just the leading GUID is returned; the rest of the reply
    // is dropped.
    Reply reply = client.read();
    for (int skipped = 0; reply.number != number && skipped < 8; ++skipped) reply = client.read();
    EXPECT_EQ(reply.number, number);
    return DataUtils::read(DataUtils::GuidUtil, reply.body).asText();
  }
  GameClient client;
  std::string guid;
};

TEST_F(DevServerTest, AFigureInTownCarriesTheModelOfItsRoleByte) {
  // Role byte 0 is RenLeiNan (model 3), 3 is RenLeiNv (model 4), 5 is XiuLuoNv (model 6).
  const struct {
    const char* user;
    int role;
    int model;
  } cases[] = {{"rena", 0, 3}, {"renv", 3, 4}, {"xiuv", 5, 6}};
  {
    devserver::Accounts accounts(server.database());
    for (const auto& c : cases) accounts.create(c.user, c.user, c.role);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    InTown figure(server.gamePort(), c.user, 1);
    figure.client.send(town::Mod_Town::RequestBaseAttr, {figure.guid});
    Reply reply = figure.client.read();
    // The entry's own pushes may still be waiting in front of the figure's record, so up to eight
    // replies of other numbers are passed over.
    for (int skipped = 0; reply.number != 104 && skipped < 8; ++skipped)
      reply = figure.client.read();
    ASSERT_EQ(reply.number, 104);
    // The GUID, the mask and the 32-byte name field stand before the model and have to be read in
    // this order to reach it. The model is not the role byte itself: byte 3, for example, is shown
    // as model 4.
    DataUtils::read(DataUtils::GuidUtil, reply.body);
    reply.body.readUnsignedInt();  // the attribute mask: name, role id, ...
    reply.body.readUTFBytes(DataUtils::SIZE32);
    EXPECT_EQ(reply.body.readInt(), c.model);
  }
}

// Gina and Hank share town 1, while Ivan waits in town 2 as the control who must hear nothing of
// it. Hank then changes over to Ivan's town, so the same walk through the pushes covers arriving,
// moving and leaving.
TEST_F(DevServerTest, PlayersInATownSeeEachOtherArriveWalkAndLeave) {
  {
    devserver::Accounts accounts(server.database());
    for (const char* user : {"gina", "hank", "ivan"}) accounts.create(user, user, 1);
  }
  InTown gina(server.gamePort(), "gina", 1);
  // A request for the own attributes is answered by the own record first and then by one 104 for
  // each figure already in the town, so the order of the next calls is part of what is tested.
  gina.client.send(town::Mod_Town::RequestBaseAttr, {gina.guid});
  EXPECT_EQ(gina.next(104), gina.guid) << "the own attributes";
  const std::string seeded(devserver::GameSession::SEEDED_GUID);
  EXPECT_EQ(gina.next(104), seeded) << "the seeded player stands in the starting town";

  InTown hank(server.gamePort(), "hank", 1);
  InTown ivan(server.gamePort(), "ivan", 2);
  hank.client.send(town::Mod_Town::RequestBaseAttr, {hank.guid});
  EXPECT_EQ(hank.next(104), hank.guid);
  EXPECT_EQ(hank.next(104), seeded) << "everyone already in the town";
  EXPECT_EQ(hank.next(104), gina.guid);
  EXPECT_EQ(gina.next(104), hank.guid) << "the newcomer, to those there";

  // The last four values are the start and the target of the walk. The push to the others carries
  // the target alone, while the log line below names both points.
  hank.client.send(town::Mod_Town::Move_To, {0, 100.0f, 100.0f, 640.0f, 480.0f});
  // Read without passing anything over: Hank's record was the last push Gina had waiting, so his
  // walk must come next.
  Reply move = gina.client.read();
  ASSERT_EQ(move.number, 122);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, move.body).asText(), hank.guid);
  EXPECT_EQ(move.body.readByte(), 1) << "a player";
  EXPECT_EQ(move.body.readByte(), 0);
  EXPECT_FLOAT_EQ(move.body.readFloat(), 640);
  EXPECT_FLOAT_EQ(move.body.readFloat(), 480);
  EXPECT_TRUE(server.logText().find("moved " + hank.guid + " in town 1 from 100,100 to 640,480") !=
              std::string::npos);

  // A town change and a disconnect each tell the town left.
  hank.client.send(Mod_Player::Prepare_Enter_TOWN, {2, 0.0f, 0.0f});
  EXPECT_EQ(hank.client.read().number, Mod_Player::Prepare_Enter_TOWN.protocol_res);
  // 117 tells those who stay behind that a figure is gone, and its GUID is Hank's.
  EXPECT_EQ(gina.next(117), hank.guid);
  {
    devserver::Accounts accounts(server.database());
    // The stored position is where the walk in town 1 ended, 640,480. The zeros sent with the
    // request to enter town 2 are not taken over.
    const auto stored = accounts.findByGuid(hank.guid);
    EXPECT_EQ(stored->townId, 2);
    EXPECT_DOUBLE_EQ(stored->x, 640);
    EXPECT_DOUBLE_EQ(stored->y, 480);
  }
  // Ivan asks after Hank has arrived, so his own record comes first and Hank's second. The seeded
  // player does not appear, since it stands in the starting town.
  ivan.client.send(town::Mod_Town::RequestBaseAttr, {ivan.guid});
  EXPECT_EQ(ivan.next(104), ivan.guid);
  EXPECT_EQ(ivan.next(104), hank.guid) << "hank stands in town 2 now";
  // Sent before Ivan's own request as a bait: were walks pushed across towns, Ivan would receive
  // this one before his 127.
  gina.client.send(town::Mod_Town::Move_To, {1, 0.0f, 0.0f, 5.0f, 5.0f});
  ivan.client.send(town::Mod_Town::LeaveFamilyCity, {});
  Reply leave = ivan.client.read();
  ASSERT_EQ(leave.number, 127) << "no move from another town comes before";
  // Ivan stood in town 2, yet the reply to leaving names the starting town.
  EXPECT_EQ(leave.body.readInt(), devserver::Accounts::START_TOWN);
}

TEST_F(DevServerTest, RegisterRefusalsBeyondTheName) {
  GameClient client(server.gamePort());
  // Before any Connect the connection has no user to create a role for.
  client.send(Mod_Player::Register, registerValues("carol", 0, "阿花"));
  EXPECT_EQ(readRegisterCode(client, "carol"), Mod_Player::UNKNOWN_ERROR);

  logIn(client, "carol");
  client.send(Mod_Player::Register, registerValues("mallory", 0, "阿花"));
  EXPECT_EQ(readRegisterCode(client, "mallory"), Mod_Player::UNKNOWN_ERROR)
      << "a role for another user than the one logged in";

  client.send(Mod_Player::Register, registerValues("carol", 0, "阿花"));
  EXPECT_EQ(readRegisterCode(client, "carol"), Mod_Player::SUCCEED);
  // A successful registration is followed by a login reply nobody asked for. Reading it yields the
  // new GUID and also clears the way: left unread, it would be taken for the answer to the
  // registration below.
  const std::string guid = readLogin(client).guids.at(0);
  client.send(Mod_Player::Register, registerValues("carol", 0, "阿草"));
  EXPECT_EQ(readRegisterCode(client, "carol"), Mod_Player::TOP_LIMIT) << "one role per account";

  // Another user's GUID gets no scene; the next request is still answered.
  GameClient other(server.gamePort());
  other.send(Mod_Player::Connect, connectValues("dave"));
  readLogin(other);
  expectServerTime(other);
  other.send(Mod_Player::GET_SCENE_INFO, {guid});
  // A second Connect works as a probe. Its login reply is the next message, so the request for a
  // foreign scene sent none, and the connection has survived the refusal.
  other.send(Mod_Player::Connect, connectValues("dave"));
  EXPECT_TRUE(readLogin(other).guids.empty());
}

TEST_F(DevServerTest, UnansweredRequestsAreLoggedAndTheTickIsIgnored) {
  GameClient client(server.gamePort());
  // Two kinds of request without a handler: one whose record is known, so the log can name its
  // module and action, and one with a number no record has. The sizes in the log are those of the
  // bodies, two integers making 8 bytes.
  client.send(character::Mod_Home::BUILDING_ACTION, {1, 2});
  client.sendRaw(GameClient::frame(9999, {1, 2, 3}));
  client.send(Mod_Player::Connect, connectValues("erin"));
  // The tick has no reply: the first reply is the login's.
  EXPECT_TRUE(readLogin(client).guids.empty());

  // The login reply has been read by now, so the requests sent before it on this connection have
  // been handled and their log lines can be looked for.
  const std::string log = server.logText();
  EXPECT_NE(
      log.find("unhandled request 573: Mod_Home(module:6), BUILDING_ACTION(action:9), 8 bytes"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("unhandled request 9999: unknown record, 3 bytes"), std::string::npos) << log;
  EXPECT_EQ(log.find("request 1:"), std::string::npos) << log;
}

TEST_F(DevServerTest, FramesMayArriveSplitOrTogether) {
  // With false the client does not send the gateway header by itself, which lets the test build it
  // and cut it into pieces.
  GameClient client(server.gamePort(), false);
  std::string header = "kvg_l7_forward\r\nHost: :8002\r\n\r\n";
  // The gateway header has a fixed length of 128 bytes, so the text is filled up with zero bytes.
  header.resize(128, '\0');
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  core::Protocol::synthesize(connectValues("frank"), Mod_Player::Connect.request, body);
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  const auto connect = GameClient::frame(Mod_Player::Connect.protocol_req, body.bytes());
  // A frame is 7 bytes of head, made of a 16-bit number, one byte and a 32-bit body length, and
  // then the body, which is 124 bytes for Connect.
  ASSERT_EQ(connect.size(), 7u + 124u);
  bytes.insert(bytes.end(), connect.begin(), connect.end());
  // Gateway header, a split frame header and a split body, then two whole frames at once.
  const std::vector<std::size_t> cuts{60, 131, 134, 200, bytes.size()};
  // The whole stream is 128 + 131 = 259 bytes. 60 cuts the gateway header; 131 and 134 lie three
  // and six bytes into the frame's head, which spans 128 to 134; 200 lies inside the body; the
  // last cut is the end.
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    client.sendRaw(std::vector<std::uint8_t>(bytes.begin() + from, bytes.begin() + cut));
    from = cut;
  }
  EXPECT_EQ(readLogin(client).openId, "frank");
  expectServerTime(client);
  // The opposite case: two complete frames in a single write. The server has to go on parsing
  // after the first one, or the second login reply would not come.
  std::vector<std::uint8_t> two = connect;
  two.insert(two.end(), connect.begin(), connect.end());
  client.sendRaw(two);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(readLogin(client).openId, "frank");
    expectServerTime(client);
  }
}

TEST_F(DevServerTest, BrokenStreamsAreClosed) {
  GameClient noGateway(server.gamePort(), false);
  // As long as a gateway header but without its text, so it is the content that gets the
  // connection closed and not a missing byte.
  std::vector<std::uint8_t> junk(128, 'x');
  noGateway.sendRaw(junk);
  EXPECT_TRUE(noGateway.closedByServer());

  // The two lengths just outside the accepted range, one below zero and one above the maximum. No
  // body follows, so the server must decide from the head alone and may not wait for the bytes it
  // announces.
  for (const std::int32_t length : {-1, devserver::GameSession::MAX_BODY + 1}) {
    GameClient client(server.gamePort());
    platform::ByteArray head;
    head.setEndian(platform::Endian::Little);
    head.writeShort(100);
    head.writeByte(1);
    head.writeInt(length);
    client.sendRaw(head.bytes());
    EXPECT_TRUE(client.closedByServer()) << length;
  }

  // A login signed with another key is refused and its connection closed.
  GameClient forger(server.gamePort());
  // The second argument is the key the login is signed with, here one the server does not use. In
  // contrast to a refused name, this ends the connection.
  forger.send(Mod_Player::Connect, connectValues("harry", std::string(32, 'f')));
  EXPECT_TRUE(forger.closedByServer());
  EXPECT_NE(server.logText().find("refused Mod_Player(module:0), Connect(action:0) for \"harry\": "
                                  "wrong signature"),
            std::string::npos)
      << server.logText();

  GameClient shortBody(server.gamePort());
  // Three bytes cannot hold a Connect, but the frame's length is right. The server therefore knows
  // where the next frame starts and can skip the bad one, while a broken length leaves it no way
  // to go on.
  shortBody.sendRaw(GameClient::frame(Mod_Player::Connect.protocol_req, {1, 2, 3}));
  shortBody.send(Mod_Player::Connect, connectValues("gina"));
  EXPECT_EQ(readLogin(shortBody).openId, "gina") << "a malformed request is skipped";
  EXPECT_NE(server.logText().find("malformed Mod_Player(module:0), Connect(action:0): 3 bytes"),
            std::string::npos);
}

// A new role gets a few items; the item requests answer with the messages the client's item
// store reads, and the store's containers follow them.
TEST_F(DevServerTest, ItemRequestsAnswerWithItemMessages) {
  GameClient client(server.gamePort());
  const std::string guid = newRole(client, "ivy", 1, "小艾");
  ASSERT_FALSE(guid.empty());
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  ASSERT_EQ(client.read().number, Mod_Player::GET_SCENE_INFO.protocol_res);
  ASSERT_EQ(client.read().number, Mod_Player::Get_Player_Detail.protocol_res);

  items::ItemData store;
  using items::ItemData;
  // Checks the number, then hands the whole body to the client's item store, rewound so that
  // parsing starts at its first byte. FAIL leaves the lambda without a value, so the store methods
  // in the other branches have to return void too.
  const auto apply = [&](int number) {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, number);
    reply.body.setPosition(0);
    switch (reply.number) {
      case 201:
        return store.newItem(reply.body);
      case 200:
        return store.UpdateItem(reply.body);
      case 202:
        return store.delItem(reply.body);
      case 203:
        return store.SwapItem(reply.body);
      case 214:
        return store.SortItem(reply.body);
      default:
        FAIL() << reply.number;
    }
  };
  // The first listing is the bag and the second the equipment. Both must be in the store before
  // the counts below make sense.
  apply(201);
  apply(201);
  expectSoulsAndGoal(client);
  ASSERT_EQ(client.read().number, Mod_Player::NewPet.protocol_res);
  // The function counts occupied slots and not pieces: the bag gives 2 although its first stack
  // alone holds five potions.
  ASSERT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_BAG), 2);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_EQUIP), 1);
  // The GUIDs are copied out now, because the requests further down still name these items after
  // the store has dropped them.
  const std::string potion = ItemData::getItem(0, 0)->guid();
  const std::string sword = ItemData::getItem(0, 1)->guid();
  EXPECT_EQ(ItemData::getItem(0, 0)->num(), 5);

  // The storage was not part of the entry's pushes and is listed on request. It starts with 18
  // slots.
  client.send(Mod_Player::NewItem, {ItemData::EM_ITEM_CONTAINER_STORAGE});
  apply(201);
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_STORAGE), 18);

  const std::string none = DataUtils::GUID_INVALID;
  // The last value decides how much is used. With 0 one potion goes and the stack falls from 5 to
  // 4, answered by an update; with 1, as sent further down, the remaining four go at once and the
  // answer is a deletion.
  client.send(Mod_Player::UseItem, {0, 0, potion, none, none, 0});
  apply(200);
  EXPECT_EQ(ItemData::getItem(0, 0)->num(), 4);
  // A target slot of -1 leaves the choice to the server. Container 3 is still empty, so the sword
  // lands in its slot 0, and its old place in the bag must be free afterwards.
  client.send(Mod_Player::MoveItem, {0, 1, sword, 3, -1, "-1", "-1"});
  apply(203);
  EXPECT_EQ(ItemData::getItem(3, 0)->guid(), sword);
  EXPECT_EQ(ItemData::getItem(0, 1), nullptr);
  client.send(Mod_Player::UseItem, {0, 0, potion, none, none, 1});
  apply(202);
  EXPECT_EQ(ItemData::getItem(0, 0), nullptr) << "a used-up stack is discarded";
  client.send(Mod_Player::DiscardItem, {3, 0, sword});
  apply(202);
  // By now the bag holds nothing: the potions are used up, the sword was moved away and then
  // discarded. Sorting it is answered all the same.
  client.send(Mod_Player::RequestSortItem, {ItemData::EM_ITEM_CONTAINER_BAG});
  apply(214);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_BAG), 0);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_STORAGE), 0);

  // A move of an item the role does not hold is refused and answered by nothing.
  client.send(Mod_Player::MoveItem, {0, 0, potion, 3, -1, "-1", "-1"});
  // This listing is the marker for the refused move before it: an answer to that move would be
  // read here and fail on its number.
  client.send(Mod_Player::NewItem, {ItemData::EM_ITEM_CONTAINER_STORAGE});
  apply(201);
}

// Opening slots charges the ingots by the slot price, answers with the new ingots and the
// container at its new size, and refuses what the role cannot pay or no slot byte addresses.
TEST_F(DevServerTest, OpenBoxChargesIngotsAndGrowsTheContainer) {
  using Attr = character::PlayerDetailAttrEnum;
  using items::ItemData;
  const std::string guid = addRole("olga", "Olga", 2, {.ingots = 20});
  GameClient client(server.gamePort());
  logIn(client, "olga");
  enterScene(client, guid);

  // The whole detail and a plain delta go through the same reader, so this helper serves for both.
  // It returns -1 when the ingots are missing, which spares the lambda from using an end iterator
  // after the failed check.
  const auto ingots = [&] {
    const auto delta = readDelta(client, guid);
    const auto gold = delta.find(Attr::HUMAN_DETAIL_ATTR_GOLD);
    EXPECT_NE(gold, delta.end()) << "no ingots in the delta";
    return gold == delta.end() ? std::int64_t{-1} : gold->second;
  };
  ItemData store;
  const auto container = [&] {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_Player::NewItem.protocol_res);
    store.newItem(reply.body);
  };

  // Refused, answered by nothing: the equipment, slots already open, a slot past 127, and
  // bag slots 100 to 104 at 30 ingots against 20.
  const struct {
    int container;
    int lastIndex;
  } refused[] = {{ItemData::EM_ITEM_CONTAINER_EQUIP, 12}, {0, 99}, {0, 128}, {0, 104}};
  // The price grows by two ingots a slot, so slots 100 to 104 cost 2 + 4 + 6 + 8 + 10 = 30. Such a
  // request is refused as a whole and not filled as far as the money reaches: the purchase that
  // follows still finds all 20 ingots.
  for (const auto& ask : refused) client.send(Mod_Player::OpenBox, {ask.container, ask.lastIndex});

  // Bag slots 100 to 102 cost 2 + 4 + 6; the bag keeps its items at 103 slots.
  client.send(Mod_Player::OpenBox, {0, 102});
  // 20 ingots less 12 leave 8. The request names the last slot counted from 0, so 102 means a bag
  // of 103 slots.
  EXPECT_EQ(ingots(), 8);
  container();
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_BAG), 103);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_BAG), 2);

  // The warehouse of 18 opens up to slot 38 free; slot 39 costs 2.
  client.send(Mod_Player::OpenBox, {ItemData::EM_ITEM_CONTAINER_STORAGE, 39});
  // Twenty-one of the new slots, 18 to 38, are free, so the price of the last one is the whole
  // charge: 8 - 2 = 6.
  EXPECT_EQ(ingots(), 6);
  container();
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_STORAGE), 40);

  // Both are kept: the detail and the warehouse listing ask again.
  client.send(Mod_Player::Get_Player_Detail, {guid, 0});
  EXPECT_EQ(ingots(), 6);
  EXPECT_EQ(client.read().number, formation::Mod_Deploy::Deploy_List.protocol_res)
      << "the formation list follows the first detail";
  client.send(Mod_Player::NewItem, {ItemData::EM_ITEM_CONTAINER_STORAGE});
  // The second listing is asked for after the purchase and must give the grown size again, so the
  // 40 slots belong to the role and not just to the one answer.
  container();
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_STORAGE), 40);
  const std::string log = server.logText();
  EXPECT_NE(log.find("OpenBox(action:26) for container 2 up to slot 12"), std::string::npos);
  EXPECT_NE(log.find("up to slot 104: 20 ingots for a price of 30"), std::string::npos);
}

// Action points cost 5 ingots and 5 more for each purchase of the day: a purchase answers with
// the points, the ingots and the purchases, one the role cannot pay with nothing. The sound
// setting comes back as a delta; the whole detail keeps both.
TEST_F(DevServerTest, BuyPowerAndTheSoundSettingAnswerWithDeltas) {
  using Attr = character::PlayerDetailAttrEnum;
  const std::string guid = addRole("pia", "Pia", 2, {.ingots = 12});
  GameClient client(server.gamePort());
  logIn(client, "pia");
  enterScene(client, guid);
  const auto delta = [&] { return readDelta(client, guid); };

  // The first purchase of the day costs 5 and takes the ingots from 12 to 7. The second one would
  // cost 10, which is more than what is left.
  client.send(Mod_Player::BUY_POWER, {});
  const auto bought = delta();
  EXPECT_EQ(bought.size(), 3u);
  EXPECT_EQ(bought.at(Attr::ACTION_POINT), 220);
  EXPECT_EQ(bought.at(Attr::HUMAN_DETAIL_ATTR_GOLD), 7);
  EXPECT_EQ(bought.at(Attr::EM_HUMAN_DETAIL_ATTR_BUYACTIONPOINT_TIMES), 1);

  client.send(Mod_Player::BUY_POWER, {});  // 10 ingots against 7: no answer
  client.send(Mod_Player::System_Setting, {1});
  const auto sound = delta();
  // The map is compared as a whole, so the delta must hold the sound setting and nothing else.
  // That it is the next reply also shows that the unpaid purchase sent none.
  EXPECT_EQ(sound, (std::map<int, std::int64_t>{{Attr::SOUND_MUTE, 1}}));

  client.send(Mod_Player::Get_Player_Detail, {guid, 0});
  const auto whole = delta();
  EXPECT_EQ(whole.at(Attr::ACTION_POINT), 220);
  EXPECT_EQ(whole.at(Attr::EM_HUMAN_DETAIL_ATTR_BUYACTIONPOINT_TIMES), 1);
  EXPECT_EQ(whole.at(Attr::SOUND_MUTE), 1);
  EXPECT_NE(server.logText().find("7 ingots for a price of 10"), std::string::npos);
}

TEST_F(DevServerTest, TheSeededPlayersDetailComesWithItsEquipmentAndPets) {
  using Attr = character::PlayerDetailAttrEnum;
  const std::string guid = addRole("ola", "Ola", 2, {});
  GameClient client(server.gamePort());
  logIn(client, "ola");
  enterScene(client, guid);
  const std::string seeded(devserver::GameSession::SEEDED_GUID);

  client.send(Mod_Player::Get_OtherPlayer_Detail, {seeded, 2});
  // The detail of another player comes under the same reply number as the own one, which is why
  // readDelta can be used here. The GUID at its head tells whose it is.
  EXPECT_EQ(readDelta(client, seeded).at(Attr::LEVEL), 30);
  Reply equipment = client.read();
  ASSERT_EQ(equipment.number, Mod_Player::NewItem.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, equipment.body).asText(), seeded);
  // After the owner's GUID comes the container the listing is for. The equipment of another player
  // is sent, his bag is not part of this answer.
  EXPECT_EQ(equipment.body.readUnsignedByte(), devserver::ItemStore::EQUIP);
  Reply pets = client.read();
  ASSERT_EQ(pets.number, Mod_Player::NewPet.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, pets.body).asText(), seeded);
  EXPECT_EQ(pets.body.readUnsignedByte(), 0);  // the carried list
  EXPECT_EQ(pets.body.readInt(), 1);
  EXPECT_EQ(pets.body.readInt(), 5);
  EXPECT_EQ(pets.body.readUnsignedByte(), 1);
  EXPECT_EQ(pets.body.readUnsignedByte(), 0);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, pets.body).asText(),
            std::string(devserver::GameSession::SEEDED_PET_GUID));
}

TEST_F(DevServerTest, TheLevelControlRaisesARoleInPlayAndPushesTheUnlocksItPasses) {
  using Attr = character::PlayerDetailAttrEnum;
  const std::string guid = addRole("alice", "Alice", 4, {.level = 12});
  // Sends the query to the control page on the HTTP port and returns the status alone. What the
  // raise does to the game is seen on Alice's own connection, where the server pushes it.
  const auto control = [&](const std::string& query) {
    return httpStatus(httpExchange(server.httpPort(),
                                   "GET /control/level?" + query + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  };
  GameClient alice(server.gamePort());
  logIn(alice, "alice");
  EXPECT_EQ(control("name=Alice&level=21"), 404);  // not in the scene yet
  enterScene(alice, guid);

  EXPECT_EQ(control("name=Alice&level=21"), 200);
  // The delta must hold the level and nothing else, hence the comparison with a whole map.
  EXPECT_EQ(readDelta(alice, guid), (std::map<int, std::int64_t>{{Attr::LEVEL, 21}}));
  // The unlocks of levels 15, 16, 18 and 20, in the table's order.
  for (const int id : {9, 35, 5, 8}) {
    Reply unlock = alice.read();
    // Each unlock is a message of its own whose body is a single id. The jump from 12 to 21 passes
    // four of them, and a raise that reported just the last one would fail here.
    ASSERT_EQ(unlock.number, core::Protocol::REC_FUNCTION_OPEN);
    EXPECT_EQ(unlock.body.readInt(), id);
    EXPECT_EQ(unlock.body.bytesAvailable(), 0u);
  }
  // After them the goal chain's push: the first goal, now claimable.
  Reply goal = readReply(alice, character::Mod_Home::HOME_ACTION_RESULT.protocol_res);
  // readReply gives the number -1 when the wanted reply does not come. The assertion stops the
  // test there, before it reads integers from a body that is not present.
  ASSERT_NE(goal.number, -1);
  EXPECT_EQ(goal.body.readInt(), core::OperatorResult::HELUO_UPDATE);
  EXPECT_EQ(goal.body.readInt(), 2);
  EXPECT_EQ(goal.body.readInt(), 0);
  EXPECT_EQ(goal.body.readInt(), 1) << "the first goal asks for level 3";
  EXPECT_EQ(devserver::Accounts(server.database()).stats(guid).level, 21);

  for (const char* refused :
       {"name=Alice", "name=Alice&level=0", "name=Alice&level=201", "name=Alice&level=2x"}) {
    // A level that is missing, 0, 201 or not a plain number answers 400, whereas a name that is
    // not in the scene answers 404 below. The caller can tell a bad request from an absent role.
    EXPECT_EQ(control(refused), 400) << refused;
  }
  EXPECT_EQ(control("name=Bob&level=30"), 404);
  // Without a name, the only role in the scene.
  EXPECT_EQ(control("level=22"), 200);
  EXPECT_EQ(devserver::Accounts(server.database()).stats(guid).level, 22);
}

TEST_F(DevServerTest, TheFriendUnlockRecommendsTheOtherPlayersOnline) {
  const std::string ann = addRole("ann", "安", 1, {.level = 4});
  const std::string bob = addRole("bob", "鲍勃", 2, {.level = 12});
  // Bob has to be in the scene before Ann is raised, since the recommendation lists those who are
  // online at that moment.
  GameClient bobClient(server.gamePort());
  logIn(bobClient, "bob");
  enterScene(bobClient, bob);
  GameClient annClient(server.gamePort());
  logIn(annClient, "ann");
  enterScene(annClient, ann);
  // The name is percent-encoded UTF-8 for Ann's name. She stands at level 4, and the step to 5 is
  // the one that brings the recommendation.
  EXPECT_EQ(httpStatus(httpExchange(server.httpPort(),
                                    "GET /control/level?name=%E5%AE%89&level=5 HTTP/1.1\r\n"
                                    "Host: x\r\n\r\n")),
            200);
  // Two roles in the scene: a raise without a name names none of them.
  EXPECT_EQ(httpStatus(httpExchange(server.httpPort(),
                                    "GET /control/level?level=6 HTTP/1.1\r\nHost: x\r\n\r\n")),
            404);
  Reply recommended = readReply(annClient, chat::Mod_Friend::RECOMMAND_FRINED.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, recommended.body).asText(), ann);
  // A single entry: Ann herself is in the scene as well but is not recommended to herself.
  ASSERT_EQ(recommended.body.readInt(), 1);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, recommended.body).asText(), bob);
  // Six bytes stand between the GUID and the level and are passed over. The level byte and the
  // 32-byte name field follow, and they end the message.
  recommended.body.readBytes(6);
  EXPECT_EQ(recommended.body.readUnsignedByte(), 12);
  EXPECT_EQ(recommended.body.readUTFBytes(32), "鲍勃");
  EXPECT_EQ(recommended.body.bytesAvailable(), 0u);
}

TEST_F(DevServerTest, NpcRequestsAnswerWithEventsShopsGiftCodesAndMeditation) {
  using town::Mod_Npc;
  using town::NpcData;
  // The lambda keeps the Accounts object local, so the database handle is closed again once the
  // GUID has been handed out.
  const std::string guid = [&] {
    devserver::Accounts accounts(server.database());
    return accounts.create("nina", "Nina", 1).role->guid;
  }();
  GameClient client(server.gamePort());
  logIn(client, "nina");
  NpcData npc;

  // The village head's quests come first; an NPC the table lacks has none.
  client.send(Mod_Npc::ShowEventList, {1});
  Reply events = client.read();
  ASSERT_EQ(events.number, Mod_Npc::ShowEventList.protocol_res);
  npc.ShowEventList(events.body);
  EXPECT_EQ(npc._npcId, 1);
  ASSERT_EQ(npc.getNpcEventList().size(), 3u) << "two quests and the war's sign-up";
  EXPECT_EQ(npc.getNpcEventList()[0]->EventName, NpcData::questName("初入江湖", 0));
  EXPECT_TRUE(npc.hasQuestToDO());
  client.send(Mod_Npc::ShowEventList, {404});
  events = client.read();
  // The same object is filled a second time, so this also checks that an empty list replaces the
  // three events of the village head and does not add to them.
  npc.ShowEventList(events.body);
  EXPECT_TRUE(npc.getNpcEventList().empty());

  // A shop the merchant does not keep gets no answer; his shop 1 does.
  client.send(Mod_Npc::OpenShop, {2, 7, 1});
  client.send(Mod_Npc::OpenShop, {2, 1, 1});
  // The unknown shop 7 was asked for first, so reading shop 1 here shows that the other request
  // was not answered.
  Reply shop = client.read();
  ASSERT_EQ(shop.number, Mod_Npc::OpenShop.protocol_res);
  npc.OpenShop(shop.body, 0);
  EXPECT_EQ(npc._shopId, 1);
  EXPECT_EQ(npc.ShopItemMount, 3);
  // Goods count from 0, which makes 2 the last of the three.
  ASSERT_TRUE(NpcData::getItem(2));
  EXPECT_EQ(NpcData::getItem(2)->ShopSaleValue(), 300);

  // The family war services: a role without a family may not sign up or enter, and is shown
  // the bracket.
  enterScene(client, guid);
  for (const auto& [kind, answer] :
       {std::pair{NpcData::EVENT_FAMILY_SIGN, familywar::Mod_FamilyWar::FAMILY_WAR_OPERATE},
        std::pair{NpcData::EVENT_FAMILY_WAR_SCENE, familywar::Mod_FamilyWar::FAMILY_WAR_OPERATE},
        std::pair{NpcData::EVENT_FAMILY_WAR_GUESS,
                  familywar::Mod_FamilyWar::FAMILY_WAR_BETTING_INFO}}) {
    client.send(Mod_Npc::FamilyOperate, {1, 2, kind});
    // The kind of the service decides the number of the reply. Signing up and entering are both
    // refused through the general war operation, while the guess gets the betting information
    // itself, with no family needed.
    EXPECT_EQ(client.read().number, answer.protocol_res) << "kind " << kind;
  }

  // Sends the code in a field of 32 bytes and lets the client's own parser read the result, which
  // it leaves in keyCodeResult.
  const auto redeem = [&](const std::string& code) {
    client.send(Mod_Npc::Keys, {"0000000000000001", DataUtils::transStrToByteArray(code, 32)});
    Reply result = client.read();
    EXPECT_EQ(result.number, Mod_Npc::Keys.protocol_res);
    npc.HandleKey(result.body);
    return npc.keyCodeResult;
  };
  EXPECT_EQ(redeem("VORN2026"), NpcData::EM_CARD_EXCHANGE_SUCCESS);
  // The same code again has a result of its own, so a code already used can be told from one that
  // does not exist.
  EXPECT_EQ(redeem("VORN2026"), NpcData::EM_CARD_HASEXCHANGED);
  EXPECT_EQ(redeem("nope"), NpcData::EM_CARD_NOTEXIST);

  // Sitting reports today's two hours; finishing at once takes them as experience.
  const auto practice = [&](int code) {
    // Code 0 sits down and 2 finishes at once. Both are answered by the same update, which carries
    // the seconds left and then the experience gained.
    client.send(Mod_Player::START_PRACTICE, {code});
    Reply update = client.read();
    EXPECT_EQ(update.number, Mod_Player::UPDATE_PRACTICE.protocol_res);
    const std::uint32_t left = update.body.readUnsignedInt();
    return std::pair{left, update.body.readUnsignedInt()};
  };
  EXPECT_EQ(practice(0), (std::pair<std::uint32_t, std::uint32_t>{7200, 0}));
  // 7200 seconds are the two hours. Finishing takes all of them, so 0 are left, and pays the
  // experience in one sum.
  EXPECT_EQ(practice(2), (std::pair<std::uint32_t, std::uint32_t>{0, 4800}));
  const std::string log = server.logText();
  EXPECT_NE(log.find("NPC 2 keeps no shop 7 of kind 1"), std::string::npos) << log;
  EXPECT_NE(log.find("ShowEventList(action:0) for NPC 404: 0 events"), std::string::npos) << log;
}

// The town entry brings the queues and the first tutorial tip; speed-ups and openings charge
// their ingots and push the queues again; each reported tip hands out its items and opens the
// next, and every report is logged.
TEST_F(DevServerTest, EntryPushesTheQueuesAndTheGuideScriptFollowsTheReports) {
  using Q = hud::EventQueueData;
  const std::string guid = addRole("tess", "Tess", 1, {.ingots = 12});
  GameClient client(server.gamePort());
  logIn(client, "tess");
  enterScene(client, guid);
  client.send(Mod_Player::Prepare_Enter_TOWN, {1, 400.0f, 200.0f});
  ASSERT_EQ(client.read().number, Mod_Player::Prepare_Enter_TOWN.protocol_res);

  Q queues;
  // A failed ASSERT inside a lambda leaves the lambda and not the test, so the checks after a call
  // would still run on the queues parsed before.
  const auto readQueues = [&] {
    Reply reply = client.read();
    ASSERT_EQ(reply.number, Mod_Player::QueueUpdate.protocol_res);
    queues.QueueUpdate(reply.body);
    EXPECT_EQ(reply.body.bytesAvailable(), 0u);
  };
  // The queues must be read before the tip: the entry sends them in this order, and both helpers
  // take the very next reply.
  readQueues();
  std::vector<int> ids;
  for (const auto& queue : Q::_list()) ids.push_back(queue->EventId);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 11, 12, 10}));
  EXPECT_EQ(Q::getQueue(1)->Status(), Q::EM_QUEUE_BUSY);
  // The lifetime is in milliseconds. More than one minute and at most two means two started
  // minutes, which is what the speed-up further down charges for.
  EXPECT_GT(Q::getQueue(1)->LifeTime, 60000u);
  EXPECT_LE(Q::getQueue(1)->LifeTime, 120000u);
  EXPECT_EQ(Q::getQueue(2)->Status(), Q::EM_QUEUE_UNOPEND);
  EXPECT_EQ(Q::getQueue(3)->Status(), Q::EM_QUEUE_FREE);
  EXPECT_EQ(Q::getQueue(12)->EventType, Q::EM_QUEUE_CHESS);

  const auto expectTip = [&](int id) {
    Reply reply = client.read();
    ASSERT_EQ(reply.number, hud::Mod_GuideTip::Guide_Tip_Open.protocol_res);
    EXPECT_EQ(reply.body.readInt(), id);
    EXPECT_EQ(reply.body.readByte(), 0);
  };
  expectTip(1);
  EXPECT_EQ(client.read().number, town::Mod_Task::UpdateTask.protocol_res)
      << "the quests close the entry";

  // The single attribute is the point of this check: a purchase reports the new ingots and nothing
  // else. Its index is not compared, just its value.
  const auto expectIngots = [&](std::int64_t ingots) {
    Reply reply = client.read();
    ASSERT_EQ(reply.number, Mod_Player::Get_Player_Detail.protocol_res);
    DataUtils::read(DataUtils::GuidUtil, reply.body);
    const auto attrs = character::PlayerDetailDelta::readAttrs(reply.body);
    ASSERT_EQ(attrs.size(), 1u);
    EXPECT_EQ(attrs[0].value.asInt(), ingots);
  };
  // Refused without an answer: a free queue's speed-up, an open queue's opening, an unknown id.
  client.send(Mod_Player::QueueAccelerate, {3});
  client.send(Mod_Player::QueueOpen, {1});
  client.send(Mod_Player::QueueAccelerate, {77});
  // Two started minutes, then the research queue's ten ingots; then nothing left to pay.
  client.send(Mod_Player::QueueAccelerate, {1});
  // Two started minutes cost 2 ingots, 12 - 2 = 10. That is exactly the price of opening queue 2,
  // after which the speed-up of queue 12 at 5 ingots finds 0 and is refused.
  expectIngots(10);
  readQueues();
  EXPECT_EQ(Q::getQueue(1)->Status(), Q::EM_QUEUE_FREE);
  client.send(Mod_Player::QueueOpen, {2});
  expectIngots(0);
  readQueues();
  EXPECT_EQ(Q::getQueue(2)->Status(), Q::EM_QUEUE_FREE);
  client.send(Mod_Player::QueueAccelerate, {12});

  // A report of a guide that is not open is only logged; guide 1 hands out two luck stones,
  // shown and put into the bag.
  constexpr int kLuckStone = 12040001;
  // Adds up the pieces over all stacks in the bag, since the stones may lie in more than one. The
  // database is opened anew for each count, so it sees what the server has written in the
  // meantime.
  const auto storedLuckStones = [&] {
    int count = 0;
    for (const auto& item :
         devserver::Accounts(server.database()).items().list(guid, devserver::ItemStore::BAG)) {
      if (item.tableId == kLuckStone) count += item.count;
    }
    return count;
  };
  // The bag may hold luck stones already, so the later checks look at the difference of two and
  // not at a fixed number.
  const int held = storedLuckStones();
  client.send(hud::Mod_GuideTip::Guide_Tip_Open, {5});
  client.send(hud::Mod_GuideTip::Guide_Tip_Open, {1});
  Reply items = client.read();
  ASSERT_EQ(items.number, hud::Mod_GuideTip::GUIDE_ITEM_GET.protocol_res);
  // One kind of item, its table id and how many pieces of it: this message is what the player is
  // shown, and the bag listing after it is what he holds.
  EXPECT_EQ(items.body.readInt(), 1);
  EXPECT_EQ(items.body.readInt(), kLuckStone);
  EXPECT_EQ(items.body.readInt(), 2);
  Reply bag = client.read();
  ASSERT_EQ(bag.number, Mod_Player::NewItem.protocol_res);
  items::ItemData store;
  // The store is filled from the pushed listing, so the next two checks compare the client's view
  // with the database. Both must have grown by the same two stones.
  store.newItem(bag.body);
  EXPECT_EQ(
      items::ItemData::GetItemNumByTableID(items::ItemData::EM_ITEM_CONTAINER_BAG, kLuckStone),
      held + 2);
  EXPECT_EQ(storedLuckStones(), held + 2);
  expectTip(2);
  client.send(hud::Mod_GuideTip::Guide_Tip_Open, {2});
  // The detail answers after the requests before it were handled.
  client.send(Mod_Player::Get_Player_Detail, {guid, 0});
  ASSERT_EQ(client.read().number, Mod_Player::Get_Player_Detail.protocol_res);
  const std::string log = server.logText();
  // The three refused queue requests and the three reported guides leave a line each. The log is
  // the one trace of the refusals and of the report for guide 5, since none of them is answered.
  for (const char* line :
       {"QueueAccelerate(action:24) of queue 3: not busy",
        "QueueOpen(action:27) of queue 1: not unopened", "of queue 12: 0 ingots for a price of 5",
        "tip done: guide 5", "tip done: guide 1", "tip done: guide 2"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

// A reported guide is kept for the role: its next entry opens the first guide it has not
// reported, and none once it has reported them all.
TEST_F(DevServerTest, AReportedGuideIsNotOpenedAgainAtTheNextEntry) {
  const std::string guid = addRole("ulla", "Ulla", 1, {});
  // One entry into town, which reports the first `reports` guides it is shown; the guides
  // the entry opened.
  const auto enter = [&](int reports) {
    // The client lives for one call, so each entry is a new login. What the next call sees of the
    // reports has to be kept by the server for the role.
    GameClient client(server.gamePort());
    logIn(client, "ulla");
    enterScene(client, guid);
    client.send(Mod_Player::Prepare_Enter_TOWN, {1, 400.0f, 200.0f});
    // Collects the guides from the pushes of the entry. The loop ends at the quests or at number
    // -1, which means that no further reply came.
    std::vector<int> opened;
    // The quests close the entry.
    for (Reply reply = client.read();
         reply.number != town::Mod_Task::UpdateTask.protocol_res && reply.number != -1;
         reply = client.read()) {
      if (reply.number == hud::Mod_GuideTip::Guide_Tip_Open.protocol_res)
        opened.push_back(reply.body.readInt());
    }
    // Bounded by the guides actually opened, so asking for more reports than there are does not
    // reach past the list.
    for (int sent = 0; sent < reports && sent < static_cast<int>(opened.size()); ++sent) {
      client.send(hud::Mod_GuideTip::Guide_Tip_Open, {opened[static_cast<std::size_t>(sent)]});
    }
    // The detail answers after the reports were handled.
    client.send(Mod_Player::Get_Player_Detail, {guid, 0});
    EXPECT_EQ(readReply(client, Mod_Player::Get_Player_Detail.protocol_res).number,
              Mod_Player::Get_Player_Detail.protocol_res);
    return opened;
  };
  EXPECT_EQ(enter(0), (std::vector<int>{1})) << "nothing reported: the script starts";
  EXPECT_EQ(enter(1), (std::vector<int>{1})) << "still nothing reported; guide 1 is now";
  EXPECT_EQ(enter(1), (std::vector<int>{2})) << "guide 1 reported; guide 2 is now";
  EXPECT_EQ(enter(0), (std::vector<int>{})) << "every guide reported";
}

TEST_F(DevServerTest, QuestsAreAcceptedHandedInAndGivenUpAndKeptForTheRole) {
  using town::Mod_Task;
  using town::TaskData;
  GameClient client(server.gamePort());
  const std::string guid = newRole(client, "quinn", 1, "小昆");
  ASSERT_FALSE(guid.empty());
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  // Returns the quest state that closes the entry, because the test enters twice: once to see a
  // new role's state and once at the end to see what was kept.
  const auto enter = [&] {
    client.send(Mod_Player::Prepare_Enter_TOWN, {1, 400.0f, 300.0f});
    readReply(client, Mod_Player::Prepare_Enter_TOWN.protocol_res);
    Reply state = readReply(client, Mod_Task::UpdateTask.protocol_res);
    EXPECT_EQ(state.number, Mod_Task::UpdateTask.protocol_res);
    return state;
  };
  // Joins the code and the value after it, which names the quest, so that one comparison covers
  // both. The code is read into a variable first, because the operands of + have no fixed order of
  // evaluation and both reads move the same position.
  const auto result = [&client] {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_Player::OperatorResult.protocol_res);
    const int code = reply.body.readInt();
    return std::to_string(code) + "," + std::to_string(reply.body.readInt());
  };
  EXPECT_EQ(enter().body.length(), 261u);

  // Accepting answers the quest; a second accept is refused.
  client.send(Mod_Task::AcceptTask, {1, 2});
  Reply accepted = client.read();
  ASSERT_EQ(accepted.number, Mod_Task::AcceptTask.protocol_res);
  TaskData quests;
  quests.AcceptedTask(accepted.body);
  // The quest lists are read through static functions, so they belong to the class and change with
  // each reply that is parsed.
  ASSERT_EQ(TaskData::AcceptedList().size(), 1u);
  EXPECT_EQ(TaskData::AcceptedList()[0]->type, 1);
  EXPECT_EQ(TaskData::AcceptedList()[0]->status, 1);
  client.send(Mod_Task::AcceptTask, {1, 2});
  // The quest is already under way, so the second accept comes back as a negative code with the
  // quest's id. The refusals further down have the same shape with codes of their own.
  EXPECT_EQ(result(), "-600,2");

  // Handing in reports the quest done with its flag.
  client.send(Mod_Task::SubmitTask, {1, 2, -1});
  Reply done = client.read();
  ASSERT_EQ(done.number, Mod_Task::UpdateTaskStatus.protocol_res);
  quests.UpdateTaskStatus(done.body);
  EXPECT_TRUE(TaskData::AcceptedList().empty());
  EXPECT_TRUE(TaskData::__QuestHasDoned(2));
  // The quest is done and no longer accepted, so handing it in once more is refused.
  client.send(Mod_Task::SubmitTask, {1, 2, -1});
  EXPECT_EQ(result(), "-609,2");
  // A repeatable quest closes its run with its finish count.
  client.send(Mod_Task::AcceptTask, {3, 5});
  ASSERT_EQ(client.read().number, Mod_Task::AcceptTask.protocol_res);
  client.send(Mod_Task::SubmitTask, {3, 5, -1});
  ASSERT_EQ(client.read().number, Mod_Task::UpdateTaskStatus.protocol_res);
  // A repeatable quest brings two replies: the status that closes the run, as for any handed-in
  // quest, and then the parameter with the number of runs. Reading just one would shift the
  // replies that follow.
  Reply count = client.read();
  ASSERT_EQ(count.number, Mod_Task::UpdateTaskParams.protocol_res);
  // Quest, kind of parameter, an integer that is passed over, and the value, which is 1 after the
  // first run.
  EXPECT_EQ(count.body.readInt(), 5);
  EXPECT_EQ(count.body.readInt(), TaskData::PARAM_FINISH_TIMES);
  count.body.readInt();
  EXPECT_EQ(count.body.readInt(), 1);

  // Giving up is confirmed by operation result 20; a quest not accepted is refused.
  client.send(Mod_Task::AcceptTask, {1, 3});
  ASSERT_EQ(client.read().number, Mod_Task::AcceptTask.protocol_res);
  // Quest 1 has not been accepted at this point and cannot be given up. It is accepted right
  // afterwards and then kept, so that the next entry has an open quest to push.
  client.send(Mod_Task::CanceledTask, {1});
  EXPECT_EQ(result(), "-608,1");
  client.send(Mod_Task::AcceptTask, {1, 1});
  ASSERT_EQ(client.read().number, Mod_Task::AcceptTask.protocol_res);
  client.send(Mod_Task::CanceledTask, {3});
  EXPECT_EQ(result(), "20,3");

  // The next town entry pushes what is kept: quest 1 accepted, 5 special, 2 and 5 done.
  Reply state = enter();
  // Parses the pushed state over the lists the earlier replies had built up, so what is checked
  // below comes from the server's record.
  quests.UpdateTask(state.body);
  EXPECT_EQ(state.body.bytesAvailable(), 0u);
  ASSERT_EQ(TaskData::AcceptedList().size(), 1u);
  EXPECT_EQ(TaskData::AcceptedList()[0]->tableId, 1);
  ASSERT_EQ(TaskData::SpecialTaskList().size(), 1u);
  EXPECT_EQ(TaskData::SpecialTaskList()[0]->finishTime, 1);
  EXPECT_TRUE(TaskData::__QuestHasDoned(5));
  // Quest 3 was accepted and given up, which must leave it out of both the accepted and the
  // finished ones.
  EXPECT_FALSE(TaskData::__QuestHasDoned(3));
}

// The NPCs offer the quest chain by the role's quests: a quest at its giver once the one before
// is done, an accepted one to hand in at its taker, under way at a giver that does not take it.
TEST_F(DevServerTest, TheNpcsOfferTheQuestChainByTheRolesQuests) {
  using town::Mod_Npc;
  using town::Mod_Task;
  using town::NpcData;
  GameClient client(server.gamePort());
  const std::string guid = newRole(client, "vera", 1, "小薇");
  ASSERT_FALSE(guid.empty());
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  // The quest events of the NPC's list: quest id and status, in the server's order.
  NpcData npc;
  // Goes through the slots and skips the empty ones. Events of other kinds, such as the sign-up
  // for the family war, are left out so that the lists compare quests alone.
  const auto quests = [&](int npcId) {
    client.send(Mod_Npc::ShowEventList, {npcId});
    Reply list = readReply(client, Mod_Npc::ShowEventList.protocol_res);
    npc.ShowEventList(list.body);
    std::vector<std::pair<int, int>> found;
    for (int slot = 0; slot < NpcData::EVENT_MAX_NUM; ++slot) {
      const auto event = npc.getNpcEvent(slot);
      if (event && event->EventType == NpcData::EVENT_QUEST) {
        found.emplace_back(event->Id, event->EventStatus);
      }
    }
    return found;
  };
  using List = std::vector<std::pair<int, int>>;
  // The statuses in these lists are 0 for a quest on offer, 2 for an accepted one that this NPC
  // takes back and 1 for one that is under way but handed in elsewhere.
  EXPECT_EQ(quests(1), (List{{1, 0}, {5, 0}}));
  EXPECT_EQ(quests(2), (List{{3, 0}}));
  client.send(Mod_Task::AcceptTask, {1, 1});
  // Waiting for the reply makes sure that the quest has changed before the NPC is asked for its
  // list again.
  readReply(client, Mod_Task::AcceptTask.protocol_res);
  // NPC 1 both gives and takes quest 1, so accepting it turns 0 straight into 2.
  EXPECT_EQ(quests(1), (List{{1, 2}, {5, 0}}));
  client.send(Mod_Task::SubmitTask, {1, 1, -1});
  readReply(client, Mod_Task::UpdateTaskStatus.protocol_res);
  // Handing in quest 1 takes it off the list and brings its successor, 2. Quest 5 stands outside
  // the chain and stays on offer throughout.
  EXPECT_EQ(quests(1), (List{{2, 0}, {5, 0}}));
  client.send(Mod_Task::AcceptTask, {1, 2});
  readReply(client, Mod_Task::AcceptTask.protocol_res);
  // Quest 2 is given by NPC 1 and taken by NPC 2. The same quest therefore shows 1 at the first
  // and 2 at the second.
  EXPECT_EQ(quests(1), (List{{2, 1}, {5, 0}}));
  EXPECT_EQ(quests(2), (List{{2, 2}, {3, 0}}));
  client.send(Mod_Task::SubmitTask, {2, 2, -1});
  readReply(client, Mod_Task::UpdateTaskStatus.protocol_res);
  // With quest 2 done the next link of the chain, 8, is offered by NPC 2 and no longer by NPC 1.
  EXPECT_EQ(quests(2), (List{{3, 0}, {8, 0}}));
}

TEST_F(DevServerTest, AMissionFightIsAnsweredWithItsReportTheSameEachTime) {
  using mission::Mod_Mission;
  battle::fixture::configure();
  const std::string guid = addRole("rex", "Rex", 1, {.level = 10});
  GameClient client(server.gamePort());
  logIn(client, "rex");
  enterScene(client, guid);
  // Sends the group's id as text and waits for the report, passing over what the win may bring
  // besides.
  const auto fight = [&](const std::string& group) {
    client.send(Mod_Mission::Fight_Monster, {0, group});
    return readReply(client, Mod_Mission::Fight_Monster.protocol_res);
  };
  client.send(Mod_Mission::Fight_Monster, {0, "ffff"});  // no such group: nothing comes
  Reply first = fight("dbf89");
  Reply second = fight("dbf89");
  ASSERT_EQ(first.number, Mod_Mission::Fight_Monster.protocol_res);
  // Compared byte for byte: the same role against the same group must give the same fight, so
  // nothing in it may depend on the time or on chance drawn anew.
  EXPECT_EQ(first.body.bytes(), second.body.bytes());
  EXPECT_NE(server.logText().find("for group \"ffff\""), std::string::npos);

  battle::WarData war;
  // The battle view's own parser has to take up the whole report, which the check for leftover
  // bytes confirms. The winner is named by the role's GUID.
  war.parseWarData(first.body);
  EXPECT_EQ(first.body.bytesAvailable(), 0u);
  EXPECT_EQ(war.winId, guid);
  EXPECT_EQ(war.attackerSoldiers.at(guid).sign, "JingLingNan");
  ASSERT_EQ(war.defenderSoldiers.size(), 3u);
  for (const auto& [id, monster] : war.defenderSoldiers) EXPECT_EQ(monster.jobId, 901001);

  // Gathers what happens anywhere in the fight. The flags are joined with or, so the order of the
  // actions does not matter, and one occurrence of each kind is enough.
  std::set<int> kinds;
  bool skill = false, dodge = false, block = false, critical = false, death = false;
  for (const auto& action : war.processes.at(0)) {
    kinds.insert(action.attackType);
    skill = skill || !action.stunt.empty();
    for (const auto& target : action.slaveSignList) {
      // A target left with no hit points counts as a death. Within one target there can be several
      // hits, and a hit value of 0 means that it was dodged.
      death = death || target.leftHp == 0;
      for (const auto& hit : target.continuousList) {
        dodge = dodge || hit.hit == 0;
        block = block || hit.block != 0;
        critical = critical || hit.critical == 1;
      }
    }
  }
  // Equality with the set asks for all eight attack types and rules out a ninth.
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(skill && dodge && block && critical && death);
}

TEST_F(DevServerTest, SavedReportsAreStoredForTheRole) {
  using mission::Mod_Mission;
  const std::string guid = addRole("sue", "Sue", 0, {});
  GameClient client(server.gamePort());
  logIn(client, "sue");
  enterScene(client, guid);
  // The texts are sent in fields of 128 and 260 bytes. The stored ones must equal the short
  // originals, so the rest of a field is not kept as part of the text.
  client.send(Mod_Mission::SaveReport, {DataUtils::transStrToByteArray("Sue vs 山贼", 128),
                                        DataUtils::transStrToByteArray("r/dbf89_12", 260)});
  client.send(Mod_Player::Get_Player_Detail, {guid, 0});  // answered after the save
  readDelta(client, guid);
  devserver::Accounts accounts(server.database());
  const auto saved = accounts.fights().reports(guid);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].label, "Sue vs 山贼");
  EXPECT_EQ(saved[0].data, "r/dbf89_12");
}

// The activity given for roles without one (the start option) yields to a stored one.
TEST_F(DevServerTest, ARoleWithoutAStoredDuelActivityHasTheUnstoredOne) {
  const std::string guid = addRole("eve", "Eve", 1, {});
  devserver::Accounts accounts(server.database());
  // A role with neither a stored activity nor a given one reads as 0.
  EXPECT_EQ(accounts.duels().activity(guid), 0);
  accounts.duels().setUnstoredActivity(21);
  EXPECT_EQ(accounts.duels().activity(guid), 21);
  accounts.duels().setActivity(guid, 18);
  EXPECT_EQ(accounts.duels().activity(guid), 18);
}

// The least level (the start option) lifts a role below it, stored or not, and leaves one above.
TEST_F(DevServerTest, ARoleIsReadAtTheLeastLevelAtLeast) {
  const std::string fresh = addRole("fay", "Fay", 1, {.level = 3, .exp = 40});
  const std::string grown = addRole("gus", "Gus", 1, {.level = 30, .silver = 7});
  devserver::Accounts accounts(server.database());
  // The level alone is lifted: 3 becomes 10, while the 40 experience stay as they were. The role
  // at level 30 is above the minimum and keeps everything.
  accounts.setLeastLevel(10);
  EXPECT_EQ(accounts.stats(fresh).level, 10);
  EXPECT_EQ(accounts.stats(fresh).exp, 40);
  EXPECT_EQ(accounts.stats("0000000000000000").level, 10) << "a role without a stored row";
  EXPECT_EQ(accounts.stats(grown).level, 30);
  EXPECT_EQ(accounts.stats(grown).silver, 7);
}

TEST_F(DevServerTest, ThePetDuelKeepsTheLineUpAndRunsAWaveFightByFight) {
  using formation::Mod_DanTiao;
  battle::fixture::configure();
  const std::string guid = addRole("dot", "Dot", 1, {.level = 10});
  {
    devserver::Accounts accounts(server.database());
    // Stored before the login, because the activity is announced by pushes that follow the entry
    // into the scene.
    accounts.duels().setActivity(guid, 18);
  }
  GameClient client(server.gamePort());
  logIn(client, "dot");
  enterScene(client, guid);
  Reply open = client.read();
  ASSERT_EQ(open.number, Mod_Player::Activity_Open.protocol_res);
  EXPECT_EQ(open.body.readInt(), 18);
  ASSERT_EQ(client.read().number, Mod_DanTiao::UPDATE.protocol_res);

  std::vector<std::string> pets;
  for (const auto& pet : devserver::Accounts(server.database()).pets(guid))
    pets.push_back(pet.guid);
  ASSERT_EQ(pets.size(), 2u);
  // Returns the next reply whatever its number is, since the calls expect either the changed place
  // or an operation result. The values are the kind, the slot a pet comes from, its GUID and the
  // slot it goes to.
  const auto request = [&](int kind, int from, const std::string& pet, int to) {
    client.send(Mod_DanTiao::SET_POSOTION, {kind, from, pet, to, -1});
    return client.read();
  };
  // A source slot of -1 means that the pet is not in the line-up yet. The reply repeats the kind,
  // the pet and the slot it now stands in.
  Reply put = request(0, -1, pets[1], 0);
  ASSERT_EQ(put.number, Mod_DanTiao::SET_POSOTION.protocol_res);
  EXPECT_EQ(put.body.readInt(), 0);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, put.body).asText(), pets[1]);
  EXPECT_EQ(put.body.readInt(), 0);
  EXPECT_EQ(request(0, -1, pets[0], 7).number, Mod_Player::OperatorResult.protocol_res)
      << "slot 7 is closed";
  EXPECT_EQ(request(0, -1, "00000000000000ff", 1).number, Mod_Player::OperatorResult.protocol_res)
      << "not the role's pet";
  Reply swap = request(5, 0, DataUtils::GUID_INVALID, 2);
  EXPECT_EQ(swap.body.readInt(), 3);  // the reply's own kind for a pet swap
  // The pet was put into slot 0 and then moved to 2. The stored line-up has to show the swap, not
  // just the reply.
  EXPECT_EQ(devserver::Accounts(server.database()).duels().lineUp(guid)[2].pet, pets[1]);

  client.send(Mod_DanTiao::WAR, {3, 18010, DataUtils::GUID_INVALID, -1, -1});
  int fights = 0;
  // Declared outside the loop because the reply that ends it, the first one that is not a fight,
  // is the one checked next.
  Reply reply = client.read();
  for (; reply.number == Mod_DanTiao::WAR.protocol_res; reply = client.read()) {
    battle::WarData war;
    war.parse(reply.body);
    EXPECT_EQ(reply.body.bytesAvailable(), 0u);
    // Counts the fights inside the comparison: the rounds must be numbered 1, 2, 3 in the order
    // they arrive.
    EXPECT_EQ(war.round, ++fights);
  }
  EXPECT_EQ(fights, 3);
  ASSERT_EQ(reply.number, Mod_DanTiao::OPEN_GRID.protocol_res);
  // After the last fight the wave's prize is a further slot in the line-up, told before the
  // general update. The wave is then stored as passed.
  EXPECT_EQ(reply.body.readInt(), devserver::DuelStore::FIRST_OPEN);
  EXPECT_EQ(reply.body.readByte(), 1);
  ASSERT_EQ(client.read().number, Mod_DanTiao::UPDATE.protocol_res);
  EXPECT_EQ(devserver::Accounts(server.database()).duels().passedWaves(guid),
            (std::vector<int>{18010}));
}

}  // namespace
}  // namespace devserver_test

namespace devserver_test {
namespace {

// A formation record of a 503: id, level, then per slot the skill and the unit.
struct ListedFormation {
  int id = 0;
  int level = 0;
  // Nine entries, with the slot as the index. An empty slot holds -1 here and the invalid GUID in
  // the units.
  std::vector<int> skills;
  std::vector<std::string> units;
};

// The full formation list (503 with flag -1): the active id and the records.
std::pair<int, std::vector<ListedFormation>> readFormations(GameClient& client) {
  Reply reply = client.read();
  EXPECT_EQ(reply.number, formation::Mod_Deploy::Deploy_List.protocol_res);
  EXPECT_EQ(reply.body.readInt(), -1);
  const int active = reply.body.readInt();
  const int count = reply.body.readInt();
  // A record takes 224 bytes: 8 for id and level, then nine slots of 24, which are 4 for the skill
  // and 20 for the GUID. Checked before the loop, so a wrong count is reported as such.
  EXPECT_EQ(reply.body.bytesAvailable(), static_cast<std::size_t>(count) * 224);
  std::vector<ListedFormation> formations;
  // The second condition keeps a count that is too high from reading past the end of the body.
  for (int i = 0; i < count && reply.body.bytesAvailable() >= 224; ++i) {
    // The reads inside braces are evaluated from left to right, so the id comes before the level
    // as it does on the wire. In a call with parentheses that order would not be given.
    ListedFormation f{reply.body.readInt(), reply.body.readInt(), {}, {}};
    for (int s = 0; s < 9; ++s) {
      f.skills.push_back(reply.body.readInt());
      f.units.push_back(DataUtils::read(DataUtils::GuidUtil, reply.body).asText());
    }
    formations.push_back(f);
  }
  return {active, formations};
}

// The values of a decoded formation reply, by the record's response list.
core::ValueList readValues(GameClient& client, const core::ActionRecord& record) {
  // Decodes by the response list that belongs to the record, so the result can be compared with a
  // plain list of values.
  Reply reply = client.read();
  EXPECT_EQ(reply.number, record.protocol_res);
  return core::Protocol::analyze(reply.body, record.response);
}

TEST_F(DevServerTest, FormationsAreListedChangedAndKeptForTheRole) {
  using formation::Mod_Deploy;
  const std::string guid = addRole("fay", "小菲", 1, {});
  // A fresh role has its starting pets as soon as they are asked for, before it has logged in, so
  // one of them can be used as a unit below.
  const std::string pet = devserver::Accounts(server.database()).pets(guid).front().guid;
  {
    GameClient client(server.gamePort());
    logIn(client, "fay");
    enterScene(client, guid);
    client.send(Mod_Deploy::Deploy_List, {});
    const auto [active, formations] = readFormations(client);
    EXPECT_EQ(active, 1);
    ASSERT_EQ(formations.size(), 5u);
    // A new role's first formation is not empty: the role itself stands in the starting slot.
    EXPECT_EQ(formations[0].units[devserver::FormationStore::START_SLOT], guid);
    EXPECT_EQ(formations[4].level, 1);

    client.send(Mod_Deploy::Set_Deploy, {1, 3, pet});
    // The request gives formation, slot and unit, and the reply repeats them when the change is
    // made.
    EXPECT_EQ(readValues(client, Mod_Deploy::Set_Deploy), (core::ValueList{1, 3, pet}));
    // Moves the pet from slot 3 to slot 6. Both sides are named with what they hold, and the
    // invalid GUID says that slot 6 is empty. The skills are exchanged in the same way, with -1
    // for an empty slot.
    client.send(Mod_Deploy::Exchange_Deploy, {1, 3, pet, 6, DataUtils::GUID_INVALID});
    EXPECT_EQ(readValues(client, Mod_Deploy::Exchange_Deploy).at(3).asInt(), 6);
    client.send(Mod_Deploy::SET_SKILL, {1, 0, 2001});
    EXPECT_EQ(readValues(client, Mod_Deploy::SET_SKILL), (core::ValueList{1, 0, 2001}));
    client.send(Mod_Deploy::EXCHANGE_SKILL, {1, 0, 2001, 2, -1});
    EXPECT_EQ(readValues(client, Mod_Deploy::EXCHANGE_SKILL).at(4).asInt(), -1);
    client.send(Mod_Deploy::Active_Deploy, {2});
    Reply result = client.read();
    // Making a formation the active one has no reply record of its own here. It is confirmed by an
    // operation result that names the formation.
    ASSERT_EQ(result.number, 130);
    EXPECT_EQ(result.body.readInt(), core::OperatorResult::MATRIX_USE_OK);
    EXPECT_EQ(result.body.readInt(), 2);

    // The skill list is eight records; learning and upgrading answer a new one.
    const auto skillList = [&client] {
      Reply reply = client.read();
      EXPECT_EQ(reply.number, Mod_Deploy::GET_SKILL_LIST.protocol_res);
      EXPECT_EQ(reply.body.length(), 96u);
      // The 96 bytes are eight records of three integers. The first record is kept, and the braces
      // make sure that its three values are read in order.
      std::vector<int> first{reply.body.readInt(), reply.body.readInt(), reply.body.readInt()};
      return first;
    };
    client.send(Mod_Deploy::GET_SKILL_LIST, {});
    EXPECT_EQ(skillList(), (std::vector<int>{2001, 0, 0}));
    client.send(Mod_Deploy::OPERATE_SKILL, {2001});
    EXPECT_EQ(skillList(), (std::vector<int>{2001, 1, 1}));
    client.send(Mod_Deploy::OPERATE_SKILL, {2002});
    EXPECT_EQ(skillList(), (std::vector<int>{2002, 1, -1}));
    // A formation or slot out of range is not answered: the next reply is the list's.
    client.send(Mod_Deploy::Set_Deploy, {6, 0, pet});
    // Formations are numbered 1 to 5 and slots 0 to 8, so 6 and 9 are the first values past the
    // end of either range.
    client.send(Mod_Deploy::Set_Deploy, {1, 9, pet});
    client.send(Mod_Deploy::Deploy_List, {});
    EXPECT_EQ(readFormations(client).first, 2);
  }
  GameClient again(server.gamePort());
  logIn(again, "fay");
  enterScene(again, guid);
  again.send(Mod_Deploy::Deploy_List, {});
  // A new connection lists the formations from the database. Formation 1 is the first record, and
  // 2 is still the active one.
  const auto [active, formations] = readFormations(again);
  EXPECT_EQ(active, 2);
  ASSERT_EQ(formations.size(), 5u);
  EXPECT_EQ(formations[0].units[6], pet);
  // The old places are checked as well as the new ones: an exchange that copied and did not move
  // would leave the pet in slot 3 and the skill in slot 0.
  EXPECT_EQ(formations[0].units[3], DataUtils::GUID_INVALID);
  EXPECT_EQ(formations[0].skills[2], 2001);
  EXPECT_EQ(formations[0].skills[0], -1);
}

// The role's first detail asked on a connection is followed by the formation list unasked, once
// per connection: a second detail is answered alone, and a new connection pushes it again.
TEST_F(DevServerTest, TheFormationListFollowsTheFirstDetailOncePerConnection) {
  using formation::Mod_Deploy;
  const std::string guid = addRole("gil", "Gil", 1, {});
  for (int connection = 0; connection < 2; ++connection) {
    // Made inside the loop, so each pass is a connection of its own and the second one shows
    // whether the push is counted anew.
    GameClient client(server.gamePort());
    logIn(client, "gil");
    enterScene(client, guid);
    client.send(Mod_Player::Get_Player_Detail, {guid, 0});
    EXPECT_EQ(client.read().number, Mod_Player::Get_Player_Detail.protocol_res);
    const auto [active, formations] = readFormations(client);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(formations.size(), 5u);
    client.send(Mod_Player::Get_Player_Detail, {guid, 0});
    EXPECT_EQ(client.read().number, Mod_Player::Get_Player_Detail.protocol_res);
    client.send(Mod_Deploy::GET_SKILL_LIST, {});
    EXPECT_EQ(client.read().number, Mod_Deploy::GET_SKILL_LIST.protocol_res)
        << "no second push after the second detail";
  }
  const std::string log = server.logText();
  // Counts the pushes in the log, starting one character after the last match each time. Two
  // connections with two details each must give 2 and not 4.
  int pushes = 0;
  for (auto at = log.find("pushed Mod_Deploy"); at != std::string::npos;
       at = log.find("pushed Mod_Deploy", at + 1)) {
    ++pushes;
  }
  EXPECT_EQ(pushes, 2);
}

// The character panel takes worn items off into the bag (the move 208, then the update 200) and
// wears them again by a move; both are kept for the role.
TEST_F(DevServerTest, WornItemsAreTakenOffIntoTheBagAndWornAgain) {
  using items::ItemData;
  const std::string guid = addRole("tara", "Tara", 1, {});
  GameClient client(server.gamePort());
  logIn(client, "tara");
  ItemData store;
  // The same pattern as in the item test, with the message for a changed position added. A failed
  // assertion leaves the lambda, not the test.
  const auto apply = [&](int number) {
    Reply reply = client.read();
    ASSERT_EQ(reply.number, number);
    switch (number) {
      case 201:
        return store.newItem(reply.body);
      case 200:
        return store.UpdateItem(reply.body);
      case 203:
        return store.SwapItem(reply.body);
      case 208:
        return store.ItemPostionChange(reply.body);
      default:
        FAIL() << number;
    }
  };
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  ASSERT_EQ(client.read().number, Mod_Player::GET_SCENE_INFO.protocol_res);
  ASSERT_EQ(client.read().number, Mod_Player::Get_Player_Detail.protocol_res);
  // The bag and then the equipment. The armour is in equipment slot 1, which the assertion below
  // confirms before its GUID is read through the pointer.
  apply(201);
  apply(201);
  expectSoulsAndGoal(client);
  ASSERT_EQ(client.read().number, Mod_Player::NewPet.protocol_res);
  ASSERT_NE(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1), nullptr);
  const std::string armour = ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1)->guid();
  const std::string none = DataUtils::GUID_INVALID;

  // An empty slot and a wrong GUID are refused and answered by nothing.
  client.send(Mod_Player::UseItem, {ItemData::EM_ITEM_CONTAINER_EQUIP, 0, armour, none, none, 0});
  client.send(Mod_Player::UseItem, {ItemData::EM_ITEM_CONTAINER_EQUIP, 1, none, none, none, 0});
  client.send(Mod_Player::UseItem, {ItemData::EM_ITEM_CONTAINER_EQUIP, 1, armour, none, none, 0});
  // Taking an item off is told in two messages, the move out of the equipment and then the update
  // of the item. The two refused requests before it sent nothing, or this read would fail.
  apply(208);
  apply(200);
  EXPECT_EQ(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1), nullptr);
  // The starting items fill bag slots 0 and 1, so the armour goes to slot 2.
  ASSERT_NE(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_BAG, 2), nullptr)
      << "the first free bag slot";
  EXPECT_EQ(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_BAG, 2)->guid(), armour);
  EXPECT_NE(server.logText().find("taking off slot 0"), std::string::npos);

  // Putting the armour on again is an ordinary move from bag slot 2 to equipment slot 1, answered
  // by the swap message and not by the pair used for taking off.
  client.send(Mod_Player::MoveItem,
              {0, 2, armour, ItemData::EM_ITEM_CONTAINER_EQUIP, 1, "-1", "-1"});
  apply(203);
  EXPECT_EQ(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1)->guid(), armour);
  // Taken off once more, so that the state in the database at the end differs from the one the
  // role started with and must have been written by these requests.
  client.send(Mod_Player::UseItem, {ItemData::EM_ITEM_CONTAINER_EQUIP, 1, armour, none, none, 0});
  apply(208);
  apply(200);
  devserver::Accounts accounts(server.database());
  const auto bag = accounts.items().at(guid, devserver::ItemStore::BAG, 2);
  ASSERT_TRUE(bag.has_value());
  EXPECT_EQ(bag->guid, armour);
  EXPECT_TRUE(accounts.items().list(guid, devserver::ItemStore::EQUIP).empty());
}

// Carried-pet slots are bought up to an index for 100 ingots per slot past the fifth and come
// back as the carried list at its new size; released pets are deleted for good, also the last.
TEST_F(DevServerTest, PetSlotsAreBoughtAndReleasedPetsStayReleased) {
  using Attr = character::PlayerDetailAttrEnum;
  using character::PetData;
  const std::string guid = addRole("uma", "Uma", 2, {.ingots = 1000});
  PetData pets;
  // Parses the next pet listing into the shared list and returns it. The slot count that
  // petListSize gives comes from the same reply.
  const auto carried = [&](GameClient& client) {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_Player::NewPet.protocol_res);
    pets.newPet(reply.body);
    return PetData::getPetList(PetData::PET_VECTOR_LIST);
  };
  // Reads the pushes of the entry one by one, because the last of them, the carried pets, is the
  // one the test wants to look at.
  const auto enter = [&](GameClient& client) {
    logIn(client, "uma");
    client.send(Mod_Player::GET_SCENE_INFO, {guid});
    for (const int number :
         {Mod_Player::GET_SCENE_INFO.protocol_res, Mod_Player::Get_Player_Detail.protocol_res,
          Mod_Player::NewItem.protocol_res, Mod_Player::NewItem.protocol_res}) {
      EXPECT_EQ(client.read().number, number);
    }
    expectSoulsAndGoal(client);
    return carried(client);
  };
  // In a request to open slots, the carried-pet slots are addressed by this container number.
  const int slots = items::ItemData::CONTAINER_OTHER_EQUIP;
  std::vector<std::string> guids;
  {
    GameClient client(server.gamePort());
    const auto list = enter(client);
    ASSERT_EQ(list.size(), 2u);
    for (const auto& pet : list) guids.push_back(pet->guid);
    EXPECT_EQ(PetData::petListSize(), 6);

    // Refused, answered by nothing: slots already open, past the eleventh, and slots 6 to 10
    // at 2000 ingots against 1000.
    for (const int lastIndex : {5, 11, 10}) client.send(Mod_Player::OpenBox, {slots, lastIndex});
    // Index 6 is the seventh slot, two past the fifth, which gives 200. Up to index 8 the sum is
    // 900 of the 1000 ingots. Going on to index 10 would add 500 and 600, which makes the 2000
    // refused above.
    client.send(Mod_Player::OpenBox, {slots, 8});
    const auto delta = readDelta(client, guid);
    EXPECT_EQ(delta.at(Attr::HUMAN_DETAIL_ATTR_GOLD), 100) << "slots 6 to 8 cost 200 + 300 + 400";
    EXPECT_EQ(carried(client).size(), 2u);
    // The last index bought is 8, so nine slots are open. The two pets stay where they are.
    EXPECT_EQ(PetData::petListSize(), 9);
    EXPECT_NE(server.logText().find("up to slot 10: 1000 ingots for a price of 2000"),
              std::string::npos);

    // A pet the role does not have and a stored pet's operation are refused.
    const auto recruit = [&](int operation, int slot, const std::string& pet) {
      client.send(character::Mod_Home::PET_RECRUIT_ACTION,
                  {core::Value(core::ValueList{operation, slot, 1, pet})});
    };
    recruit(5, 0, "0123456789abcdef");
    recruit(4, 0, guids[0]);
    recruit(5, 0, guids[0]);
    Reply deleted = client.read();
    ASSERT_EQ(deleted.number, Mod_Player::PET_DELETE.protocol_res);
    // The client's own handler takes the pet out of the shared list. The other pet must be the one
    // that remains.
    pets.freePet(deleted.body);
    ASSERT_EQ(PetData::getPetList(PetData::PET_VECTOR_LIST).size(), 1u);
    EXPECT_EQ(PetData::getPetList(PetData::PET_VECTOR_LIST)[0]->guid, guids[1]);
  }
  {
    GameClient client(server.gamePort());
    const auto list = enter(client);
    ASSERT_EQ(list.size(), 1u) << "the released pet stays released";
    EXPECT_EQ(PetData::petListSize(), 9) << "the bought slots are kept";
    // Releases the last pet, which leaves a role with no pets. The connection after this one shows
    // that such a role is not mistaken for a new one.
    client.send(character::Mod_Home::PET_RECRUIT_ACTION,
                {core::Value(core::ValueList{5, 1, 2, guids[1]})});
    Reply deleted = client.read();
    ASSERT_EQ(deleted.number, Mod_Player::PET_DELETE.protocol_res);
    pets.freePet(deleted.body);
  }
  GameClient client(server.gamePort());
  EXPECT_TRUE(enter(client).empty()) << "a role without pets is not given the starting ones again";
}

// The zoo: only the connection's own role enters it, answered by 390 and its four states;
// recruiting checks the offer, the state, the coins and the carried slots, each refusal a home
// result, and a recruit charges its coins, pushes its state and the carried list, and is kept.
TEST_F(DevServerTest, TheOwnZooRecruitsOfferByOfferAndKeepsTheStates) {
  using character::Mod_Home;
  using Attr = character::PlayerDetailAttrEnum;
  const std::string guid = addRole("zed", "Zed", 1, {.silver = 400});
  // A reply of another number has no code to read, so 0 is returned after the failed check.
  const auto homeResult = [](GameClient& client) {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_Home::HOME_ACTION_RESULT.protocol_res);
    return reply.number == Mod_Home::HOME_ACTION_RESULT.protocol_res ? reply.body.readInt() : 0;
  };
  const auto states = [](GameClient& client) {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_Home::PET_RECRUIT_UPDATE.protocol_res);
    std::vector<std::pair<int, int>> pairs;
    // A negative first byte announces a list with its own count. Otherwise a single state follows
    // without a count, as it does after a recruit. Both forms come back as pairs of position and
    // state.
    const int mode = reply.body.readByte();
    const int count = mode < 0 ? reply.body.readByte() : 1;
    for (int i = 0; i < count; ++i) {
      const int position = reply.body.readByte();
      pairs.emplace_back(position, reply.body.readInt());
    }
    return pairs;
  };
  // Operation 0 recruits. No pet exists yet that could be named, so the GUID is the invalid one.
  const auto recruit = [](GameClient& client, int pos, int tableId) {
    client.send(Mod_Home::PET_RECRUIT_ACTION,
                {core::Value(core::ValueList{0, pos, tableId, DataUtils::GUID_INVALID})});
  };
  {
    GameClient client(server.gamePort());
    logIn(client, "zed");
    enterScene(client, guid);
    client.send(Mod_Home::ENTER_BUILDING, {4, std::string("0123456789abcdef")});
    client.send(Mod_Home::ENTER_BUILDING, {4, guid});
    EXPECT_EQ(homeResult(client), 390) << "another's zoo is refused unanswered";
    // Four offers, all of them open with state 0. Position 0 is the free one, which the test
    // recruits first.
    EXPECT_EQ(states(client), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));

    recruit(client, 1, 4);  // 500 coins of 400
    EXPECT_EQ(homeResult(client), 459);
    recruit(client, 0, 4);  // another pet than the offer's
    EXPECT_EQ(homeResult(client), 380);
    recruit(client, 2, 5);  // beyond the role's reputation
    EXPECT_EQ(homeResult(client), 380);
    recruit(client, 0, 3);  // free
    // State 4 marks the offer as taken. The single-state form of the message is used, as one offer
    // has changed, and the carried list follows with the new pet.
    EXPECT_EQ(states(client), (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(readReply(client, Mod_Player::NewPet.protocol_res).number,
              Mod_Player::NewPet.protocol_res);
    recruit(client, 0, 3);
    EXPECT_EQ(homeResult(client), 380) << "recruited once only";
    {
      // Changes the role while its client stays connected, so the next request must be judged by
      // what the database says now. The role carries three pets, its two starting ones and the
      // recruit, which fills the three slots exactly.
      devserver::Accounts accounts(server.database());
      accounts.setStats(guid, {.silver = 1000});
      accounts.setPetSlots(guid, 3);
    }
    recruit(client, 1, 4);
    EXPECT_EQ(homeResult(client), 382) << "three pets in three slots";
    devserver::Accounts(server.database()).setPetSlots(guid, 6);
    recruit(client, 1, 4);
    // The silver was set to 1000 above, and the offer costs 500. The charge is pushed before the
    // new state.
    EXPECT_EQ(readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_MONEY), 500);
    EXPECT_EQ(states(client), (std::vector<std::pair<int, int>>{{1, 4}}));
  }
  GameClient client(server.gamePort());
  logIn(client, "zed");
  enterScene(client, guid);
  client.send(Mod_Home::ENTER_BUILDING, {4, guid});
  EXPECT_EQ(homeResult(client), 390);
  // A later connection lists the two recruited offers as taken and the other two as untouched.
  EXPECT_EQ(states(client), (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 0}, {3, 0}}));
  // Two starting pets and two recruits. The refused attempts have left no pet behind.
  EXPECT_EQ(devserver::Accounts(server.database()).pets(guid).size(), 4u);
}

// Growth points go from the role's pool to a carried pet one or n at a time and come back with
// a wash; an ascension lifts a pet by its level's row, the free one first, and both are kept.
TEST_F(DevServerTest, GrowthPointsAndAscensionsChangeThePetsAndAreKept) {
  using Attr = character::PlayerDetailAttrEnum;
  using character::PetData;
  using Start = devserver::PetGrowthStore;
  const std::string guid = addRole("vera", "Vera", 1, {.level = 4, .ingots = 100});
  PetData pets;
  std::vector<std::string> guids;
  // Logs in, reads the entry's pushes in order and refills the GUIDs from the pet listing. The
  // returned pool of unspent growth points comes out of the detail, so each connection checks it
  // as stored.
  const auto enter = [&](GameClient& client) {
    logIn(client, "vera");
    client.send(Mod_Player::GET_SCENE_INFO, {guid});
    EXPECT_EQ(client.read().number, Mod_Player::GET_SCENE_INFO.protocol_res);
    const auto detail = readDelta(client, guid);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(client.read().number, Mod_Player::NewItem.protocol_res);
    expectSoulsAndGoal(client);
    Reply carried = client.read();
    EXPECT_EQ(carried.number, Mod_Player::NewPet.protocol_res);
    pets.newPet(carried.body);
    guids.clear();
    for (const auto& pet : PetData::getPetList(PetData::PET_VECTOR_LIST))
      guids.push_back(pet->guid);
    return detail.at(Attr::HUMAN_DETAIL_ATTR_GrowRate);
  };
  // The pet update (applied to the store) and the pool that follows it.
  const auto pointsAnswer = [&](GameClient& client) {
    Reply update = client.read();
    EXPECT_EQ(update.number, Mod_Player::Update_Pet_Data.protocol_res);
    pets.updatePetData(update.body);
    return readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_GrowRate);
  };
  // Looks the pet up on each call, so the value is the one from the latest reply that was parsed.
  const auto grow = [](const std::string& pet) { return PetData::GetPetByGUID(pet)->info.grow; };
  const auto level = [](const std::string& pet) { return PetData::GetPetByGUID(pet)->info.level; };
  {
    GameClient client(server.gamePort());
    EXPECT_EQ(enter(client), Start::START_POINTS);
    ASSERT_EQ(guids.size(), 2u);
    EXPECT_EQ(grow(guids[0]), Start::START_GROW);

    // Refused, answered by nothing: a pet the role does not carry, more points than the pool,
    // none, a wash option past 3 and a wash of a pet without added points.
    const auto points = [&](int operation, const std::string& pet, int value) {
      // The value means something else for each operation: 0 adds one point, 1 adds as many as the
      // value says, and 2 washes the points out again with the value as its option.
      client.send(Mod_Player::REFRESH_PET_POINT, {operation, pet, value});
    };
    points(0, "0123456789abcdef", -1);
    points(1, guids[0], Start::START_POINTS + 1);
    points(1, guids[0], 0);
    points(2, guids[0], 0);
    points(0, guids[0], -1);
    // The five refused requests before this one have sent nothing, so the first answer belongs to
    // the single point: the pool falls by 1 and the pet grows by 1.
    EXPECT_EQ(pointsAnswer(client), Start::START_POINTS - 1);
    EXPECT_EQ(grow(guids[0]), Start::START_GROW + 1);
    points(1, guids[0], 4);
    // Four more points make five in total, taken from the pool and added to the pet.
    EXPECT_EQ(pointsAnswer(client), Start::START_POINTS - 5);
    EXPECT_EQ(grow(guids[0]), Start::START_GROW + 5);
    // Option 4 is past the last one and gets no answer. Option 3 then gives all five points back,
    // so pool and pet are at their starting values again.
    points(2, guids[0], 4);
    points(2, guids[0], 3);
    EXPECT_EQ(pointsAnswer(client), Start::START_POINTS);
    EXPECT_EQ(grow(guids[0]), Start::START_GROW);
    // These three points stay spent. They are what the last connection looks for in the pool and
    // on the second pet.
    points(1, guids[1], 3);
    EXPECT_EQ(pointsAnswer(client), Start::START_POINTS - 3);

    // The level-1 pet ascends free, with the surcharge for passing the role's level 4; the
    // level-10 pet then pays the price and the surcharge. A wrong slot is refused, and so is
    // the level 6 that has no row.
    client.send(Mod_Player::REQUEST_PET_FLY, {guids[0], 1});
    // An ascension is answered in a fixed order: the ingots, the changed pet, and then how many
    // paid and free ascensions are left. The slot is taken from the pet itself, since a wrong one
    // is refused.
    const auto fly = [&](const std::string& pet, std::int64_t ingots, int paid, int free) {
      client.send(Mod_Player::REQUEST_PET_FLY, {pet, PetData::GetPetByGUID(pet)->_vectorPos()});
      EXPECT_EQ(readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_GOLD), ingots);
      Reply update = client.read();
      ASSERT_EQ(update.number, Mod_Player::Update_Pet_Data.protocol_res);
      pets.updatePetData(update.body);
      Reply counts = client.read();
      ASSERT_EQ(counts.number, Mod_Player::UPDTE_PET_FLY_NUM_INFO.protocol_res);
      EXPECT_EQ(counts.body.readInt(), paid);
      EXPECT_EQ(counts.body.readInt(), free);
    };
    // The free ascension still costs 10 ingots, 100 - 90, which is the surcharge. The count of
    // paid ones is untouched, and the free count falls to 0. The pet goes from level 1 to 6.
    fly(guids[0], 90, Start::START_FLY_PAID, 0);
    EXPECT_EQ(level(guids[0]), 6);
    client.send(Mod_Player::REQUEST_PET_FLY, {guids[0], 0});
    // The price and the surcharge come to 40 together, 90 - 40 = 50, and one paid ascension is
    // used. This pet goes from level 10 to 15.
    fly(guids[1], 50, Start::START_FLY_PAID - 1, 0);
    EXPECT_EQ(level(guids[1]), 15);
    EXPECT_NE(server.logText().find("REQUEST_PET_FLY(action:68) of " + guids[0] +
                                    ": no carried pet in slot 1"),
              std::string::npos);
    // The first pet was asked for again at level 6, for which there is no row, so the refusal
    // shows in the log alone.
    EXPECT_NE(server.logText().find("level 6, 3 ascensions left"), std::string::npos);
  }
  GameClient client(server.gamePort());
  EXPECT_EQ(enter(client), Start::START_POINTS - 3) << "the pool is kept";
  EXPECT_EQ(level(guids[0]), 6);
  EXPECT_EQ(level(guids[1]), 15);
  EXPECT_EQ(grow(guids[1]), Start::START_GROW + 3);
}

}  // namespace
}  // namespace devserver_test

namespace devserver_test {
namespace {

using mission::Mod_Mission;

// The entries of a mission list reply: id, status, grade, hero refreshes left.
std::vector<std::vector<int>> readMissionList(GameClient& client) {
  Reply reply = readReply(client, Mod_Mission::Get_Mission_List.protocol_res);
  EXPECT_EQ(reply.number, Mod_Mission::Get_Mission_List.protocol_res);
  // Without a reply there is no count to read, so the caller gets an empty list and its comparison
  // fails.
  if (reply.number == -1) return {};
  std::vector<std::vector<int>> entries(static_cast<std::size_t>(reply.body.readInt()));
  for (auto& entry : entries) {
    // The braces fix the order of the four reads, one integer and three bytes. The refreshes are
    // read as an unsigned byte.
    entry = {reply.body.readInt(), reply.body.readByte(), reply.body.readByte(),
             reply.body.readUnsignedByte()};
  }
  EXPECT_EQ(reply.body.bytesAvailable(), 0u);
  return entries;
}

// Reply 120's result and run id.
std::pair<int, int> create(GameClient& client, int mission, int town) {
  client.send(Mod_Mission::Create_Mission, {mission, town});
  Reply reply = readReply(client, Mod_Mission::Create_Mission.protocol_res);
  const int result = reply.body.readInt();
  // The result was read into a variable above, so the run id is the second integer. A refusal
  // carries 0 in both.
  return {result, reply.body.readInt()};
}

// Reply 103's result, run id and passed flag.
std::vector<int> enter(GameClient& client, int run) {
  client.send(Mod_Mission::Enter_Mission, {run, 400.0f, 300.0f});
  Reply reply = readReply(client, Mod_Mission::Enter_Mission.protocol_res);
  // The reply repeats the position that was asked for, which is checked right here. The head
  // without it is returned to be compared.
  std::vector<int> head{reply.body.readByte(), reply.body.readInt(), reply.body.readByte()};
  EXPECT_EQ(reply.body.readFloat(), 400.0f);
  EXPECT_EQ(reply.body.readFloat(), 300.0f);
  return head;
}

// Fights the group and reads the report; a pass reward that follows is read too.
void fight(GameClient& client, const std::string& group) {
  client.send(Mod_Mission::Fight_Monster, {0, group});
  // Returns once the report is in. Callers wait for the pass reward after the last fight
  // themselves, as it comes with that fight alone.
  ASSERT_EQ(readReply(client, Mod_Mission::Fight_Monster.protocol_res).number,
            Mod_Mission::Fight_Monster.protocol_res);
}

// Takes the reply by value, so it goes on from where the caller has stopped reading and leaves the
// caller's own position as it is.
std::vector<int> readInts(Reply reply, std::size_t count) {
  std::vector<int> values;
  for (std::size_t i = 0; i < count; ++i) values.push_back(reply.body.readInt());
  return values;
}

TEST_F(DevServerTest, AMissionRunGoesFromTheListThroughItsFightsToTheBoxAndBackToTown) {
  const std::string guid = addRole("mia", "Mia", 1, {.level = 10});
  GameClient client(server.gamePort());
  logIn(client, "mia");
  enterScene(client, guid);
  client.send(Mod_Mission::Get_Mission_List, {1, 1});
  // Just the first mission is listed: 1102 opens when 1101 has been passed, as the list further
  // down shows. The request to create 1102 is therefore refused here.
  EXPECT_EQ(readMissionList(client), (std::vector<std::vector<int>>{{1101, 0, 0, 0}}));
  EXPECT_EQ(create(client, 1102, 1), (std::pair{0, 0}));  // not open yet
  EXPECT_EQ(create(client, 1101, 1), (std::pair{Mod_Mission::SUCCESS, 1101}));
  // The run has the id of its mission. The last value is 0 because the role has not passed this
  // mission before.
  EXPECT_EQ(enter(client, 1101), (std::vector<int>{0, 1101, 0}));
  // The walks in the run are taken, not refused.
  client.send(town::Mod_Town::Move_To, {0, 200.0f, 420.0f, 600.0f, 420.0f});

  // The mission has two groups, and the reward is looked for after the second. This fight is sent
  // by hand next, so that the reward can be read from the replies behind its report.
  fight(client, "2");
  client.send(Mod_Mission::Fight_Monster, {0, "1"});
  readReply(client, Mod_Mission::Fight_Monster.protocol_res);
  EXPECT_EQ(readInts(readReply(client, Mod_Mission::GET_MISSION_PASS_REWAED.protocol_res), 4),
            (std::vector<int>{0, 80, Mod_Mission::SCORE_B, 1101}));
  EXPECT_NE(server.logText().find("moved " + guid + " in mission run 1101 from 200,420 to 600,420"),
            std::string::npos);

  client.send(Mod_Mission::CHOOSE_REWARD, {1101, 1});
  Reply box = readReply(client, Mod_Mission::SHOW_REWARD.protocol_res);
  // The mission, the box that was picked and then the item with its count.
  EXPECT_EQ(box.body.readInt(), 1101);
  EXPECT_EQ(box.body.readByte(), 1);
  EXPECT_EQ(readInts(box, 2), (std::vector<int>{12010001, 1}));
  client.send(Mod_Mission::CHOOSE_REWARD, {1101, 1});  // picked: nothing comes

  client.send(Mod_Mission::Leave_Mission, {});
  // Leaving the run brings the role back to the town it came from, which for this role is the
  // starting town.
  Reply back = readReply(client, Mod_Mission::Leave_Mission.protocol_res);
  EXPECT_EQ(back.body.readInt(), devserver::Accounts::START_TOWN);
  client.send(Mod_Mission::Get_Mission_List, {1, 1});
  // 1101 now shows its pass and its grade, and passing it has opened 1102.
  EXPECT_EQ(readMissionList(client),
            (std::vector<std::vector<int>>{{1101, 1, Mod_Mission::SCORE_B, 0}, {1102, 0, 0, 0}}));
  // The second run of a passed mission says so.
  create(client, 1101, 1);
  // The last value has turned to 1: the flag tells that the mission was passed in an earlier run,
  // not in this one.
  EXPECT_EQ(enter(client, 1101), (std::vector<int>{0, 1101, 1}));
  // The second pick of the same box sent nothing, so its refusal is looked for in the log, after
  // later replies have shown that it was handled.
  EXPECT_NE(
      server.logText().find(
          "refused " + core::Protocol::getProtocolDescription(Mod_Mission::CHOOSE_REWARD.request) +
          " of box 1101"),
      std::string::npos);

  devserver::Accounts accounts(server.database());
  EXPECT_TRUE(accounts.missions().record(guid, 1101).passed);
  EXPECT_FALSE(accounts.missions().record(guid, 1102).passed);
}

TEST_F(DevServerTest, TheRewardBoxOfAFullBagIsRefusedWithItsOperationResult) {
  const std::string guid = addRole("ned", "Ned", 1, {.level = 10});
  {
    devserver::Accounts accounts(server.database());
    devserver::ItemStore& items = accounts.items();
    // Fills all slots the bag has, asking the store for its size. The stacks need GUIDs of their
    // own, so the slot number is made part of them.
    for (int slot = 0; slot < items.size(guid, devserver::ItemStore::BAG); ++slot) {
      items.put(guid,
                {devserver::ItemStore::BAG, slot, "full" + std::to_string(slot), 12010001, 1});
    }
  }
  GameClient client(server.gamePort());
  logIn(client, "ned");
  enterScene(client, guid);
  create(client, 1101, 1);
  enter(client, 1101);
  fight(client, "2");
  fight(client, "1");
  readReply(client, Mod_Mission::GET_MISSION_PASS_REWAED.protocol_res);
  client.send(Mod_Mission::CHOOSE_REWARD, {1101, 1});
  // The refusal names the mission whose box could not be emptied, so the client can tell what the
  // full bag has held up.
  EXPECT_EQ(readInts(readReply(client, Mod_Player::OperatorResult.protocol_res), 2),
            (std::vector<int>{core::OperatorResult::PACK_FULL, 1101}));
}

TEST_F(DevServerTest, AHeroRefreshChargesItsIngotsAndSendsTheTownsHeroListAgain) {
  using Attr = character::PlayerDetailAttrEnum;
  const std::string guid = addRole("ola", "Ola", 1, {.level = 30, .ingots = 40});
  {
    devserver::Accounts accounts(server.database());
    accounts.missions().define({2101, 2, devserver::MissionStore::HERO, {1}});
    accounts.missions().define({2102, 2, devserver::MissionStore::HERO, {1}});
    // The record holds whether the mission is passed, its grade, whether the hero is used up and
    // the refreshes left. In the list below, 2101 thus shows status 0, grade 1 and 2 refreshes.
    accounts.missions().setRecord(guid, 2101, {true, 1, true, 2});
    accounts.missions().setRecord(guid, 2102, {true, 2, true, 1});
  }
  GameClient client(server.gamePort());
  logIn(client, "ola");
  enterScene(client, guid);
  client.send(Mod_Mission::Get_Mission_List, {2, 2});
  EXPECT_EQ(readMissionList(client),
            (std::vector<std::vector<int>>{{2101, 0, 1, 2}, {2102, 0, 2, 1}}));
  EXPECT_EQ(create(client, 2101, 2), (std::pair{0, 0}));  // used up

  client.send(Mod_Mission::Refresh_Hero_Mission, {2, -1});  // 60 ingots: too few
  client.send(Mod_Mission::Refresh_Hero_Mission, {2, 2102});
  // One hero costs 30 ingots, 40 - 30 = 10. The request before it, with -1, asked for both at 60
  // and was refused as a whole.
  EXPECT_EQ(readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_GOLD), 10);
  // 2102 can be fought again, status 1, and its last refresh is used. 2101 has kept its two
  // refreshes and is still used up.
  EXPECT_EQ(readMissionList(client),
            (std::vector<std::vector<int>>{{2101, 0, 1, 2}, {2102, 1, 2, 0}}));
  EXPECT_NE(server.logText().find("40 ingots for a price of 60"), std::string::npos);
}

// The forge strengthens a worn item star by star for its silver and swaps it for the recipe's
// result, the materials consumed and the missing ones paid in ingots by the VIP upgrade; the
// stars are stored, and refusals come as home results.
TEST_F(DevServerTest, TheForgeStrengthensAndUpgradesWornEquipmentAndStoresTheStars) {
  using Attr = character::PlayerDetailAttrEnum;
  using items::ItemData;
  using Result = core::OperatorResult;
  const std::string guid = addRole("fay", "Fay", 1, {.silver = 1000, .ingots = 20});
  GameClient client(server.gamePort());
  logIn(client, "fay");
  ItemData store;
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  ASSERT_EQ(client.read().number, Mod_Player::GET_SCENE_INFO.protocol_res);
  ASSERT_EQ(client.read().number, Mod_Player::Get_Player_Detail.protocol_res);
  // The two listings are the bag and the equipment. Both are parsed, because the test needs the
  // worn clothes and, later on, the potions used as material.
  for (int container = 0; container < 2; ++container) {
    Reply items = client.read();
    ASSERT_EQ(items.number, Mod_Player::NewItem.protocol_res);
    store.newItem(items.body);
  }
  expectSoulsAndGoal(client);
  ASSERT_EQ(client.read().number, Mod_Player::NewPet.protocol_res);
  const std::string clothes = ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1)->guid();
  // A success is told by a home result, while the refusals come under another reply number through
  // the helper after this one. Each helper checks its number, so the two cannot be mixed up.
  const auto homeResult = [&] {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, character::Mod_Home::HOME_ACTION_RESULT.protocol_res);
    return reply.body.readInt();
  };
  // A refusal comes as an operation result, whose tip the player sees.
  const auto refusal = [&] {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_Player::OperatorResult.protocol_res);
    return reply.body.readInt();
  };
  const auto forge = [&](int oper, int recipe, const std::string& item) {
    // The 2 is the equipment container and the 1 at the end the slot in it; 10020001 is the table
    // id the clothes have before their upgrade.
    client.send(character::Mod_Home::UPGRADE_ACTION, {oper, recipe, 2, item, 10020001, 1});
  };

  // Operation 0 adds a star and needs no recipe, hence -1. The first star costs 50 silver, 1000 -
  // 50 = 950, and the answer is the silver, the changed item and then the result.
  forge(0, -1, clothes);
  EXPECT_EQ(readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_MONEY), 950);
  Reply star = client.read();
  ASSERT_EQ(star.number, Mod_Player::UseItem.protocol_res);
  store.UpdateItem(star.body);
  EXPECT_EQ(homeResult(), Result::STRENGTHEN_EQUIP_SUCCESS);
  {
    devserver::Accounts accounts(server.database());
    EXPECT_EQ(accounts.items().at(guid, devserver::ItemStore::EQUIP, 1)->star, 1);
  }

  forge(2, 3, clothes);
  EXPECT_EQ(refusal(), Result::LEVELUP_EQUIP_LACK_ITEM) << "the ruby is missing";
  forge(2, 1, clothes);
  EXPECT_EQ(refusal(), Result::LEVELUP_EQUIP_LACK_CONSUME_EQUIP) << "the sword's recipe";

  // Operation 4 is the upgrade that pays for missing materials. Two potions go, 5 - 2 = 3, along
  // with 300 silver, 950 - 300 = 650, and the ruby is replaced by 10 of the 20 ingots.
  forge(4, 3, clothes);
  Reply potions = client.read();
  ASSERT_EQ(potions.number, Mod_Player::UseItem.protocol_res);
  store.UpdateItem(potions.body);
  EXPECT_EQ(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_BAG, 0)->num(), 3);
  const auto paid = readDelta(client, guid);
  EXPECT_EQ(paid.at(Attr::HUMAN_DETAIL_ATTR_MONEY), 650);
  EXPECT_EQ(paid.at(Attr::HUMAN_DETAIL_ATTR_GOLD), 10) << "the ruby paid in ingots";
  Reply made = client.read();
  ASSERT_EQ(made.number, Mod_Player::NewItem.protocol_res);
  // The listing puts the new item into the same slot. It is another item with a table id and a
  // GUID of its own, not the old clothes changed.
  store.newItem(made.body);
  EXPECT_EQ(homeResult(), Result::LEVELUP_EQUIP_SUCCESS);
  const auto worn = ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->tableId(), 10020003);
  EXPECT_NE(worn->guid(), clothes);

  forge(0, -1, clothes);
  client.send(character::Mod_Home::UPGRADE_ACTION,
              {0, -1, 0, ItemData::getItem(0, 0)->guid(), 12010001, 0});
  forge(0, -1, worn->guid());
  // The silver falls by 50, 650 - 50 = 600. Had one of the two requests before it been charged,
  // the first delta would have carried a different sum or come twice.
  EXPECT_EQ(readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_MONEY), 600)
      << "the old GUID and a bag item are refused unanswered";
  devserver::Accounts accounts(server.database());
  const auto stored = accounts.items().at(guid, devserver::ItemStore::EQUIP, 1);
  EXPECT_EQ(stored->tableId, 10020003);
  EXPECT_EQ(accounts.stats(guid).ingots, 10);
  EXPECT_NE(server.logText().find("no worn equipment " + clothes), std::string::npos);
  // The item containers are static, so what this test has parsed would still be there for a test
  // that runs after it in the same process.
  ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_BAG);
  ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_EQUIP);
}

// A star at the top or one that the silver does not pay is refused with its operation result.
TEST_F(DevServerTest, TheForgeRefusesTheTopStarAndAStarTheSilverDoesNotPay) {
  using Result = core::OperatorResult;
  const std::string guid = addRole("gus", "Gus", 1, {.silver = 60});
  {
    devserver::Accounts accounts(server.database());
    // The items are worn from the start and have GUIDs the test has chosen, so it can name them in
    // its requests without parsing a listing.
    accounts.items().put(guid, {devserver::ItemStore::EQUIP, 0, "00000000000000e0", 10010001, 1});
    accounts.items().put(guid, {devserver::ItemStore::EQUIP, 1, "00000000000000e1", 10020001, 1});
    // 100 is the highest star an item can reach, so the first request fails on the limit. The
    // other item at star 1 can still rise, but not for 60 silver.
    accounts.items().setStar(guid, "00000000000000e0", 100);
    accounts.items().setStar(guid, "00000000000000e1", 1);
  }
  GameClient client(server.gamePort());
  logIn(client, "gus");
  enterScene(client, guid);
  const auto refusal = [&] {
    Reply reply = readReply(client, Mod_Player::OperatorResult.protocol_res);
    // A missing reply gives -1, and its empty body is not read.
    return reply.number == -1 ? -1 : reply.body.readInt();
  };
  client.send(character::Mod_Home::UPGRADE_ACTION, {0, -1, 2, "00000000000000e0", 10010001, 0});
  EXPECT_EQ(refusal(), Result::STRENGTHEN_EQUIP_STAR_LIMIT);
  client.send(character::Mod_Home::UPGRADE_ACTION, {0, -1, 2, "00000000000000e1", 10020001, 1});
  EXPECT_EQ(refusal(), Result::STRENGTHEN_EQUIP_LACK_MONEY) << "70 silver for star 1";
  devserver::Accounts accounts(server.database());
  // Neither refusal has charged anything.
  EXPECT_EQ(accounts.stats(guid).silver, 60);
}

// Spirit stones go into and out of the own pets' open holes and merge four (or eight luck
// stones) into one, each change stored; another player's pet and a locked hole are refused.
TEST_F(DevServerTest, StonesAreSetTakenOutAndMergedOnTheOwnPetsOnly) {
  constexpr int kStone = 16010001;
  constexpr int kLuck = 12040001;
  const std::string guid = addRole("sten", "Sten", 2, {.level = 30});
  std::string pet;
  {
    devserver::Accounts accounts(server.database());
    pet = accounts.pets(guid).front().guid;
    // The starting items are put in first. The stones then go to slots 20 and 21, well away from
    // them.
    accounts.items().seed(guid);
    accounts.items().put(guid, {devserver::ItemStore::BAG, 20, "sten-stone", kStone, 6});
    accounts.items().put(guid, {devserver::ItemStore::BAG, 21, "sten-luck", kLuck, 9});
  }
  GameClient client(server.gamePort());
  logIn(client, "sten");
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  // The code of the next result of that reply number, with the hole pushes on the way.
  std::vector<std::pair<int, int>> holes;
  // Reads on until a reply of the wanted number and collects the holes changed on the way. At the
  // end of the replies it returns -100, a code no check here expects.
  const auto result = [&](int number) {
    for (Reply reply = client.read(); reply.number != -1; reply = client.read()) {
      if (reply.number == Mod_Player::UpdataPetLingshi.protocol_res) {
        EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, reply.body).asText(), pet);
        const int hole = reply.body.readInt();
        holes.emplace_back(hole, reply.body.readInt());
      }
      if (reply.number == number) return reply.body.readInt();
    }
    return -100;
  };
  // Putting a stone in, taking it out and merging spirit stones are all answered under this one
  // reply number, so the code alone tells what happened.
  const int spirit = Mod_Player::MergeLingshi.protocol_res;
  client.send(Mod_Player::EmbedLingShi, {pet, 1, kStone});
  EXPECT_EQ(result(spirit), 9) << "a new pet has one hole open";
  client.send(Mod_Player::EmbedLingShi,
              {std::string(devserver::GameSession::SEEDED_PET_GUID), 0, kStone});
  client.send(Mod_Player::EmbedLingShi, {pet, 0, kStone});
  // The 8 confirms that the stone is in hole 0. The request for the seeded pet was sent before it
  // and would otherwise have been answered first.
  EXPECT_EQ(result(spirit), 8) << "another's pet got no answer";
  EXPECT_NE(server.logText().find("not an own pet"), std::string::npos);
  client.send(Mod_Player::UnLoadLingShi, {pet, 0});
  // Taking the stone out brings the bag back to six pieces, which is what the merge below starts
  // from.
  EXPECT_EQ(result(spirit), 12);
  client.send(Mod_Player::MergeLingshi, {1, DataUtils::GUID_INVALID, -1, kStone});
  // Four of the six make one stone of the next kind, and two are left. That is too few for a
  // second merge, which gets code 2.
  EXPECT_EQ(result(spirit), 0) << "six held";
  client.send(Mod_Player::MergeLingshi, {1, DataUtils::GUID_INVALID, -1, kStone});
  EXPECT_EQ(result(spirit), 2) << "two left";
  client.send(Mod_Player::MergeLingPo, {kLuck});
  // Luck stones need eight: nine held leave one, so the next attempt is refused with a code of its
  // own.
  EXPECT_EQ(result(Mod_Player::MergeLingPo.protocol_res), 0);
  client.send(Mod_Player::MergeLingPo, {kLuck});
  EXPECT_EQ(result(Mod_Player::MergeLingPo.protocol_res), 4) << "one left";
  // Hole 0 was filled and then emptied, with -1 for no stone. The refused requests have pushed no
  // change.
  EXPECT_EQ(holes, (std::vector<std::pair<int, int>>{{0, kStone}, {0, -1}}));

  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.petStones().holes(pet)[0], -1);
  // Adds up the pieces per table id over all stacks, so it does not matter into which slot the
  // server has put the merged stones.
  std::map<int, int> held;
  for (const auto& item : accounts.items().list(guid, devserver::ItemStore::BAG))
    held[item.tableId] += item.count;
  EXPECT_EQ(held[kStone], 2);
  EXPECT_EQ(held[16010002], 1);
  EXPECT_EQ(held[kLuck], 1);
  EXPECT_EQ(held[12040002], 1);
}

TEST_F(DevServerTest, TheArenaFightsAtOnceSwapsRanksKeepsReportsAndChargesItsSpends) {
  using Attr = character::PlayerDetailAttrEnum;
  using challenge::Mod_SuperSport;
  battle::fixture::configure();
  const std::string guid = addRole("ari", "Ari", 1, {.level = 40, .ingots = 30});
  GameClient client(server.gamePort());
  logIn(client, "ari");
  enterScene(client, guid);
  challenge::arena::SuperSportData arena;
  // The list of rivals, the reports and the counters are all refilled from this one message, so
  // the checks below need a new call after each change.
  const auto info = [&] {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_SuperSport::GET_INFO.protocol_res);
    arena.updateInfo(reply.body);
  };
  // The first request for the arena is what enters the role: it joins behind the seeded players.
  client.send(Mod_SuperSport::GET_INFO, {});
  info();
  EXPECT_EQ(arena.rank, devserver::ArenaStore::SEEDED + 1) << "a new role joins at the bottom";
  EXPECT_EQ(arena.leftChallengeTimes, devserver::ArenaStore::CHALLENGES);
  ASSERT_EQ(arena.playerList().size(), 5u);
  // Kept through the later calls of info: the offer is compared with what the win pays, and the
  // same rival is challenged again at the end.
  const auto rival = arena.playerList().front();  // the rank just above
  EXPECT_EQ(rival->rank, devserver::ArenaStore::SEEDED);

  client.send(Mod_SuperSport::CHALLENGE, {rival->playerId, 0});
  Reply fight = client.read();
  // A challenge is answered with the same reply number as a mission fight, and its report is kept
  // to be compared with the replay.
  ASSERT_EQ(fight.number, Mod_Mission::Fight_Monster.protocol_res);
  const std::vector<std::uint8_t> report = fight.body.bytes();
  // The win pays what the rival's entry offered: silver and reputation, stored and told.
  const auto paid = readDelta(client, guid);
  EXPECT_EQ(paid.at(Attr::HUMAN_DETAIL_ATTR_MONEY), rival->sucMoney);
  EXPECT_EQ(paid.at(Attr::HUMAN_DETAIL_ATTR_CurrentReputation), rival->sucRep);
  EXPECT_EQ(rival->sucRep, 4);
  {
    devserver::Accounts accounts(server.database());
    EXPECT_EQ(accounts.stats(guid).silver, rival->sucMoney);
    EXPECT_EQ(accounts.arena().reputation(guid), 4);
  }
  info();
  // The win over the rank just above moves the role up by one, and the challenge has used one of
  // the day's attempts.
  EXPECT_EQ(arena.rank, devserver::ArenaStore::SEEDED) << "a won challenge swaps the ranks";
  EXPECT_EQ(arena.leftChallengeTimes, devserver::ArenaStore::CHALLENGES - 1);
  // The server counts on while the test runs, so the remaining seconds are checked as a range: at
  // most 600 and more than 590.
  EXPECT_LE(arena.cdTime, 600) << "a ten-minute cool-down, counted on the system clock";
  EXPECT_GT(arena.cdTime, 590);
  ASSERT_EQ(arena.reportList().size(), 1u);
  EXPECT_TRUE(arena.reportList()[0]->isYou);
  // The report row of this won challenge, which has raised the rank, carries 0 in this field.
  EXPECT_EQ(arena.reportList()[0]->isRankUp, 0);

  // Attempts are left, so it is the cool-down that refuses this one. Paying it off is the next
  // step.
  client.send(Mod_SuperSport::CHALLENGE, {arena.playerList().front()->playerId, 0});
  EXPECT_EQ(client.read().number, Mod_Player::OperatorResult.protocol_res) << "in its cool-down";
  client.send(Mod_SuperSport::OPERATE, {guid, 0});
  // One ingot for each started minute: ten minutes take the 30 down to 20.
  EXPECT_EQ(readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_GOLD), 20) << "10 minutes: 10";
  EXPECT_EQ(client.read().number, Mod_SuperSport::CLEAR_CD_SUC.protocol_res);
  info();
  EXPECT_EQ(arena.cdTime, 0) << "fresh info tells the cleared cool-down";
  client.send(Mod_SuperSport::OPERATE, {guid, 1});
  // Operation 1 buys an attempt for 20 ingots, which uses up the rest. The attempts are back at
  // the full number, and the next one would cost 40.
  EXPECT_EQ(readDelta(client, guid).at(Attr::HUMAN_DETAIL_ATTR_GOLD), 0);
  info();
  EXPECT_EQ(arena.leftChallengeTimes, devserver::ArenaStore::CHALLENGES);
  EXPECT_EQ(arena.nextBuyPrice, 40);

  // A reference into the report list, so the row must be used before the next call of info fills
  // that list again.
  const auto& row = *arena.reportList()[0];
  client.send(Mod_SuperSport::VIEW_REPORT,
              {row.guid, DataUtils::transStrToByteArray(row.label, 128),
               DataUtils::transStrToByteArray(row.data, 260)});
  Reply replay = client.read();
  ASSERT_EQ(replay.number, Mod_Mission::Fight_Monster.protocol_res);
  // The replay is the stored report, byte for byte, and not a fight worked out a second time.
  EXPECT_EQ(replay.body.bytes(), report);

  client.send(Mod_SuperSport::GET_RANK_LIST, {});
  Reply ranking = client.read();
  ASSERT_EQ(ranking.number, Mod_SuperSport::GET_RANK_LIST.protocol_res);
  arena.updateRankList(ranking.body);
  // The seeded players and this role. Ranks count from 1 and places in the list from 0, so the
  // role at rank SEEDED is found one place lower.
  ASSERT_EQ(arena.rankList().size(), devserver::ArenaStore::SEEDED + 1u);
  EXPECT_EQ(arena.rankList()[devserver::ArenaStore::SEEDED - 1]->id, guid);

  {
    devserver::Accounts accounts(server.database());
    // Reads the entry, takes away its attempts and puts it back. The cool-down was paid off above,
    // so the missing attempts are the reason left for a refusal.
    auto entry = *accounts.arena().entry(guid);
    entry.left = 0;
    accounts.arena().put(entry);
  }
  client.send(Mod_SuperSport::CHALLENGE, {rival->playerId, 0});
  Reply refused = client.read();
  ASSERT_EQ(refused.number, Mod_Player::OperatorResult.protocol_res);
  EXPECT_EQ(refused.body.readInt(), core::OperatorResult::ARENA_CHALLENGE_NOT_ENOUGH);
}

// Two players: one adds the other by name and by GUID, is refused for himself, for a name of
// nobody and for a friend he has, blacklists and deletes; a body naming another is refused.
TEST_F(DevServerTest, RelationsAreKeptPerRoleAndRefusedAsOperationResults) {
  const std::string ann = addRole("ann", "安", 1, {.level = 10});
  const std::string bob = addRole("bob", "鲍勃", 2, {.level = 12});
  GameClient client(server.gamePort());
  logIn(client, "ann");
  enterScene(client, ann);
  // Puts the own GUID, the operation and the target into one nested list. The name is a field of
  // 32 bytes that goes with an add alone. Operation 0 adds, 1 deletes, 2 blacklists and 5 drops a
  // recent contact.
  const auto act = [&](int operation, const std::string& target, const std::string& name) {
    core::ValueList fields{ann, operation, target};
    if (operation == 0) fields.emplace_back(DataUtils::transStrToByteArray(name, 32));
    client.send(chat::Mod_Friend::FRINED_ACTION, {core::Value(std::move(fields))});
  };
  const auto result = [&] {
    return readReply(client, Mod_Player::OperatorResult.protocol_res).body.readInt();
  };
  // The list: the flags, then per group its count and entries.
  const auto lists = [&] {
    Reply reply = readReply(client, chat::Mod_Friend::GET_FRIEND_LIST.protocol_res);
    EXPECT_EQ(reply.body.readShort(), 7);
    std::vector<std::vector<std::string>> groups;
    for (int group = 0; group < 3; ++group) {
      auto& names = groups.emplace_back();
      // The count comes before the entries of a group and is read once, as the loop's start. An
      // entry is 72 bytes: 28 in front of the name, 32 for the name and 12 behind it.
      for (int i = reply.body.readInt(); i > 0; --i) {
        reply.body.readBytes(28);
        names.push_back(reply.body.readUTFBytes(32));
        reply.body.readBytes(12);
      }
    }
    return groups;
  };
  using Groups = std::vector<std::vector<std::string>>;

  client.send(chat::Mod_Friend::FRINED_REQUEST_LIST, {});
  // The three groups are the friends, the blacklist and the recent contacts, in this order.
  EXPECT_EQ(lists(), (Groups{{}, {}, {}}));
  act(0, DataUtils::GUID_INVALID, "安");
  EXPECT_EQ(result(), core::OperatorResult::RELATION_CANNOT_ADD_SELF);
  act(0, DataUtils::GUID_INVALID, "无人");
  EXPECT_EQ(result(), core::OperatorResult::RELATION_CANNOT_FIND_TARGET);
  act(0, DataUtils::GUID_INVALID, "鲍勃");
  // An add is answered by the whole list and then by a state push that names the new friend.
  EXPECT_EQ(lists(), (Groups{{"鲍勃"}, {}, {}}));
  Reply added = readReply(client, chat::Mod_Friend::FRINED_ONLINE_STATE.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, added.body).asText(), bob);
  EXPECT_EQ(added.body.readInt(), chat::FriendData::EM_NOTIFY_ON_ADD_SUCCESS);
  // This time the target is given by GUID and the name is left empty. It is the same player, so
  // the add is refused as one already made.
  act(0, bob, "");
  EXPECT_EQ(result(), core::OperatorResult::RELATION_FRIEND_EXIST);

  act(2, bob, "");
  // Blacklisting takes the friend out of the first group and puts him into the second, so he is
  // not in both.
  EXPECT_EQ(lists(), (Groups{{}, {"鲍勃"}, {}}));
  // Another role's GUID in the body: refused, nothing answered.
  client.send(chat::Mod_Friend::FRINED_ACTION, {core::Value(core::ValueList{bob, 1, ann})});
  act(1, bob, "");
  // Deleting ends a friendship. Bob is on the blacklist by now and no longer a friend, so the list
  // comes back unchanged.
  EXPECT_EQ(lists(), (Groups{{}, {"鲍勃"}, {}}));
  EXPECT_NE(server.logText().find("not the role"), std::string::npos);

  // Written on the test's side through the database. The relation is entered for both roles, which
  // the last check relies on.
  devserver::Accounts(server.database()).friends().makeRecentContacts(ann, bob);
  client.send(chat::Mod_Friend::FRINED_REQUEST_LIST, {});
  EXPECT_EQ(lists(), (Groups{{}, {"鲍勃"}, {"鲍勃"}}));
  act(5, bob, "");
  EXPECT_EQ(lists(), (Groups{{}, {"鲍勃"}, {}}));
  // Ann has dropped Bob from her recent contacts, group 2, but Bob still has her in his: a change
  // to one role's list leaves the other's alone.
  EXPECT_TRUE(devserver::Accounts(server.database()).friends().has(bob, ann, 2));
}

TEST_F(DevServerTest, AnAddReachesTheOnlineTargetAndFriendsHearTheRoleComeAndGo) {
  const std::string ann = addRole("ann", "安", 1, {.level = 10});
  const std::string bob = addRole("bob", "鲍勃", 2, {.level = 12, .vipLevel = 3});
  GameClient annClient(server.gamePort());
  logIn(annClient, "ann");
  enterScene(annClient, ann);
  // Held in an optional so that the connection can be closed in the middle of the test by
  // destroying the client.
  std::optional<GameClient> bobClient(std::in_place, server.gamePort());
  logIn(*bobClient, "bob");
  enterScene(*bobClient, bob);
  // The next online-state push: the player it names and its kind, the rest left to read.
  const auto state = [](GameClient& client, const std::string& guid, int kind) {
    Reply reply = readReply(client, chat::Mod_Friend::FRINED_ONLINE_STATE.protocol_res);
    EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, reply.body).asText(), guid);
    EXPECT_EQ(reply.body.readInt(), kind);
    // The body is moved out with its reading position behind the GUID and the kind, so the caller
    // goes on with the fields that follow.
    return std::move(reply.body);
  };
  const auto add = [](GameClient& client, const std::string& own, const std::string& target,
                      const std::string& name) {
    client.send(
        chat::Mod_Friend::FRINED_ACTION,
        {core::Value(core::ValueList{own, 0, target, DataUtils::transStrToByteArray(name, 32)})});
  };
  using chat::FriendData;

  // Bob adds Ann by name: Ann hears who added her, with his record.
  add(*bobClient, bob, DataUtils::GUID_INVALID, "安");
  // The two pushes go to different connections: Bob learns that his add has worked, and Ann learns
  // who added her.
  state(*bobClient, ann, FriendData::EM_NOTIFY_ON_ADD_SUCCESS);
  platform::ByteArray added = state(annClient, bob, FriendData::EM_NOTIFY_ON_ADDED);
  // Behind six bytes that are passed over come the level, the VIP level and the name, so Ann can
  // show Bob without asking for his detail.
  added.readBytes(6);
  EXPECT_EQ(added.readUnsignedByte(), 12);
  EXPECT_EQ(added.readUnsignedByte(), 3);
  EXPECT_EQ(added.readUTFBytes(32), "鲍勃");

  // Bob's list marks Ann online.
  bobClient->send(chat::Mod_Friend::FRINED_REQUEST_LIST, {});
  Reply list = readReply(*bobClient, chat::Mod_Friend::GET_FRIEND_LIST.protocol_res);
  list.body.readShort();
  ASSERT_EQ(list.body.readInt(), 1);
  // The online mark is the last integer of an entry: 68 of its 72 bytes are passed over to reach
  // it.
  list.body.readBytes(68);
  EXPECT_EQ(list.body.readInt(), 1);

  // Ann makes Bob her friend, so Bob's leaving and coming back reach her.
  add(annClient, ann, bob, "");
  // Bob's add did not make him Ann's friend as well. She has to add him herself, and he hears of
  // it in the same way she did.
  state(annClient, bob, FriendData::EM_NOTIFY_ON_ADD_SUCCESS);
  state(*bobClient, ann, FriendData::EM_NOTIFY_ON_ADDED);
  // Destroying the client closes its connection, and that alone must be enough for the server to
  // tell Ann.
  bobClient.reset();
  state(annClient, bob, FriendData::EM_NOTIFY_OFFLINE);
  GameClient again(server.gamePort());
  logIn(again, "bob");
  enterScene(again, bob);
  // The push comes with Bob's new connection and carries his record again, here read as far as the
  // level.
  platform::ByteArray online = state(annClient, bob, FriendData::EM_NOTIFY_ONLINE);
  EXPECT_EQ(online.readUnsignedByte(), 12);
}

}  // namespace
TEST_F(DevServerTest, TheTowerFightsLayerByLayerResetsFor0Then100Then200AndRanksItsClimbers) {
  using challenge::tower::Mod_Tower;
  battle::fixture::configure();
  const std::string guid =
      addRole("climb", "Climb", 1, {.level = 30, .ingots = 300, .vipLevel = 2});
  GameClient client(server.gamePort());
  logIn(client, "climb");
  enterScene(client, guid);
  // The next reply of that number; the pushes the entry brings are passed over.
  const auto next = [&](int number) {
    // At most twelve other replies are passed over, so a missing one ends in a failed check.
    // Unlike the helper for the towns, this one returns the whole reply.
    Reply reply = client.read();
    for (int skipped = 0; reply.number != number && skipped < 12; ++skipped) reply = client.read();
    EXPECT_EQ(reply.number, number);
    return reply;
  };
  const auto tower = [&](int kind, int layer) { client.send(Mod_Tower::GET_INFO, {kind, layer}); };

  tower(0, -1);
  Reply open = next(Mod_Tower::GET_INFO.protocol_res);
  // The first integer is a mask of the groups that follow in the message. Bits 5 and 6 are clear
  // in the full answer.
  EXPECT_EQ(open.body.readInt(), 0b111'1001'1111) << "every group but speed-up and award";
  EXPECT_EQ(open.body.readInt(), 1) << "not climbing";

  tower(2, 2);
  // The climb starts at layer 1, so asking for layer 2 first skips one and is refused.
  EXPECT_EQ(next(Mod_Player::OperatorResult.protocol_res).body.readInt(), -758) << "not the next";
  tower(2, 1);
  EXPECT_EQ(next(Mod_Tower::WAR_REPORT.protocol_res).body.readInt(), 1);
  Reply passed = next(Mod_Tower::GET_INFO.protocol_res);
  // After a fight just the changed groups are sent: the bits 1, 2 and 6, which make 2 + 4 + 64 =
  // 70. The integers behind the mask depend on it, so a reader has to look at it first.
  EXPECT_EQ(passed.body.readInt(), 1 << 1 | 1 << 2 | 1 << 6);
  EXPECT_EQ(passed.body.readInt(), 1);
  EXPECT_EQ(devserver::Accounts(server.database()).towers().climb(guid).best, 1);

  // The prices are those of the first, second and third reset of the day. Their sum is 300,
  // exactly the ingots the role was given, so the check after the loop must find 0.
  for (const int price : {0, 100, 200}) {
    tower(4, 1);
    // A paid reset pushes the new ingots before the tower's answer. The free one changes nothing
    // there and sends no such push.
    if (price > 0) next(Mod_Player::Get_Player_Detail.protocol_res);
    Reply reset = next(Mod_Tower::GET_INFO.protocol_res);
    reset.body.readInt();
    reset.body.readInt();
    EXPECT_EQ(reset.body.readInt(), 0) << price;
  }
  EXPECT_EQ(devserver::Accounts(server.database()).stats(guid).ingots, 0);
  // The three resets of the day are used up, so a fourth is refused with the same code as a layer
  // out of turn.
  tower(4, 0);
  EXPECT_EQ(next(Mod_Player::OperatorResult.protocol_res).body.readInt(), -758) << "none left";
  // A new day gives the resets back, the first free again: three for VIP 2.
  ASSERT_EQ(httpStatus(
                httpExchange(server.httpPort(), "GET /control/newday HTTP/1.1\r\nHost: x\r\n\r\n")),
            200);
  // The role has no ingots left, so this reset can succeed just because the first one of a day is
  // free.
  tower(4, 0);
  Reply renewed = next(Mod_Tower::GET_INFO.protocol_res);
  renewed.body.readInt();
  renewed.body.readInt();
  renewed.body.readInt();
  EXPECT_EQ(renewed.body.readInt(), 2) << "resets left of the new day";
  // The store counts the resets that were used, while the reply tells those that are left: 1 of 3
  // used and 2 to go.
  EXPECT_EQ(devserver::Accounts(server.database()).towers().climb(guid).resets, 1);

  client.send(commerce::Mod_Rank::RankDetail, {guid, 2});
  Reply ranking = next(commerce::Mod_Rank::RankDetail.protocol_res);
  // A page has its full 50 rows behind a head of 24 bytes, even though a single role has climbed.
  EXPECT_EQ(ranking.body.length(), 24 + 50 * commerce::RankInfo::ROW_SIZE);
  // Jumps over the head to the first row, which opens with the GUID of the leading climber.
  ranking.body.setPosition(24);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, ranking.body).asText(), guid);
}

}  // namespace devserver_test
