/*
 * Fetches the gold tree's texts from LangManager by number, 3840 to 3856 in declaration order. The
 * lookup runs at each call and nothing is kept here. Placeholders come back unfilled, so callers
 * pass such texts through Lang::sprintf.
 */
#include "home/tree/TreeLang.h"

#include "core/utils/LangManager.h"

namespace home {

using core::LangManager;

// Tree fills this one with 40 and 20, in that order; a translated text must keep the placeholder
// numbers matched to those arguments.
std::string TreeLang::Tip0() { return LangManager::Text(3840); }
std::string TreeLang::Tip00() { return LangManager::Text(3841); }
std::string TreeLang::ClickToWater() { return LangManager::Text(3842); }
std::string TreeLang::WhenCanUse() { return LangManager::Text(3843); }
std::string TreeLang::WaterCount() { return LangManager::Text(3844); }
std::string TreeLang::CanWater0() { return LangManager::Text(3845); }
std::string TreeLang::CanWater() { return LangManager::Text(3846); }
std::string TreeLang::CanNotWater() { return LangManager::Text(3847); }
std::string TreeLang::HadWater() { return LangManager::Text(3848); }
std::string TreeLang::HadWaterOther() { return LangManager::Text(3849); }
std::string TreeLang::CoolingTip() { return LangManager::Text(3850); }
std::string TreeLang::HasMatured() { return LangManager::Text(3851); }
std::string TreeLang::CanGain() { return LangManager::Text(3852); }
std::string TreeLang::ClickToGain() { return LangManager::Text(3853); }
std::string TreeLang::CanNoGain() { return LangManager::Text(3854); }
std::string TreeLang::HasFlower() { return LangManager::Text(3855); }
std::string TreeLang::TreeGainSuccess() { return LangManager::Text(3856); }

}  // namespace home
