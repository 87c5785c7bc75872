/*
 * Maps each of the tower's texts to its number in the language table. Every getter does one lookup
 * through LangManager and returns the string by value, with nothing kept between calls. Most
 * numbers run from 3800 to 3824, and the last three getters use entries outside that block.
 */
#include "challenge/tower/TowerLang.h"

#include "core/utils/LangManager.h"

namespace challenge::tower {

using core::LangManager;

std::string TowerLang::LoadUI() { return LangManager::Text(3800); }
std::string TowerLang::LoadWar() { return LangManager::Text(3801); }
std::string TowerLang::HistoryLayer() { return LangManager::Text(3802); }
std::string TowerLang::CurrentLayer() { return LangManager::Text(3803); }
std::string TowerLang::CDTimes() { return LangManager::Text(3804); }
std::string TowerLang::LayerReward() { return LangManager::Text(3805); }
std::string TowerLang::LayerRewardGet() { return LangManager::Text(3806); }
std::string TowerLang::RewardCurrentLayer() { return LangManager::Text(3807); }
std::string TowerLang::FIRST_REFRESH() { return LangManager::Text(3808); }
std::string TowerLang::NOT_FIRST_REFRESH() { return LangManager::Text(3809); }
std::string TowerLang::BUY_TIME_NEED() { return LangManager::Text(3810); }
std::string TowerLang::NOT_ENOUGH_LEFT_TIMES() { return LangManager::Text(3811); }
std::string TowerLang::CONFIRM_RESET() { return LangManager::Text(3812); }
// The text takes the price in ingots: TowerExtView fills it with 100 or 200 through Lang::sprintf.
std::string TowerLang::VIP_CONFIRM_RESET() { return LangManager::Text(3813); }
// Reads the same entry as VIP_CONFIRM_RESET, so a change to text 3813 shows in both.
std::string TowerLang::CONFIRM_BUY_TIMES() { return LangManager::Text(3813); }
std::string TowerLang::EXPENSE_OF_SPEED_ONE_LAYER() { return LangManager::Text(3814); }
std::string TowerLang::STOP_TOWER() { return LangManager::Text(3815); }
std::string TowerLang::AUTO_TOWER() { return LangManager::Text(3816); }
std::string TowerLang::SPEED_TO_LIMIT() { return LangManager::Text(3817); }
std::string TowerLang::TOWER_LAYER() { return LangManager::Text(3818); }
std::string TowerLang::NEXT_LAYER_INFO() { return LangManager::Text(3819); }
std::string TowerLang::REWARD_TIP() { return LangManager::Text(3820); }
std::string TowerLang::REWARD_INFO() { return LangManager::Text(3821); }
// Shares entry 3821 with REWARD_INFO, so the two cannot be worded apart without a new number.
std::string TowerLang::TOWER_TOP() { return LangManager::Text(3821); }
std::string TowerLang::CLOSE_TOWER_CONFIRM() { return LangManager::Text(3822); }
std::string TowerLang::LeftTimes() { return LangManager::Text(3823); }
// Asked by TowerExtView::onReset when no reset is left; a yes there leads to the VIP window.
std::string TowerLang::Zero() { return LangManager::Text(3824); }
// This entry and the two below lie outside the 3800 block, so renumbering that block does not
// touch them.
std::string TowerLang::NO_LEFT_BUY_TIMES() { return LangManager::Text(701); }
std::string TowerLang::NO_LEFT_REFRESH_TIMES() { return LangManager::Text(1280); }
std::string TowerLang::VIEW_DETAIL() { return LangManager::Text(1191); }

}  // namespace challenge::tower
