/*
 * Fetches the text from LangManager by number at each call.
 */
#include "battle/FamilyWarViewLang.h"

#include "core/utils/LangManager.h"

namespace battle {

std::string FamilyWarViewLang::LOAD_INFO() { return core::LangManager::Text(4054); }

}  // namespace battle
