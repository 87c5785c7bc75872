/*
 * Looks up the action button's three captions by number at each call, keeping no copy here.
 */
#include "progress/research/QiShuBoxLang.h"

#include "core/utils/LangManager.h"

namespace progress {

std::string QiShuBoxLang::Upgrade() { return core::LangManager::Text(712); }
std::string QiShuBoxLang::Learn() { return core::LangManager::Text(3230); }
std::string QiShuBoxLang::Upgrading() { return core::LangManager::Text(3231); }

}  // namespace progress
