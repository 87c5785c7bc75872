/*
 * Ties each report viewer text to a fixed id in the language table. The ids are not one run:
 * LoadInfo and LoadingInfo sit apart from 3920 to 3925, and a mistyped id would still compile.
 */
#include "battle/view/WarReportLang.h"

#include "core/utils/LangManager.h"

namespace battle {

using core::LangManager;

std::string WarReportLang::Exception() { return LangManager::Text(3920); }
std::string WarReportLang::HasNotMovie() { return LangManager::Text(3921); }
std::string WarReportLang::NotFoundReport() { return LangManager::Text(3922); }
std::string WarReportLang::LoadInfo() { return LangManager::Text(3340); }
std::string WarReportLang::LoadingInfo() { return LangManager::Text(1811); }
std::string WarReportLang::NotFountFile() { return LangManager::Text(3923); }
std::string WarReportLang::AwardText() { return LangManager::Text(3924); }
std::string WarReportLang::See() { return LangManager::Text(3925); }

}  // namespace battle
