/*
 * Fetches the texts of the family list and family information windows from LangManager by number.
 * Each call looks its text up again, as nothing is kept here.
 */
#include "family/FamilySearchLang.h"

#include "core/utils/LangManager.h"

namespace family {

using core::LangManager;

std::string FamilySearchLang::LoadAssets() { return LangManager::Text(4160); }
std::string FamilySearchLang::SearchNameNull() { return LangManager::Text(4210); }
std::string FamilySearchLang::NoAcceptApply() { return LangManager::Text(4212); }
std::string FamilySearchLang::Applyed() { return LangManager::Text(4213); }
std::string FamilySearchLang::Apply() { return LangManager::Text(4214); }
std::string FamilySearchLang::ApplyLevelFailed() { return LangManager::Text(4211); }

}  // namespace family
