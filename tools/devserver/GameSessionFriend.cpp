// The relations of module 12: the list (332 → 322), the relation operations (320), add all
// (327), kept in the friend store.
#include <algorithm>
#include <string>
#include <vector>

#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FriendStore.h"
#include "devserver/GameSession.h"

namespace devserver {

namespace {

using chat::FriendData;
using chat::Mod_Friend;
using core::DataUtils;
using core::OperatorResult;

// The server's reading of 320 and 327: the name or the GUIDs fill the rest of the body.
const core::ActionRecord kFriendAction{
    .protocol_req = Mod_Friend::FRINED_ACTION.protocol_req,
    .module = Mod_Friend::MODULE,
    .action = Mod_Friend::FRINED_ACTION.action,
    .request = {DataUtils::GuidUtil, DataUtils::IntUtil, DataUtils::GuidUtil,
                DataUtils::list({DataUtils::UbyteUtil})}};
// The request is the role's GUID, a count and a list running to the end of the body. Each list
// entry is itself a list with one GUID, which is why the handler unpacks it with asList().at(0).
const core::ActionRecord kAddAll{
    .protocol_req = Mod_Friend::ADD_ALL_RECOMMAND.protocol_req,
    .module = Mod_Friend::MODULE,
    .action = Mod_Friend::ADD_ALL_RECOMMAND.action,
    .request = {DataUtils::GuidUtil, DataUtils::IntUtil, DataUtils::list({DataUtils::GuidUtil})}};

// Writes the field with its explicit size, so zero bytes within it are sent too.
void writeFixed(platform::ByteArray& body, const std::string& text, std::size_t width) {
  const std::string field = DataUtils::transStrToByteArray(text, width);
  body.writeBytes(field.data(), field.size());
}

}  // namespace

// The handlers hold pointers to their records. kFriendAction and kAddAll can be used here because
// they live at namespace scope, as long as the program runs.
std::map<int, GameSession::Handler> GameSession::friendHandlers() {
  return {
      {Mod_Friend::FRINED_REQUEST_LIST.protocol_req,
       {&Mod_Friend::FRINED_REQUEST_LIST, {}, &GameSession::onFriendList}},
      {kFriendAction.protocol_req, {&kFriendAction, {}, &GameSession::onFriendAction}},
      {kAddAll.protocol_req, {&kAddAll, {}, &GameSession::onAddAllFriends}},
  };
}

// Looks up whoever a relation points to. The seeded friend is assembled here instead of being read
// from the accounts, so callers can treat it like any other role; an unknown GUID gives nothing.
std::optional<Role> GameSession::relationTarget(const std::string& guid) {
  if (guid == SEEDED_GUID) {
    Role role;
    role.guid = SEEDED_GUID;
    role.name = SEEDED_NAME;
    role.role = 1;
    return role;
  }
  return m_accounts.findByGuid(guid);
}

// Both changing requests begin with the sender's GUID, which must be the role of this session.
// Without a role everything is refused, even an empty GUID.
bool GameSession::ownsBody(const std::string& guid, const core::ActionRecord& record) {
  if (!m_role.empty() && guid == m_role) return true;
  log("refused " + describe(record) + ": it names " + guid + ", not the role " + m_role);
  return false;
}

// The order and widths of these fields are the wire layout of one list entry, so a field can't be
// moved or resized on its own.
void GameSession::writeRelationEntry(platform::ByteArray& body, const Role& role) {
  const RoleStats stats = m_accounts.stats(role.guid);
  writeFixed(body, role.guid, DataUtils::SIZE20);
  body.writeByte(role.role);
  body.writeInt(role.modelId());
  body.writeByte(0);
  body.writeByte(stats.level);
  body.writeByte(stats.vipLevel);
  writeFixed(body, role.name, DataUtils::SIZE32);
  body.writeInt(0);
  body.writeInt(0);
  body.writeInt(0);
}

void GameSession::onFriendList(const core::ValueList&) {
  if (m_role.empty()) return;
  sendFriendList();
}

void GameSession::sendFriendList() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  // One bit for each group, all set: with 4 groups this would be (1 << 4) - 1 = 15. Every
  // announced group must then be written below, even an empty one, which becomes a count of 0.
  body.writeShort((1 << FriendStore::GROUPS) - 1);
  for (int group = 0; group < FriendStore::GROUPS; ++group) {
    std::vector<Role> roles;
    for (const std::string& guid : m_accounts.friends().list(m_role, group)) {
      // A stored GUID that no longer leads to a role is left out. The roles are collected first so
      // that the count written next matches the entries that follow.
      if (auto role = relationTarget(guid)) roles.push_back(std::move(*role));
    }
    body.writeInt(static_cast<std::int32_t>(roles.size()));
    for (const Role& role : roles) writeRelationEntry(body, role);
  }
  log("answered " + describe(Mod_Friend::FRINED_REQUEST_LIST) + " with the relations of " + m_role);
  sendFrame(Mod_Friend::GET_FRIEND_LIST.protocol_res, body);
}

// Tells the client about one relation; the kind is one of FriendData's notification codes.
void GameSession::sendOnlineState(const std::string& guid, int kind) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  writeFixed(body, guid, DataUtils::SIZE20);
  body.writeInt(kind);
  sendFrame(Mod_Friend::FRINED_ONLINE_STATE.protocol_res, body);
}

void GameSession::onFriendAction(const core::ValueList& values) {
  // The log names the original record, not kFriendAction, which differs from it only in how the
  // body is read.
  if (!ownsBody(values.at(0).asText(), Mod_Friend::FRINED_ACTION)) return;
  const int operation = static_cast<int>(values.at(1).asInt());
  std::string target = values.at(2).asText();
  FriendStore& store = m_accounts.friends();
  switch (operation) {
    case Mod_Friend::EM_OPER_FRIEND_ADD: {
      std::string name;
      // The name arrives as single bytes, each in a list of its own, and ends at the first zero
      // byte: 65, 66, 0, 67 reads as "AB". The break leaves this loop, not the switch.
      for (const core::Value& byte : values.at(3).asList()) {
        const auto c = static_cast<char>(byte.asList().at(0).asInt());
        if (c == '\0') break;
        name.push_back(c);
      }
      std::optional<Role> role;
      // An invalid GUID means the friend is being added by name. The seeded name is checked
      // separately and goes through relationTarget, which builds that role.
      if (target == DataUtils::GUID_INVALID) {
        role = name == SEEDED_NAME ? relationTarget(std::string(SEEDED_GUID))
                                   : m_accounts.findByName(name);
      } else {
        role = relationTarget(target);
      }
      // This comparison needs the resolved role, since a player may also enter their own name.
      if (role && role->guid == m_role)
        return sendResult(OperatorResult::RELATION_CANNOT_ADD_SELF, 0);
      if (!role) return sendResult(OperatorResult::RELATION_CANNOT_FIND_TARGET, 0);
      if (store.has(m_role, role->guid, FriendStore::FRIENDS)) {
        return sendResult(OperatorResult::RELATION_FRIEND_EXIST, 0);
      }
      store.add(m_role, role->guid, FriendStore::FRIENDS);
      log("made " + role->guid + " a friend of " + m_role);
      // The list goes out before the notice, so the client already knows the new friend when the
      // notice names it.
      sendFriendList();
      sendOnlineState(role->guid, FriendData::EM_NOTIFY_ON_ADD_SUCCESS);
      return;
    }
    case Mod_Friend::EM_OPER_BLACKLIST_ADD:
      // Blacklisting works by GUID alone, so the target can be compared with the role before it is
      // looked up.
      if (target == m_role) return sendResult(OperatorResult::RELATION_CANNOT_ADD_SELF, 0);
      if (!relationTarget(target))
        return sendResult(OperatorResult::RELATION_CANNOT_FIND_TARGET, 0);
      store.add(m_role, target, FriendStore::BLACKLIST);
      log("put " + target + " on the blacklist of " + m_role);
      sendFriendList();
      sendOnlineState(target, FriendData::EM_NOTIFY_ON_BLACK_SUCCESS);
      return;
    case Mod_Friend::EM_OPER_FRIEND_DEL:
    case Mod_Friend::EM_OPER_RECENTCONTACT_DEL:
      // The group is half the operation code, rounded down: a code of 2 or 3 means group 1, and 4
      // means group 2. The target isn't looked up, so an entry whose role no longer exists can
      // still be removed.
      store.remove(m_role, target, operation / 2);
      log("removed " + target + " from group " + std::to_string(operation / 2) + " of " + m_role);
      sendFriendList();
      return;
    default:
      // An unknown operation is only logged; the client gets no reply.
      log("not answered: " + describe(Mod_Friend::FRINED_ACTION) + " operation " +
          std::to_string(operation));
      return;
  }
}

void GameSession::onAddAllFriends(const core::ValueList& values) {
  if (!ownsBody(values.at(0).asText(), Mod_Friend::ADD_ALL_RECOMMAND)) return;
  const auto& guids = values.at(2).asList();
  // The announced count is limited by the entries present: 5 with three entries gives 3, and -2
  // gives 0. The negative case is removed before the cast, which would otherwise turn it into a
  // huge unsigned number.
  const auto count = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<std::int64_t>(0, values.at(1).asInt())), guids.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string guid = guids[i].asList().at(0).asText();
    // The own role and unknown GUIDs are skipped without stopping the rest.
    if (guid != m_role && relationTarget(guid)) {
      m_accounts.friends().add(m_role, guid, FriendStore::FRIENDS);
    }
  }
  log("answered " + describe(Mod_Friend::ADD_ALL_RECOMMAND) + ": " + std::to_string(count) +
      " friends for " + m_role);
  // One list after the loop covers all additions, and it is sent even if nothing was added.
  sendFriendList();
}

}  // namespace devserver
