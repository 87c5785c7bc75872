/*
 * Fetches the revive countdown's text from the language table by number.
 */
#include "familywar/FamilyWarMapLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string FamilyWarMapLang::FU_HUO() { return core::LangManager::Text(1935); }

}  // namespace familywar
