/*
 * Answers questions about monsters from the "Monsters" section of the configuration. init() ties
 * the section and a row cache to the current run context and has to come before the lookups. The
 * getters read a record through getMonsterById, texts by way of valueOr and integers by way of
 * number, so absent values turn into a fallback or 0.
 */
#include "battle/MonsterType.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace battle {

namespace {

constexpr const char* kRow = "Monster";
constexpr const char* kNone = "-1";

struct State {
  pugi::xml_node Monsters_XML;
  core::RowCache<std::string, MonsterType::Record> monsters;
};

State& state() { return core::RunContext::current().get<State>(); }

// The first row whose attribute has exactly that text; an empty node when none has.
pugi::xml_node rowWhere(const char* attribute, const std::string& text) {
  for (const pugi::xml_node row : state().Monsters_XML.children(kRow)) {
    if (row.attribute(attribute).value() == text) return row;
  }
  return {};
}

// All attributes of the row, empty ones for a missing row.
MonsterType::Record readRow(pugi::xml_node row) {
  MonsterType::Record record;
  // Creates a key for each listed name first, so a record has them all even when the row is
  // missing or lacks an attribute.
  for (const std::string& name : MonsterType::Monster_DATA_FORMAT) record[name];
  core::CustomObject::listFromXmltoObj(row, record, MonsterType::Monster_DATA_FORMAT);
  return record;
}

// The attribute's text, or the fallback when it is empty or "-1".
std::string valueOr(const std::string& id, const char* attribute, const char* fallback) {
  const std::string value = core::CustomObject::field(MonsterType::getMonsterById(id), attribute);
  return value.empty() || value == kNone ? fallback : value;
}

int number(const std::string& id, const char* attribute) {
  // Empty or non-numeric text gives 0.
  return std::atoi(core::CustomObject::field(MonsterType::getMonsterById(id), attribute).c_str());
}

}  // namespace

void MonsterType::init() {
  State& monsters = state();
  monsters.Monsters_XML = launcher::Config::section("Monsters");
  // Built from the node assigned just above, so the two lines cannot change places. Assigning a
  // new cache also drops records read from an earlier section.
  monsters.monsters = {monsters.Monsters_XML, kRow, core::textKey("id"), readRow};
}

const MonsterType::Record& MonsterType::getMonsterById(const std::string& id) {
  return state().monsters.get(id);
}

std::string MonsterType::getMonsterSign(const std::string& id) { return valueOr(id, "model", ""); }

std::string MonsterType::getMonsterSkillName(const std::string& id) {
  const std::string skill = valueOr(id, "skill", "");
  if (skill.empty()) return "无";
  // The monster's row holds only the skill's id; the name comes from RoleStunt's table.
  return core::CustomObject::field(character::RoleStunt::getSkillById(std::atoi(skill.c_str())),
                                   "name");
}

std::string MonsterType::getMonsterJobSignById(const std::string& id) {
  if (id == "0") return "";
  switch (getMonsterType(id)) {
    case 1:
      return character::RoleType::DPS;
    case 4:
      return character::RoleType::BOSS;
    // Also taken for an unknown monster, whose type reads as 0.
    default:
      return character::RoleType::MT;
  }
}

std::string MonsterType::getMonsterNameById(const std::string& id) {
  return valueOr(id, "name", "未知目标");
}

std::string MonsterType::words(const std::string& id) {
  return valueOr(id, "bubble", "放马过来吧，小子！");
}

std::string MonsterType::getMonsterSound(const std::string& id) {
  return valueOr(id, "sound", "default.mp3");
}

int MonsterType::getMonsterY(const std::string& id) { return number(id, "y"); }

int MonsterType::getMonsterLevelById(const std::string& id) { return number(id, "level"); }

int MonsterType::getMonsterType(const std::string& id) { return number(id, "type"); }

int MonsterType::getMonsterStrength(const std::string& id) {
  // In doubles, so that no row's numbers overflow; exact for every real monster's.
  const double sum = static_cast<double>(number(id, "attack")) + number(id, "defense");
  // Attack 300, defense 200 and hp 1500 give 500 * 1500 / 1000 = 750; a fraction is cut off toward
  // zero.
  const double strength = std::trunc(sum * number(id, "hp") / 1000);
  // Clamped first, as converting a double outside the range of int is undefined.
  return static_cast<int>(std::clamp(strength, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

int MonsterType::getMonsterIdByName(const std::string& name) {
  const pugi::xml_node row = rowWhere("name", name);
  if (!row) return 0;
  // The row found by name only supplies the id, and the record then comes through the cache. at()
  // would throw without an "id" key, so that name has to stay in Monster_DATA_FORMAT.
  return std::atoi(getMonsterById(row.attribute("id").value()).at("id").c_str());
}

std::string MonsterType::sameResource(const std::string& sign) { return sign; }

}  // namespace battle
