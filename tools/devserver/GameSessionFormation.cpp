// The formation requests of the development server's game session.
#include <algorithm>
#include <functional>

#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FormationStore.h"
#include "devserver/GameSession.h"
#include "formation/Mod_Deploy.h"

namespace devserver {

namespace {

using core::DataUtils;
using formation::Mod_Deploy;

// Answers requests about a role's formations and skills from the formation store. Edits of a
// formation's slots run through changeFormation, which loads a copy, lets the handler's callback
// alter it, and stores and confirms it only if the callback accepts the slots. Activating a
// formation uses the same id check but answers with a result code. Learning or upgrading a skill
// rewrites one place in the role's skill list and then sends the whole list again.
constexpr std::size_t kSkillListPlaces = FormationStore::SKILLS;

// Reads one request value as an int. The caller picks the index, so it must match the field order
// of the request's record.
int intAt(const core::ValueList& values, std::size_t i) {
  return static_cast<int>(values.at(i).asInt());
}

bool validSlot(int slot) { return slot >= 0 && slot < StoredFormation::SLOTS; }

// Puts the value on the slot after taking it off any other; slot -1 only takes it off. False
// for any other slot.
template <class Value>
bool placeOn(std::array<Value, StoredFormation::SLOTS>& slots, int slot, const Value& value,
             const Value& none) {
  // The range check comes before any change, so a refused slot leaves the array as it was.
  if (slot != -1 && !validSlot(slot)) return false;
  // Clearing the old place first keeps a value from standing on two slots: with A on 0 and B on 1,
  // placing A on 1 leaves slot 0 empty and drops B. The value must not be a reference into the
  // same array, since this step would overwrite it.
  std::replace(slots.begin(), slots.end(), value, none);
  if (slot != -1) slots[static_cast<std::size_t>(slot)] = value;
  return true;
}

// Swaps two slots, either of which may be empty, so this also moves a value to a free slot. Equal
// slots change nothing, and one slot out of range refuses the whole exchange.
template <class Value>
bool exchangeOn(std::array<Value, StoredFormation::SLOTS>& slots, int from, int to) {
  if (!validSlot(from) || !validSlot(to)) return false;
  std::swap(slots[static_cast<std::size_t>(from)], slots[static_cast<std::size_t>(to)]);
  return true;
}

// Skill and unit are written in pairs, slot by slot, not as two separate arrays.
void writeFormation(platform::ByteArray& body, const StoredFormation& formation) {
  body.writeInt(formation.id);
  body.writeInt(formation.level);
  for (std::size_t s = 0; s < StoredFormation::SLOTS; ++s) {
    body.writeInt(formation.skills[s]);
    DataUtils::write(DataUtils::GuidUtil, formation.units[s], body);
  }
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::formationHandlers() {
  return {
      {Mod_Deploy::Deploy_List.protocol_req,
       {&Mod_Deploy::Deploy_List, {}, &GameSession::onDeployList}},
      {Mod_Deploy::Set_Deploy.protocol_req,
       {&Mod_Deploy::Set_Deploy, {}, &GameSession::onSetDeploy}},
      {Mod_Deploy::Active_Deploy.protocol_req,
       {&Mod_Deploy::Active_Deploy, {}, &GameSession::onActiveDeploy}},
      {Mod_Deploy::Exchange_Deploy.protocol_req,
       {&Mod_Deploy::Exchange_Deploy, {}, &GameSession::onExchangeDeploy}},
      {Mod_Deploy::SET_SKILL.protocol_req, {&Mod_Deploy::SET_SKILL, {}, &GameSession::onSetSkill}},
      {Mod_Deploy::EXCHANGE_SKILL.protocol_req,
       {&Mod_Deploy::EXCHANGE_SKILL, {}, &GameSession::onExchangeSkill}},
      {Mod_Deploy::GET_SKILL_LIST.protocol_req,
       {&Mod_Deploy::GET_SKILL_LIST, {}, &GameSession::onSkillList}},
      {Mod_Deploy::OPERATE_SKILL.protocol_req,
       {&Mod_Deploy::OPERATE_SKILL, {}, &GameSession::onOperateSkill}},
  };
}

void GameSession::onDeployList(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + describe(Mod_Deploy::Deploy_List) + ": no role");
  sendDeployList("answered ");
}

// The verb is the start of the log line, ending in its own space, so that a caller other than the
// list request can word it differently.
void GameSession::sendDeployList(const std::string& verb) {
  const std::vector<StoredFormation> formations = m_accounts.formations().list(m_role);
  const auto active = std::find_if(formations.begin(), formations.end(),
                                   [](const StoredFormation& f) { return f.active; });
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(-1);
  // With no active formation the client gets -1 in place of an id.
  body.writeInt(active == formations.end() ? -1 : active->id);
  body.writeInt(static_cast<int>(formations.size()));
  for (const StoredFormation& formation : formations) writeFormation(body, formation);
  log(verb + describe(Mod_Deploy::Deploy_List) + ": " + std::to_string(formations.size()) +
      " formations");
  sendFrame(Mod_Deploy::Deploy_List.protocol_res, body);
}

// Returns a copy of the formation named by the request's first value, or nothing after logging the
// refusal. Callers can therefore just return on an empty result.
std::optional<StoredFormation> GameSession::formationOf(const core::ActionRecord& record,
                                                        const core::ValueList& values) {
  const int id = intAt(values, 0);
  if (m_role.empty() || id < 1 || id > FormationStore::FORMATIONS) {
    log("refused " + describe(record) + ": formation " + std::to_string(id));
    return std::nullopt;
  }
  // Ids start at 1 and the list at 0, so formation 1 is element 0. This relies on the store
  // listing all its formations in id order, because the index is only checked against FORMATIONS.
  return m_accounts.formations().list(m_role)[static_cast<std::size_t>(id - 1)];
}

// The record supplies both the name for the log and the reply's protocol and layout. The callback
// returns false to refuse the change.
void GameSession::changeFormation(const core::ActionRecord& record, const core::ValueList& values,
                                  const std::function<bool(StoredFormation&)>& change) {
  auto formation = formationOf(record, values);
  if (!formation) return;
  // The callback worked on a copy, so returning here drops whatever it did and the store keeps the
  // old formation.
  if (!change(*formation)) return log("refused " + describe(record) + ": a slot out of range");
  m_accounts.formations().put(m_role, *formation);
  log("answered " + describe(record));
  // The reply is built from the request's own values, so the client gets its change echoed as
  // confirmation.
  sendReply(record.protocol_res, record.response, values);
}

void GameSession::onSetDeploy(const core::ValueList& values) {
  // Capturing the values by reference is fine because changeFormation runs the callback before it
  // returns and doesn't keep it.
  changeFormation(Mod_Deploy::Set_Deploy, values, [&values](StoredFormation& formation) {
    // The invalid GUID marks an empty unit slot. Sending slot -1 takes the unit off the formation
    // altogether.
    return placeOn(formation.units, intAt(values, 1), values.at(2).asText(),
                   std::string(DataUtils::GUID_INVALID));
  });
}

void GameSession::onActiveDeploy(const core::ValueList& values) {
  // Called only for its check of role and id; the formation itself isn't needed, as the store
  // activates by id.
  if (!formationOf(Mod_Deploy::Active_Deploy, values)) return;
  const int id = intAt(values, 0);
  m_accounts.formations().activate(m_role, id);
  log("answered " + describe(Mod_Deploy::Active_Deploy) + ": formation " + std::to_string(id));
  sendResult(core::OperatorResult::MATRIX_USE_OK, id);
}

void GameSession::onExchangeDeploy(const core::ValueList& values) {
  changeFormation(Mod_Deploy::Exchange_Deploy, values, [&values](StoredFormation& formation) {
    // The two slots are the values at 1 and 3; the one between them isn't read.
    return exchangeOn(formation.units, intAt(values, 1), intAt(values, 3));
  });
}

void GameSession::onSetSkill(const core::ValueList& values) {
  changeFormation(Mod_Deploy::SET_SKILL, values, [&values](StoredFormation& formation) {
    // An empty skill slot holds -1, where an empty unit slot holds the invalid GUID.
    return placeOn(formation.skills, intAt(values, 1), intAt(values, 2), -1);
  });
}

void GameSession::onExchangeSkill(const core::ValueList& values) {
  changeFormation(Mod_Deploy::EXCHANGE_SKILL, values, [&values](StoredFormation& formation) {
    return exchangeOn(formation.skills, intAt(values, 1), intAt(values, 3));
  });
}

void GameSession::onSkillList(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + describe(Mod_Deploy::GET_SKILL_LIST) + ": no role");
  log("answered " + describe(Mod_Deploy::GET_SKILL_LIST));
  sendSkillList();
}

// The request holds only a skill id, so whether it means learning or upgrading follows from the
// state of the place it matches.
void GameSession::onOperateSkill(const core::ValueList& values) {
  // A record without a reply is not listed, so it has no description of its own.
  const std::string name = std::string(Mod_Deploy::NAME) + " OPERATE_SKILL";
  const int id = intAt(values, 0);
  if (m_role.empty()) return log("refused " + name + ": no role");
  std::vector<StoredSkill> skills = m_accounts.formations().skills(m_role);
  // Learning names an unlearned place's skill; upgrading names the next id of a learned one.
  const auto place = std::find_if(skills.begin(), skills.end(), [id](const StoredSkill& skill) {
    // A place with an unlearned skill 5 accepts 5, and one with a learned 5 accepts 6. Empty
    // places must be left out first, or a request for -1 would match an unlearned one.
    return skill.id != -1 && (skill.learned ? skill.id + 1 == id : skill.id == id);
  });
  if (place == skills.end()) {
    return log("refused " + name + ": skill " + std::to_string(id));
  }
  *place = {id, true};
  // The list is a local copy, so the changed place is stored by its index, which is the iterator's
  // distance from the start.
  m_accounts.formations().putSkill(m_role, static_cast<int>(place - skills.begin()), *place);
  log("answered " + name + ": skill " + std::to_string(id));
  sendSkillList();
}

void GameSession::sendSkillList() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  const std::vector<StoredSkill> skills = m_accounts.formations().skills(m_role);
  // The list has a fixed number of places and no count in front. The store must return at least
  // that many, since the access isn't range checked.
  for (std::size_t i = 0; i < kSkillListPlaces; ++i) {
    const StoredSkill& skill = skills[i];
    body.writeInt(skill.id);
    body.writeInt(skill.learned ? 1 : 0);
    // Learnable while not learned; upgradable once, to the next id.
    body.writeInt(skill.id == -1                            ? -1
                  : !skill.learned                          ? 0
                  : skill.id == FormationStore::FIRST_SKILL ? 1
                                                            : -1);
  }
  sendFrame(Mod_Deploy::GET_SKILL_LIST.protocol_res, body);
}

}  // namespace devserver
