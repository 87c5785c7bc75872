/*
 * Fetches the message box's texts from LangManager by numeric id on each call, keeping no copy.
 */
#include "shell/alert/AlertViewLang.h"

#include "core/utils/LangManager.h"

namespace shell {

std::string AlertViewLang::Confirm() { return core::LangManager::Text(17); }
std::string AlertViewLang::Cancel() { return core::LangManager::Text(18); }
std::string AlertViewLang::Closed() { return core::LangManager::Text(1080); }

}  // namespace shell
