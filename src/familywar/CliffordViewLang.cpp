/*
 * Fetches the prayer wheel's texts by number from core::LangManager on each call; the full-bag
 * message is a constant in the header instead.
 */
#include "familywar/CliffordViewLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string CliffordViewLang::Loading() { return core::LangManager::Text(4120); }
std::string CliffordViewLang::NoTimes() { return core::LangManager::Text(4121); }
std::string CliffordViewLang::CanNotClose() { return core::LangManager::Text(4125); }
std::string CliffordViewLang::familycontributeLack() { return core::LangManager::Text(3473); }

}  // namespace familywar
