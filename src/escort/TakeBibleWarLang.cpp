/*
 * Reads the battle and loading texts by number; LoadInfo and LoadAssets share entry 3670.
 */
#include "escort/TakeBibleWarLang.h"

#include "core/utils/LangManager.h"

namespace escort {

using core::LangManager;

std::string TakeBibleWarLang::LoadInfo() { return LangManager::Text(3670); }
std::string TakeBibleWarLang::Award() { return LangManager::Text(3560); }
std::string TakeBibleWarLang::LoadAssets() { return LangManager::Text(3670); }

}  // namespace escort
