/*
 * Returns the dice board's texts, each by passing one fixed id to the language table through
 * LangManager::Text. Nothing is stored here, so every call looks its text up again and gets what
 * the table gives at that moment. The ids must match the entries of that table.
 */
#include "loot/ChessViewLang.h"

#include "core/utils/LangManager.h"

namespace loot {

std::string ChessViewLang::LoadAssets() { return core::LangManager::Text(1111); }
std::string ChessViewLang::LoadInfo() { return core::LangManager::Text(1112); }
std::string ChessViewLang::LoadingData() { return core::LangManager::Text(1113); }
std::string ChessViewLang::LoadingImg() { return core::LangManager::Text(1114); }
std::string ChessViewLang::PackFullConfig() { return core::LangManager::Text(1240); }
std::string ChessViewLang::Advance() { return core::LangManager::Text(1243); }
std::string ChessViewLang::Back() { return core::LangManager::Text(1244); }
std::string ChessViewLang::Step() { return core::LangManager::Text(1245); }
std::string ChessViewLang::Get() { return core::LangManager::Text(1247); }
std::string ChessViewLang::FightFallAlert() { return core::LangManager::Text(4507); }
// The ids do not follow the award index: Award0 is text 11 and Award1 is text 1. DragonViewLang
// numbers its awards differently, so its Award1, not its Award0, is text 11.
std::string ChessViewLang::Award0() { return core::LangManager::Text(11); }
std::string ChessViewLang::Award1() { return core::LangManager::Text(1); }
std::string ChessViewLang::Award2() { return core::LangManager::Text(16); }
std::string ChessViewLang::Award3() { return core::LangManager::Text(15); }
std::string ChessViewLang::Award4() { return core::LangManager::Text(8); }
std::string ChessViewLang::Award5() { return core::LangManager::Text(3); }
std::string ChessViewLang::Award6() { return core::LangManager::Text(28); }
std::string ChessViewLang::Award7() { return core::LangManager::Text(1246); }

}  // namespace loot
