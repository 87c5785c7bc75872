/*
 * Guards the language table lookup with an id range, both ends included.
 */
#include "escort/TakeBibleControllerLang.h"

#include "core/utils/LangManager.h"

namespace escort {

std::string TakeBibleControllerLang::Text(int id) {
  return id >= FIRST && id <= LAST ? core::LangManager::Text(id) : std::string();
}

}  // namespace escort
