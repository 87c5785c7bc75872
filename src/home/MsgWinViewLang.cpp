/*
 * Fetches the message window's texts and the word pieces for message lines from `LangManager`, by
 * fixed ids. Joining the pieces into a sentence is left to the caller, and each call looks its
 * text up anew.
 */
#include "home/MsgWinViewLang.h"

#include "core/utils/LangManager.h"

namespace home {

using core::LangManager;

std::string MsgWinViewLang::Loading() { return LangManager::Text(2260); }
std::string MsgWinViewLang::LeftRight() { return LangManager::Text(2261); }
std::string MsgWinViewLang::You() { return LangManager::Text(2262); }
std::string MsgWinViewLang::Steal() { return LangManager::Text(2263); }
std::string MsgWinViewLang::Ge() { return LangManager::Text(2264); }
std::string MsgWinViewLang::LingZhu() { return LangManager::Text(2265); }
std::string MsgWinViewLang::Water() { return LangManager::Text(2266); }
std::string MsgWinViewLang::Gain() { return LangManager::Text(2267); }
std::string MsgWinViewLang::Help() { return LangManager::Text(2268); }

}  // namespace home
