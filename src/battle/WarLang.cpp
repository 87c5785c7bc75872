/*
 * Ties each accessor to a fixed entry number of the language table, so that callers name a text
 * and never pass a number. Nothing is kept here between calls, and a changed entry number needs an
 * edit in this one place only.
 */
#include "battle/WarLang.h"

#include "core/utils/LangManager.h"

namespace battle {

using core::LangManager;

std::string WarLang::MONEY() { return LangManager::Text(1); }
std::string WarLang::GOLD() { return LangManager::Text(2); }
std::string WarLang::USER_EXP() { return LangManager::Text(15); }
std::string WarLang::PET_EXP() { return LangManager::Text(16); }
// The entry numbers of these five run 4, 7, 5, 6, 3, out of step with the order of the methods, so
// they can't be derived by counting up.
std::string WarLang::JIN_LING_ZHU() { return LangManager::Text(4); }
std::string WarLang::MU_LING_ZHU() { return LangManager::Text(7); }
std::string WarLang::SHUI_LING_ZHU() { return LangManager::Text(5); }
std::string WarLang::HUO_LING_ZHU() { return LangManager::Text(6); }
std::string WarLang::TU_LING_ZHU() { return LangManager::Text(3); }
std::string WarLang::REPUTATION() { return LangManager::Text(11); }
std::string WarLang::KNOWLEDGE() { return LangManager::Text(134); }
std::string WarLang::HUNLI() { return LangManager::Text(28); }
std::string WarLang::MINGHUN_BREAK() { return LangManager::Text(135); }
std::string WarLang::ACTION_POINT() { return LangManager::Text(8); }
std::string WarLang::NUMBER() { return LangManager::Text(137); }
std::string WarLang::EXP() { return LangManager::Text(41); }
std::string WarLang::REPLAY() { return LangManager::Text(3910); }
std::string WarLang::COPY() { return LangManager::Text(3545); }
std::string WarLang::SEND_CHAT() { return LangManager::Text(3911); }

}  // namespace battle
