/*
 * Supplies the money-drawing window's texts, looked up by number except for the two VIP button
 * labels, with prices, silver and counts already filled in.
 */
#include "progress/zhaocai/ZhaoCaiViewLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace progress {

using core::LangManager;

std::string ZhaoCaiViewLang::Loading() { return LangManager::Text(4020); }
std::string ZhaoCaiViewLang::NoneLeft() { return LangManager::Text(2440); }
// Both arguments are 64-bit integers, so swapping them would still compile and show the silver as
// the price.
std::string ZhaoCaiViewLang::Info(std::int64_t price, std::int64_t silver) {
  return core::Lang::sprintf(LangManager::Text(4022), price, silver);
}
std::string ZhaoCaiViewLang::Confirm(std::int64_t price, std::int64_t count) {
  return core::Lang::sprintf(LangManager::Text(4021), price, count);
}
std::string ZhaoCaiViewLang::Yes() { return LangManager::Text(17); }
std::string ZhaoCaiViewLang::No() { return LangManager::Text(18); }
std::string ZhaoCaiViewLang::BecomeVip() { return "成为VIP"; }
std::string ZhaoCaiViewLang::ChongZhi() { return "充值"; }

}  // namespace progress
