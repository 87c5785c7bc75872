/*
 * Supplies the merge texts: those with a number are looked up through LangManager at each call,
 * while MixConfit1, MixTip and NotEnough return fixed Chinese strings that LangManager plays no
 * part in.
 */
#include "crafting/MixViewLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

using core::LangManager;

std::string MixViewLang::Loading() { return LangManager::Text(2240); }
std::string MixViewLang::MixConfit() { return LangManager::Text(2241); }
std::string MixViewLang::AutoMixConfit() { return LangManager::Text(2242); }
std::string MixViewLang::NoFourLingShi() { return LangManager::Text(2243); }
std::string MixViewLang::AutoBack() { return LangManager::Text(1009); }

// The marks $<1> to $<4> are returned unfilled. Each colour mark already follows a "#", so its
// value has to be bare hex digits.
std::string MixViewLang::MixConfit1() {
  return "你确认消耗掉8个【<font color='#$<1>'>$<2></font>】来合成【<font color='#$<3>'>$<4></font>】吗?";
}

std::string MixViewLang::MixTip() { return "将8个低级牌魄合成1个高级牌魄"; }
std::string MixViewLang::NotEnough() { return "合成材料数量不够"; }

}  // namespace crafting
