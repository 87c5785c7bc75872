/*
 * Looks up card group rows by id through a cache in the current run context, which init must set
 * up first. As a row is read, its coloured tier columns are also stored under numbered names, so
 * callers can loop over tiers 0 to 3.
 */
#include "fatecard/MingPaiGroupType.h"

#include <string>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace fatecard {

namespace {

// The order fixes the alias numbers, and each spelling must match the column names listed in init.
constexpr const char* kTiers[] = {"green", "bule", "purple", "gold"};

struct GroupRows {
  core::RowCache<int, core::CustomObject::Record> rows;
};

GroupRows& state() { return core::RunContext::current().get<GroupRows>(); }

// The tier columns under their numbered names; a missing column gives empty aliases.
void addAliases(core::CustomObject::Record& record) {
  // An empty record must stay empty; the loop would otherwise add eight blank aliases to it.
  if (record.empty()) return;
  for (int tier = 0; tier < 4; ++tier) {
    const std::string prefix = kTiers[tier];
    // For tier 1 this copies "bule_attrid" to "attrid1".
    record["attrid" + std::to_string(tier)] = core::CustomObject::field(record, prefix + "_attrid");
    record["attrValue" + std::to_string(tier)] =
        core::CustomObject::field(record, prefix + "_attrValue");
  }
}

}  // namespace

void MingPaiGroupType::init() {
  state().rows = {
      launcher::Config::section("Mingpaigroups"), "Mingpaigroup", core::numberKey("groupId"),
      core::formatRecord({"groupId", "name", "desc", "mingpaiCellId", "green_attrid",
                          "green_attrValue", "bule_attrid", "bule_attrValue", "purple_attrid",
                          "purple_attrValue", "gold_attrid", "gold_attrValue"},
                         addAliases)};
}

const core::CustomObject::Record& MingPaiGroupType::getMingPaiGroup(int id) {
  return state().rows.get(id);
}

}  // namespace fatecard
