/*
 * Ties each named text of the character windows to its number in the language table. Every
 * function asks LangManager at the moment it is called and keeps nothing, so no lookup runs during
 * static initialisation. The numbers are the only link to the table: changing one silently shows
 * another text. Most lie between 3370 and 3400, while the equipment names and a few others come
 * from elsewhere in the table.
 */
#include "role/RoleViewLang.h"

#include "core/utils/LangManager.h"

namespace role {

using core::LangManager;

std::string RoleViewLang::LOAD_INFO() { return LangManager::Text(3370); }
// From here to YaoDai the numbers run from 121 to 130 but not in the order of the functions: MaoZi
// has 121, XiangLian 122, PiFeng 123. Take a number from its own line, never by counting from a
// neighbour. Eleven functions share ten numbers, as WuQi and FaBao both read 130.
std::string RoleViewLang::WuQi() { return LangManager::Text(130); }
std::string RoleViewLang::FaBao() { return LangManager::Text(130); }
std::string RoleViewLang::YiFu() { return LangManager::Text(124); }
std::string RoleViewLang::JieZhi() { return LangManager::Text(127); }
std::string RoleViewLang::MaoZi() { return LangManager::Text(121); }
std::string RoleViewLang::XieZi() { return LangManager::Text(129); }
std::string RoleViewLang::GuaShi() { return LangManager::Text(126); }
std::string RoleViewLang::PiFeng() { return LangManager::Text(123); }
std::string RoleViewLang::HuWan() { return LangManager::Text(125); }
std::string RoleViewLang::XiangLian() { return LangManager::Text(122); }
std::string RoleViewLang::YaoDai() { return LangManager::Text(128); }
std::string RoleViewLang::Default() { return LangManager::Text(3371); }
std::string RoleViewLang::PET_NAME() { return LangManager::Text(3372); }
// 14 lies outside the 3370 run, so the neighbours PET_NAME (3372) and PET_QUALITY (3373) stay
// consecutive around it.
std::string RoleViewLang::PET_LEVEL() { return LangManager::Text(14); }
std::string RoleViewLang::PET_QUALITY() { return LangManager::Text(3373); }
std::string RoleViewLang::PET_TYPE() { return LangManager::Text(3374); }
std::string RoleViewLang::PET_POWER() { return LangManager::Text(3375); }
std::string RoleViewLang::ROLE_NAME() { return LangManager::Text(3376); }
std::string RoleViewLang::ROLE_LEVEL() { return LangManager::Text(3377); }
std::string RoleViewLang::ROLE_WEAPON() { return LangManager::Text(3378); }
std::string RoleViewLang::ROLE_POWER() { return LangManager::Text(3379); }
std::string RoleViewLang::ATTACK() { return LangManager::Text(3380); }
std::string RoleViewLang::DEFENSE() { return LangManager::Text(3381); }
std::string RoleViewLang::HIT() { return LangManager::Text(3382); }
std::string RoleViewLang::DODGE() { return LangManager::Text(3383); }
std::string RoleViewLang::CRITICAL() { return LangManager::Text(3384); }
std::string RoleViewLang::CRITICAL_HURT() { return LangManager::Text(3385); }
std::string RoleViewLang::BACK_ATTACK() { return LangManager::Text(3386); }
std::string RoleViewLang::BACK_ATTACK_HURT() { return LangManager::Text(3387); }
std::string RoleViewLang::CONTI_ATTACK() { return LangManager::Text(3388); }
std::string RoleViewLang::CONTI_ATTACK_TIMES() { return LangManager::Text(3389); }
std::string RoleViewLang::CONTI_ATTACK_HURT() { return LangManager::Text(3390); }
std::string RoleViewLang::ATTACK_SPEED() { return LangManager::Text(3391); }
std::string RoleViewLang::ROLE_RANK() { return LangManager::Text(3392); }
std::string RoleViewLang::ROLE_FRAM() { return LangManager::Text(3393); }
std::string RoleViewLang::TOWER_LAYER() { return LangManager::Text(1005); }
// 131 follows the equipment names' numbers, whereas HP_RATE belongs to the 3370 run.
std::string RoleViewLang::HP() { return LangManager::Text(131); }
// The run skips two numbers here: ROLE_FRAM has 3393 and this one 3396.
std::string RoleViewLang::ATTACK_RATE() { return LangManager::Text(3396); }
std::string RoleViewLang::DEFENSE_RATE() { return LangManager::Text(3397); }
std::string RoleViewLang::HP_RATE() { return LangManager::Text(3398); }
std::string RoleViewLang::PET_POINT_ADDED() { return LangManager::Text(3399); }
std::string RoleViewLang::EQUIP_LEVELUP() { return LangManager::Text(3400); }

}  // namespace role
