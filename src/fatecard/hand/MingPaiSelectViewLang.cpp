/*
 * Fetches each window text from LangManager by its number on every call, so no text is stored
 * here.
 */
#include "fatecard/hand/MingPaiSelectViewLang.h"

#include "core/utils/LangManager.h"

namespace fatecard {

using core::LangManager;

std::string MingPaiSelectViewLang::Loading() { return LangManager::Text(2095); }
std::string MingPaiSelectViewLang::ChangeBtnTip() { return LangManager::Text(2096); }
std::string MingPaiShengJieViewLang::LoadAssets() { return LangManager::Text(2097); }

}  // namespace fatecard
