#include "character/RoleStunt.h"

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace character {

namespace {

struct State {
  pugi::xml_node skills_XML;
  std::map<int, RoleStunt::Record> skills;
  std::map<std::string, std::string> beforeBySign;
  std::map<int, RoleStunt::Record> buffs;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void RoleStunt::init() {
  using launcher::Config;
  state().skills_XML = Config::section("skills");
  state().buffs =
      Config::recordsBy("buffs", "buff", "id", {"id", "name", "url", "desc", "skillaffect"});
  platform::Xml::release(Config::section("buffs"));
}

RoleStunt::Record& RoleStunt::getSkillById(int skillId) {
  auto& skills = state().skills;
  if (const auto found = skills.find(skillId); found != skills.end()) return found->second;
  Record& skill = skills[skillId];
  for (const auto& row : platform::Xml::rowsWhere(state().skills_XML, "id", skillId)) {
    if (std::string(row.name()) != "skill") continue;
    core::CustomObject::listFromXmltoObj(row, skill, Skill_DATA_FORMAT);
    state().beforeBySign[skill["url"]] = skill["before"];
    break;
  }
  return skill;
}

std::string RoleStunt::getSkillSignById(int skillId) { return getSkillById(skillId)["url"]; }

std::optional<std::string> RoleStunt::getSkillBeforeBySign(const std::string& sign) {
  const auto& signs = state().beforeBySign;
  const auto found = signs.find(sign);
  if (found == signs.end()) return std::nullopt;
  return found->second;
}

const RoleStunt::Record* RoleStunt::getBuffById(int buffId) {
  const auto& buffs = state().buffs;
  const auto found = buffs.find(buffId);
  return found == buffs.end() ? nullptr : &found->second;
}

}  // namespace character
