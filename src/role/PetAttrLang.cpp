/*
 * Reads each text by its number on every call; being plain functions, the three rate tips can sit
 * in PetInfoExt's static table without any text being read at start-up.
 */
#include "role/PetAttrLang.h"

#include "core/utils/LangManager.h"

namespace role {

using core::LangManager;

std::string PetAttrLang::NOT_EXIST() { return LangManager::Text(3070); }
std::string PetAttrLang::GROW_POINT_REWARD() { return LangManager::Text(3071); }
std::string PetAttrLang::ATTACK_RATE_REWARD() { return LangManager::Text(3072); }
std::string PetAttrLang::DEFENSE_RATE_REWARD() { return LangManager::Text(3073); }
std::string PetAttrLang::HP_RATE_REWARD() { return LangManager::Text(3074); }

}  // namespace role
