/*
 * Keeps the formations, their slots and the skill list as messages report them, and answers
 * queries about them. The update methods read a ByteArray or a value list and change the tables
 * that initDeployList builds once. _typeList and _deployList run in step: the formation with id n
 * sits at n - 1 in both. The activated and the viewed formation have separate ids, and
 * _currentDeployInfo holds the viewed one's index for viewedSlots. Some queries also write: they
 * switch the view or rebuild take flags and stats before returning.
 */
#include "formation/DeployData.h"

#include <algorithm>

#include "character/PlayerData.h"
#include "character/RoleStunt.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Helper.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "progress/QiShuData.h"
#include "town/map/TownMapView.h"

namespace formation {

namespace {

// Eight bytes hold id and level; a slot then counts 4 for the skill and 20 for the guid, so nine
// slots make 8 + 216 = 224.
constexpr std::size_t kRecordSize = 8 + 24 * DeployData::SLOT_COUNT;
constexpr std::size_t kSkillRecordSize = 12;

bool validId(std::int64_t id) { return id >= 1 && id <= DeployData::DEPLOY_COUNT; }
bool validSlot(std::int64_t slot) { return slot >= 0 && slot < DeployData::SLOT_COUNT; }

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int intAt(const core::ValueList& values, std::size_t i) {
  return i < values.size() ? static_cast<int>(values[i].asInt()) : 0;
}

std::string textAt(const core::ValueList& values, std::size_t i) {
  return i < values.size() ? values[i].asText() : std::string();
}

// The name a formation shows: its configured name, " Lv." and the level.
std::string levelName(int id, int level) {
  const DeployType::Matrix* matrix = DeployType::getMatrixById(id);
  return (matrix != nullptr ? matrix->name : std::string()) + " Lv." + std::to_string(level);
}

// The shown values of a unit or team entry from its attribute record.
template <class Shown>
void copyStats(Shown& shown, const character::PlayerRoleInfo& info) {
  shown.name = info.name;
  shown.level = info.level;
  shown.attack = info.attack;
  shown.defense = info.defend;
  shown.hp = info.hpMax;
  shown.power = info.battleStrength();
}

// Puts the value on the slot, or with slot -1 empties the first slot whose thing has that id;
// any other slot is ignored.
template <class Thing, class Id>
void place(DeployData::SlotList& slots, int slot, std::optional<Thing> DeployData::Slot::*field,
           const Id& id, std::optional<Thing> value) {
  if (validSlot(slot)) {
    slots[static_cast<std::size_t>(slot)].*field = std::move(value);
  } else if (slot == -1) {
    const auto holder = std::find_if(slots.begin(), slots.end(), [&](const DeployData::Slot& s) {
      return (s.*field) && (s.*field)->id == id;
    });
    if (holder != slots.end()) (holder->*field).reset();
  } else {
    launcher::Helper::error("formation slot", slot, "ignored");
  }
}

// Exchanges the things of two slots, a side marked empty losing its thing first.
template <class Thing>
void exchange(DeployData::SlotList& slots, int from, int to,
              std::optional<Thing> DeployData::Slot::*field, bool fromEmpty = false,
              bool toEmpty = false) {
  if (!validSlot(from) || !validSlot(to)) {
    return launcher::Helper::error("formation exchange of slots", from, to, "ignored");
  }
  auto& fromThing = slots[static_cast<std::size_t>(from)].*field;
  auto& toThing = slots[static_cast<std::size_t>(to)].*field;
  // Clearing precedes the swap: with from 2 marked empty and a skill on slot 5, the skill ends on
  // 2 and slot 5 is left empty.
  if (fromEmpty) fromThing.reset();
  if (toEmpty) toThing.reset();
  std::swap(fromThing, toThing);
}

}  // namespace

// --- Readers

DeployData::Record DeployData::readRecord(platform::ByteArray& body) {
  Record record;
  record.id = body.readInt();
  record.level = body.readInt();
  // The skill and the guid alternate slot by slot in the data, so the two reads must keep this
  // order.
  for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
    record.skills[s] = body.readInt();
    record.guids[s] = readGuid(body);
  }
  return record;
}

std::vector<DeployData::Record> DeployData::readRecords(platform::ByteArray& body) {
  const std::int32_t count = body.readInt();
  // The negative test must come before the cast to an unsigned size. The last test bounds the
  // count by the data: 500 remaining bytes hold 500 / 224 = 2 whole records, so a count of 3 is
  // refused.
  if (count < 0 || count > DEPLOY_COUNT ||
      static_cast<std::size_t>(count) > body.bytesAvailable() / kRecordSize) {
    launcher::Helper::error("formation list count", count, "refused");
    throw platform::EndOfDataError();
  }
  std::vector<Record> records;
  for (std::int32_t i = 0; i < count; ++i) records.push_back(readRecord(body));
  return records;
}

// Reads what it needs from the body before touching a member, so data that ends early throws and
// leaves the old state. Flag -1 brings the active id and a list of records, -2 a list alone, 0 or
// more a single record; a flag below -2 brings none.
void DeployData::updateDeployList(platform::ByteArray& body) {
  const std::int32_t flag = body.readInt();
  std::int32_t activeId = -1;
  std::vector<Record> records;
  if (flag == -1) {
    activeId = body.readInt();
    if (activeId != -1 && !validId(activeId)) {
      launcher::Helper::error("formation list names active formation", activeId);
      throw platform::EndOfDataError();
    }
    records = readRecords(body);
  } else if (flag == -2) {
    records = readRecords(body);
  } else if (flag >= 0) {
    records.push_back(readRecord(body));
  }
  // Must come before the records are applied: formatDeploy indexes the tables, and
  // getDeployIndexById returns -1 until they are built.
  initDeployList();
  if (flag == -1) {
    _activedDeployId = activeId;
    _currentDeployId = activeId;
    _hasDeploy = !records.empty();
    for (const Record& record : records) formatDeploy(record);
    _currentDeployInfo = getDeployIndexById(_currentDeployId);
  } else if (flag == -2) {
    // This test and the next rely on the viewed id still being -1, so they stand before the loop
    // that sets it.
    if (_currentDeployId == -1) hud::FunctionType::open(hud::FunctionType::Deploy);
    if (_currentDeployId == -1 && core::View::hasInstance()) {
      core::View& view = core::View::getInstance();
      if (view.townMap()->inStage()) {
        view.toolbar()->triggerOpenFunction();
      } else {
        view.delayExecute(core::DelayType::OpenFunction,
                          [] { core::View::getInstance().toolbar()->triggerOpenFunction(); });
      }
    }
    for (const Record& record : records) {
      formatDeploy(record);
      // The first record whose id is in range and whose formation is open becomes the viewed one,
      // for example id 3 with index 2. Checking the index first keeps a refused id from reading
      // outside _typeList.
      if (_currentDeployId == -1 && getDeployIndexById(record.id) != -1 &&
          _typeList[static_cast<std::size_t>(record.id - 1)].open) {
        _currentDeployId = record.id;
        _currentDeployInfo = record.id - 1;
      }
    }
  } else {
    for (const Record& record : records) formatDeploy(record);
  }
  markSelected();
}

// Takes formation id, slot and guid. Unlike the exchange and skill methods below, it accepts a
// formation that is not the viewed one.
void DeployData::updateDeployInfo(const core::ValueList& values) {
  const std::string guid = textAt(values, 2);
  if (SlotList* slots = slotsOf(intAt(values, 0))) {
    place(*slots, intAt(values, 1), &Slot::player, guid, getPlayerDataForDeploy(guid));
  }
}

void DeployData::exchangeDeployInfo(const core::ValueList& values) {
  if (SlotList* slots = viewedSlotsOf(intAt(values, 0))) {
    // Neither side is marked empty, so a unit moved to a free slot leaves its own slot empty.
    exchange(*slots, intAt(values, 1), intAt(values, 3), &Slot::player);
  }
}

// Slot -1 takes the skill off wherever it lies; a real slot with skill id -1 is emptied, because
// getSkillDataForDeploy then gives no value.
void DeployData::updateSkillInfo(const core::ValueList& values) {
  const int skillId = intAt(values, 2);
  if (SlotList* slots = viewedSlotsOf(intAt(values, 0))) {
    place(*slots, intAt(values, 1), &Slot::skill, skillId, getSkillDataForDeploy(skillId));
  }
}

void DeployData::exchangeSkillInfo(const core::ValueList& values) {
  if (SlotList* slots = viewedSlotsOf(intAt(values, 0))) {
    // Values 2 and 4 belong to the slots in 1 and 3, and -1 there marks that side as having no
    // skill.
    exchange(*slots, intAt(values, 1), intAt(values, 3), &Slot::skill, intAt(values, 2) == -1,
             intAt(values, 4) == -1);
  }
}

void DeployData::updateDeployResult(platform::ByteArray& body) {
  const std::int32_t code = body.readInt();
  const std::int32_t id = body.readInt();
  // The code is kept for failures too, while the ids change on success alone.
  _result = code;
  if (code != DEPLOY_ACTIVE_SUCCESS) return;
  if (!validId(id)) return launcher::Helper::error("activated formation", id, "ignored");
  _activedDeployId = id;
  _currentDeployId = id;
  markSelected();
}

void DeployData::updateSkillList(platform::ByteArray& body) {
  // The size is checked first and the list is built aside, so short data throws without leaving a
  // half-filled _skillList.
  if (body.bytesAvailable() < kSkillRecordSize * SKILL_COUNT) throw platform::EndOfDataError();
  std::vector<SkillEntry> list;
  for (int i = 0; i < SKILL_COUNT; ++i) {
    SkillEntry entry;
    const std::int32_t id = body.readInt();
    if (auto skill = getSkillDataForDeploy(id)) static_cast<Skill&>(entry) = *skill;
    // Set apart from the skill's fields because an id of -1 gives no skill to copy, yet the entry
    // keeps its place in the list.
    entry.id = id;
    entry.learned = body.readInt() == 1;
    entry.skillFlag = body.readInt();
    list.push_back(std::move(entry));
  }
  _skillList = std::move(list);
  getCurrentSkillList();
}

// --- Queries

int DeployData::getDeployIndexById(int id) const {
  return validId(id) && _typeList.size() == DEPLOY_COUNT ? id - 1 : -1;
}

// Also makes the formation the viewed one: index 2 sets id 3. An index out of range returns null
// and leaves the view as it was.
const DeployData::SlotList* DeployData::getGridInfoByIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _deployList.size()) return nullptr;
  _currentDeployId = index + 1;
  _currentDeployInfo = index;
  return &_deployList[static_cast<std::size_t>(index)];
}

const DeployData::SlotList* DeployData::getCurrentGridInfo() {
  SlotList* slots = viewedSlots();
  if (slots == nullptr) return nullptr;
  // Units hold copies of the stats, so they are refreshed from the player and pet records before
  // being handed out.
  for (Slot& slot : *slots) {
    if (slot.player) updateDeployGridInfo(*slot.player);
  }
  return slots;
}

// Rebuilds m_playerList with the main role first and the pets after it. The result refers to that
// member, so the next call overwrites what an earlier caller still holds.
std::vector<DeployData::TeamEntry>& DeployData::getCurrentPlayerList(bool withActived) {
  m_playerList.clear();
  TeamEntry self;
  self.index = -1;
  self.take = _hasDeploy;
  if (_data != nullptr) {
    const auto player = _data->player();
    self.id = player->playerId;
    self.icon = player->avatarInfo->fullHeadUrl;
    self.iconBig = launcher::URI::dramaUrl() + "HeadIcon/" + player->avatarInfo->sign +
                   launcher::URI::MOVIE_SUFFIX;
    copyStats(self, player->roleInfo);
  }
  m_playerList.push_back(self);
  for (const auto& pet : character::PetData::getPetIconList()) {
    TeamEntry entry;
    static_cast<character::PetData::PetIcon&>(entry) = pet;
    m_playerList.push_back(std::move(entry));
  }
  // Without a formation no slots are searched and the entries keep the take flags they were built
  // with; the main role's is false.
  if (!_hasDeploy) return m_playerList;
  const SlotList* chosen = slotsOf(withActived ? _activedDeployId : _currentDeployId);
  for (TeamEntry& entry : m_playerList) {
    entry.take = chosen != nullptr &&
                 std::any_of(chosen->begin(), chosen->end(), [&entry](const Slot& slot) {
                   return slot.player && slot.player->id == entry.id;
                 });
  }
  return m_playerList;
}

std::vector<DeployData::TeamEntry> DeployData::getCurrentDeployPlayerList() {
  std::vector<TeamEntry> taken;
  for (const TeamEntry& entry : getCurrentPlayerList()) {
    if (entry.take) taken.push_back(entry);
  }
  return taken;
}

const std::vector<DeployData::SkillEntry>& DeployData::getCurrentSkillList() {
  for (SkillEntry& entry : _skillList) entry.take = viewedCarriesSkill(entry.id);
  return _skillList;
}

int DeployData::getEmptyIndex(bool findPlayer) {
  const int index = getDeployIndexById(_currentDeployId);
  const SlotList* slots = viewedSlots();
  if (index == -1 || slots == nullptr) return -1;
  const std::vector<int> open =
      DeployType::getOpenList(_currentDeployId, _typeList[static_cast<std::size_t>(index)].level);
  // Units are capped at the number of open slots: with three open and three taken the answer is
  // -1. Counting them rebuilds m_playerList.
  if (findPlayer && getCurrentDeployPlayerList().size() >= open.size()) return -1;
  for (const int slot : open) {
    if (!validSlot(slot)) continue;
    const Slot& candidate = (*slots)[static_cast<std::size_t>(slot)];
    if (findPlayer ? !candidate.player : !candidate.skill) return slot;
  }
  return -1;
}

// --- Building

void DeployData::initDeployList() {
  // A second run would append another set and break the id - 1 indexing, so a filled table ends
  // the call.
  if (!_typeList.empty()) return;
  for (int id = 1; id <= DEPLOY_COUNT; ++id) {
    Formation formation;
    formation.id = id;
    formation.name = levelName(id, 0);
    if (const DeployType::Detail* detail = DeployType::getMatrixDetail(id, 1)) {
      formation.detail = *detail;
    }
    const DeployType::Matrix* matrix = DeployType::getMatrixById(id);
    // The list at level 0 gives the slots unlocked from the start, the one at INT32_MAX those open
    // at the highest level; a slot in the second alone is open yet locked.
    const std::vector<int> unlocked = DeployType::getOpenList(id, 0);
    const std::vector<int> positions = DeployType::getOpenList(id, INT32_MAX);
    SlotList slots;
    for (int s = 0; s < SLOT_COUNT; ++s) {
      Slot& slot = slots[static_cast<std::size_t>(s)];
      slot.lock = !contains(unlocked, s);
      slot.open = contains(positions, s);
      if (matrix != nullptr) {
        slot.pos = matrix->pos;
        slot.level = matrix->level;
      }
      slot.frame = formation.detail.slots[static_cast<std::size_t>(s)].frame;
    }
    _typeList.push_back(std::move(formation));
    _deployList.push_back(std::move(slots));
  }
}

void DeployData::formatDeploy(const Record& record) {
  const DeployType::Detail* detail =
      validId(record.id) ? DeployType::getMatrixDetail(record.id, record.level) : nullptr;
  if (detail == nullptr) {
    return launcher::Helper::error("formation record", record.id, "at level", record.level,
                                   "ignored");
  }
  if (_data != nullptr) {
    _data->createObject<progress::QiShuData>()->updateMatrix(record.id, record.level);
  }
  const auto index = static_cast<std::size_t>(record.id - 1);
  Formation& formation = _typeList[index];
  formation.open = true;
  formation.level = record.level;
  formation.name = levelName(record.id, record.level);
  formation.detail = *detail;
  const std::vector<int> unlocked = DeployType::getOpenList(record.id, record.level);
  SlotList& slots = _deployList[index];
  // The open, pos and level fields are left out because they do not follow the record; they stay
  // as initDeployList set them.
  for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
    slots[s].player = getPlayerDataForDeploy(record.guids[s]);
    slots[s].skill = getSkillDataForDeploy(record.skills[s]);
    slots[s].lock = !contains(unlocked, static_cast<int>(s));
    slots[s].frame = detail->slots[s].frame;
  }
}

DeployData::SlotList* DeployData::slotsOf(int id) {
  const int index = getDeployIndexById(id);
  return index == -1 ? nullptr : &_deployList[static_cast<std::size_t>(index)];
}

// Guards changes meant for the formation on view: a different id raises an alert and returns null,
// so the caller changes nothing.
DeployData::SlotList* DeployData::viewedSlotsOf(int id) {
  if (id != _currentDeployId) {
    launcher::Helper::alert("数据异常【阵法ID不一致！】");
    return nullptr;
  }
  return slotsOf(id);
}

DeployData::SlotList* DeployData::viewedSlots() {
  if (_currentDeployInfo < 0 ||
      static_cast<std::size_t>(_currentDeployInfo) >= _deployList.size()) {
    return nullptr;
  }
  return &_deployList[static_cast<std::size_t>(_currentDeployInfo)];
}

void DeployData::markSelected() {
  for (Formation& formation : _typeList) formation.selected = formation.id == _activedDeployId;
}

std::optional<DeployData::Unit> DeployData::getPlayerDataForDeploy(const std::string& guid) const {
  // No value stands for an empty slot, also when the guid is neither the main role's nor a known
  // pet's.
  if (guid == core::DataUtils::GUID_INVALID) return std::nullopt;
  const bool self = _data != nullptr && guid == _data->player()->playerId;
  if (!self && !character::PetData::GetPetByGUID(guid)) return std::nullopt;
  Unit unit;
  unit.id = guid;
  updateDeployGridInfo(unit);
  return unit;
}

std::optional<DeployData::Skill> DeployData::getSkillDataForDeploy(int skillId) {
  // An id of -1 means no skill and is answered before the lookup.
  if (skillId == -1) return std::nullopt;
  const auto& row = character::RoleStunt::getSkillById(skillId);
  const auto field = [&row](const char* name) { return core::CustomObject::field(row, name); };
  return Skill{skillId, field("name"), field("desc"),
               launcher::URI::skillIconUrl() + field("icon") + ".png", field("probability") + "%"};
}

void DeployData::updateDeployGridInfo(Unit& unit) const {
  const auto player = _data != nullptr ? _data->player() : nullptr;
  const bool self = player && unit.id == player->playerId;
  const character::PetPtr pet = self ? nullptr : character::PetData::GetPetByGUID(unit.id);
  // Leaves the unit as it was when its owner cannot be found, so earlier stats stay.
  if (!self && !pet) return;
  const character::PlayerRoleInfo& info = self ? player->roleInfo : pet->info;
  unit.isSelf = self;
  unit.icon = self ? player->avatarInfo->circleFullHeadUrl : pet->avatarInfo.circleFullHeadUrl;
  copyStats(unit, info);
}

bool DeployData::viewedCarriesSkill(int skillId) {
  const SlotList* slots = viewedSlots();
  return slots != nullptr && std::any_of(slots->begin(), slots->end(), [skillId](const Slot& s) {
           return s.skill && s.skill->id == skillId;
         });
}

}  // namespace formation

namespace core {

std::shared_ptr<formation::DeployData> Data::deploy() {
  return createObject<formation::DeployData>();
}

}  // namespace core
