/*
 * Looks up the two stone texts by number in LangManager on each call.
 */
#include "crafting/PetStoneLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

using core::LangManager;

std::string PetStoneLang::PutHere() { return LangManager::Text(3172); }
std::string PetStoneLang::WhenOpen() { return LangManager::Text(3173); }

}  // namespace crafting
