/*
 * Carries a game client through login, role creation and scene entry for the dev server tests. A
 * Connect is answered by a login reply and the server time; a Register by its code and then a
 * second login reply that lists the new role. These steps read frame by frame in a fixed order, so
 * an unread or extra frame makes the next step fail. Once the scene is entered, tests can use
 * readReply, which skips ahead to a wanted number.
 */
#include "tools/devserver/GameLogin.h"

#include <chrono>

#include <gtest/gtest.h>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "core/protocols/DataUtils.h"
#include "fatecard/Mod_MingPai.h"
#include "launcher/LoginView.h"

namespace devserver_test {

using character::Mod_Player;
using core::DataUtils;

// The time text is part of the signature and is also sent as it is, so both have to come from the
// same kTime or the signature would not match the message.
core::ValueList connectValues(const std::string& user, const std::string& key) {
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

LoginReply readLogin(GameClient& client) {
  Reply reply = client.read();
  EXPECT_EQ(reply.number, Mod_Player::Connect.protocol_res);
  // EXPECT records the failure but goes on, so this return keeps another frame's body from being
  // decoded as a login. The caller then sees an empty GUID list.
  if (reply.number != Mod_Player::Connect.protocol_res) return {};
  LoginReply login;
  login.openId = DataUtils::read(DataUtils::OPENIDUtil, reply.body).asText();
  login.serverId = reply.body.readInt();
  const int count = reply.body.readInt();
  for (int i = 0; i < count; ++i) {
    login.guids.push_back(DataUtils::read(DataUtils::GuidUtil, reply.body).asText());
  }
  // Nothing may follow the GUIDs; left-over bytes would mean that the count or the layout differs
  // from what was read.
  EXPECT_EQ(reply.body.bytesAvailable(), 0u);
  return login;
}

// Takes the frame that follows the login reply and allows five seconds between the server's clock
// reading and this one. A failed ASSERT leaves this function but not its caller.
void expectServerTime(GameClient& client) {
  Reply reply = client.read();
  ASSERT_EQ(reply.number, 3);
  ASSERT_EQ(reply.body.length(), 4u);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  EXPECT_NEAR(static_cast<double>(reply.body.readUnsignedInt()), static_cast<double>(now), 5.0);
}

LoginReply logIn(GameClient& client, const std::string& user, const std::string& key) {
  client.send(Mod_Player::Connect, connectValues(user, key));
  LoginReply login = readLogin(client);
  expectServerTime(client);
  return login;
}

// Strict about order: each read must be the next expected frame, and nothing is skipped. ASSERT
// needs a function returning void, so a failure ends the entry here and shows up as a test
// failure, not as a return value.
void enterScene(GameClient& client, const std::string& guid) {
  client.send(Mod_Player::GET_SCENE_INFO, {guid});
  for (const int number :
       {Mod_Player::GET_SCENE_INFO.protocol_res, Mod_Player::Get_Player_Detail.protocol_res,
        Mod_Player::NewItem.protocol_res, Mod_Player::NewItem.protocol_res}) {
    ASSERT_EQ(client.read().number, number);
  }
  expectSoulsAndGoal(client);
  ASSERT_EQ(client.read().number, Mod_Player::NewPet.protocol_res);
}

void expectSoulsAndGoal(GameClient& client) {
  for (const int number :
       {Mod_Player::NewItem.protocol_res, fatecard::Mod_MingPai::newMingPai.protocol_res,
        Mod_Player::Get_Player_Detail.protocol_res,
        character::Mod_Home::HOME_ACTION_RESULT.protocol_res}) {
    ASSERT_EQ(client.read().number, number);
  }
}

// Frames passed over are dropped, not kept for later. Asking for a number that has already gone by
// therefore reads on until another one comes or the connection ends.
Reply readReply(GameClient& client, int number) {
  for (Reply reply = client.read(); reply.number != -1; reply = client.read()) {
    if (reply.number == number) return reply;
  }
  return Reply{};
}

int readRegisterCode(GameClient& client, const std::string& user) {
  Reply reply = client.read();
  EXPECT_EQ(reply.number, Mod_Player::Register.protocol_res);
  if (reply.number != Mod_Player::Register.protocol_res) return -1;
  EXPECT_EQ(DataUtils::read(DataUtils::OPENIDUtil, reply.body).asText(), user);
  // The first int after the user id is not looked at; the code is the second one.
  reply.body.readInt();
  return reply.body.readInt();
}

std::string newRole(GameClient& client, const std::string& user, int role,
                    const std::string& name) {
  logIn(client, user);
  client.send(Mod_Player::Register, registerValues(user, role, name));
  if (readRegisterCode(client, user) != Mod_Player::SUCCEED) return {};
  // The login before the Register listed no role, so the GUID is taken from this second login
  // reply, which the server sends after a successful code.
  const LoginReply login = readLogin(client);
  return login.guids.empty() ? std::string() : login.guids.front();
}

std::string newRoleInScene(GameClient& client, const ServerHarness& server, const std::string& user,
                           const std::string& name, const devserver::RoleStats& stats) {
  const std::string guid = newRole(client, user, 1, name);
  // Stored between creation and scene entry, so the scene is entered with these stats already in
  // the database.
  devserver::Accounts(server.database()).setStats(guid, stats);
  enterScene(client, guid);
  return guid;
}

}  // namespace devserver_test
