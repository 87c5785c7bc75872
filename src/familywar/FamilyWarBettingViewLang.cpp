/*
 * Fetches the bracket window's loading text from the language table.
 */
#include "familywar/FamilyWarBettingViewLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string FamilyWarBettingViewLang::LOAD_INFO() { return core::LangManager::Text(4170); }

}  // namespace familywar
