#include "loot/ChessViewLang.h"

#include "core/utils/LangManager.h"

namespace loot {

std::string ChessViewLang::Award0() { return core::LangManager::Text(11); }
std::string ChessViewLang::Award1() { return core::LangManager::Text(1); }
std::string ChessViewLang::Award2() { return core::LangManager::Text(16); }
std::string ChessViewLang::Award3() { return core::LangManager::Text(15); }
std::string ChessViewLang::Award4() { return core::LangManager::Text(8); }
std::string ChessViewLang::Award5() { return core::LangManager::Text(3); }
std::string ChessViewLang::Award6() { return core::LangManager::Text(28); }
std::string ChessViewLang::Award7() { return core::LangManager::Text(1246); }

}  // namespace loot
