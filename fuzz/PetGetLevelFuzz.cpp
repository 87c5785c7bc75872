#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ConfigInput.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "role/PetGetLevel.h"

// An arbitrary document as the game configuration, its `PetGetLevels` section through the
// ascension lookup for the levels of its rows and a few fixed ones, each input in a fresh run.
// A second lookup must hand back the record the first one kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(data, size)) return 0;
  using role::PetGetLevel;
  PetGetLevel::init();
  std::vector<int> levels{0, -1, 1, 40};
  for (const pugi::xml_node row : launcher::Config::section("PetGetLevels").children()) {
    levels.push_back(std::atoi(row.attribute("level").value()));
  }
  for (const int level : levels) {
    const PetGetLevel::Record* first = &PetGetLevel::getPetGetLevel(level);
    if (first != &PetGetLevel::getPetGetLevel(level)) std::abort();
  }
  return 0;
}
