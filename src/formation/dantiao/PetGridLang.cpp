/*
 * Fetches the text that PetGrid puts on a locked slot.
 */
#include "formation/dantiao/PetGridLang.h"

#include "core/utils/LangManager.h"

namespace formation::dantiao {

std::string PetGridLang::Unopen() { return core::LangManager::Text(727); }

}  // namespace formation::dantiao
