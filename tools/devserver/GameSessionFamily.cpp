// The families of module 19: the operation packet 770 with its results and replies, the
// pushes to the members, and request 305, which the family shop and the active-value shop
// share.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "devserver/FamilyStore.h"
#include "devserver/GameSession.h"
#include "devserver/LittleEndian.h"
#include "devserver/NameCheck.h"
#include "devserver/NpcTable.h"
#include "devserver/OnlinePlayers.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"

namespace devserver {

namespace {

using core::DataUtils;
using family::Family;
using family::FamilyEnum;
using family::Mod_Family;
using Member = FamilyStore::Member;

// These widths serve both directions: they size the request bodies in the operation table and the
// fields of the answers. Changing one shifts every later field of a frame and also changes which
// requests pass the length check.
constexpr std::size_t kGuid = DataUtils::SIZE20;
constexpr std::size_t kName = DataUtils::SIZE32;
constexpr std::size_t kEventText = 100;
constexpr std::size_t kPlacard = 256;
// The member list is always this many slots long: members come first, applicants next, empty slots
// last. It holds both groups because joining is checked against MAX_MEMBER_NUM and applying
// against APPLY_QUEUE_MAX_NUM.
constexpr int kSlots = Family::MAX_MEMBER_NUM + Family::APPLY_QUEUE_MAX_NUM;
// The length of a full detail, used to fill up the answer for an unknown family. It must stay the
// sum of what sendFamilyDetail writes: 20 + 32 + 4 + 4 + 20 + 20 + 32, then 28 of standing, 4 + 4,
// 256 + 32 and 4 + 4 make 464.
constexpr std::size_t kDetailSize = 464;
// One member slot: a 20-byte guid, a 32-byte name and eleven 4-byte numbers, 20 + 32 + 44 = 96. A
// field added to the slot in sendFamilyMembers must be added here too, or empty and filled slots
// differ in length.
constexpr std::size_t kSlotSize = 96;
constexpr std::size_t kListRowPadding = 4;  // a list row is 124 bytes: 120 of fields, 4 zero

// The server's reading of 770: the operation code, then its fields as the rest of the body.
const core::ActionRecord kOperation{
    .protocol_req = Mod_Family::OP_PACKET,
    .module = Mod_Family::MODULE,
    .action = 0,
    .request = {DataUtils::IntUtil, DataUtils::list({DataUtils::UbyteUtil})}};

// Writes exactly width bytes whatever the length of the text, so the fields after it keep their
// offsets. The converted buffer must therefore hold at least width bytes.
void writeText(platform::ByteArray& body, const std::string& text, std::size_t width) {
  body.writeBytes(DataUtils::transStrToByteArray(text, width).data(), width);
}

// Uses the same GuidUtil codec with which the handlers read guids, so a guid taken from a request
// can be written back unchanged in form.
void writeGuid(platform::ByteArray& body, const std::string& guid) {
  DataUtils::write(DataUtils::GuidUtil, guid, body);
}

}  // namespace

// Request 770 is registered with the server's own record, which leaves the fields after the code
// as raw bytes, because their layout depends on the code. Request 305 has one layout and uses the
// record of Mod_Family.
std::map<int, GameSession::Handler> GameSession::familyHandlers() {
  return {{kOperation.protocol_req, {&kOperation, {}, &GameSession::onFamilyOperation}},
          {Mod_Family::OpenShop.protocol_req,
           {&Mod_Family::OpenShop, {}, &GameSession::onOpenShopById}}};
}

namespace {

// The fields after the operation code, by code: how many bytes they take and who answers.
struct Operation {
  // The exact number of bytes after the code. It is checked before run is called, so a handler
  // reads its fields without testing for a short body; a handler that reads more must have its
  // size raised here.
  std::size_t size;
  // Called on the session with the body positioned at its first byte. Handlers without fields
  // still take the body, so that they all fit this one pointer type.
  void (GameSession::*run)(platform::ByteArray&);
};

// Gives an empty name for a role that is not found, so a list row or an event is still written,
// with a blank name, instead of failing.
std::string roleNameOf(Accounts& accounts, const std::string& guid) {
  const auto role = accounts.findByGuid(guid);
  return role ? role->name : std::string();
}

}  // namespace

// Rebuilds the body from the byte list, then checks the code, the length and the role in that
// order before it runs the handler. A refusal here is only logged; the client gets a result packet
// only from the handlers.
void GameSession::onFamilyOperation(const core::ValueList& values) {
  using E = FamilyEnum;
  // Built on the first call and kept for later ones. An application, for example, takes a 20-byte
  // guid and a 4-byte number, so its body must be 24 bytes. A new operation needs a row here to be
  // reachable.
  static const std::map<int, Operation> operations{
      {E::OP_FAMILY_APPLY, {kGuid + 4, &GameSession::familyApply}},
      {E::OP_FAMILY_LEAVE, {0, &GameSession::familyLeave}},
      {E::OP_FAMILY_RECRUIT, {kGuid, &GameSession::familyRecruit}},
      {E::OP_FAMILY_REFUSE, {kGuid, &GameSession::familyRefuse}},
      {E::OP_FAMILY_FIRE, {kGuid, &GameSession::familyFire}},
      {E::OP_FAMILY_APPOINT_ELDER, {kGuid, &GameSession::familyAppoint}},
      {E::OP_FAMILY_DEPOSE_ELDER, {kGuid, &GameSession::familyDepose}},
      {E::OP_FAMILY_DEMISE, {kGuid, &GameSession::familyDemise}},
      {E::OP_FAMILY_INVITE, {kName, &GameSession::familyInvite}},
      {E::OP_FAMILY_CREATE, {kName + 4, &GameSession::familyCreate}},
      {E::OP_FAMILY_DISMISS, {0, &GameSession::familyDismiss}},
      {E::OP_FAMILY_RENAME, {kName, &GameSession::familyRename}},
      {E::OP_FAMILY_ANNOUNCE, {kPlacard, &GameSession::familyPlacard}},
      {E::OP_FAMILY_SEARCH, {kName, &GameSession::familySearch}},
      {E::OP_FAMILY_DETAIL, {kGuid, &GameSession::familyDetail}},
      {E::OP_FAMILY_LIST, {0, &GameSession::familyList}},
      {E::FAMILY_OPER_SHIELD_APPLY, {4, &GameSession::familyRefuseSetting}},
      {E::FAMILY_OPER_LEVELUP, {0, &GameSession::familyLevelUp}},
      {E::OP_FAMILY_KT, {kName, &GameSession::familyGroupNumber}},
      {E::OP_FAMILY_SIGN, {4, &GameSession::familyLogo}},
      {E::FAMILY_OPER_MEMBERLIST, {kGuid, &GameSession::familyMemberList}},
      {E::OP_FAMILY_GUARD_LEVELUP, {0, &GameSession::familyGuardLevelUp}},
      {E::FAMILY_INCENSE, {4, &GameSession::familyIncense}},
      {E::FAMILY_OPER_BUY_JOSSSTICK, {0, &GameSession::familyBuyIncense}},
      {E::FAMILY_OPER_ASK_SELFJOINAPPLY, {0, &GameSession::familyApplications}},
  };
  const int code = static_cast<int>(values.at(0).asInt());
  platform::ByteArray body = littleEndian();
  for (const core::Value& byte : values.at(1).asList()) {
    // Each list element is itself a row with a single unsigned byte field, hence the inner at(0).
    body.writeByte(static_cast<int>(byte.asList().at(0).asInt()));
  }
  // Writing left the position at the end; without this the handler's first read would start behind
  // the data.
  body.setPosition(0);
  const std::string what = "family operation " + std::to_string(code);
  const auto operation = operations.find(code);
  if (operation == operations.end()) return log("refused " + what + ": no such operation");
  // The length must match exactly, so surplus bytes are refused as well as missing ones.
  if (body.length() != operation->second.size) {
    return log("refused " + what + ": " + std::to_string(body.length()) +
               " bytes after the code, " + "not " + std::to_string(operation->second.size));
  }
  // The handlers use m_role as the key for members, stats and results without checking it, so they
  // must not run before a role is chosen.
  if (m_role.empty()) return log("refused " + what + ": no role");
  (this->*operation->second.run)(body);
}

// Sends the code and three numbers, 16 bytes, to this session or to another role. Callers may give
// fewer numbers: {param} becomes param, 0, 0. An empty role means this session's own role.
void GameSession::sendFamilyResult(int code, std::array<std::int32_t, 3> params,
                                   const std::string& family, const std::string& role) {
  platform::ByteArray body = littleEndian();
  body.writeInt(code);
  for (const std::int32_t param : params) body.writeInt(param);
  // These two codes carry the family guid as a further field, making 36 bytes. For other codes the
  // family argument is not written, so passing it has no effect.
  if (code == FamilyEnum::FAMILY_CREATE_SUCCESS || code == FamilyEnum::FAMILY_RECRUITED) {
    writeGuid(body, family);
  }
  const std::string to = role.empty() ? m_role : role;
  log("family result " + std::to_string(code) + " to " + to);
  // The own answer goes straight out on this session; a named role is reached through the table of
  // online players.
  if (role.empty()) return sendFrame(Mod_Family::OPERATOR_RESULT.protocol_res, body);
  m_online.sendTo(role, Mod_Family::OPERATOR_RESULT.protocol_res, body);
}

// Reads membership from the store at the moment of the call, so it must come after the change it
// reports. A role that has just left is sent the invalid guid and an empty name, which replace the
// old values.
void GameSession::pushFamilyOf(const std::string& role) {
  using Attr = character::PlayerDetailAttrEnum;
  const auto member = m_accounts.families().memberOf(role);
  // A missing member record and a missing family lead to the same result, an empty optional, and
  // so to the same push of no family.
  const auto family = member ? m_accounts.families().family(member->family) : std::nullopt;
  platform::ByteArray delta = littleEndian();
  character::PlayerDetailDelta::write(
      delta, role,
      {{Attr::EM_HUMAN_DETAIL_ATTR_FAMILYGUID,
        family ? family->guid : std::string(DataUtils::GUID_INVALID)},
       {Attr::FAMILY_NAME, family ? family->name : std::string()}});
  // The line is logged only when sendTo reports success.
  if (m_online.sendTo(role, character::Mod_Player::Get_Player_Detail.protocol_res, delta)) {
    log("pushed the family of " + role);
  }
}

// Stores the event, then sends it to those who are members at that moment. Callers change the
// membership first: a new member therefore gets the event of their own joining, while one who left
// or was fired does not.
void GameSession::familyEvent(const std::string& family, int type, const std::string& content) {
  // Stored as it is sent, so the log holds what the members read.
  const std::string fitted = DataUtils::transStrToByteArray(content, kEventText);
  // Going through c_str() cuts the fixed-width text at its first zero byte, so the padding is not
  // stored with the content.
  FamilyStore::Event event{type, serverSeconds(), std::string(fitted.c_str())};
  m_accounts.families().addEvent(family, event);
  platform::ByteArray body = littleEndian();
  body.writeInt(event.type);
  body.writeUnsignedInt(static_cast<std::uint32_t>(event.time));
  writeText(body, event.content, kEventText);
  // The same body is reused for each member; nothing in it depends on the receiver.
  for (const Member& member : m_accounts.families().members(family)) {
    m_online.sendTo(member.role, Mod_Family::FAMILY_EVENT_UPDATA.protocol_res, body);
  }
}

// Has two modes. With onlySelf this session is told, and only if someone is waiting. Otherwise the
// online elders and the leader get 1 or 0, so that the 0 can withdraw an earlier notice once the
// queue is empty.
void GameSession::tellApplicantsWaiting(const std::string& family, bool onlySelf) {
  const bool waiting = !m_accounts.families().applicants(family).empty();
  const std::int32_t param = waiting ? 1 : 0;
  if (onlySelf) {
    if (waiting) sendFamilyResult(FamilyEnum::FAMILY_NEW_PLAYER, {param});
    return;
  }
  for (const Member& member : m_accounts.families().members(family)) {
    // The comparison relies on posts being numbered by rank, with the leader above an elder and an
    // elder above a plain member. familyFire and familyDepose rest on the same order.
    if (member.post >= Family::ELDER && m_online.find(member.role) != nullptr) {
      sendFamilyResult(FamilyEnum::FAMILY_NEW_PLAYER, {param}, {}, member.role);
    }
  }
}

// --- Joining and leaving

void GameSession::familyApply(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string guid = DataUtils::read(DataUtils::GuidUtil, body).asText();
  // Only the value 1 marks the answer to an invitation; any other number is treated as an ordinary
  // application.
  const bool invited = body.readInt() == 1;
  FamilyStore& store = m_accounts.families();
  const auto family = store.family(guid);
  // Membership is tested before the family's existence, so a role already in a family gets that
  // answer even for an unknown guid.
  if (store.memberOf(m_role)) return sendFamilyResult(E::FAMILY_APPLY_ALREADY_MEMBER);
  if (!family) return sendFamilyResult(E::FAMILY_APPLY_FAIL);
  if (m_accounts.stats(m_role).level < FamilyRules::APPLY_LEVEL) {
    return sendFamilyResult(E::FAMILY_APPLY_LEVEL_FAIL);
  }
  // The limit applies to both ways in, because an invitation may be answered after the family has
  // filled up.
  if (static_cast<int>(store.members(guid).size()) >= Family::MAX_MEMBER_NUM) {
    return sendFamilyResult(E::FAMILY_APPLY_FULL);
  }
  if (invited) {
    // The flag in the request is not enough to join: a stored invitation from this family to this
    // role must exist.
    if (!store.hasInvitation(guid, m_role)) {
      log("refused the invited application of " + m_role + " to " + guid + ": not invited");
      return sendFamilyResult(E::FAMILY_APPLY_FAIL);
    }
    // Each path that makes a new member calls this before saving them: here, in familyRecruit, in
    // familyCreate and in joinEntryFamily. Otherwise a member could still stand in a queue.
    store.clearPending(m_role);
    store.saveMember(
        {.role = m_role, .family = guid, .post = Family::MEMBER, .joined = serverSeconds()});
    // The code FAMILY_RECRUITED is the same one an accepted applicant receives, so both ways of
    // joining look alike to the client.
    sendFamilyResult(E::FAMILY_RECRUITED, {}, guid);
    pushFamilyOf(m_role);
    familyEvent(guid, E::FAMILY_EVENT_RECRUIT,
                FamilyRules::playerLink(m_role, roleName()) + "应邀加入了家族");
    return;
  }
  // The setting is tested after the invited branch has returned, so it stops ordinary applications
  // but not invited roles.
  if (family->refusesApplications) return sendFamilyResult(E::FAMILY_APPLY_REFUSE);
  const auto pending = store.applicants(guid);
  // A second application to the same family is refused here instead of taking another place in the
  // queue.
  if (std::find(pending.begin(), pending.end(), m_role) != pending.end()) {
    return sendFamilyResult(E::FAMILY_APPLY_ALREADY);
  }
  // Keeps the applicants within the slots that the member list reserves for them.
  if (static_cast<int>(pending.size()) >= Family::APPLY_QUEUE_MAX_NUM) {
    return sendFamilyResult(E::FAMILY_APPLY_TOPLIMIT);
  }
  store.addApplicant(guid, m_role, serverSeconds());
  sendFamilyResult(E::FAMILY_APPLY_SUCCESS);
  // Runs after the applicant is stored, so the elders and the leader who are online are told 1.
  tellApplicantsWaiting(guid);
}

// Answers with the families this role has applied to: a count, then 20 bytes for each guid.
// Without applications the answer is still sent, with a count of 0.
void GameSession::familyApplications(platform::ByteArray&) {
  const auto families = m_accounts.families().applications(m_role);
  platform::ByteArray body = littleEndian();
  body.writeInt(static_cast<std::int32_t>(families.size()));
  for (const std::string& guid : families) writeGuid(body, guid);
  log("answered the applications of " + m_role + " (" + std::to_string(families.size()) + ")");
  sendFrame(Mod_Family::ApplyList.protocol_res, body);
}

void GameSession::familyLeave(platform::ByteArray&) {
  using E = FamilyEnum;
  FamilyStore& store = m_accounts.families();
  // Read before the removal, because the event at the end needs the family that the role no longer
  // belongs to by then.
  const auto own = store.memberOf(m_role);
  if (!own) return sendFamilyResult(E::FAMILY_LEAVE_FAIL);
  // A leader is refused whatever the rules table says, so a family does not lose its leader this
  // way; familyDemise or familyDismiss come first.
  if (own->post == Family::LEADER || !FamilyRules::allows(own->post, Family::EXIT)) {
    return sendFamilyResult(E::FAMILY_LEAVE_NOT_PERMIT);
  }
  store.removeMember(m_role);
  sendFamilyResult(E::FAMILY_LEAVE_SUCCESS);
  pushFamilyOf(m_role);
  familyEvent(own->family, E::FAMILY_EVENT_MEMBER_ACTIVITY,
              FamilyRules::playerLink(m_role, roleName()) + "离开了家族");
}

void GameSession::familyRecruit(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string applicant = DataUtils::read(DataUtils::GuidUtil, body).asText();
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own) return sendFamilyResult(E::FAMILY_RECRUIT_FAIL);
  if (!FamilyRules::allows(own->post, Family::ACCEPT_APPLY)) {
    return sendFamilyResult(E::FAMILY_RECRUIT_NOAUTHORITY);
  }
  const auto pending = store.applicants(own->family);
  // Only someone in this family's own queue can be recruited; a guid from elsewhere fails here.
  if (std::find(pending.begin(), pending.end(), applicant) == pending.end()) {
    return sendFamilyResult(E::FAMILY_RECRUIT_FAIL);
  }
  // The applicant may have entered a family since applying. The stale application is removed and
  // the waiting notice renewed before the recruiter gets the answer.
  if (store.memberOf(applicant)) {
    store.removeApplicant(own->family, applicant);
    tellApplicantsWaiting(own->family);
    return sendFamilyResult(E::FAMILY_RECRUIT_ALREADY);
  }
  // A full family leaves the application in the queue, so it can be accepted later when a place is
  // free.
  if (static_cast<int>(store.members(own->family).size()) >= Family::MAX_MEMBER_NUM) {
    return sendFamilyResult(E::FAMILY_RECRUIT_TOPLIMIT);
  }
  store.clearPending(applicant);
  store.saveMember({.role = applicant,
                    .family = own->family,
                    .post = Family::MEMBER,
                    .joined = serverSeconds()});
  sendFamilyResult(E::FAMILY_RECRUIT_SUCCESS);
  // The recruiter gets the whole member list again, in which the applicant has moved from the
  // waiting slots to the members.
  sendFamilyMembers(own->family);
  // Goes to the applicant, not to this session, and names the family they now belong to.
  sendFamilyResult(E::FAMILY_RECRUITED, {}, own->family, applicant);
  pushFamilyOf(applicant);
  familyEvent(own->family, E::FAMILY_EVENT_RECRUIT,
              FamilyRules::playerLink(applicant, roleNameOf(m_accounts, applicant)) + "加入了家族");
  // Comes after clearPending, so accepting the last applicant sends 0 to the elders and the
  // leader.
  tellApplicantsWaiting(own->family);
}

void GameSession::familyRefuse(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string applicant = DataUtils::read(DataUtils::GuidUtil, body).asText();
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  // Belonging to no family and lacking the right give the same answer here, whereas familyRecruit
  // tells them apart.
  if (!own || !FamilyRules::allows(own->post, Family::ACCEPT_APPLY)) {
    return sendFamilyResult(E::FAMILY_RECRUIT_NOAUTHORITY);
  }
  // The return value says whether the applicant was in the queue, which saves a separate search.
  if (!store.removeApplicant(own->family, applicant)) {
    return sendFamilyResult(E::FAMILY_RECRUIT_FAIL);
  }
  sendFamilyResult(E::FAMILY_RECRUIT_REFUSE);
  sendFamilyMembers(own->family);
  // Tells the refused applicant; the result before it went to the one who refused.
  sendFamilyResult(E::FAMILY_REFUSE, {}, {}, applicant);
  tellApplicantsWaiting(own->family);
}

void GameSession::familyInvite(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string name = body.readUTFBytes(kName);
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own || !FamilyRules::allows(own->post, Family::INVITE_JOIN)) {
    return sendFamilyResult(E::FAMILY_INVITE_NOAUTHORITY);
  }
  const auto target = m_accounts.findByName(name);
  // An unknown name and the sender's own name get the same answer.
  if (!target || target->guid == m_role) return sendFamilyResult(E::FAMILY_INVITE_FAIL);
  // The invitation is delivered as a push, so the target must be online to receive it.
  if (m_online.find(target->guid) == nullptr) return sendFamilyResult(E::FAMILY_INVITE_OFFLINE);
  if (store.memberOf(target->guid)) return sendFamilyResult(E::FAMILY_INVITE_ALREADY_MEMBER);
  if (m_accounts.stats(target->guid).level < FamilyRules::APPLY_LEVEL) {
    return sendFamilyResult(E::FAMILY_INVITE_LEVEL_FAIL);
  }
  const auto members = store.members(own->family);
  // This check spares the target a useless invitation, but it reserves no place; familyApply
  // counts again when they accept.
  if (static_cast<int>(members.size()) >= Family::MAX_MEMBER_NUM) {
    return sendFamilyResult(E::FAMILY_INVITE_FULL);
  }
  // The family is used without a test: a member record is taken to imply that its family is
  // stored. The settings handlers below rely on the same rule.
  const auto family = store.family(own->family);
  // Stored before the push goes out, since familyApply looks for this record when the target
  // accepts.
  store.addInvitation(own->family, target->guid, m_role);
  sendFamilyResult(E::FAMILY_INVITE_SUCCESS);
  // The push is 92 bytes long: two names of 32, a guid of 20, then the level and the member count.
  // The count was taken before the target joins.
  platform::ByteArray push = littleEndian();
  writeText(push, roleName(), kName);
  writeText(push, family->name, kName);
  writeGuid(push, family->guid);
  push.writeInt(family->level);
  push.writeInt(static_cast<std::int32_t>(members.size()));
  m_online.sendTo(target->guid, Mod_Family::FAMILY_INVITE.protocol_res, push);
  log("invited " + target->guid + " into " + family->guid);
}

// --- Founding, dismissing and the family's own settings

void GameSession::familyCreate(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string name = body.readUTFBytes(kName);
  const int logo = body.readInt();
  FamilyStore& store = m_accounts.families();
  if (store.memberOf(m_role)) return sendFamilyResult(E::FAMILY_CREATE_ALREADY_MEMBER);
  if (m_accounts.stats(m_role).level < FamilyRules::CREATE_LEVEL) {
    return sendFamilyResult(E::FAMILY_CREATE_LEVEL_FAIL);
  }
  // The name is tested for form first and for being taken second; both tests precede the charge.
  if (!NameCheck::acceptable(name)) return sendFamilyResult(E::FAMILY_CREATE_NAMELEN_FAIL);
  if (store.familyByName(name)) return sendFamilyResult(E::FAMILY_CREATE_NAME_EXIST);
  if (logo < 1 || logo > Family::MAX_SIGN_NUM) return sendFamilyResult(E::FAMILY_CREATE_FAIL);
  // The charge is the last check, so a refused creation costs nothing. A new check belongs above
  // it.
  if (!chargeIngots(FamilyRules::CREATE_COST, "the family creation")) {
    return sendFamilyResult(E::FAMILY_CREATE_NOTENOUGH_GOLD);
  }
  // One reading of the clock serves the family's creation, its change of leader and the founder's
  // joining, so the three times are equal.
  const std::int64_t time = serverSeconds();
  const FamilyStore::Family family = foundFamily(name, logo, time);
  store.clearPending(m_role);
  // foundFamily has recorded the role as leader in the family; this adds the matching member
  // record. Both are needed for a complete leader.
  store.saveMember({.role = m_role, .family = family.guid, .post = Family::LEADER, .joined = time});
  log("created the family " + family.guid + " \"" + name + "\"");
  sendFamilyResult(E::FAMILY_CREATE_SUCCESS, {}, family.guid);
  pushFamilyOf(m_role);
  familyEvent(family.guid, E::FAMILY_EVENT_MEMBER_ACTIVITY,
              FamilyRules::playerLink(m_role, roleName()) + "创建了家族");
}

// Saves a new family led by this role and returns it, with the remaining fields at their defaults.
// It adds no member, so the caller must save the leader's member record.
FamilyStore::Family GameSession::foundFamily(const std::string& name, int logo, std::int64_t time) {
  FamilyStore::Family family;
  family.guid = m_accounts.newGuid();
  family.name = name;
  family.logo = logo;
  family.leader = m_role;
  family.creator = m_role;
  family.created = time;
  family.leaderChanged = time;
  m_accounts.families().save(family);
  return family;
}

// Puts the role into the family named by the store, founding it if it does not exist yet. It
// changes the store and logs, but sends neither a result nor an event. An empty name switches it
// off, and a role already in a family is left alone.
void GameSession::joinEntryFamily() {
  FamilyStore& store = m_accounts.families();
  const std::string& name = store.entryFamily();
  if (name.empty() || store.memberOf(m_role)) return;
  const std::int64_t time = serverSeconds();
  auto family = store.familyByName(name);
  if (!family) {
    // Takes the logo a default-constructed family has, since no player chooses one here. No level
    // check and no charge apply on this path.
    family = foundFamily(name, FamilyStore::Family().logo, time);
  } else if (static_cast<int>(store.members(family->guid).size()) >= Family::MAX_MEMBER_NUM) {
    return log("left " + m_role + " out of the full family " + family->guid);
  }
  // For a family just founded the leader is this role, so it becomes LEADER. The same holds for an
  // existing family that names this role as its leader; anyone else joins as MEMBER.
  const int post = family->leader == m_role ? Family::LEADER : Family::MEMBER;
  store.clearPending(m_role);
  store.saveMember({.role = m_role, .family = family->guid, .post = post, .joined = time});
  log("joined " + m_role + " to the family " + family->guid + " \"" + name + "\" at its entry");
}

void GameSession::familyDismiss(platform::ByteArray&) {
  using E = FamilyEnum;
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own) return sendFamilyResult(E::FAMILY_DIMISS_FAIL);
  if (!FamilyRules::allows(own->post, Family::DISMISS_FAMILY)) {
    return sendFamilyResult(E::FAMILY_DIMISS_NOAUTHORITY);
  }
  // The members are read before the dismissal, because afterwards the store can no longer say whom
  // to inform.
  const auto members = store.members(own->family);
  store.dismiss(own->family);
  log("dismissed the family " + own->family);
  for (const Member& member : members) {
    if (member.role == m_role) {
      sendFamilyResult(E::FAMILY_DIMISS_SUCCESS);
    } else if (m_online.find(member.role) != nullptr) {
      sendFamilyResult(E::FAMILY_DIMISS_SUCCESS, {}, {}, member.role);
    }
    // Runs after the dismissal, so pushFamilyOf finds no family and sends the invalid guid and an
    // empty name. It is called for offline members too, where it merely reports nothing sent.
    pushFamilyOf(member.role);
  }
}

void GameSession::familyRename(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string name = body.readUTFBytes(kName);
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own) return sendFamilyResult(E::FAMILY_RENAME_FAIL);
  if (!FamilyRules::allows(own->post, Family::RENAMED_FAMILY)) {
    return sendFamilyResult(E::FAMILY_RENAME_NOAUTHORITY);
  }
  // A family's own present name also counts as taken, so renaming to the same name fails before
  // any ingots are charged.
  if (!NameCheck::acceptable(name) || store.familyByName(name)) {
    return sendFamilyResult(E::FAMILY_RENAME_FAIL);
  }
  if (!chargeIngots(FamilyRules::RENAME_COST, "the family rename")) {
    return sendFamilyResult(E::FAMILY_RENAME_NOTENOUGH_GOLD);
  }
  auto family = store.family(own->family);
  family->name = name;
  store.save(*family);
  sendFamilyResult(E::FAMILY_RENAME_SUCCESS);
  // The name is among the attributes of each member's role, so the new one is pushed to the whole
  // family, not just to the one who renamed it.
  for (const Member& member : store.members(own->family)) pushFamilyOf(member.role);
  sendFamilyDetail(family->guid);
}

void GameSession::familyPlacard(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string placard = body.readUTFBytes(kPlacard);
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own || !FamilyRules::allows(own->post, Family::POST_PLACARD)) {
    return sendFamilyResult(E::FAMILY_ANNOUNCE_NOAUTHORITY);
  }
  // The record is read, one field is changed and the whole record is saved, so the other settings
  // keep their values. The handlers below change the group number, the refusal setting and the
  // logo in the same way.
  auto family = store.family(own->family);
  family->placard = placard;
  store.save(*family);
  sendFamilyResult(E::FAMILY_ANNOUNCE_SUCCESS);
  sendFamilyDetail(family->guid);
}

void GameSession::familyGroupNumber(platform::ByteArray& body) {
  using E = FamilyEnum;
  // The number is kept as text of the width of a name; it is not parsed, so its form is not
  // checked here.
  const std::string number = body.readUTFBytes(kName);
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own || !FamilyRules::allows(own->post, Family::MODIFY_GROUP_NUMBER)) {
    return sendFamilyResult(E::FAMILY_KT_NOAUTHORITY);
  }
  auto family = store.family(own->family);
  family->groupNumber = number;
  store.save(*family);
  sendFamilyResult(E::FAMILY_KT_SUCCESS);
  sendFamilyDetail(family->guid);
}

void GameSession::familyRefuseSetting(platform::ByteArray& body) {
  using E = FamilyEnum;
  // Any value other than 0 turns the refusal on.
  const bool refuse = body.readInt() != 0;
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own) return sendFamilyResult(E::FAMILY_SHIELD_FAIL);
  // Read before the permission check because the refusal below also reports the setting in force.
  auto family = store.family(own->family);
  if (!FamilyRules::allows(own->post, Family::REFUSE_APPLY)) {
    // The first number is the unchanged setting here, but the new one in the success result, so in
    // both cases it tells what applies now.
    return sendFamilyResult(E::FAMILY_SHIELD_NOAUTHORITY, {family->refusesApplications ? 1 : 0});
  }
  family->refusesApplications = refuse;
  store.save(*family);
  sendFamilyResult(E::FAMILY_SHIELD_SUCCESS, {refuse ? 1 : 0});
}

void GameSession::familyLogo(platform::ByteArray& body) {
  using E = FamilyEnum;
  const int logo = body.readInt();
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  // Despite its name, this permission being allowed is what lets the role change the logo.
  if (!own || !FamilyRules::allows(own->post, Family::REFUSE_CHANGELOGO)) {
    return sendFamilyResult(E::FAMILY_AVATAR_NOAUTHORITY);
  }
  auto family = store.family(own->family);
  if (logo < 1 || logo > Family::MAX_SIGN_NUM) return sendFamilyResult(E::FAMILY_AVATAR_FAIL);
  // Choosing the present logo again is answered before the charge, so it costs nothing.
  if (logo == family->logo) return sendFamilyResult(E::FAMILY_AVATAR_SAME);
  // Too few ingots give the same result code as a logo out of range.
  if (!chargeIngots(FamilyRules::LOGO_COST, "the family logo")) {
    return sendFamilyResult(E::FAMILY_AVATAR_FAIL);
  }
  family->logo = logo;
  store.save(*family);
  sendFamilyResult(E::FAMILY_AVATAR_SUCCESS);
  sendFamilyDetail(family->guid);
}

void GameSession::familyLevelUp(platform::ByteArray&) {
  using E = FamilyEnum;
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own || !FamilyRules::allows(own->post, Family::LEVELUP)) {
    return sendFamilyResult(E::FAMILY_LEVELUP_NOAUTHORITY);
  }
  auto family = store.family(own->family);
  const std::int64_t needed = FamilyRules::levelUpExp(family->level);
  // A needed amount of 0 means that no level-up is available from this level. Without that test
  // the comparison would pass with any experience and the level would rise for free.
  if (needed == 0 || family->exp < needed) return sendFamilyResult(E::FAMILY_LEVELUP_FAIL);
  // Only the price of the level is taken and the rest carries over: if 100 were needed and the
  // family had 130, 30 would remain.
  family->exp -= needed;
  ++family->level;
  store.save(*family);
  // Sends the level after the increase, the same number that the event text below names.
  sendFamilyResult(E::FAMILY_LEVELUP_SUCCESS, {family->level});
  familyEvent(family->guid, E::FAMILY_EVENT_LEVELUP,
              "家族升到了" + std::to_string(family->level) + "级");
}

// --- Posts

void GameSession::familyFire(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string target = DataUtils::read(DataUtils::GuidUtil, body).asText();
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own || !FamilyRules::allows(own->post, Family::REMOVE_MEMBER)) {
    return sendFamilyResult(E::FAMILY_FIRE_NOAUTHORITY);
  }
  // The target's record is needed for two reasons: to see that they are in the same family and to
  // compare their post with the sender's.
  const auto fired = store.memberOf(target);
  // Only one of a lower post: an elder never fires an elder, nobody the leader or themself.
  if (!fired || fired->family != own->family || fired->post >= own->post) {
    return sendFamilyResult(E::FAMILY_FIRE_FAIL);
  }
  store.removeMember(target);
  sendFamilyResult(E::FAMILY_FIRE_SUCCESS);
  // Sent after the removal, so the list this session receives no longer holds the fired member.
  sendFamilyMembers(own->family);
  sendFamilyResult(E::FAMILY_FIRED, {}, {}, target);
  pushFamilyOf(target);
  // The fired role is already out of the store, so this reaches the remaining members;
  // FAMILY_FIRED above is what tells the target.
  familyEvent(own->family, E::FAMILY_EVENT_MEMBER_ACTIVITY,
              FamilyRules::playerLink(target, roleNameOf(m_accounts, target)) + "被请离了家族");
}

void GameSession::familyAppoint(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string target = DataUtils::read(DataUtils::GuidUtil, body).asText();
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  if (!own || !FamilyRules::allows(own->post, Family::APPOINT_ELDER)) {
    return sendFamilyResult(E::FAMILY_APPOINT_ELDER_NOAUTHORITY);
  }
  auto appointed = store.memberOf(target);
  // Only a plain member can be appointed, so appointing an elder again or the leader fails and
  // does not use up a place.
  if (!appointed || appointed->family != own->family || appointed->post != Family::MEMBER) {
    return sendFamilyResult(E::FAMILY_APPOINT_ELDER_FAIL);
  }
  const auto members = store.members(own->family);
  // Elders are counted from the stored posts at each appointment; no counter is kept that a
  // deposition or a departure would have to adjust.
  const auto elders = std::count_if(members.begin(), members.end(),
                                    [](const Member& m) { return m.post == Family::ELDER; });
  if (elders >= FamilyRules::MAX_ELDERS) {
    return sendFamilyResult(E::FAMILY_APPOINT_ELDER_TOPLIMIT);
  }
  appointed->post = Family::ELDER;
  // Saves the whole record that was read, so the joining time and the contributions stay as they
  // were while the post changes.
  store.saveMember(*appointed);
  sendFamilyResult(E::FAMILY_APPOINT_ELDER_SUCCESS);
  sendFamilyMembers(own->family);
  familyEvent(own->family, E::FAMILY_EVENT_APPOINT_ELDER,
              FamilyRules::playerLink(target, roleNameOf(m_accounts, target)) + "被任命为长老");
}

void GameSession::familyDepose(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string target = DataUtils::read(DataUtils::GuidUtil, body).asText();
  FamilyStore& store = m_accounts.families();
  const auto own = store.memberOf(m_role);
  // The permission alone does not suffice: the sender must also stand above an elder, which the
  // next check makes sure of.
  if (!own || !FamilyRules::allows(own->post, Family::REMOVE_ELDER)) {
    return sendFamilyResult(E::FAMILY_DEPOSE_ELDER_NOAUTHORITY);
  }
  auto deposed = store.memberOf(target);
  // An elder deposes neither another elder nor themself: only the leader, who outranks them.
  if (!deposed || deposed->family != own->family || deposed->post != Family::ELDER ||
      own->post <= Family::ELDER) {
    return sendFamilyResult(E::FAMILY_DEPOSE_ELDER_FAIL);
  }
  deposed->post = Family::MEMBER;
  store.saveMember(*deposed);
  sendFamilyResult(E::FAMILY_DEPOSE_ELDER_SUCCESS);
  sendFamilyMembers(own->family);
  familyEvent(own->family, E::FAMILY_EVENT_DEPOSE_ELDER,
              FamilyRules::playerLink(target, roleNameOf(m_accounts, target)) + "不再担任长老");
}

void GameSession::familyDemise(platform::ByteArray& body) {
  using E = FamilyEnum;
  const std::string target = DataUtils::read(DataUtils::GuidUtil, body).asText();
  FamilyStore& store = m_accounts.families();
  auto own = store.memberOf(m_role);
  // Both the post and the permission are required, since the steps below turn the sender into a
  // plain member and must start from the real leader.
  if (!own || own->post != Family::LEADER ||
      !FamilyRules::allows(own->post, Family::TRANSFER_LEADER)) {
    return sendFamilyResult(E::FAMILY_DEMISE_NOAUTHORITY);
  }
  if (target == m_role) return sendFamilyResult(E::FAMILY_DEMISE_NOT_SELF);
  auto successor = store.memberOf(target);
  if (!successor || successor->family != own->family) {
    return sendFamilyResult(E::FAMILY_DEMISE_CANDIDATE_FAIL);
  }
  // The successor must be online at the time of the transfer; the failure leaves every post
  // unchanged.
  if (m_online.find(target) == nullptr) return sendFamilyResult(E::FAMILY_TARGET_OFFLINE);
  successor->post = Family::LEADER;
  // The former leader becomes a plain member, not an elder, so the transfer cannot push the number
  // of elders over its limit.
  own->post = Family::MEMBER;
  store.saveMember(*successor);
  store.saveMember(*own);
  auto family = store.family(own->family);
  // The leader is recorded twice, as a post in the member record and as a guid in the family. Both
  // must change together: permissions go by the post, while the list, the detail and
  // joinEntryFamily go by the guid.
  family->leader = target;
  family->leaderChanged = serverSeconds();
  store.save(*family);
  sendFamilyResult(E::FAMILY_DEMISE_SUCCESS);
  familyEvent(own->family, E::FAMILY_EVENT_DEMISE,
              FamilyRules::playerLink(target, roleNameOf(m_accounts, target)) + "接任了族长");
}

// --- Queries

namespace {

// The fields a list row and a detail share after the leader: member count, created, level,
// experience, activity, rank counted from 0, previous rank.
void writeStanding(platform::ByteArray& body, const FamilyStore::Family& family, int members,
                   int rank) {
  body.writeInt(members);
  body.writeUnsignedInt(static_cast<std::uint32_t>(family.created));
  body.writeInt(family.level);
  body.writeUnsignedInt(static_cast<std::uint32_t>(family.exp));
  body.writeUnsignedInt(static_cast<std::uint32_t>(family.activity));
  // The same rank goes into both fields, so the previous rank always equals the present one and
  // shows no movement.
  body.writeInt(rank);
  body.writeInt(rank);
}

}  // namespace

// Sends the count and then one row per family in ranked order. Each row is 20 + 32 + 4 + 32 bytes,
// 28 of standing and 4 for the refusal setting, 120 in all, followed by the padding.
void GameSession::familyList(platform::ByteArray&) {
  FamilyStore& store = m_accounts.families();
  const auto families = store.ranked();
  platform::ByteArray body = littleEndian();
  body.writeInt(static_cast<std::int32_t>(families.size()));
  int rank = 0;
  for (const FamilyStore::Family& family : families) {
    writeGuid(body, family.guid);
    writeText(body, family.name, kName);
    body.writeInt(family.logo);
    writeText(body, roleNameOf(m_accounts, family.leader), kName);
    // The old value of rank is passed before it is raised, so the first family gets 0, the second
    // 1.
    writeStanding(body, family, static_cast<int>(store.members(family.guid).size()), rank++);
    body.writeInt(family.refusesApplications ? 1 : 0);
    for (std::size_t i = 0; i < kListRowPadding; ++i) body.writeByte(0);
  }
  log("answered the family list (" + std::to_string(families.size()) + " families)");
  sendFrame(Mod_Family::FAMILYLIST.protocol_res, body);
}

// Sends the detail of any family to this session, and after it the event list if the role is a
// member of that family. The settings handlers call it after saving, so the client sees the new
// values.
void GameSession::sendFamilyDetail(const std::string& guid) {
  FamilyStore& store = m_accounts.families();
  const auto family = store.family(guid);
  platform::ByteArray body = littleEndian();
  if (!family) {
    writeGuid(body, DataUtils::GUID_INVALID);
    // The layout has a fixed size, so the answer for no family is brought to full length behind
    // the invalid guid.
    body.setLength(kDetailSize);
    log("answered the detail of no family " + guid);
    return sendFrame(Mod_Family::DETAIL.protocol_res, body);
  }
  const auto ranked = store.ranked();
  // The distance from the start of the ranking is the rank counted from 0, the same number
  // familyList gives the family.
  const auto place = std::find_if(ranked.begin(), ranked.end(),
                                  [&guid](const FamilyStore::Family& f) { return f.guid == guid; });
  writeGuid(body, family->guid);
  writeText(body, family->name, kName);
  body.writeInt(family->logo);
  body.writeInt(0);  // status
  writeGuid(body, family->leader);
  writeGuid(body, family->creator);
  writeText(body, roleNameOf(m_accounts, family->leader), kName);
  writeStanding(body, *family, static_cast<int>(store.members(guid).size()),
                static_cast<int>(place - ranked.begin()));
  body.writeUnsignedInt(static_cast<std::uint32_t>(family->leaderChanged));
  body.writeInt(family->refusesApplications ? 1 : 0);
  writeText(body, family->placard, kPlacard);
  writeText(body, family->groupNumber, kName);
  body.writeInt(family->city);
  body.writeInt(family->guardLevel);
  log("answered the detail of the family " + guid);
  sendFrame(Mod_Family::DETAIL.protocol_res, body);

  const auto own = store.memberOf(m_role);
  // Events are for the family's own members; others get the detail alone.
  if (!own || own->family != guid) return;
  // MAX_EVENTS is passed as the limit on how much of the stored log goes into the list.
  const auto events = store.events(guid, FamilyRules::MAX_EVENTS);
  platform::ByteArray list = littleEndian();
  list.writeInt(static_cast<std::int32_t>(events.size()));
  for (const FamilyStore::Event& event : events) {
    list.writeInt(event.type);
    list.writeUnsignedInt(static_cast<std::uint32_t>(event.time));
    writeText(list, event.content, kEventText);
  }
  sendFrame(Mod_Family::FAMILY_EVENT_LIST.protocol_res, list);
}

// The guid need not be that of the sender's own family. An unknown one is answered with an empty
// detail, not with a result code.
void GameSession::familyDetail(platform::ByteArray& body) {
  sendFamilyDetail(DataUtils::read(DataUtils::GuidUtil, body).asText());
}

void GameSession::familySearch(platform::ByteArray& body) {
  const std::string name = body.readUTFBytes(kName);
  const auto family = m_accounts.families().familyByName(name);
  // A failed search gets a result code, unlike an unknown guid in familyDetail; a successful one
  // is answered by the detail itself.
  if (!family) return sendFamilyResult(FamilyEnum::FAMILY_SEARCH_NOT_EXIST);
  sendFamilyDetail(family->guid);
}

void GameSession::familyMemberList(platform::ByteArray& body) {
  sendFamilyMembers(DataUtils::read(DataUtils::GuidUtil, body).asText());
}

// Sends the family's guid and a fixed number of slots: members, then applicants, then empty ones.
// The frame always has the same length, and so does the answer for an unknown family.
void GameSession::sendFamilyMembers(const std::string& guid) {
  FamilyStore& store = m_accounts.families();
  platform::ByteArray list = littleEndian();
  if (!store.family(guid)) {
    writeGuid(list, DataUtils::GUID_INVALID);
    list.setLength(kGuid + kSlots * kSlotSize);
    log("answered the members of no family " + guid);
    return sendFrame(Mod_Family::MEMBERLIST.protocol_res, list);
  }
  struct Slot {
    std::string role;
    int post;
    // Null for an applicant, who has no member record yet. Otherwise it points into the members
    // vector, which must stay unchanged as long as the slots are in use.
    const Member* member;
  };
  const auto members = store.members(guid);
  std::vector<Slot> slots;
  for (const Member& member : members) slots.push_back({member.role, member.post, &member});
  for (const std::string& applicant : store.applicants(guid)) {
    // The post PREPAREMEMBER is what marks an applicant in the list; it is not stored in a member
    // record here.
    slots.push_back({applicant, Family::PREPAREMEMBER, nullptr});
  }
  writeGuid(list, guid);
  // Stands in for the missing record of an applicant, so contributions, donations and times are
  // written from its default values without a separate branch.
  const Member none;
  for (int index = 0; index < kSlots; ++index) {
    // Yields nothing in two cases: the index lies behind the last slot, or the role of the slot
    // cannot be found. Both are written as an empty slot, so the following ones keep their places.
    const auto role = index < static_cast<int>(slots.size())
                          ? m_accounts.findByGuid(slots[static_cast<std::size_t>(index)].role)
                          : std::nullopt;
    if (!role) {
      writeGuid(list, DataUtils::GUID_INVALID);
      // The rest of an empty slot, 96 - 20 = 76 zero bytes.
      list.writeBytes(std::string(kSlotSize - kGuid, '\0').data(), kSlotSize - kGuid);
      continue;
    }
    const Slot& slot = slots[static_cast<std::size_t>(index)];
    const Member& member = slot.member ? *slot.member : none;
    const bool online = m_online.find(role->guid) != nullptr;
    writeGuid(list, role->guid);
    writeText(list, role->name, kName);
    list.writeInt(role->modelId());
    list.writeInt(slot.post);
    list.writeInt(m_accounts.stats(role->guid).level);
    list.writeInt(static_cast<std::int32_t>(member.contributionToday));
    list.writeUnsignedInt(static_cast<std::uint32_t>(member.contributionTotal));
    list.writeUnsignedInt(static_cast<std::uint32_t>(member.donationToday));
    list.writeUnsignedInt(static_cast<std::uint32_t>(member.donationTotal));
    list.writeInt(0);   // battle power
    list.writeInt(-1);  // no arena group
    list.writeInt(-1);  // no arena position
    // An online role has 0 here. For an offline one it is the later of going offline and joining,
    // so a member saved while away still gets a sensible time: with offline 0 and joined 500, 500
    // is sent.
    list.writeUnsignedInt(
        online ? 0 : static_cast<std::uint32_t>(std::max(member.offline, member.joined)));
  }
  log("answered the members of the family " + guid + " (" + std::to_string(members.size()) +
      " members)");
  sendFrame(Mod_Family::MEMBERLIST.protocol_res, list);
}

// --- The shops of request 305

void GameSession::onOpenShopById(const core::ValueList& values) {
  // The id alone selects the shop: the family shop depends on membership, while any other id is
  // looked up among the goods that belong to no NPC.
  const int id = static_cast<int>(values.at(0).asInt());
  if (id == NpcTable::FAMILY_SHOP) {
    // This request does not pass through onFamilyOperation, so the empty role is handled here and
    // treated like a role without a family.
    const auto own = m_role.empty() ? std::nullopt : m_accounts.families().memberOf(m_role);
    if (!own) return log("refused the family shop: " + m_role + " is in no family");
    return sendFamilyShop(own->family);
  }
  const auto goods = NpcTable::goods(NpcTable::NO_NPC, id);
  // An unknown id is logged and gets no answer.
  if (!goods) return log("refused the shop " + std::to_string(id) + ": no such shop");
  log("answered the active-value shop " + std::to_string(id));
  // The answer uses the same response number the family module defines, with the active-value
  // currency given as the shop's money.
  sendFrame(Mod_Family::OpenShop.protocol_res,
            NpcTable::shopContents(NpcTable::NO_NPC, id, *goods, NpcTable::MONEY_ACTIVE));
}

}  // namespace devserver
