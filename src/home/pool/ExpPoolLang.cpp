/*
 * Fetches the layout's texts by number from LangManager on every call and keeps no copy. Texts
 * with a number in them are patterns that Lang::sprintf fills.
 */
#include "home/pool/ExpPoolLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace home {

using core::Lang;
using core::LangManager;

std::string ExpPoolLang::CurrExp() { return LangManager::Text(1540); }
std::string ExpPoolLang::PetExp() { return LangManager::Text(16); }
std::string ExpPoolLang::BtnConfirmTip() { return LangManager::Text(1541); }
// The price goes into the pattern as given; the view passes the configured gold price of a paid
// refresh.
std::string ExpPoolLang::BtnRefreshTip(std::int64_t price) {
  return Lang::sprintf(LangManager::Text(1543), price);
}
std::string ExpPoolLang::BtnUseAllExpTip() { return LangManager::Text(1544); }
std::string ExpPoolLang::RequestRefresh() { return LangManager::Text(1547); }
std::string ExpPoolLang::RequestPutIn() { return LangManager::Text(1548); }
std::string ExpPoolLang::ReqeustUse() { return LangManager::Text(1549); }
// The view picks this label only while count is above zero, and BtnRefreshLabel otherwise.
std::string ExpPoolLang::BtnRefreshLabelFree(std::int64_t count) {
  return Lang::sprintf(LangManager::Text(1550), count);
}
std::string ExpPoolLang::BtnRefreshLabel() { return LangManager::Text(1551); }
std::string ExpPoolLang::CanFreeFresh() { return LangManager::Text(1552); }

}  // namespace home
