/*
 * Ties each shop text to its numeric id in the language table. The text is looked up on every call
 * and nothing is kept here, so callers hold their own copy.
 */
#include "commerce/ShopViewLang.h"

#include "core/utils/LangManager.h"

namespace commerce {

using core::LangManager;

// Handed to loadAssets by ShopPagesView::redraw for the time the movie loads.
std::string ShopViewLang::LaodingShopTip() { return LangManager::Text(3465); }
// Shown by ShopView::send in place of buying a glyph the player already knows.
std::string ShopViewLang::HasLearn() { return LangManager::Text(3467); }
std::string ShopViewLang::Shop() { return LangManager::Text(3475); }
std::string ShopViewLang::FamilyShop() { return LangManager::Text(1062); }
std::string ShopViewLang::DevelopConfirm() { return LangManager::Text(3474); }
std::string ShopViewLang::familycontributeLack() { return LangManager::Text(3473); }
std::string ShopViewLang::ShopAllLabel() { return LangManager::Text(3468); }
std::string ShopViewLang::ShopCommonLabel() { return LangManager::Text(3469); }
std::string ShopViewLang::ShopEquipLabel() { return LangManager::Text(100); }
std::string ShopViewLang::ActiveShopLoading() { return LangManager::Text(3470); }
std::string ShopViewLang::BuyTipYuPai() { return LangManager::Text(3460); }
std::string ShopViewLang::BuyTipIngot() { return LangManager::Text(3461); }
std::string ShopViewLang::BuyTipCoin() { return LangManager::Text(3462); }
std::string ShopViewLang::BuyError() { return LangManager::Text(3464); }
// Reads the same entry as BuyError, so a change to that text shows in both.
std::string ShopViewLang::YuPaiLack() { return LangManager::Text(3464); }
std::string ShopViewLang::CoinLack() { return LangManager::Text(718); }
std::string ShopViewLang::PageFull() { return LangManager::Text(708); }
std::string ShopViewLang::Prestige() { return LangManager::Text(3471); }
std::string ShopViewLang::FamilyContribute() { return LangManager::Text(3472); }
// Shown by ShopView::canPay when the player's reputation is below the price.
std::string ShopViewLang::PrestigeLack() { return LangManager::Text(725); }

}  // namespace commerce
