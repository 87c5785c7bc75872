#include "mission/MapLang.h"

#include "core/utils/LangManager.h"

namespace mission {

std::string MapLang::Plot() { return core::LangManager::Text(1930); }
std::string MapLang::InLoadPlot() { return core::LangManager::Text(1931); }
std::string MapLang::LoadPlotEnd() { return core::LangManager::Text(1931); }
std::string MapLang::LoadPlotError() { return core::LangManager::Text(1932); }
std::string MapLang::PlotInMap() { return core::LangManager::Text(1933); }
std::string MapLang::PlotInMc() { return core::LangManager::Text(1934); }
std::string MapLang::Resurrection() { return core::LangManager::Text(1935); }
std::string MapLang::PRACTICE_AT_ONCE() { return core::LangManager::Text(1936); }

}  // namespace mission
