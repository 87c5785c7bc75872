/*
 * Supplies the forge window's wordings, each getter passing one fixed number to LangManager::Text
 * at the moment of the call. The numbers form no single block: 1500 to 1503 stand beside 106, 107,
 * 131, 713 and 714, so none follows from its neighbour.
 */
#include "crafting/EquipViewLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

std::string EquipViewLang::LoadAssets() { return core::LangManager::Text(1500); }
std::string EquipViewLang::Attack() { return core::LangManager::Text(106); }
std::string EquipViewLang::Defense() { return core::LangManager::Text(107); }
std::string EquipViewLang::Hp() { return core::LangManager::Text(131); }
std::string EquipViewLang::VipUpgradeCost() { return core::LangManager::Text(1501); }
std::string EquipViewLang::BackToTown() { return core::LangManager::Text(714); }
std::string EquipViewLang::VipUpgrade() { return core::LangManager::Text(713); }
std::string EquipViewLang::VipUpgradeNow() { return core::LangManager::Text(1502); }
std::string EquipViewLang::VipUpgradeLimit() { return core::LangManager::Text(1503); }

}  // namespace crafting
