/*
 * Looks each text up in LangManager by its number on every call and keeps no copy, while the
 * header holds the window's remaining texts as literals in the code itself.
 */
#include "fatecard/hand/MingPaiChaKanViewLang.h"

#include "core/utils/LangManager.h"

namespace fatecard {

using core::LangManager;

std::string MingPaiChaKanViewLang::LoadAssets() { return LangManager::Text(2040); }
std::string MingPaiChaKanViewLang::CartTip() { return LangManager::Text(2053); }
std::string MingPaiChaKanViewLang::SelectDlgTitle() { return LangManager::Text(2047); }
std::string MingPaiChaKanViewLang::ItemNotEnough() { return LangManager::Text(2045); }
std::string MingPaiChaKanViewLang::UpLevelMingHunConfirm() { return LangManager::Text(2048); }
std::string MingPaiChaKanViewLang::AutoBack() { return LangManager::Text(1009); }

}  // namespace fatecard
