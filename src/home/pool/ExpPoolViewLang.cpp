/*
 * Fetches the texts of the window's questions, refusals and tips by number on each call, so
 * nothing here holds state. Those with parameters are patterns for Lang::sprintf, and the order of
 * the arguments in each call is part of the agreement with the pattern's text.
 */
#include "home/pool/ExpPoolViewLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace home {

using core::Lang;
using core::LangManager;

// The view passes this as the second text of its passing tips, beside the reason for a refusal.
std::string ExpPoolViewLang::AutoBack() { return LangManager::Text(1009); }
std::string ExpPoolViewLang::RefreshTopLimit() { return LangManager::Text(1503); }
std::string ExpPoolViewLang::DrugLevelLimit() { return LangManager::Text(1570); }
std::string ExpPoolViewLang::RefreshConfirm(std::int64_t price) {
  return Lang::sprintf(LangManager::Text(902), price);
}
std::string ExpPoolViewLang::RefreshConfirmFree() { return LangManager::Text(1572); }
std::string ExpPoolViewLang::RefreshConfirmTop(std::int64_t price) {
  return Lang::sprintf(LangManager::Text(1573), price);
}
std::string ExpPoolViewLang::Yes() { return LangManager::Text(17); }
std::string ExpPoolViewLang::No() { return LangManager::Text(18); }
// The price is handed over first and the element's name second.
std::string ExpPoolViewLang::PutInConfirm(std::int64_t price, const std::string& element) {
  return Lang::sprintf(LangManager::Text(1574), price, element);
}
// Takes the amount before the pet's name, while UseExp2 has the name alone because the other give
// modes don't state an amount.
std::string ExpPoolViewLang::UseExp1(std::int64_t amount, const std::string& pet) {
  return Lang::sprintf(LangManager::Text(1575), amount, pet);
}
std::string ExpPoolViewLang::UseExp2(const std::string& pet) {
  return Lang::sprintf(LangManager::Text(1576), pet);
}
std::string ExpPoolViewLang::Loading() { return LangManager::Text(1578); }
std::string ExpPoolViewLang::GoldNotEnough() { return LangManager::Text(715); }
std::string ExpPoolViewLang::PoolFull() { return LangManager::Text(1579); }
std::string ExpPoolViewLang::PoolWillFull() { return LangManager::Text(1580); }
// Expects the margin above the player's level, not a level.
std::string ExpPoolViewLang::PetLevelLimit(std::int64_t levels) {
  return Lang::sprintf(LangManager::Text(1581), levels);
}
std::string ExpPoolViewLang::PetLevelMax() { return LangManager::Text(1582); }
std::string ExpPoolViewLang::TLZLack() { return LangManager::Text(717); }
std::string ExpPoolViewLang::PutInTip(std::int64_t price) {
  return Lang::sprintf(LangManager::Text(1583), price);
}
// The view passes the level the pet has when the event is handled.
std::string ExpPoolViewLang::LevelUp(const std::string& pet, std::int64_t level) {
  return Lang::sprintf(LangManager::Text(1584), pet, level);
}

}  // namespace home
