/*
 * Builds guardian records by joining a configuration row, which gives level and needs, with the
 * monster it names, which gives name, figure and fighting values. init() points the cache at the
 * section, and getFamilyGuardByLevel() then has readGuard() turn a row into a record when its
 * level is first asked for. The cache belongs to the current core::RunContext, so init() and the
 * lookups must run in the same one.
 */
#include "familywar/FamilyGuardType.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "battle/MonsterType.h"
#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "launcher/URI.h"

namespace familywar {

namespace {

using Guard = std::optional<FamilyGuardInfo>;

Guard readGuard(pugi::xml_node row) {
  // A level without a row becomes an empty optional, which getFamilyGuardByLevel() turns into
  // null.
  if (!row) return std::nullopt;
  core::CustomObject::Record fields;
  core::CustomObject::listFromXmltoObj(row, fields, {"level", "monstid", "familylevel", "exp"});
  const std::string id = fields["monstid"];
  const auto& monster = battle::MonsterType::getMonsterById(id);
  const auto value = [&](const char* name) { return core::CustomObject::field(monster, name); };
  return FamilyGuardInfo{id,
                         value("name"),
                         value("model"),
                         fields["level"],
                         fields["familylevel"],
                         fields["exp"],
                         value("hp"),
                         value("attack"),
                         value("defense")};
}

struct FamilyGuardTypeState {
  core::RowCache<int, Guard> guards;
};

FamilyGuardTypeState& state() { return core::RunContext::current().get<FamilyGuardTypeState>(); }

bool isPlainSign(std::string_view sign) {
  // std::all_of is true for an empty range, hence the separate test for an empty sign. The ranges
  // are spelled out so that the result does not depend on the locale.
  return !sign.empty() && std::all_of(sign.begin(), sign.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace

std::string FamilyGuardInfo::pictureUrl() const {
  // The sign becomes part of a path, so one such as "a/b" or "a.b" gives no address at all and the
  // panel stays without a picture.
  if (!isPlainSign(sign)) return {};
  return launcher::URI::assetsUrl() + "icons/defender/" + sign + ".jpg";
}

void FamilyGuardType::init() {
  state().guards = {launcher::Config::section("FamilyBosses"), "FamilyBoss",
                    core::numberKey("level"), &readGuard};
}

const FamilyGuardInfo* FamilyGuardType::getFamilyGuardByLevel(int level) {
  const Guard& guard = state().guards.get(level);
  return guard ? &*guard : nullptr;
}

}  // namespace familywar
