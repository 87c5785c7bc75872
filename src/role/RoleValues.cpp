/*
 * Holds the tables that tie layout names to record fields and tip texts, so that a page can loop
 * over rows instead of naming each field. A value row has a name for the player page, a second
 * name in the style of petRecordTips, and a function that turns a record into text; a null name
 * means that layout has no such label. Each table is built at its first call and shared by
 * reference for the rest of the run. Two small helpers turn a record's colour and a fraction into
 * the forms the layouts need.
 */
#include "role/RoleValues.h"

#include <charconv>
#include <cstdlib>

#include "character/PlayerRoleInfo.h"
#include "character/RoleType.h"
#include "core/utils/Lang.h"
#include "role/RoleViewLang.h"

namespace role {

namespace {

using character::PlayerRoleInfo;
using core::Lang;

// The number is taken as a percentage already and is not scaled: 150 gives 150%, not 15000%.
std::string percent(double value) { return Lang::toText(value) + "%"; }

}  // namespace

// Of the 21 rows, 20 have a player name and 16 a second name. RoleInfoExt asks its symbol for a
// label for each non-null first name, so a new player row needs a matching part in that symbol.
const std::vector<RoleValue>& roleValues() {
  static const std::vector<RoleValue> values{
      {"_name", nullptr, [](const PlayerRoleInfo& r) { return r.name; }},
      {"_level", "_RoleLevel", [](const PlayerRoleInfo& r) { return Lang::toText(r.level); }},
      {"_weapon", nullptr,
       [](const PlayerRoleInfo& r) {
         // The label named _weapon shows the job name found by modelId, not a piece of equipment.
         return character::RoleType::getJobName(static_cast<int>(r.modelId));
       }},
      {"_battleStrength", "_Quality",
       [](const PlayerRoleInfo& r) { return Lang::toText(r.battleStrength()); }},
      {nullptr, "_RoleType", [](const PlayerRoleInfo& r) { return r.typeName; }},
      {"_attack", "_Attack", [](const PlayerRoleInfo& r) { return Lang::toText(r.attack); }},
      {"_defense", "_Defense", [](const PlayerRoleInfo& r) { return Lang::toText(r.defend); }},
      {"_hp", "_Health", [](const PlayerRoleInfo& r) { return Lang::toText(r.hpMax); }},
      {"_hit", "_Hit", [](const PlayerRoleInfo& r) { return Lang::toText(r.hit); }},
      {"_dodge", "_Dodge", [](const PlayerRoleInfo& r) { return Lang::toText(r.dodge); }},
      {"_critical", "_Critical", [](const PlayerRoleInfo& r) { return Lang::toText(r.critical); }},
      {"_criticalHurt", "_CriticalHurt",
       [](const PlayerRoleInfo& r) { return percent(r.CriticalDamage); }},
      {"_backAttack", "_CounterAttack",
       [](const PlayerRoleInfo& r) { return Lang::toText(r.AttackBack); }},
      {"_backHurt", "_CounterHurt",
       [](const PlayerRoleInfo& r) { return percent(r.AttackBackDecay); }},
      {"_contiAttack", "_ContiAttack",
       [](const PlayerRoleInfo& r) { return Lang::toText(r.ContinuousAttack); }},
      {"_contiTimes", "_ContiTimes",
       [](const PlayerRoleInfo& r) { return Lang::toText(r.ContinuousAttackCount); }},
      {"_contiReduce", "_ContiDecay",
       [](const PlayerRoleInfo& r) { return percent(r.ContinuousAttackDecayt); }},
      {"_attackSpeed", "_AttackSpeed",
       [](const PlayerRoleInfo& r) { return Lang::toText(r.attackSpeed); }},
      {"_popularity", nullptr,
       [](const PlayerRoleInfo& r) { return Lang::toText(r.currentReputation); }},
      {"_rank", nullptr, [](const PlayerRoleInfo& r) { return Lang::toText(r.superSportRank); }},
      {"_towerLayer", nullptr,
       [](const PlayerRoleInfo& r) { return Lang::toText(r.towerHistoryLayer); }},
  };
  return values;
}

// Each area is a player label's name plus Back, as in _hp and _hpBack. The rows hold the text
// functions, which setTip calls as it registers the tips, so building the table fetches no text.
// Areas are found by name, so the row order is free.
const std::vector<RoleTip>& roleTips() {
  static const std::vector<RoleTip> tips{
      {"_nameBack", RoleViewLang::ROLE_NAME},
      {"_levelBack", RoleViewLang::ROLE_LEVEL},
      {"_weaponBack", RoleViewLang::ROLE_WEAPON},
      {"_battleStrengthBack", RoleViewLang::ROLE_POWER},
      {"_attackBack", RoleViewLang::ATTACK},
      {"_defenseBack", RoleViewLang::DEFENSE},
      {"_hitBack", RoleViewLang::HIT},
      {"_dodgeBack", RoleViewLang::DODGE},
      {"_criticalBack", RoleViewLang::CRITICAL},
      {"_criticalHurtBack", RoleViewLang::CRITICAL_HURT},
      {"_backAttackBack", RoleViewLang::BACK_ATTACK},
      {"_backHurtBack", RoleViewLang::BACK_ATTACK_HURT},
      {"_contiAttackBack", RoleViewLang::CONTI_ATTACK},
      {"_contiTimesBack", RoleViewLang::CONTI_ATTACK_TIMES},
      {"_contiReduceBack", RoleViewLang::CONTI_ATTACK_HURT},
      {"_attackSpeedBack", RoleViewLang::ATTACK_SPEED},
      {"_rankBack", RoleViewLang::ROLE_RANK},
      {"_popularityBack", RoleViewLang::ROLE_FRAM},
      {"_towerLayerBack", RoleViewLang::TOWER_LAYER},
      {"_hpBack", RoleViewLang::HP},
  };
  return tips;
}

// Follows the second names of roleValues in the same way, as in _Quality and _QualityBack, with
// two differences: _RoleNameBack has no value row behind it, and _Health has no tip here. The
// first four texts are the pet's own; the rest are shared with roleTips.
const std::vector<RoleTip>& petRecordTips() {
  static const std::vector<RoleTip> tips{
      {"_RoleNameBack", RoleViewLang::PET_NAME},
      {"_RoleLevelBack", RoleViewLang::PET_LEVEL},
      {"_QualityBack", RoleViewLang::PET_POWER},
      {"_RoleTypeBack", RoleViewLang::PET_TYPE},
      {"_AttackBack", RoleViewLang::ATTACK},
      {"_DefenseBack", RoleViewLang::DEFENSE},
      {"_HitBack", RoleViewLang::HIT},
      {"_DodgeBack", RoleViewLang::DODGE},
      {"_CriticalBack", RoleViewLang::CRITICAL},
      {"_CriticalHurtBack", RoleViewLang::CRITICAL_HURT},
      {"_CounterAttackBack", RoleViewLang::BACK_ATTACK},
      {"_CounterHurtBack", RoleViewLang::BACK_ATTACK_HURT},
      {"_ContiAttackBack", RoleViewLang::CONTI_ATTACK},
      {"_ContiTimesBack", RoleViewLang::CONTI_ATTACK_TIMES},
      {"_ContiDecayBack", RoleViewLang::CONTI_ATTACK_HURT},
      {"_AttackSpeedBack", RoleViewLang::ATTACK_SPEED},
  };
  return tips;
}

// Reads the colour text as hexadecimal: FF8000 gives 0xFF8000. Reading stops at the first
// character that is not a hex digit, and text with no leading digits, such as an empty string or
// one starting with #, gives 0.
std::uint32_t nameColour(const PlayerRoleInfo& record) {
  return static_cast<std::uint32_t>(std::strtoul(record.nameColor().c_str(), nullptr, 16));
}

// Writes a fixed two decimals with a point in any locale: 5 gives 5.00 and 3.14159 gives 3.14. The
// largest double needs 309 digits before the point, so with sign, point and decimals 313
// characters are enough and the buffer cannot run out.
std::string twoDecimals(double value) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  // to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
  return std::string(buffer, result.ptr);
}

}  // namespace role
