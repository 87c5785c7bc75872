/*
 * Looks the loading text up in LangManager under id 4140.
 */
#include "family/FamilyEventViewLang.h"

#include "core/utils/LangManager.h"

namespace family {

std::string FamilyEventViewLang::Loading() { return core::LangManager::Text(4140); }

}  // namespace family
