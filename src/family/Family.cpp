/*
 * Keeps the client's picture of the families and answers questions about it. The reply readers at
 * the end decode fixed-width little-endian messages into a state shared by the whole run: the
 * registry of records, the applications sent, the last invitation and the last operation result.
 * The queries read that state together with the own player's family GUID, and the operations are
 * handed to Operator, two of them after a local check. Queries about the own family need both a
 * valid GUID on the player and a matching record in the registry.
 */
#include "family/Family.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "character/PlayerData.h"
#include "character/RoleType.h"
#include "character/VIPType.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/ListCap.h"
#include "core/mvc/registry/SubData.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeData.h"
#include "family/FamilyEnum.h"
#include "family/FamilyLang.h"
#include "family/FamilyLevelConfig.h"
#include "family/FamilyPermissonConfig.h"
#include "family/Mod_Family.h"
#include "family/Operator.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/ByteArray.h"
#include "shell/alert/AlertView.h"
#include "town/map/TownMapView.h"

namespace family {

namespace {

using core::DataUtils;
using Code = FamilyEnum;

// These widths describe the wire format. The readers take fields one after another without
// markers, so a changed width shifts every field behind it.
constexpr std::size_t kGuid = DataUtils::SIZE20;
constexpr std::size_t kName = DataUtils::SIZE32;
constexpr std::size_t kInt = 4;
// Four ints, then the GUID of the new family for codes 0 and 64.
constexpr std::size_t kResultSize = 4 * kInt;
// A family list row; its fields make 120 bytes, the rest is padding.
constexpr std::size_t kListRowSize = 124;
// Checks at compile time that the fields read by ListFamily fit in a row; otherwise moving to the
// row's end would step backwards into data already read.
static_assert(kGuid + kName + kInt + kName + 8 * kInt <= kListRowSize);
// The total of the fields onDetail reads, GUID included: two GUIDs besides the leading one make 60
// bytes, three names 96, the placard 256 and thirteen ints 52, together 464.
constexpr std::size_t kDetailSize = 464;
// A slot is 20 + 32 + 44 = 96 bytes. The eleven ints must match the eleven reads between the name
// and the end of the slot in onMemberlist.
constexpr std::size_t kMemberSlotSize = kGuid + kName + 11 * kInt;
// Members and applicants share one array of slots; the post of an entry tells them apart.
constexpr int kMemberSlots = Family::MAX_MEMBER_NUM + Family::APPLY_QUEUE_MAX_NUM;
constexpr std::size_t kEventContent = 100;
// Type and time take 8 bytes and the text 100, so an event is 108 bytes.
constexpr std::size_t kEventSize = 2 * kInt + kEventContent;
constexpr std::size_t kInviteSize = kName + kName + kGuid + 2 * kInt;

// The result and its parameter belong together: both are overwritten by the next operation reply,
// so a listener has to read them before then.
struct FamilyState {
  std::vector<FamilyPtr> registry;
  std::vector<std::string> applied;
  FamilyInvitation invitation;
  int result = Code::FAMILY_INVALID;
  int param = 0;
};

// The state hangs on the current run context instead of a global, so another context has its own
// registry.
FamilyState& state() { return core::RunContext::current().get<FamilyState>(); }

std::shared_ptr<character::PlayerData> player() {
  return core::Data::hasInstance() ? core::Data::getInstance().player() : nullptr;
}

// An empty id stands for no player, so callers need no null check.
std::string playerId() {
  const auto own = player();
  return own ? own->playerId : std::string();
}

// No player reads as GUID_INVALID, the same value as a player without a family, and hasFamily() is
// then false.
std::string familyId() {
  const auto own = player();
  return own ? own->roleInfo.familyid : std::string(DataUtils::GUID_INVALID);
}

// 0 means that no time is held; onMemberlist relies on this to avoid computing an age.
std::uint32_t serverTime() {
  return core::Data::hasInstance() ? core::Data::getInstance().time()->currentTime : 0;
}

core::View* view() { return core::View::hasInstance() ? &core::View::getInstance() : nullptr; }

void showTip(const std::string& text) {
  if (auto* root = view()) root->showTip(text);
}

std::string readText(platform::ByteArray& body, std::size_t width) {
  return body.readUTFBytes(width);
}

// The registry record of the GUID, made and appended when there is none.
FamilyPtr recordOf(const std::string& guid) {
  if (auto found = Family::getFamily(guid)) return found;
  auto made = std::make_shared<Family>();
  made->guid = guid;
  state().registry.push_back(made);
  return made;
}

// Reads exactly kEventSize bytes and does not check the length, which is the caller's part.
FamilyEvent readEvent(platform::ByteArray& body) {
  FamilyEvent event;
  event.type = body.readInt();
  event.time = body.readUnsignedInt();
  event.content = readText(body, kEventContent);
  return event;
}

// Appends the event; the oldest go first while the log is full.
void appendEvent(std::vector<FamilyEvent>& events, FamilyEvent event) {
  if (events.size() >= static_cast<std::size_t>(FamilyEvent::MAX_EVENT_NUM)) {
    // Leaves one place free for the new event. With a limit of 3 and a log of A, B, C, the erase
    // keeps the last two and the push gives B, C, D. A log longer than the limit is cut back in
    // the same step.
    events.erase(events.begin(), events.end() - (FamilyEvent::MAX_EVENT_NUM - 1));
  }
  events.push_back(std::move(event));
}

FamilyMemberPtr findMember(const Family& family, const std::string& guid) {
  const auto& members = family.MemberList;
  const auto found = std::find_if(members.begin(), members.end(),
                                  [&](const FamilyMemberPtr& m) { return m->guid == guid; });
  return found == members.end() ? nullptr : *found;
}

}  // namespace

// --- Queries of the registry

FamilyPtr Family::SelfFamily() {
  const std::string id = familyId();
  // Null has two meanings for callers: the player has no family, or has one whose record is not in
  // the registry. hasFamily() tells them apart.
  if (id == DataUtils::GUID_INVALID) return nullptr;
  return getFamily(id);
}

bool Family::hasFamily() { return familyId() != DataUtils::GUID_INVALID; }

FamilyPtr Family::getFamily(const std::string& guid) {
  const auto& registry = state().registry;
  const auto found = std::find_if(registry.begin(), registry.end(),
                                  [&](const FamilyPtr& f) { return f->guid == guid; });
  return found == registry.end() ? nullptr : *found;
}

FamilyPtr Family::getFamilyByName(const std::string& name) {
  const auto& registry = state().registry;
  // When several records carry the name, the first in the registry's current order wins, and
  // getFamilyList() can change that order.
  const auto found = std::find_if(registry.begin(), registry.end(),
                                  [&](const FamilyPtr& f) { return f->Name == name; });
  return found == registry.end() ? nullptr : *found;
}

const std::vector<FamilyPtr>& Family::getFamilyList() {
  auto& registry = state().registry;
  // Sorts the registry itself, not a copy, and equal rankings keep their order. The returned
  // reference is to that same vector, so its contents change when a later reply adds a record or
  // replaces the list.
  std::stable_sort(registry.begin(), registry.end(),
                   [](const FamilyPtr& a, const FamilyPtr& b) { return a->Ranking < b->Ranking; });
  return registry;
}

bool Family::getFamilyApplyed(const std::string& guid) {
  const auto& applied = state().applied;
  return std::find(applied.begin(), applied.end(), guid) != applied.end();
}

const FamilyInvitation& Family::invitation() { return state().invitation; }

// --- Queries of the own family

bool Family::isLeader() {
  const auto own = SelfFamily();
  // ListFamily fills in the leader's name but not the GUID, which comes with onDetail. The empty
  // check keeps a record without that GUID from making anyone the leader.
  return own && !own->leaderId.empty() && own->leaderId == playerId();
}

int Family::selfpos() {
  const auto own = SelfFamily();
  // The results differ on purpose: -1 means no own record, while 0 also covers a record whose
  // member list does not hold the player, as before the list has arrived.
  if (!own) return -1;
  const auto self = findMember(*own, playerId());
  return self ? self->post : 0;
}

bool Family::HasPermissions(int bit) {
  // Without the own record nothing is granted, whatever row the configuration has for -1.
  const int post = selfpos();
  // A shift by a negative count or by 32 and more is undefined for a 32-bit mask, so such bits are
  // refused before the shift.
  if (post < 0 || bit < 0 || bit > 31) return false;
  const auto& row = FamilyPermissonConfig::getPermisson(post);
  const auto mask = static_cast<std::uint32_t>(
      core::NumberText::readInt(core::CustomObject::field(row, "permission")));
  // The shift binds tighter than the &, so this tests one bit. A mask of 5 is binary 101: bits 0
  // and 2 are granted, bit 1 is not.
  return (mask >> bit & 1U) == 1U;
}

// --- Queries of a record

std::vector<FamilyDonate> Family::getDonateList(bool today) const {
  std::vector<FamilyDonate> list;
  list.reserve(MemberList.size());
  for (const auto& member : MemberList) {
    // The flag only selects which amount is copied; the entries are copies, so sorting them leaves
    // MemberList in its order.
    list.push_back({member->guid, today ? member->TodayDonate : member->ALLDonate, member->name,
                    member->post});
  }
  // Larger donations come first, then higher posts, then names in byte order. Two members with 100
  // each are ordered by post, and by name only if the posts are equal too.
  std::sort(list.begin(), list.end(), [](const FamilyDonate& a, const FamilyDonate& b) {
    if (a.donate != b.donate) return a.donate > b.donate;
    if (a.post != b.post) return a.post > b.post;
    return a.name < b.name;
  });
  return list;
}

int Family::cliffordNumMax() const {
  // The base comes from this record's level, while the bonus below comes from the own player's VIP
  // level. Without a player the row of VIP level 0 is used.
  const auto& row = FamilyLevelConfig::getFamilyLevelconfig(Level);
  const int turns = core::NumberText::readInt(core::CustomObject::field(row, "cliffordnum"));
  const auto own = player();
  const int vipLevel = own ? static_cast<int>(own->vipLevel) : 0;
  const auto& vip = character::VIPType::getVip(vipLevel).values;
  return turns + core::NumberText::readInt(core::CustomObject::field(vip, "cliffordResetTimes"));
}

int Family::cliffordNumLeft() const {
  const auto own = player();
  const std::int64_t used = own ? own->roleInfo.cliffordNumUsed : 0;
  // Clamped because the used count may exceed the maximum: a maximum of 3 with 5 used gives 0, not
  // -2.
  return static_cast<int>(std::max<std::int64_t>(0, cliffordNumMax() - used));
}

// --- The latest operation result

int Family::OPERATOR_RESULT() { return state().result; }

int Family::RESULT_PARAM() { return state().param; }

// --- Operations

void Family::Create(const std::string& name, int logo) { Operator::Create(name, logo); }
void Family::Dismiss() { Operator::Dismiss(); }
void Family::Invite(const std::string& name) { Operator::Invite(name); }

void Family::Exit() {
  // A leader is stopped here with a tip and no request is passed on. This rests on isLeader(),
  // which is false while the leader's GUID is unknown.
  if (isLeader()) {
    showTip(FamilyLang::LEADER_EXIT_TIP());
    return;
  }
  Operator::Exit();
}

void Family::Apply(const std::string& guid, bool invited) { Operator::Apply(guid, invited); }
void Family::Rename(const std::string& name) { Operator::Rename(name); }
void Family::ModifyPlacard(const std::string& text) { Operator::ModifyPlacard(text); }
void Family::ModifyKT(const std::string& text) { Operator::ModifyKT(text); }
void Family::ChangeSign(int logo) { Operator::ChangeSign(logo); }
void Family::Fire(const std::string& guid) { Operator::Fire(guid); }
void Family::Appoint_Elder(const std::string& guid) { Operator::Appoint_Elder(guid); }
void Family::Depose_Elder(const std::string& guid) { Operator::Depose_Elder(guid); }

void Family::Transfer(const std::string& guid) {
  if (const auto own = SelfFamily()) {
    // Only a member found in the list and not online is refused. A GUID that is not in the held
    // list goes on to Operator.
    if (const auto member = findMember(*own, guid); member && !member->online()) {
      showTip(FamilyLang::TRANSFER_MUST_ONLINE());
      return;
    }
  }
  Operator::Transfer(guid);
}

void Family::Recruit(const std::string& guid) { Operator::Recruit(guid); }
void Family::Refuse(const std::string& guid) { Operator::Refuse(guid); }
void Family::Develop(int itemId, int cell) { Operator::Develop(itemId, cell); }
void Family::Contribute(std::uint32_t amount) { Operator::Contribute(amount); }
void Family::Search(const std::string& name) { Operator::Search(name); }

void Family::Detail(const std::string& guid, const core::DataListener& callback) {
  Operator::Detail(guid, callback);
}

void Family::RequestMemberList(const std::string& guid, const core::DataListener& callback) {
  Operator::MemberList(guid, callback);
}

void Family::FamilyList(const core::DataListener& callback) { Operator::FamilyList(callback); }
void Family::refuseApplySetting(bool refuse) { Operator::refuseApplySetting(refuse); }
void Family::LevelUp() { Operator::LevelUp(); }

void Family::RequestApplyList(const core::DataListener& callback) {
  Operator::RequestApplyList(callback);
}

void Family::levelUpFamilyGuard() { Operator::levelUpGuard(); }
void Family::clifford() { Operator::Clifford(); }
void Family::incense(int mode) { Operator::incense(mode); }
void Family::buyIncenseTimes() { Operator::buyIncenseTimes(); }

void Family::AddOperatorPatch(const core::DataListener& callback) {
  // The callback is tied to the operation result message as a whole, so it has to look at
  // OPERATOR_RESULT() to learn which operation was answered.
  if (core::Data::hasInstance())
    core::Data::getInstance().patch(Mod_Family::OPERATOR_RESULT, callback);
}

void Family::CancelOperatorPatch(const core::DataListener& callback) {
  // An empty callback or a missing data instance makes this a no-op, so it may be called during
  // teardown.
  if (!callback || !core::Data::hasInstance()) return;
  core::Data::getInstance().cancelPatch(Mod_Family::OPERATOR_RESULT, callback);
}

// --- Reply readers

bool Family::onOperatorResult(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  if (body.bytesAvailable() < kResultSize) return false;
  const std::int32_t code = body.readInt();
  const bool joined = code == Code::FAMILY_CREATE_SUCCESS || code == Code::FAMILY_RECRUITED;
  // The code is already read, so 12 bytes of ints and the 20 of the GUID must remain. Both length
  // checks come before any change to the state, so a short body leaves the previous result in
  // place.
  if (joined && body.bytesAvailable() < kResultSize - kInt + kGuid) return false;
  auto& s = state();
  s.result = code;
  const auto& tips = FamilyLang::Tips();
  const auto tip = tips.find(code);
  // The incense text is held back here because it has places for three numbers, which are read
  // further down; its case fills them in and shows it in a dialog.
  if (code != Code::FAMILY_JOSSSTICK_SUCCESS && tip != tips.end() && !tip->second.empty()) {
    showTip(tip->second);
  }
  s.param = body.readInt();
  const std::int32_t extra = body.readInt();
  const std::int32_t extra1 = body.readInt();
  // Looked up before the switch, thus with the family GUID held before this reply. The two joining
  // codes change that GUID and do not use this record.
  const auto own = SelfFamily();
  switch (code) {
    case Code::FAMILY_CREATE_SUCCESS:
    case Code::FAMILY_RECRUITED:
      // This alone makes hasFamily() true. It creates no record, so SelfFamily() stays null until
      // the registry holds one for the new GUID.
      if (const auto self = player()) self->roleInfo.familyid = core::SubData::readGuid(body);
      break;
    case Code::FAMILY_SHIELD_SUCCESS:
    case Code::FAMILY_SHIELD_NOAUTHORITY:
    case Code::FAMILY_SHIELD_FAIL:
      // All three codes carry the setting in the parameter, so even a refused or failed change
      // stores the value the reply gives.
      if (own) own->refuseacceptApply = s.param != 0;
      break;
    case Code::FAMILY_LEVELUP_SUCCESS:
      if (own) own->Level = s.param;
      break;
    case Code::FAMILY_LEVELUPGUARD_SUCCESS:
      if (own) own->guardLevel = s.param;
      break;
    case Code::FAMILY_JOSSSTICK_SUCCESS:
      if (auto* root = view()) {
        const std::string text = tip == tips.end() ? std::string() : tip->second;
        // The parameter and the two extra ints fill the text in that order.
        root->alert()->confirm(core::Lang::sprintf(text, s.param, extra, extra1));
      }
      break;
    case Code::FAMILY_KICK_MEMBER_FROM_SCENE:
      if (auto* root = view()) root->townMap()->leaveFamilyCity();
      break;
    case Code::FAMILY_NEW_PLAYER:
      // Only a parameter of exactly 1 turns the bubble on; other values turn it off.
      if (auto* root = view()) root->toolbar()->switchFactionBubble(s.param == 1);
      break;
    default:
      break;
  }
  return true;
}

bool Family::ListFamily(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  struct Listed {
    FamilyPtr family;
    std::int32_t lastRank;
  };
  const auto readRow = [&body]() -> std::optional<Listed> {
    // Taken before the first read, so the row's end does not depend on how many fields are read.
    const std::size_t rowEnd = body.position() + kListRowSize;
    auto family = std::make_shared<Family>();
    family->guid = core::SubData::readGuid(body);
    family->Name = readText(body, kName);
    family->symbol = body.readInt();
    family->LeaderName = readText(body, kName);
    family->MemberCount = body.readInt();
    body.readUnsignedInt();  // created
    family->Level = body.readInt();
    family->exp = body.readUnsignedInt();
    family->Activity = static_cast<int>(body.readUnsignedInt());
    family->Ranking = core::SubData::shownRank(body.readInt());
    const std::int32_t lastRank = body.readInt();
    family->refuseacceptApply = body.readInt() != 0;
    // Skips the padding: 120 bytes of fields in a row of 124 leave 4. This has to precede the GUID
    // check below, or an empty row would leave the next one misaligned.
    body.setPosition(rowEnd);
    // A row without a valid GUID is an unused one and yields no entry.
    if (family->guid == DataUtils::GUID_INVALID) return std::nullopt;
    return Listed{std::move(family), lastRank};
  };
  std::vector<Listed> listed = core::ListCap::keepFirst(
      core::SubData::readCount(body, kListRowSize), MAX_LIST_NUM, "family list", readRow,
      [](const Listed& a, const Listed& b) { return a.family->Ranking < b.family->Ranking; });
  std::vector<FamilyPtr> families;
  std::vector<commerce::RankInfo> ranks;
  families.reserve(listed.size());
  ranks.reserve(listed.size());
  // Each row feeds two lists, the family rank list and the registry. The rank entry copies its
  // values first, because the family pointer is moved away at the end of the pass.
  for (Listed& row : listed) {
    commerce::RankInfo rank;
    rank.guid = row.family->guid;
    rank.rank = row.family->Ranking;
    rank.lastRank = row.lastRank;
    rank.name = row.family->Name;
    rank.level = row.family->Level;
    rank.value = row.family->exp;
    rank.bFamily = true;
    ranks.push_back(std::move(rank));
    families.push_back(std::move(row.family));
  }
  commerce::RankInfo::setRankList(commerce::RankData::EM_TYPE_RANK_FAMILY, std::move(ranks));
  // Replaces the registry as a whole. Records from earlier replies, with their details and
  // members, leave it, and code still holding an old FamilyPtr keeps an object that later replies
  // no longer update.
  state().registry = std::move(families);
  return true;
}

bool Family::onDetail(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  if (body.bytesAvailable() < kGuid) return false;
  const std::string guid = core::SubData::readGuid(body);
  // An invalid GUID answers for no family: the message counts as handled and nothing is stored.
  if (guid == DataUtils::GUID_INVALID) return true;
  // Checked before recordOf, so a short reply cannot add an empty record to the registry.
  if (body.bytesAvailable() < kDetailSize - kGuid) return false;
  // Updates an existing record in place, so holders of its pointer see the new values and its
  // member and event lists survive.
  const auto family = recordOf(guid);
  family->Name = readText(body, kName);
  family->symbol = body.readInt();
  body.readInt();  // status
  family->leaderId = core::SubData::readGuid(body);
  core::SubData::readGuid(body);  // creator
  family->LeaderName = readText(body, kName);
  family->MemberCount = body.readInt();
  body.readUnsignedInt();  // created
  family->Level = body.readInt();
  family->exp = body.readUnsignedInt();
  family->Activity = static_cast<int>(body.readUnsignedInt());
  family->Ranking = core::SubData::shownRank(body.readInt());
  body.readInt();          // previous rank
  body.readUnsignedInt();  // leader changed
  family->refuseacceptApply = body.readInt() != 0;
  family->placard = readText(body, 256);
  family->groupId = readText(body, kName);
  family->city = body.readInt();
  family->guardLevel = body.readInt();
  return true;
}

bool Family::onMemberlist(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  if (body.bytesAvailable() < kGuid) return false;
  const std::string guid = core::SubData::readGuid(body);
  if (guid == DataUtils::GUID_INVALID) return true;
  // The array has its full size even for a small family, so the length is fixed and unused slots
  // are sent too.
  if (body.bytesAvailable() < kMemberSlots * kMemberSlotSize) return false;
  // Read once, so every age in the list is measured from the same moment.
  const std::uint32_t now = serverTime();
  std::vector<FamilyMemberPtr> members;
  std::vector<FamilyMemberPtr> applicants;
  for (int slot = 0; slot < kMemberSlots; ++slot) {
    auto member = std::make_shared<FamilyMember>();
    member->guid = core::SubData::readGuid(body);
    member->name = readText(body, kName);
    member->sex = character::RoleType::getRoleSexByModelId(body.readInt());
    member->post = body.readInt();
    member->level = body.readInt();
    member->TodayGx = body.readUnsignedInt();
    member->ALLGx = body.readUnsignedInt();
    member->TodayDonate = body.readUnsignedInt();
    member->ALLDonate = body.readUnsignedInt();
    member->battlePower = body.readInt();
    member->sportsGroup = body.readInt();
    member->sportsPosition = body.readInt();
    // The server sends a point in time and the record keeps an age: with a held time of 1000, a
    // stamp of 400 becomes 600. A stamp of 0 becomes 0. The difference is unsigned, so a later
    // stamp would otherwise wrap to a huge age.
    const std::uint32_t stamp = body.readUnsignedInt();
    // A stamp past the held time, or no held time yet, is an age of 0.
    member->offlineTime = stamp == 0 || now == 0 || stamp > now ? 0 : now - stamp;
    // Skipped only after all fields of the slot are read, which keeps the next slot aligned.
    if (member->guid == DataUtils::GUID_INVALID) continue;
    (member->post == PREPAREMEMBER ? applicants : members).push_back(std::move(member));
  }
  // Higher posts come first and names decide between equals. Applicants are not sorted and keep
  // the order of the message.
  std::sort(members.begin(), members.end(), [](const FamilyMemberPtr& a, const FamilyMemberPtr& b) {
    if (a->post != b->post) return a->post > b->post;
    return a->name < b->name;
  });
  const auto family = recordOf(guid);
  // Both lists are swapped in complete, so people who left or were accepted do not linger from an
  // earlier reply. MemberCount is not touched here.
  family->MemberList = std::move(members);
  family->PreMemberList = std::move(applicants);
  return true;
}

bool Family::onEventList(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const auto own = SelfFamily();
  // Events are kept on the own record, so without one the message is accepted and dropped.
  if (!own) return true;
  const std::size_t count = core::SubData::readCount(body, kEventSize);
  std::vector<FamilyEvent> events;
  // Appending through the capped helper means a message with more events than the limit leaves the
  // last ones in it.
  for (std::size_t i = 0; i < count; ++i) appendEvent(events, readEvent(body));
  own->EventList = std::move(events);
  return true;
}

bool Family::EventUpdata(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const auto own = SelfFamily();
  if (!own) return true;
  // This message carries a single event without a count, unlike the full log above, so its length
  // is checked directly.
  if (body.bytesAvailable() < kEventSize) return false;
  appendEvent(own->EventList, readEvent(body));
  return true;
}

bool Family::onInvite(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  if (body.bytesAvailable() < kInviteSize) return false;
  FamilyInvitation invitation;
  invitation.inviterName = readText(body, kName);
  invitation.familyName = readText(body, kName);
  invitation.guid = core::SubData::readGuid(body);
  invitation.level = body.readInt();
  invitation.memberCount = body.readInt();
  // Stored before the dialog is shown, so the dialog can read it through invitation(). Only one is
  // held: a newer invitation replaces it, and it stays available when there is no view or dialog.
  state().invitation = std::move(invitation);
  if (auto* root = view()) {
    if (const auto dialog = core::ViewNames::find(*root, "familyinvitejoin")) dialog->show();
  }
  return true;
}

bool Family::ApplyList(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const std::size_t count = core::SubData::readCount(body, kGuid);
  std::vector<std::string> applied;
  applied.reserve(count);
  for (std::size_t i = 0; i < count; ++i) applied.push_back(core::SubData::readGuid(body));
  // Replaces the earlier list, so getFamilyApplyed() turns false for a family the new message
  // leaves out.
  state().applied = std::move(applied);
  return true;
}

}  // namespace family
