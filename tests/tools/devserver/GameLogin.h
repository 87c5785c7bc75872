#pragma once

#include <string>
#include <vector>

#include "core/protocols/Value.h"
#include "devserver/Accounts.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {

// The server id and the login time text the logins of the tests send.
inline constexpr int kServerId = 4;
inline constexpr const char* kTime = "1798000000000";

// A Connect as the login sends it: user id, server id, no GUID, not a reconnect, time, signature.
core::ValueList connectValues(const std::string& user, const std::string& key = kLoginKey);
core::ValueList registerValues(const std::string& user, int role, const std::string& name);

struct LoginReply {
  std::string openId;
  int serverId = 0;
  std::vector<std::string> guids;
};

LoginReply readLogin(GameClient& client);
void expectServerTime(GameClient& client);
// Connect as that user, signed with the key; the login reply and the server time read.
LoginReply logIn(GameClient& client, const std::string& user, const std::string& key = kLoginKey);
// The scene info of that role and what it brings: the detail, the bag, the equipment, the
// fate cards, the current goal, the pets.
void enterScene(GameClient& client, const std::string& guid);
// Reads the entry's frames after the bag and the equipment: the soul bag, the hand, the soul
// power and the goal chain's current goal.
void expectSoulsAndGoal(GameClient& client);
// The next reply of that number, the ones before it passed over; none (-1) when the
// connection ends first.
Reply readReply(GameClient& client, int number);
int readRegisterCode(GameClient& client, const std::string& user);
// Logs in as a user without a role and creates one; the role's GUID, empty when refused.
std::string newRole(GameClient& client, const std::string& user, int role, const std::string& name);
// The same for role 1, then stores those stats for it in the server's accounts and enters its
// scene; the role's GUID.
std::string newRoleInScene(GameClient& client, const ServerHarness& server, const std::string& user,
                           const std::string& name, const devserver::RoleStats& stats);

}  // namespace devserver_test
