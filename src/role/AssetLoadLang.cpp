#include "role/AssetLoadLang.h"

#include "core/utils/LangManager.h"

namespace role {

std::string AssetLoadLang::LOAD_SETTING() { return core::LangManager::Text(1106); }

}  // namespace role
