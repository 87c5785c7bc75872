/*
 * Looks its texts up in LangManager on each call: 4420 and 4421 for loading, 4422 after sending.
 */
#include "family/FamilyInviteViewLang.h"

#include "core/utils/LangManager.h"

namespace family {

using core::LangManager;

std::string FamilyInviteViewLang::Loading() { return LangManager::Text(4420); }
std::string FamilyInviteViewLang::Join_Loading() { return LangManager::Text(4421); }
std::string FamilyInviteViewLang::sended() { return LangManager::Text(4422); }

}  // namespace family
