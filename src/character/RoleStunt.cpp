/*
 * Looks up skills and buffs by id, and before-signs by effect sign. init sets up a row cache that
 * builds skill records through a callback, and reads the buff table at once. The callback also
 * fills the before-sign map, so a sign lookup depends on earlier skill lookups.
 */
#include "character/RoleStunt.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace character {

namespace {

struct State {
  core::RowCache<int, RoleStunt::Record> skills;
  std::map<std::string, std::string> beforeBySign;
  std::map<int, RoleStunt::Record> buffs;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void RoleStunt::init() {
  using launcher::Config;
  state().skills = core::RowCache<int, Record>(
      Config::section("skills"), "skill", core::numberKey("id"), [](pugi::xml_node row) {
        Record skill;
        // An id without a row ends here, before it could enter an empty sign in the map.
        if (!row) return skill;
        core::CustomObject::listFromXmltoObj(row, skill, Skill_DATA_FORMAT);
        // Skills that share a url share this entry, and the one built last sets it.
        state().beforeBySign[skill["url"]] = skill["before"];
        return skill;
      });
  state().buffs =
      Config::recordsBy("buffs", "buff", "id", {"id", "name", "url", "desc", "skillaffect"});
  // Released only after the buff records have been read from it; the skills section stays because
  // its rows are read later.
  platform::Xml::release(Config::section("buffs"));
}

const RoleStunt::Record& RoleStunt::getSkillById(int skillId) {
  return state().skills.get(skillId);
}

std::string RoleStunt::getSkillSignById(int skillId) {
  return core::CustomObject::field(getSkillById(skillId), "url");
}

std::optional<std::string> RoleStunt::getSkillBeforeBySign(const std::string& sign) {
  const auto& signs = state().beforeBySign;
  const auto found = signs.find(sign);
  // No value means that the sign is not recorded yet; an empty string means that the skill has an
  // empty before.
  if (found == signs.end()) return std::nullopt;
  return found->second;
}

const RoleStunt::Record* RoleStunt::getBuffById(int buffId) {
  const auto& buffs = state().buffs;
  const auto found = buffs.find(buffId);
  // The pointer refers into the table, so it must not be kept across another init.
  return found == buffs.end() ? nullptr : &found->second;
}

}  // namespace character
