/*
 * Turns each family request into a record and a list of values and hands both to the shared Data
 * connection. Most requests pass through sendPacket, which puts the operation code first and holds
 * back a repeat of the same code while its guard is set. Contribute, Develop and Clifford go
 * through send instead, with no code in front and no guard of this kind. Nothing is returned to
 * the caller, so a request that could not leave is dropped silently.
 */
#include "family/Operator.h"

#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"

namespace family {

namespace {

using core::DataUtils;
using Op = FamilyEnum;

// Counted in bytes, not characters: in UTF-8, a placard of three-byte characters keeps at most 85
// of them, as 85 * 3 = 255.
constexpr std::size_t kPlacardBytes = 256;

// The repeat guard of the operation packet is keyed per operation code, on actions of module
// 19 that no record uses, so a search and a detail (one action) may leave together.
constexpr int kPacketGuardBase = Mod_Family::OP_PACKET * 100;

// Used for typed texts such as names, which need a field of fixed width; GUIDs go into the value
// list as they are.
std::string block(const std::string& text, std::size_t width = DataUtils::SIZE32) {
  return DataUtils::transStrToByteArray(text, width);
}

void send(const core::ActionRecord& record, const core::ValueList& values,
          const core::DataListener& callback = {}) {
  // Without a Data instance the request ends here, and a callback passed with it is never
  // registered.
  if (!core::Data::hasInstance()) return;
  core::Data::getInstance().call(record, callback, values);
}

// One operation packet, led by its code.
void sendPacket(const core::ActionRecord& record, const core::ValueList& values,
                const core::DataListener& callback = {}) {
  if (!core::Data::hasInstance()) return;
  auto& data = core::Data::getInstance();
  // The first value must be the operation code, so the list may not be empty. Codes 3 and 4, for
  // example, give base + 3 and base + 4 and don't hold each other back. The other values play no
  // part in the key: two requests with one code share a guard whatever GUID they carry.
  const int guard = kPacketGuardBase + static_cast<int>(values.front().asInt());
  // Tested before the guard, so an offline request neither sets a guard nor leaves its callback
  // behind.
  if (!data.connected()) return;
  // A packet the guard holds goes unsent, but its callback hears the replies of the one before.
  if (data.hasNotAllow(Mod_Family::MODULE, guard)) {
    data.patch(record, callback);
    return;
  }
  // The guard is set only once the call reports Sent; after any other result the same operation
  // can be tried again at once.
  if (data.call(record, callback, values, false) == core::CallResult::Sent) {
    data.addNotAllow(Mod_Family::MODULE, guard);
  }
}

}  // namespace

void Operator::Create(const std::string& name, int logo) {
  sendPacket(Mod_Family::NEWFAMILY, {Op::OP_FAMILY_CREATE, block(name), logo});
}

void Operator::Dismiss() { sendPacket(Mod_Family::DISMISS, {Op::OP_FAMILY_DISMISS}); }

void Operator::Invite(const std::string& name) {
  sendPacket(Mod_Family::INVITE, {Op::OP_FAMILY_INVITE, block(name)});
}

void Operator::Exit() { sendPacket(Mod_Family::Exit, {Op::OP_FAMILY_LEAVE}); }

// The flag travels as a number after the GUID: 1 for an answer to an invitation, 0 for a plain
// application, which is the default.
void Operator::Apply(const std::string& guid, bool invited) {
  sendPacket(Mod_Family::APPLY, {Op::OP_FAMILY_APPLY, guid, invited ? 1 : 0});
}

void Operator::Rename(const std::string& name) {
  sendPacket(Mod_Family::Rename, {Op::OP_FAMILY_RENAME, block(name)});
}

void Operator::ModifyPlacard(const std::string& placard) {
  sendPacket(Mod_Family::ModifyPlacard, {Op::OP_FAMILY_ANNOUNCE, block(placard, kPlacardBytes)});
}

void Operator::ModifyKT(const std::string& group) {
  sendPacket(Mod_Family::ModifyKT, {Op::OP_FAMILY_KT, block(group)});
}

void Operator::ChangeSign(int logo) {
  sendPacket(Mod_Family::ChangeSign, {Op::OP_FAMILY_SIGN, logo});
}

void Operator::levelUpGuard() {
  sendPacket(Mod_Family::LEVEL_UP_GUARD, {Op::OP_FAMILY_GUARD_LEVELUP});
}

void Operator::incense(int mode) { sendPacket(Mod_Family::INCENSE, {Op::FAMILY_INCENSE, mode}); }

void Operator::buyIncenseTimes() {
  sendPacket(Mod_Family::BUY_INCENSE_TIMES, {Op::FAMILY_OPER_BUY_JOSSSTICK});
}

void Operator::Fire(const std::string& guid) {
  sendPacket(Mod_Family::Fire, {Op::OP_FAMILY_FIRE, guid});
}

void Operator::Appoint_Elder(const std::string& guid) {
  sendPacket(Mod_Family::Appoint_Elder, {Op::OP_FAMILY_APPOINT_ELDER, guid});
}

void Operator::Depose_Elder(const std::string& guid) {
  sendPacket(Mod_Family::Depose_Elder, {Op::OP_FAMILY_DEPOSE_ELDER, guid});
}

void Operator::Transfer(const std::string& guid) {
  sendPacket(Mod_Family::TRANSFER, {Op::OP_FAMILY_DEMISE, guid});
}

void Operator::Recruit(const std::string& guid) {
  sendPacket(Mod_Family::RECRUIT, {Op::OP_FAMILY_RECRUIT, guid});
}

void Operator::Refuse(const std::string& guid) {
  sendPacket(Mod_Family::REFUSE, {Op::OP_FAMILY_REFUSE, guid});
}

// The amount is sent as a signed int, so it has to stay within 2147483647.
void Operator::Contribute(std::uint32_t amount) {
  send(Mod_Family::FAMILY_Contribute, {static_cast<int>(amount)});
}

void Operator::Search(const std::string& name) {
  sendPacket(Mod_Family::SEARCH, {Op::OP_FAMILY_SEARCH, block(name)});
}

void Operator::Detail(const std::string& guid, const core::DataListener& callback) {
  sendPacket(Mod_Family::DETAIL, {Op::OP_FAMILY_DETAIL, guid}, callback);
}

void Operator::MemberList(const std::string& guid, const core::DataListener& callback) {
  sendPacket(Mod_Family::MEMBERLIST, {Op::FAMILY_OPER_MEMBERLIST, guid}, callback);
}

void Operator::FamilyList(const core::DataListener& callback) {
  sendPacket(Mod_Family::FAMILYLIST, {Op::OP_FAMILY_LIST}, callback);
}

void Operator::refuseApplySetting(bool refuse) {
  sendPacket(Mod_Family::ModifySeting, {Op::FAMILY_OPER_SHIELD_APPLY, refuse ? 1 : 0});
}

void Operator::LevelUp() { sendPacket(Mod_Family::LevelUp, {Op::FAMILY_OPER_LEVELUP}); }

void Operator::Develop(int itemId, int cell) { send(Mod_Family::Develop, {itemId, cell}); }

void Operator::Clifford() { send(Mod_Family::CLIFFORD, {}); }

// Like Detail, MemberList and FamilyList, this takes a callback that sendPacket attaches even when
// the guard holds the request back.
void Operator::RequestApplyList(const core::DataListener& callback) {
  sendPacket(Mod_Family::ApplyList, {Op::FAMILY_OPER_ASK_SELFJOINAPPLY}, callback);
}

}  // namespace family
