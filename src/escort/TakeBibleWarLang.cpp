#include "escort/TakeBibleWarLang.h"

#include "core/utils/LangManager.h"

namespace escort {

using core::LangManager;

std::string TakeBibleWarLang::Award() { return LangManager::Text(3560); }

}  // namespace escort
