/*
 * Looks up the four loading texts by fixed ids, 4160 to 4163, on each call, so no text is kept
 * here.
 */
#include "family/FamilyCreateLang.h"

#include "core/utils/LangManager.h"

namespace family {

using core::LangManager;

std::string FamilyCreateLang::LoadAssets() { return LangManager::Text(4160); }
std::string FamilyCreateLang::NameLoadAssets() { return LangManager::Text(4161); }
std::string FamilyCreateLang::SignLoadAssets() { return LangManager::Text(4162); }
std::string FamilyCreateLang::viewLoadAssets() { return LangManager::Text(4163); }

}  // namespace family
