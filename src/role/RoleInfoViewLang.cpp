/*
 * Looks both growth-point texts up by number at each call and caches nothing here.
 */
#include "role/RoleInfoViewLang.h"

#include "core/utils/LangManager.h"

namespace role {

using core::LangManager;

std::string RoleInfoViewLang::NOT_ENOUGH_POINT() { return LangManager::Text(3360); }
std::string RoleInfoViewLang::CONFIRM_REFRESH_POINT() { return LangManager::Text(3361); }

}  // namespace role
