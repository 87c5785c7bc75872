#include "formation/DeployLang.h"

#include "core/utils/LangManager.h"

namespace formation {

std::string DeployLang::OPEN_LIMIT() { return core::LangManager::Text(1345); }

}  // namespace formation
