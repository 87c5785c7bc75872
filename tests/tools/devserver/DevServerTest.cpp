#include <chrono>

#include <gtest/gtest.h>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Protocol.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "items/ItemData.h"
#include "launcher/LoginView.h"
#include "tools/devserver/ServerHarness.h"
#include "town/Mod_Town.h"

namespace devserver_test {
namespace {

using character::Mod_Player;
using core::DataUtils;

constexpr int kServerId = 4;

constexpr const char* kTime = "1798000000000";

// A Connect as the login sends it: user id, server id, no GUID, not a reconnect, time, signature.
core::ValueList connectValues(const std::string& user, const std::string& key = kLoginKey) {
  return {user,
          kServerId,
          DataUtils::GUID_INVALID,
          0,
          DataUtils::transStrToByteArray(kTime, 16),
          DataUtils::transStrToByteArray(launcher::LoginView::signature(user, kTime, key), 40)};
}

core::ValueList registerValues(const std::string& user, int role, const std::string& name) {
  return {user, role, DataUtils::transStrToByteArray(name, DataUtils::SIZE32)};
}

struct LoginReply {
  std::string openId;
  int serverId = 0;
  std::vector<std::string> guids;
};

LoginReply readLogin(GameClient& client) {
  Reply reply = client.read();
  EXPECT_EQ(reply.number, Mod_Player::Connect.protocol_res);
  if (reply.number != Mod_Player::Connect.protocol_res) return {};
  LoginReply login;
  login.openId = DataUtils::read(DataUtils::OPENIDUtil, reply.body).asText();
  login.serverId = reply.body.readInt();
  const int count = reply.body.readInt();
  for (int i = 0; i < count; ++i) {
    login.guids.push_back(DataUtils::read(DataUtils::GuidUtil, reply.body).asText());
  }
  EXPECT_EQ(reply.body.bytesAvailable(), 0u);
  return login;
}

void expectServerTime(GameClient& client) {
  Reply reply = client.read();
  ASSERT_EQ(reply.number, 3);
  ASSERT_EQ(reply.body.length(), 4u);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  EXPECT_NEAR(static_cast<double>(reply.body.readUnsignedInt()), static_cast<double>(now), 5.0);
}

int readRegisterCode(GameClient& client, const std::string& user) {
  Reply reply = client.read();
  EXPECT_EQ(reply.number, Mod_Player::Register.protocol_res);
  if (reply.number != Mod_Player::Register.protocol_res) return -1;
  EXPECT_EQ(DataUtils::read(DataUtils::OPENIDUtil, reply.body).asText(), user);
  reply.body.readInt();
  return reply.body.readInt();
}

class DevServerTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }
  ServerHarness server;
};

TEST_F(DevServerTest, NewUserRegistersAndLogsInWithItsRoleAfterARestart) {
  std::string guid;
  {
    GameClient alice(server.gamePort());
    alice.send(Mod_Player::Connect, connectValues("alice"));
    const LoginReply first = readLogin(alice);
    EXPECT_EQ(first.openId, "alice");
    EXPECT_TRUE(first.guids.empty()) << "a new user has no role: FIRST_TIME";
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
    bob.send(Mod_Player::Register, registerValues("bob", 1, "小明"));
    EXPECT_EQ(readRegisterCode(bob, "bob"), Mod_Player::SAME_NAME);
    bob.send(Mod_Player::Register, registerValues("bob", 1, "客服小明"));
    EXPECT_EQ(readRegisterCode(bob, "bob"), Mod_Player::ILLEGAL_NAME);
  }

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

  // Then the role's pets, which the client's pet store reads whole; they stay the role's.
  Reply pets = alice.read();
  ASSERT_EQ(pets.number, Mod_Player::NewPet.protocol_res);
  character::PetData store;
  store.newPet(pets.body);
  const auto carried = character::PetData::getPetList(character::PetData::PET_VECTOR_LIST);
  ASSERT_EQ(carried.size(), 2u);
  EXPECT_EQ(carried[0]->info.name, "小狐狸");
  EXPECT_EQ(carried[1]->info.level, 10);
  EXPECT_EQ(pets.body.bytesAvailable(), 0u);
  {
    devserver::Accounts accounts(server.database());
    const auto stored = accounts.pets(aliceGuid);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].guid, carried[0]->guid);
  }

  // Another known role's detail, and none for an unknown GUID.
  alice.send(Mod_Player::Get_OtherPlayer_Detail, {"0123456789abcdef", 2});
  alice.send(Mod_Player::Get_OtherPlayer_Detail, {bobGuid, 2});
  Reply other = alice.read();
  ASSERT_EQ(other.number, Mod_Player::Get_OtherPlayer_Detail.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, other.body).asText(), bobGuid);
  const auto bob = character::PlayerDetailDelta::readAttrs(other.body);
  ASSERT_GT(bob.size(), static_cast<std::size_t>(Attr::LEVEL));
  EXPECT_EQ(bob[Attr::LEVEL].value.asInt(), 8);

  // The entry answers where the role stands (design units), not the request's scene pixels.
  alice.send(Mod_Player::Prepare_Enter_TOWN, {3, 300.0f, 150.0f});
  Reply entry = alice.read();
  ASSERT_EQ(entry.number, Mod_Player::Prepare_Enter_TOWN.protocol_res);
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
  InTown(std::uint16_t port, const std::string& user, int town) : client(port) {
    client.send(Mod_Player::Connect, connectValues(user));
    guid = readLogin(client).guids.at(0);
    expectServerTime(client);
    client.send(Mod_Player::Prepare_Enter_TOWN, {town, 0.0f, 0.0f});
    EXPECT_EQ(client.read().number, Mod_Player::Prepare_Enter_TOWN.protocol_res);
  }
  // The GUID that opens the next reply, which must have that number.
  std::string next(int number) {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, number);
    return DataUtils::read(DataUtils::GuidUtil, reply.body).asText();
  }
  GameClient client;
  std::string guid;
};

TEST_F(DevServerTest, PlayersInATownSeeEachOtherArriveWalkAndLeave) {
  {
    devserver::Accounts accounts(server.database());
    for (const char* user : {"gina", "hank", "ivan"}) accounts.create(user, user, 1);
  }
  InTown gina(server.gamePort(), "gina", 1);
  gina.client.send(town::Mod_Town::RequestBaseAttr, {gina.guid});
  EXPECT_EQ(gina.next(104), gina.guid) << "the own attributes";

  InTown hank(server.gamePort(), "hank", 1);
  InTown ivan(server.gamePort(), "ivan", 2);
  hank.client.send(town::Mod_Town::RequestBaseAttr, {hank.guid});
  EXPECT_EQ(hank.next(104), hank.guid);
  EXPECT_EQ(hank.next(104), gina.guid) << "everyone already in the town";
  EXPECT_EQ(gina.next(104), hank.guid) << "the newcomer, to those there";

  hank.client.send(town::Mod_Town::Move_To, {0, 100.0f, 100.0f, 640.0f, 480.0f});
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
  EXPECT_EQ(gina.next(117), hank.guid);
  {
    devserver::Accounts accounts(server.database());
    const auto stored = accounts.findByGuid(hank.guid);
    EXPECT_EQ(stored->townId, 2);
    EXPECT_DOUBLE_EQ(stored->x, 640);
    EXPECT_DOUBLE_EQ(stored->y, 480);
  }
  ivan.client.send(town::Mod_Town::RequestBaseAttr, {ivan.guid});
  EXPECT_EQ(ivan.next(104), ivan.guid);
  EXPECT_EQ(ivan.next(104), hank.guid) << "hank stands in town 2 now";
  gina.client.send(town::Mod_Town::Move_To, {1, 0.0f, 0.0f, 5.0f, 5.0f});
  ivan.client.send(town::Mod_Town::LeaveFamilyCity, {});
  Reply leave = ivan.client.read();
  ASSERT_EQ(leave.number, 127) << "no move from another town comes before";
  EXPECT_EQ(leave.body.readInt(), devserver::Accounts::START_TOWN);
}

TEST_F(DevServerTest, RegisterRefusalsBeyondTheName) {
  GameClient client(server.gamePort());
  // Before any Connect the connection has no user to create a role for.
  client.send(Mod_Player::Register, registerValues("carol", 0, "阿花"));
  EXPECT_EQ(readRegisterCode(client, "carol"), Mod_Player::UNKNOWN_ERROR);

  client.send(Mod_Player::Connect, connectValues("carol"));
  readLogin(client);
  expectServerTime(client);
  client.send(Mod_Player::Register, registerValues("mallory", 0, "阿花"));
  EXPECT_EQ(readRegisterCode(client, "mallory"), Mod_Player::UNKNOWN_ERROR)
      << "a role for another user than the one logged in";

  client.send(Mod_Player::Register, registerValues("carol", 0, "阿花"));
  EXPECT_EQ(readRegisterCode(client, "carol"), Mod_Player::SUCCEED);
  const std::string guid = readLogin(client).guids.at(0);
  client.send(Mod_Player::Register, registerValues("carol", 0, "阿草"));
  EXPECT_EQ(readRegisterCode(client, "carol"), Mod_Player::TOP_LIMIT) << "one role per account";

  // Another user's GUID gets no scene; the next request is still answered.
  GameClient other(server.gamePort());
  other.send(Mod_Player::Connect, connectValues("dave"));
  readLogin(other);
  expectServerTime(other);
  other.send(Mod_Player::GET_SCENE_INFO, {guid});
  other.send(Mod_Player::Connect, connectValues("dave"));
  EXPECT_TRUE(readLogin(other).guids.empty());
}

TEST_F(DevServerTest, UnansweredRequestsAreLoggedAndTheTickIsIgnored) {
  GameClient client(server.gamePort());
  client.send(Mod_Player::Server_Tick, {});
  client.send(character::Mod_Home::ENTER_HOME, {"0123456789abcdef"});
  client.sendRaw(GameClient::frame(9999, {1, 2, 3}));
  client.send(Mod_Player::Connect, connectValues("erin"));
  // The tick has no reply: the first reply is the login's.
  EXPECT_TRUE(readLogin(client).guids.empty());

  const std::string log = server.logText();
  EXPECT_NE(log.find("unhandled request 554: Mod_Home(module:6), ENTER_HOME(action:2), 20 bytes"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("unhandled request 9999: unknown record, 3 bytes"), std::string::npos) << log;
  EXPECT_EQ(log.find("request 1:"), std::string::npos) << log;
}

TEST_F(DevServerTest, FramesMayArriveSplitOrTogether) {
  GameClient client(server.gamePort(), false);
  std::string header = "kvg_l7_forward\r\nHost: :8002\r\n\r\n";
  header.resize(128, '\0');
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  core::Protocol::synthesize(connectValues("frank"), Mod_Player::Connect.request, body);
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  const auto connect = GameClient::frame(Mod_Player::Connect.protocol_req, body.bytes());
  ASSERT_EQ(connect.size(), 7u + 124u);
  bytes.insert(bytes.end(), connect.begin(), connect.end());
  // Gateway header, a split frame header and a split body, then two whole frames at once.
  const std::vector<std::size_t> cuts{60, 131, 134, 200, bytes.size()};
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    client.sendRaw(std::vector<std::uint8_t>(bytes.begin() + from, bytes.begin() + cut));
    from = cut;
  }
  EXPECT_EQ(readLogin(client).openId, "frank");
  expectServerTime(client);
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
  std::vector<std::uint8_t> junk(128, 'x');
  noGateway.sendRaw(junk);
  EXPECT_TRUE(noGateway.closedByServer());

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
  forger.send(Mod_Player::Connect, connectValues("harry", std::string(32, 'f')));
  EXPECT_TRUE(forger.closedByServer());
  EXPECT_NE(server.logText().find("refused Mod_Player(module:0), Connect(action:0) for \"harry\": "
                                  "wrong signature"),
            std::string::npos)
      << server.logText();

  GameClient shortBody(server.gamePort());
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
  client.send(Mod_Player::Connect, connectValues("ivy"));
  readLogin(client);
  expectServerTime(client);
  client.send(Mod_Player::Register, registerValues("ivy", 1, "小艾"));
  ASSERT_EQ(readRegisterCode(client, "ivy"), Mod_Player::SUCCEED);
  const std::string guid = readLogin(client).guids.at(0);
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  ASSERT_EQ(client.read().number, Mod_Player::GET_SCENE_INFO.protocol_res);
  ASSERT_EQ(client.read().number, Mod_Player::Get_Player_Detail.protocol_res);

  items::ItemData store;
  using items::ItemData;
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
  apply(201);
  apply(201);
  ASSERT_EQ(client.read().number, Mod_Player::NewPet.protocol_res);
  ASSERT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_BAG), 2);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_EQUIP), 1);
  const std::string potion = ItemData::getItem(0, 0)->guid();
  const std::string sword = ItemData::getItem(0, 1)->guid();
  EXPECT_EQ(ItemData::getItem(0, 0)->num(), 5);

  client.send(Mod_Player::NewItem, {ItemData::EM_ITEM_CONTAINER_STORAGE});
  apply(201);
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_STORAGE), 18);

  const std::string none = DataUtils::GUID_INVALID;
  client.send(Mod_Player::UseItem, {0, 0, potion, none, none, 0});
  apply(200);
  EXPECT_EQ(ItemData::getItem(0, 0)->num(), 4);
  client.send(Mod_Player::MoveItem, {0, 1, sword, 3, -1, "-1", "-1"});
  apply(203);
  EXPECT_EQ(ItemData::getItem(3, 0)->guid(), sword);
  EXPECT_EQ(ItemData::getItem(0, 1), nullptr);
  client.send(Mod_Player::UseItem, {0, 0, potion, none, none, 1});
  apply(202);
  EXPECT_EQ(ItemData::getItem(0, 0), nullptr) << "a used-up stack is discarded";
  client.send(Mod_Player::DiscardItem, {3, 0, sword});
  apply(202);
  client.send(Mod_Player::RequestSortItem, {ItemData::EM_ITEM_CONTAINER_BAG});
  apply(214);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_BAG), 0);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_STORAGE), 0);

  // A move of an item the role does not hold is refused and answered by nothing.
  client.send(Mod_Player::MoveItem, {0, 0, potion, 3, -1, "-1", "-1"});
  client.send(Mod_Player::NewItem, {ItemData::EM_ITEM_CONTAINER_STORAGE});
  apply(201);
}

// Opening slots charges the ingots by the slot price, answers with the new ingots and the
// container at its new size, and refuses what the role cannot pay or no slot byte addresses.
TEST_F(DevServerTest, OpenBoxChargesIngotsAndGrowsTheContainer) {
  using Attr = character::PlayerDetailAttrEnum;
  using items::ItemData;
  std::string guid;
  {
    devserver::Accounts accounts(server.database());
    guid = accounts.create("olga", "Olga", 2).role->guid;
    accounts.setStats(guid, {.ingots = 20});
  }
  GameClient client(server.gamePort());
  client.send(Mod_Player::Connect, connectValues("olga"));
  readLogin(client);
  expectServerTime(client);
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  for (const int number :
       {Mod_Player::GET_SCENE_INFO.protocol_res, Mod_Player::Get_Player_Detail.protocol_res,
        Mod_Player::NewItem.protocol_res, Mod_Player::NewItem.protocol_res,
        Mod_Player::NewPet.protocol_res}) {
    ASSERT_EQ(client.read().number, number);
  }

  const auto ingots = [&] {
    Reply reply = client.read();
    EXPECT_EQ(reply.number, Mod_Player::Get_Player_Detail.protocol_res);
    EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, reply.body).asText(), guid);
    for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
      if (attr.index == Attr::HUMAN_DETAIL_ATTR_GOLD) return attr.value.asInt();
    }
    ADD_FAILURE() << "no ingots in the delta";
    return std::int64_t{-1};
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
  for (const auto& ask : refused) client.send(Mod_Player::OpenBox, {ask.container, ask.lastIndex});

  // Bag slots 100 to 102 cost 2 + 4 + 6; the bag keeps its items at 103 slots.
  client.send(Mod_Player::OpenBox, {0, 102});
  EXPECT_EQ(ingots(), 8);
  container();
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_BAG), 103);
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_BAG), 2);

  // The warehouse of 18 opens up to slot 38 free; slot 39 costs 2.
  client.send(Mod_Player::OpenBox, {ItemData::EM_ITEM_CONTAINER_STORAGE, 39});
  EXPECT_EQ(ingots(), 6);
  container();
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_STORAGE), 40);

  // Both are kept: the detail and the warehouse listing ask again.
  client.send(Mod_Player::Get_Player_Detail, {guid, 0});
  EXPECT_EQ(ingots(), 6);
  client.send(Mod_Player::NewItem, {ItemData::EM_ITEM_CONTAINER_STORAGE});
  container();
  EXPECT_EQ(ItemData::sizeOf(ItemData::EM_ITEM_CONTAINER_STORAGE), 40);
  const std::string log = server.logText();
  EXPECT_NE(log.find("OpenBox(action:26) for container 2 up to slot 12"), std::string::npos);
  EXPECT_NE(log.find("up to slot 104: 20 ingots for a price of 30"), std::string::npos);
}

TEST_F(DevServerTest, TheLevelControlRaisesARoleInPlayAndPushesTheUnlocksItPasses) {
  using Attr = character::PlayerDetailAttrEnum;
  std::string guid;
  {
    devserver::Accounts accounts(server.database());
    guid = accounts.create("alice", "Alice", 4).role->guid;
    accounts.setStats(guid, {.level = 12});
  }
  const auto control = [&](const std::string& query) {
    return httpStatus(httpExchange(server.httpPort(),
                                   "GET /control/level?" + query + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  };
  GameClient alice(server.gamePort());
  alice.send(Mod_Player::Connect, connectValues("alice"));
  readLogin(alice);
  expectServerTime(alice);
  EXPECT_EQ(control("name=Alice&level=21"), 404);  // not in the scene yet
  alice.send(Mod_Player::GET_SCENE_INFO, {guid});
  for (int i = 0; i < 5; ++i) alice.read();  // scene, detail, bag, equipment, pets

  EXPECT_EQ(control("name=Alice&level=21"), 200);
  Reply delta = alice.read();
  ASSERT_EQ(delta.number, Mod_Player::Get_Player_Detail.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, delta.body).asText(), guid);
  const auto attrs = character::PlayerDetailDelta::readAttrs(delta.body);
  ASSERT_EQ(attrs.size(), 1u);
  EXPECT_EQ(attrs[0].index, Attr::LEVEL);
  EXPECT_EQ(attrs[0].value.asInt(), 21);
  // The unlocks of levels 15, 18 and 20, in the table's order.
  for (const int id : {9, 5, 8}) {
    Reply unlock = alice.read();
    ASSERT_EQ(unlock.number, core::Protocol::REC_FUNCTION_OPEN);
    EXPECT_EQ(unlock.body.readInt(), id);
    EXPECT_EQ(unlock.body.bytesAvailable(), 0u);
  }
  EXPECT_EQ(devserver::Accounts(server.database()).stats(guid).level, 21);

  for (const char* refused : {"name=Alice", "level=30", "name=Alice&level=0",
                              "name=Alice&level=201", "name=Alice&level=2x"}) {
    EXPECT_EQ(control(refused), 400) << refused;
  }
  EXPECT_EQ(control("name=Bob&level=30"), 404);
}

}  // namespace
}  // namespace devserver_test
