/*
 * Looks up the applicants window's loading text by number in LangManager.
 */
#include "family/FamilyRecruitViewLang.h"

#include "core/utils/LangManager.h"

namespace family {

std::string FamilyRecruitViewLang::LoadAssets() { return core::LangManager::Text(4203); }

}  // namespace family
