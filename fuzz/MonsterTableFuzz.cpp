#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ConfigInput.h"
#include "battle/MonsterType.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

// An arbitrary document as the game configuration, its `Monsters` section through every
// lookup of the monster table, each input in a fresh run. The ids and names asked are those
// of the section's rows and a few fixed ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(data, size)) return 0;
  battle::MonsterType::init();
  std::vector<std::string> ids{"0", "-1", "901001", ""};
  std::vector<std::string> names{"", "-1"};
  for (const pugi::xml_node row : launcher::Config::section("Monsters").children()) {
    ids.emplace_back(row.attribute("id").value());
    names.emplace_back(row.attribute("name").value());
  }
  using battle::MonsterType;
  for (const std::string& name : names) MonsterType::getMonsterIdByName(name);
  for (const std::string& id : ids) {
    MonsterType::getMonsterSign(id);
    MonsterType::getMonsterSkillName(id);
    MonsterType::getMonsterJobSignById(id);
    MonsterType::getMonsterNameById(id);
    MonsterType::words(id);
    MonsterType::getMonsterSound(id);
    MonsterType::getMonsterY(id);
    MonsterType::getMonsterLevelById(id);
    MonsterType::getMonsterStrength(id);
  }
  return 0;
}
