/*
 * Serves reputation levels as shared records built from the configuration on demand. init stores
 * the section node, getReputationLevel builds and caches a record from it, and
 * getAllReputationLevel goes through the same lookup for each row. Callers therefore share one
 * record per level, including its status mark.
 */
#include "character/ReputationType.h"

#include <cstdlib>
#include <map>

#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"

namespace character {

namespace {

constexpr int kSilverText = 1;

struct State {
  pugi::xml_node ReputationLevels_XML;
  // Map nodes keep their address when others are added, which the references and pointers handed
  // out rely on.
  std::map<int, ReputationType::ReputationLevel> levels;
};

State& state() { return core::RunContext::current().get<State>(); }

// The name of an award type; the types past 3 have none.
std::string awardTypeName(const std::string& type) {
  switch (std::atoi(type.c_str())) {
    case 1:
      return core::LangManager::Text(kSilverText);
    case 2:
      return "物品";
    case 3:
      return "人物经验";
    default:
      return {};
  }
}

}  // namespace

// Has to run before the first lookup: a record is built once and not filled again.
void ReputationType::init() {
  state().ReputationLevels_XML = launcher::Config::section("ReputationLevels");
}

ReputationType::ReputationLevel& ReputationType::getReputationLevel(int level) {
  auto& levels = state().levels;
  auto found = levels.find(level);
  if (found == levels.end()) {
    // Inserted before the search, so a level without a row is cached too and not searched for
    // again.
    found = levels.emplace(level, ReputationLevel{}).first;
    ReputationLevel& record = found->second;
    for (const auto& row : platform::Xml::rowsWhere(state().ReputationLevels_XML, "level", level)) {
      // The query selects by the level attribute, so the element name is checked here; the first
      // fitting row wins.
      if (std::string(row.name()) != "ReputationLevel") continue;
      core::CustomObject::Record values;
      core::CustomObject::listFromXmltoObj(row, values, _ReputationLevels_DATA_FORMAT);
      record.level = values["level"];
      record.name = values["name"];
      record.needReputation = values["needReputation"];
      record.reputationAwardType = values["reputationAwardType"];
      record.reputationAwardValue = values["reputationAwardValue"];
      break;
    }
    record.info = "<font color='#00ffff'>奖励：" + awardTypeName(record.reputationAwardType) + "×" +
                  record.reputationAwardValue + "</font><br/>" + "声望达到<font color='#ff0000'>" +
                  record.name + "</font>可领取";
  }
  // Outside the building branch, so cached records are reset as well. Listing all levels also
  // clears the marks of the listed records.
  found->second.status = -1;
  return found->second;
}

std::vector<ReputationType::ReputationLevel*> ReputationType::getAllReputationLevel() {
  std::vector<ReputationLevel*> all;
  for (const auto& row : platform::Xml::rows(state().ReputationLevels_XML, "ReputationLevel")) {
    all.push_back(&getReputationLevel(std::atoi(platform::Xml::attribute(row, "level").c_str())));
  }
  return all;
}

}  // namespace character
