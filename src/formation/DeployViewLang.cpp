/*
 * Ties each text of the formation window's controller to its number in the language table;
 * TakeMoreTip() returns a pattern that DeployView::updateTakeInfo() fills in.
 */
#include "formation/DeployViewLang.h"

#include "core/utils/LangManager.h"

namespace formation {

using core::LangManager;

std::string DeployViewLang::LoadAssets() { return LangManager::Text(1360); }
std::string DeployViewLang::NoOpen() { return LangManager::Text(1361); }
std::string DeployViewLang::TakeMoreTip() { return LangManager::Text(1362); }
std::string DeployViewLang::TakeMax() { return LangManager::Text(1363); }
std::string DeployViewLang::TakeInfo() { return LangManager::Text(1364); }

}  // namespace formation
