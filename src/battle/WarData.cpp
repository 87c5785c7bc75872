#include "battle/WarData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "battle/MonsterType.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "items/ItemType.h"
#include "platform/core/ByteArray.h"
#include "scene/ObjectEnum.h"

namespace battle {

namespace {

using character::RoleStunt;
using platform::ByteArray;

// The least bytes of one entry of each list, for checking a count against the body.
constexpr std::size_t kUnitSize = 75;
constexpr std::size_t kActionLeastSize = 89;
constexpr std::size_t kTargetLeastSize = 36;
constexpr std::size_t kHitSize = 7;
constexpr std::size_t kBuffIdSize = 4;
constexpr std::size_t kAwardPairSize = 8;
constexpr std::size_t kNameSize = 32;
constexpr std::size_t kLabelSize = 128;
constexpr std::size_t kDataSize = 260;
constexpr int kLastStation = 8;
// A unit's object kind is the top three bits of its GUID's number.
constexpr int kKindShift = 29;
// The item ids whose suffixes the two sides' main roles take.
constexpr int kAttackerSuffixItem = 839;
constexpr int kDefenderSuffixItem = 1;

// A count from the wire: none for 0 or less. One above its cap, or more entries than the
// bytes left can hold, refuses the report.
std::size_t countOf(ByteArray& body, std::size_t leastSize,
                    std::size_t cap = std::numeric_limits<std::size_t>::max()) {
  const std::int32_t count = body.readInt();
  if (count <= 0) return 0;
  const auto size = static_cast<std::size_t>(count);
  if (size > cap || size > body.bytesAvailable() / leastSize) throw platform::EndOfDataError();
  return size;
}

// A stage offset truncated toward zero; one that no integer holds counts as 0.
int truncated(float value) {
  constexpr float kLimit = 2147483648.0f;
  return std::fabs(value) < kLimit ? static_cast<int>(value) : 0;
}

// The object kind and number that a unit's GUID carries in its last eight hexadecimal digits
// (the whole text when shorter; 0 when they are not hexadecimal).
std::uint32_t guidNumber(const std::string& guid) {
  const std::string_view digits =
      std::string_view(guid).substr(guid.size() > 8 ? guid.size() - 8 : 0);
  std::uint32_t value = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

std::string suffixOf(int itemId) {
  return WarData::getItemSuffix ? WarData::getItemSuffix(itemId) : std::string();
}

std::vector<WarValues::Buff> readBuffs(ByteArray& body) {
  std::vector<WarValues::Buff> buffs;
  for (std::size_t i = countOf(body, kBuffIdSize); i > 0; --i) {
    const std::int32_t id = body.readInt();
    const WarValues::Buff* buff = RoleStunt::getBuffById(id);
    buffs.push_back(buff ? *buff : WarValues::Buff{{"id", std::to_string(id)}});
  }
  return buffs;
}

WarValues::Fighter readFighter(ByteArray& body, bool attacker) {
  WarValues::Fighter unit;
  unit.id = core::SubData::readGuid(body);
  const std::int32_t modelId = body.readInt();
  unit.name = body.readUTFBytes(kNameSize);
  body.readByte();  // the job, which the sign and the monster table tell
  unit.health = body.readInt();
  unit.tempHealth = unit.health;
  unit.maxHealth = body.readInt();
  unit.level = body.readUnsignedByte();
  const int station = body.readByte();
  if (station < 0 || station > kLastStation) throw platform::EndOfDataError();
  unit.stations = (attacker ? "A" : "B") + std::to_string(station + 1);
  unit.power = body.readInt();
  const std::int32_t skillId = body.readInt();
  unit.skillName =
      skillId == -1 ? "无" : core::CustomObject::field(RoleStunt::getSkillById(skillId), "name");

  // An attacker's unit takes its sign from the role table, whatever its GUID says.
  const std::uint32_t number = attacker ? 0 : guidNumber(unit.id);
  switch (attacker ? scene::ObjectEnum::PLAYER : static_cast<int>(number >> kKindShift)) {
    case scene::ObjectEnum::MONSTER: {
      const std::string monsterId = std::to_string(number);
      unit.sign = MonsterType::getMonsterSign(monsterId);
      unit.skillName = MonsterType::getMonsterSkillName(monsterId);
      unit.jobId = static_cast<int>(number);
      break;
    }
    case scene::ObjectEnum::PLAYER:
    case scene::ObjectEnum::PET:
      unit.sign = character::RoleType::getRoleSign(modelId);
      break;
    default:
      break;
  }
  return unit;
}

// The side's team block into the side's fields.
struct Side {
  std::string& id;
  std::string& name;
  std::map<std::string, WarValues::Fighter>& soldiers;
  std::string& mainPlayerRoleId;
  int& mainRoleId;
  bool attacker;
};

void readTeam(ByteArray& body, const Side& side) {
  side.id = core::SubData::readGuid(body);
  side.name = body.readUTFBytes(kNameSize);
  std::map<std::string, WarValues::Fighter> soldiers;
  for (std::size_t i = countOf(body, kUnitSize, WarData::MAX_SOLDIERS); i > 0; --i) {
    WarValues::Fighter unit = readFighter(body, side.attacker);
    std::string id = unit.id;
    soldiers.insert_or_assign(std::move(id), std::move(unit));
  }
  side.soldiers = std::move(soldiers);
  side.mainPlayerRoleId = std::to_string(body.readUnsignedInt());
  body.readUnsignedInt();  // an item id; the suffixes come from fixed items
  side.mainRoleId = static_cast<std::int32_t>(body.readUnsignedInt());
}

WarValues::Target readTarget(ByteArray& body) {
  WarValues::Target target;
  target.id = core::SubData::readGuid(body);
  const std::int32_t skillId = body.readInt();
  if (skillId >= 0) target.stunt = RoleStunt::getSkillSignById(skillId);
  target.beStunt = readBuffs(body);
  target.leftHp = body.readInt();
  for (std::size_t i = countOf(body, kHitSize); i > 0; --i) {
    WarValues::Hit hit;
    hit.hurt = body.readInt();
    hit.hit = body.readByte();
    hit.block = body.readByte();
    hit.critical = body.readByte();
    target.continuousList.push_back(hit);
  }
  return target;
}

WarValues::Action readAction(ByteArray& body) {
  WarValues::Action action;
  action.masterId = core::SubData::readGuid(body);
  action.masterSoldierId = core::SubData::readGuid(body);
  // Skill ids 0 and 1 mean none, as -1 does.
  if (const std::int32_t skillId = body.readInt(); skillId > 1) {
    const RoleStunt::Record& skill = RoleStunt::getSkillById(skillId);
    action.stunt = core::CustomObject::field(skill, "url");
    action.stuntType = std::atoi(core::CustomObject::field(skill, "type").c_str());
    action.stuntName = core::CustomObject::field(skill, "name");
  }
  action.beStunt = readBuffs(body);
  action.masterMomentum = body.readInt();
  action.leftHealth = body.readInt();
  action.selfHurt = body.readInt();
  action.slaveId = core::SubData::readGuid(body);
  action.attackType = body.readUnsignedByte();
  for (std::size_t i = countOf(body, kTargetLeastSize, WarData::MAX_TARGETS); i > 0; --i) {
    action.slaveSignList.push_back(readTarget(body));
  }
  action.continuous = static_cast<int>(body.readUnsignedInt());
  return action;
}

// Every effect sign of the actions, once, in order of first use; "" and "-1" are none.
std::vector<std::string> signsOf(const WarValues::Process& actions) {
  std::vector<std::string> signs;
  const auto offer = [&signs](const std::string& sign) {
    if (sign.empty() || sign == "-1") return;
    if (std::find(signs.begin(), signs.end(), sign) == signs.end()) signs.push_back(sign);
  };
  const auto offerBuffs = [&offer](const std::vector<WarValues::Buff>& buffs) {
    for (const WarValues::Buff& buff : buffs) {
      if (const auto url = buff.find("url"); url != buff.end()) offer(url->second);
    }
  };
  for (const WarValues::Action& action : actions) {
    offer(action.stunt);
    offerBuffs(action.beStunt);
    for (const WarValues::Target& target : action.slaveSignList) {
      offer(target.stunt);
      offerBuffs(target.beStunt);
    }
  }
  return signs;
}

// The (item id, count) pairs of one award list, merged by id in order of first appearance.
std::vector<WarValues::AwardItem> readAwards(ByteArray& body) {
  std::vector<WarValues::AwardItem> items;
  std::map<int, std::size_t> indexById;
  for (std::size_t i = countOf(body, kAwardPairSize, WarData::MAX_AWARDS); i > 0; --i) {
    const auto id = static_cast<int>(body.readUnsignedInt());
    const std::int32_t count = body.readInt();
    const auto [entry, added] = indexById.try_emplace(id, items.size());
    if (!added) {
      // Counts past the 32-bit range stop at its edge.
      int& total = items[entry->second].count;
      total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + count,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
      continue;
    }
    items.push_back({id, items::ItemType::getName(id), items::ItemType::getImg(id),
                     "#" + items::ItemType::field(items::ItemType::getItemInfoById(id), "color"),
                     count});
  }
  return items;
}

// From the winner through the actions, the part that every report shares; without
// formations on the wire both sides take formation 1.
void readFight(ByteArray& body, WarValues& war, bool formations) {
  war.winId = core::SubData::readGuid(body);
  war.attackerDeployIndex = formations ? body.readInt() : 1;
  readTeam(body, {war.attackerId, war.attackerName, war.attackerSoldiers,
                  war.attackerMainPlayerRoleId, war.attackerMainRoleId, true});
  war.defenderDeployIndex = formations ? body.readInt() : 1;
  readTeam(body, {war.defenderId, war.defenderName, war.defenderSoldiers,
                  war.defenderMainPlayerRoleId, war.defenderMainRoleId, false});
  war.attackerMainRoleSuffix = suffixOf(kAttackerSuffixItem);
  war.defenderMainRoleSuffix = suffixOf(kDefenderSuffixItem);
  war.challengeSucceed = war.winId == war.attackerId;
  war.winName = war.challengeSucceed ? war.attackerName : war.defenderName;

  WarValues::Process actions;
  for (std::size_t i = countOf(body, kActionLeastSize, WarData::MAX_ACTIONS); i > 0; --i) {
    actions.push_back(readAction(body));
  }
  war.skillIdSignList = signsOf(actions);
  war.processes.assign(1, std::move(actions));
}

}  // namespace

void WarData::parseWarData(ByteArray& body) {
  WarValues war = *this;
  war.offset = {truncated(body.readFloat()), truncated(body.readFloat())};
  war.challenged = body.readUnsignedByte() == 1;
  readFight(body, war, true);
  war.awardExperiences.assign(1, body.readInt());
  if (const std::int32_t petExperience = body.readInt(); petExperience > 0) {
    war.awardExperiences.push_back(petExperience);
  }
  war.awardItems = readAwards(body);
  war.failureAwardItem = readAwards(body);
  war.awardCoins = body.readInt();
  war.awardIngots = body.readInt();
  war.awardMoney = {war.awardCoins, war.awardIngots};
  war.packFullFlag = static_cast<int>(body.readUnsignedInt());
  war.reportLabel = body.readUTFBytes(kLabelSize);
  war.reportData = body.readUTFBytes(kDataSize);
  static_cast<WarValues&>(*this) = std::move(war);
}

void WarData::parse(ByteArray& body) {
  WarValues war = *this;
  readFight(body, war, false);
  war.growPoint = body.readInt();
  war.round = body.readInt();
  war.monsterGroupIndex = body.readInt();
  static_cast<WarValues&>(*this) = std::move(war);
}

void WarData::parseTower(ByteArray& body) {
  WarValues war = *this;
  body.readInt();  // the tower layer, which the tower's own data tells
  readFight(body, war, true);
  war.packFullFlag = static_cast<int>(body.readUnsignedInt());
  static_cast<WarValues&>(*this) = std::move(war);
}

}  // namespace battle
