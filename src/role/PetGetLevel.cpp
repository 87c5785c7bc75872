/*
 * Looks up pet ascension costs by level through a row cache kept in the current run context, so
 * each run has its own; init() ties the cache to its configuration section.
 */
#include "role/PetGetLevel.h"

#include <string>
#include <vector>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace role {

namespace {

const std::vector<std::string> kFormat{"level", "costtype", "costvalue", "feisheng", "gold"};

struct State {
  core::RowCache<int, PetGetLevel::Record> levels;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void PetGetLevel::init() {
  // Assigns a whole new cache, replacing the one from an earlier init() in the same run.
  state().levels = {launcher::Config::section("PetGetLevels"), "PetGetLevel",
                    core::numberKey("level"), core::formatRecord(kFormat)};
}

const PetGetLevel::Record& PetGetLevel::getPetGetLevel(int level) {
  return state().levels.get(level);
}

}  // namespace role
