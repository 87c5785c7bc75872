/*
 * Looks up what a post may do, through a row cache in the current run context. init() ties that
 * cache to its section and must run first.
 */
#include "family/FamilyPermissonConfig.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace family {

namespace {

struct FamilyPermissonConfigState {
  core::RowCache<int, core::CustomObject::Record> posts;
};

FamilyPermissonConfigState& state() {
  return core::RunContext::current().get<FamilyPermissonConfigState>();
}

}  // namespace

void FamilyPermissonConfig::init() {
  state().posts = {launcher::Config::section("FamilyPermissions"), "FamilyPermission",
                   core::numberKey("id"), core::formatRecord({"id", "permission"})};
}

// Do not keep the reference across another init(), which replaces the cache.
const core::CustomObject::Record& FamilyPermissonConfig::getPermisson(int id) {
  return state().posts.get(id);
}

}  // namespace family
