/*
 * Looks each text up by its number at every call and keeps no copy; FamilyLevelOpen's placeholder
 * is filled by the caller.
 */
#include "progress/guide/MiJiLang.h"

#include "core/utils/LangManager.h"

namespace progress {

using core::LangManager;

std::string MiJiLang::LoadAssets() { return LangManager::Text(2010); }
std::string MiJiLang::LevelOpen() { return LangManager::Text(2013); }
std::string MiJiLang::FamilyLevelOpen() { return LangManager::Text(2014); }
std::string MiJiLang::UnOpen() { return LangManager::Text(2015); }

}  // namespace progress
