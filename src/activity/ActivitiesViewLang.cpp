/*
 * Fetches each text by its number from LangManager, so callers name a text and the numbers stay in
 * this one place. Nothing is cached here: each call looks its text up again and returns a string
 * that belongs to the caller.
 */
#include "activity/ActivitiesViewLang.h"

#include "core/utils/LangManager.h"

namespace activity {

// The numbers climb by one from 1000 in the order of the functions, up to DragonKing with 1018.
std::string ActivitiesViewLang::PK() { return core::LangManager::Text(1000); }
std::string ActivitiesViewLang::TakeBibleActivity() { return core::LangManager::Text(1001); }
std::string ActivitiesViewLang::BossWar() { return core::LangManager::Text(1002); }
std::string ActivitiesViewLang::CalendarTop() { return core::LangManager::Text(1003); }
std::string ActivitiesViewLang::DanTiao() { return core::LangManager::Text(1004); }
std::string ActivitiesViewLang::Tower() { return core::LangManager::Text(1005); }
std::string ActivitiesViewLang::ZhaoCai() { return core::LangManager::Text(1006); }
std::string ActivitiesViewLang::DuoBao() { return core::LangManager::Text(1007); }
std::string ActivitiesViewLang::ExpPool() { return core::LangManager::Text(1008); }
std::string ActivitiesViewLang::AutoBack() { return core::LangManager::Text(1009); }
std::string ActivitiesViewLang::wait() { return core::LangManager::Text(1010); }
std::string ActivitiesViewLang::NewHand() { return core::LangManager::Text(1011); }
std::string ActivitiesViewLang::DAILY_SALARY() { return core::LangManager::Text(1012); }
std::string ActivitiesViewLang::RankingGift() { return core::LangManager::Text(1013); }
std::string ActivitiesViewLang::ChessGiftTitle() { return core::LangManager::Text(1014); }
std::string ActivitiesViewLang::ClickGet() { return core::LangManager::Text(1015); }
std::string ActivitiesViewLang::HeroMission() { return core::LangManager::Text(1016); }
std::string ActivitiesViewLang::Dragon() { return core::LangManager::Text(1017); }
std::string ActivitiesViewLang::DragonKing() { return core::LangManager::Text(1018); }
// The run skips 1019 here, so a number can't be worked out from a function's position.
std::string ActivitiesViewLang::MiJi() { return core::LangManager::Text(1020); }
std::string ActivitiesViewLang::MengYan() { return core::LangManager::Text(1021); }
std::string ActivitiesViewLang::Chess() { return core::LangManager::Text(1022); }
// Not the text of ChessGiftTitle: that one is 1014, this one 1023. Swapping the two calls still
// compiles.
std::string ActivitiesViewLang::ChessGif() { return core::LangManager::Text(1023); }
// Lies outside the run of the others, so the next free number can't be read off this last line.
std::string ActivitiesViewLang::FamilyWar() { return core::LangManager::Text(4506); }

}  // namespace activity
