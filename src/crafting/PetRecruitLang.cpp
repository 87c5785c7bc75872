/*
 * Looks up the recruit texts by number at each call and keeps no copy. Attack, Defense and Hp are
 * prefixes: PetRecruitCell::draw appends the figure directly, so any separator has to be part of
 * the text itself.
 */
#include "crafting/PetRecruitLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

using core::LangManager;

std::string PetRecruitLang::Help() { return LangManager::Text(3140); }
std::string PetRecruitLang::Grow() { return LangManager::Text(3141); }
std::string PetRecruitLang::Attack() { return LangManager::Text(3142); }
std::string PetRecruitLang::Defense() { return LangManager::Text(3143); }
std::string PetRecruitLang::Hp() { return LangManager::Text(3144); }
std::string PetRecruitLang::FamePet() { return LangManager::Text(3145); }
std::string PetRecruitLang::FameLack() { return LangManager::Text(725); }
std::string PetRecruitLang::NeedFameAlso() { return LangManager::Text(3146); }
std::string PetRecruitLang::TakeLevelTxtTip() { return LangManager::Text(3112); }

}  // namespace crafting
