/*
 * Binds the level rows of the configuration to a cache in the current run context and serves
 * lookups through it. init() has to come before the first lookup, since it gives the cache its
 * source.
 */
#include "family/FamilyLevelConfig.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace family {

namespace {

struct FamilyLevelConfigState {
  core::RowCache<int, core::CustomObject::Record> levels;
};

FamilyLevelConfigState& state() {
  return core::RunContext::current().get<FamilyLevelConfigState>();
}

}  // namespace

void FamilyLevelConfig::init() {
  // A whole new cache is assigned, so rows read before a repeated init() are not reused.
  state().levels = {
      launcher::Config::section("FamilyLevelUps"), "FamilyLevelUp", core::numberKey("level"),
      core::formatRecord({"level", "cliffordnum", "clifforcost", "clifforgift", "gardianlevel",
                          "incense", "levelupexp", "saveexp", "maintainexp"})};
}

const core::CustomObject::Record& FamilyLevelConfig::getFamilyLevelconfig(int level) {
  return state().levels.get(level);
}

}  // namespace family
