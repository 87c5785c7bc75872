#include "mission/MapLang.h"

#include "core/utils/LangManager.h"

namespace mission {

std::string MapLang::PRACTICE_AT_ONCE() { return core::LangManager::Text(1936); }

}  // namespace mission
