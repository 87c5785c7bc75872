/*
 * Looks each text up in LangManager by its number on every call; no text is kept here.
 */
#include "mission/MapLang.h"

#include "core/utils/LangManager.h"

namespace mission {

std::string MapLang::PRACTICE_AT_ONCE() { return core::LangManager::Text(1936); }
std::string MapLang::Plot() { return core::LangManager::Text(1930); }
std::string MapLang::PlotInMap() { return core::LangManager::Text(1933); }
std::string MapLang::PlotInMc() { return core::LangManager::Text(1934); }

}  // namespace mission
