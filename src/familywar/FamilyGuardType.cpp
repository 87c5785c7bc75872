#include "familywar/FamilyGuardType.h"

#include <optional>

#include "battle/MonsterType.h"
#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace familywar {

namespace {

using Guard = std::optional<FamilyGuard>;

Guard readGuard(pugi::xml_node row) {
  if (!row) return std::nullopt;
  core::CustomObject::Record fields;
  core::CustomObject::listFromXmltoObj(row, fields, {"level", "monstid", "familylevel", "exp"});
  const std::string id = fields["monstid"];
  const auto& monster = battle::MonsterType::getMonsterById(id);
  const auto value = [&](const char* name) { return core::CustomObject::field(monster, name); };
  return FamilyGuard{id,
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

}  // namespace

void FamilyGuardType::init() {
  state().guards = {launcher::Config::section("FamilyBosses"), "FamilyBoss",
                    core::numberKey("level"), &readGuard};
}

const FamilyGuard* FamilyGuardType::getFamilyGuardByLevel(int level) {
  const Guard& guard = state().guards.get(level);
  return guard ? &*guard : nullptr;
}

}  // namespace familywar
