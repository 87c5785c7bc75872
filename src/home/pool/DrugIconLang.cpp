/*
 * Fetches the labels that DrugIcon::tipText() puts before the name and experience.
 */
#include "home/pool/DrugIconLang.h"

#include "core/utils/LangManager.h"

namespace home {

std::string DrugIconLang::DrugName() { return core::LangManager::Text(1470); }
std::string DrugIconLang::DrugExp() { return core::LangManager::Text(1471); }

}  // namespace home
