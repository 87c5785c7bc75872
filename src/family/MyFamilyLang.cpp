/*
 * Looks up both placeholder texts by their number in the language table on each call.
 */
#include "family/MyFamilyLang.h"

#include "core/utils/LangManager.h"

namespace family {

std::string MyFamilyLang::DefaultNotice() { return core::LangManager::Text(4079); }
std::string MyFamilyLang::DefaultNoticeGroupnum() { return core::LangManager::Text(4080); }

}  // namespace family
