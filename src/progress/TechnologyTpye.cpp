/*
 * Serves the research configuration through static tables shared by the whole program. init() has
 * to run first: it fills the technology table, keeps the museum section's node and empties both
 * caches. Later requests look up a level row, turn its texts into numbers or seconds and cache the
 * outcome, found or not, so a key is searched for once. The references and pointers handed out
 * lead into these maps, so none should be kept across another init().
 */
#include "progress/TechnologyTpye.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/utils/TimeFormat.h"
#include "launcher/Config.h"

namespace progress {

namespace {

struct Kind {
  const char* constant;
  const char* effect;
};
// The index is the technology id, so the order must match the TECH_ constants of the header: id 2
// finds TECH_PET_ATTACK, while -1 and 8 lie outside and give null from kindOf().
constexpr Kind kKinds[] = {
    {"TECH_FARM_LZ_OWN_PRODUCE", "提升灵田中{x}灵珠产量"},
    {"TECH_FARM_LZ_PUBLIC_PRODUCE", "提升灵田中土灵珠产量"},
    {"TECH_PET_ATTACK", "提升所有宠物的攻击"},
    {"TECH_PET_DEFENSE", "提升所有宠物的防御"},
    {"TECH_PET_HP", "提升所有宠物的生命"},
    {"TECH_POOL_EXP", "提升经验池每次投入丹药时额外获得的经验比例加成"},
    {"TECH_BUILDING_UPGRADE_TIME_COST", "减少所有建筑升级所需时间"},
    {"TECH_BUILDING_UPGRADE_TLZ_COST", "减少所有建筑升级所需土灵珠"},
};

const Kind* kindOf(int id) {
  constexpr int count = static_cast<int>(std::size(kKinds));
  return id >= 0 && id < count ? &kKinds[id] : nullptr;
}

// Same order as Detail::costLZ, since one index walks both arrays.
constexpr const char* kBeadAttributes[TechnologyTpye::BEAD_COUNT] = {
    "jinlingzhu", "mulingzhu", "shuilingzhu", "huolingzhu", "tulingzhu"};

// atoi gives 0 for empty or non-numeric text, so such an attribute counts as zero instead of
// failing.
int number(pugi::xml_node row, const char* name) {
  return std::atoi(platform::Xml::attribute(row, name).c_str());
}

int seconds(const std::string& text) {
  return text.empty() ? 0 : static_cast<int>(core::TimeFormat::strToSec(text));
}

pugi::xml_node levelRow(pugi::xml_node section, const char* row, int level) {
  // The level alone does not decide: the node's name must match as well. The first match wins, and
  // the empty node returned otherwise tests false.
  for (const pugi::xml_node node : platform::Xml::rowsWhere(section, "level", level)) {
    if (std::string(node.name()) == row) return node;
  }
  return {};
}

}  // namespace

void TechnologyTpye::init() {
  using launcher::Config;
  SciencemuseumLevels_XML = Config::section("SciencemuseumLevels");
  technologys = Config::recordsBy(
      "Technologys", "Technology", "id",
      {"id", "name", "openlevel", "icon", "effectType", "TechonologyDetaillConfig"});
  for (auto& [id, record] : technologys) {
    record["config"] = "";
    const Kind* kind = kindOf(id);
    record["effectTypeName"] = kind ? kind->constant : "";
  }
  // Released only after the table has been read from the section.
  platform::Xml::release(Config::section("Technologys"));
  s_details.clear();
  s_museumLevels.clear();
}

const core::CustomObject::Record* TechnologyTpye::getTechnology(int id) {
  const auto found = technologys.find(id);
  return found == technologys.end() ? nullptr : &found->second;
}

const TechnologyTpye::Detail& TechnologyTpye::getTechnologyDetail(int id, int level) {
  const auto key = std::pair{id, level};
  if (const auto cached = s_details.find(key); cached != s_details.end()) return cached->second;
  Detail detail;
  detail.level = level;
  if (const auto* technology = getTechnology(id)) {
    const std::string section =
        core::CustomObject::field(*technology, "TechonologyDetaillConfig");
    const pugi::xml_node row =
        section.empty() ? pugi::xml_node{}
                        : levelRow(launcher::Config::section(section), "TechonologyDetail", level);
    if (row) {
      detail.times = std::max(0, seconds(platform::Xml::attribute(row, "times")));
      detail.costMoney = number(row, "costMoney");
      for (int bead = 0; bead < BEAD_COUNT; ++bead) {
        detail.costLZ[static_cast<std::size_t>(bead)] = std::max(0, number(row, kBeadAttributes[bead]));
      }
      detail.prosperity = number(row, "prosperity");
      detail.effectValue = number(row, "effectValue");
      const std::string limit = platform::Xml::attribute(row, "buildingLimit");
      if (!limit.empty()) detail.buildingLimit = core::CustomObject::splitList(limit);
    }
  }
  // A missing technology, section or row is cached too, as a Detail with nothing but its level
  // set. std::map never moves its elements, so the reference survives later insertions.
  return s_details.emplace(key, std::move(detail)).first->second;
}

const core::CustomObject::Record& TechnologyTpye::getScienceMuseumLevels(int level) {
  if (const auto cached = s_museumLevels.find(level); cached != s_museumLevels.end()) {
    return cached->second;
  }
  core::CustomObject::Record record;
  if (const pugi::xml_node row = levelRow(SciencemuseumLevels_XML, "SciencemuseumLevel", level)) {
    for (const pugi::xml_attribute attribute : row.attributes()) {
      record[attribute.name()] = attribute.value();
    }
    // operator[] adds a missing attribute as empty text, which seconds() turns into 0, so every
    // row found carries both times as numbers.
    record["times"] = std::to_string(seconds(record["times"]));
    // Kept as a number because the field is overwritten next and reduceTimeStr is formatted from
    // the same seconds.
    const int reduce = seconds(record["reduceTime"]);
    record["reduceTime"] = std::to_string(reduce);
    record["reduceTimeStr"] = core::TimeFormat::timeFormat0(static_cast<std::uint32_t>(reduce), true);
  }
  return s_museumLevels.emplace(level, std::move(record)).first->second;
}

std::vector<const core::CustomObject::Record*> TechnologyTpye::getAllTechnologys() {
  std::vector<const core::CustomObject::Record*> rows;
  for (const auto& [id, record] : technologys) rows.push_back(&record);
  return rows;
}

std::string TechnologyTpye::effectText(int id) {
  const Kind* kind = kindOf(id);
  return kind ? kind->effect : "";
}

}  // namespace progress
