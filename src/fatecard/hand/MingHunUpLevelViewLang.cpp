/*
 * Fetches the loading text from the language table by number.
 */
#include "fatecard/hand/MingHunUpLevelViewLang.h"

#include "core/utils/LangManager.h"

namespace fatecard {

std::string MingHunUpLevelViewLang::Loading() { return core::LangManager::Text(2030); }

}  // namespace fatecard
