/*
 * Supplies the pet texts by handing a fixed numeric id to the language manager and returning the
 * string it gives. The lookup happens at each call and the class keeps no copy, so callers that
 * need a text repeatedly should hold on to their own. The ids are the only link between a method
 * and its wording, so renumbering the language table means changing them here too.
 */
#include "character/PetDataLang.h"

#include "core/utils/LangManager.h"

namespace character {

// From here to AttackSpeed the ids rise by one per method, 3090 to 3109, in the order of the
// definitions.
std::string PetDataLang::Level() { return core::LangManager::Text(3090); }
std::string PetDataLang::BattleStrength() { return core::LangManager::Text(3091); }
std::string PetDataLang::TypeName() { return core::LangManager::Text(3092); }
std::string PetDataLang::HpMax() { return core::LangManager::Text(3093); }
std::string PetDataLang::HpMaxRate() { return core::LangManager::Text(3094); }
std::string PetDataLang::GrowRate() { return core::LangManager::Text(3095); }
std::string PetDataLang::Attack() { return core::LangManager::Text(3096); }
std::string PetDataLang::AttackRate() { return core::LangManager::Text(3097); }
std::string PetDataLang::Defend() { return core::LangManager::Text(3098); }
std::string PetDataLang::DefendRate() { return core::LangManager::Text(3099); }
std::string PetDataLang::Hit() { return core::LangManager::Text(3100); }
std::string PetDataLang::Dodge() { return core::LangManager::Text(3101); }
std::string PetDataLang::Critical() { return core::LangManager::Text(3102); }
std::string PetDataLang::CriticalDamage() { return core::LangManager::Text(3103); }
std::string PetDataLang::AttackBack() { return core::LangManager::Text(3104); }
std::string PetDataLang::AttackBackDecay() { return core::LangManager::Text(3105); }
std::string PetDataLang::ContinuousAttack() { return core::LangManager::Text(3106); }
std::string PetDataLang::ContinuousAttackCount() { return core::LangManager::Text(3107); }
std::string PetDataLang::ContinuousAttackDecayt() { return core::LangManager::Text(3108); }
std::string PetDataLang::AttackSpeed() { return core::LangManager::Text(3109); }
// The run is broken here: AttackSpeed uses 3109 and this one 3111, so an id can't be worked out
// from a method's position.
std::string PetDataLang::Recruit() { return core::LangManager::Text(3111); }
// The id lies outside the 3090 to 3127 block that holds most of the pet texts.
std::string PetDataLang::NOT() { return core::LangManager::Text(2093); }
std::string PetDataLang::ConfirmRemovePet() { return core::LangManager::Text(3113); }
std::string PetDataLang::ConfirmDistributePoint() { return core::LangManager::Text(3114); }
std::string PetDataLang::ConfirmOpenGrid() { return core::LangManager::Text(3115); }
std::string PetDataLang::SYNTHETIZE_SUCCESS() { return core::LangManager::Text(3116); }
std::string PetDataLang::SPIRITSTONE_ILLEGAL_PARAM() { return core::LangManager::Text(3117); }
std::string PetDataLang::SPIRITSTONE_NOTENOUGH() { return core::LangManager::Text(3118); }
std::string PetDataLang::SPIRITSTONE_MAXLEVEL() { return core::LangManager::Text(3119); }
// Ids 700, 708, 715 and 2367 in this group also come from outside the pet block; the neighbouring
// methods carry on as if they weren't there, with 3119 before this line and 3120 after it.
std::string PetDataLang::SPIRITSTONE_HUMANLEVEL_FAIL() { return core::LangManager::Text(700); }
std::string PetDataLang::SPIRITSTONE_PETLEVEL_FAIL() { return core::LangManager::Text(3120); }
std::string PetDataLang::SPIRITSTONE_ERASEITEM_FAIL() { return core::LangManager::Text(3121); }
std::string PetDataLang::SPIRITSTONE_BAGFULL() { return core::LangManager::Text(708); }
std::string PetDataLang::SPIRITSTONE_EQUIP_SUCCESS() { return core::LangManager::Text(3122); }
std::string PetDataLang::SPIRITSTONE_HOLE_NOTOPEN() { return core::LangManager::Text(3123); }
std::string PetDataLang::SPIRITSTONE_NOT_STONE() { return core::LangManager::Text(3124); }
std::string PetDataLang::SPIRITSTONE_SAME_TYPE() { return core::LangManager::Text(3125); }
std::string PetDataLang::SPIRITSTONE_UNEQUIP_SUCCESS() { return core::LangManager::Text(3126); }
std::string PetDataLang::SPIRITSTONE_STONE_ERROR() { return core::LangManager::Text(3127); }
// A fixed text like the others: no error code is passed in, so the message can't tell which
// failure occurred.
std::string PetDataLang::SPIRITSTONE_UNKNOWN_ERROR() { return core::LangManager::Text(2367); }
std::string PetDataLang::SPIRITSTONE_NOTENOUGH_GOLD() { return core::LangManager::Text(715); }

}  // namespace character
