/*
 * Looks up the soul exchange window's texts by number in LangManager, afresh on each call.
 */
#include "fatecard/room/MingPaiDuiHuanViewLang.h"

#include "core/utils/LangManager.h"

namespace fatecard {

std::string MingPaiDuiHuanViewLang::LoadAssets() { return core::LangManager::Text(2054); }
std::string MingPaiDuiHuanViewLang::MingHunBreakNotEnough() {
  return core::LangManager::Text(2044);
}

}  // namespace fatecard
