/*
 * Fetches each text by its number at every call, so nothing is cached here.
 */
#include "role/RoleDetailInfoLang.h"

#include "core/utils/LangManager.h"

namespace role {

using core::LangManager;

std::string RoleDetailInfoLang::HELP() { return LangManager::Text(3350); }
std::string RoleDetailInfoLang::FreeConfirm() { return LangManager::Text(3351); }

}  // namespace role
