#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ConfigInput.h"
#include "battle/MonsterType.h"
#include "core/RunContext.h"
#include "familywar/FamilyGuardType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"

// An arbitrary document as the game configuration, its `FamilyBosses` and `Monsters` sections
// through the guardian table, each input in a fresh run. The levels asked are those the rows
// name and a few fixed ones; a record is kept, so a second lookup gives the same one, and a
// picture address is either none or one plain name under the picture folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(data, size)) return 0;
  launcher::URI::analyze();
  battle::MonsterType::init();
  familywar::FamilyGuardType::init();
  std::vector<int> levels{0, 1, -1, INT_MAX, INT_MIN};
  for (const pugi::xml_node row : launcher::Config::section("FamilyBosses").children()) {
    levels.push_back(row.attribute("level").as_int());
  }
  const std::string folder = launcher::URI::assetsUrl() + "icons/defender/";
  for (const int level : levels) {
    const familywar::FamilyGuardInfo* guard =
        familywar::FamilyGuardType::getFamilyGuardByLevel(level);
    if (familywar::FamilyGuardType::getFamilyGuardByLevel(level) != guard) std::abort();
    if (!guard) continue;
    const std::string url = guard->pictureUrl();
    if (!url.empty() && (url != folder + guard->sign + ".jpg" ||
                         guard->sign.find_first_of("./\\") != std::string::npos)) {
      std::abort();
    }
  }
  return 0;
}
