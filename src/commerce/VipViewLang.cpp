/*
 * Looks each text of the VIP window up by number in LangManager at every call and keeps no copy.
 */
#include "commerce/VipViewLang.h"

#include "core/utils/LangManager.h"

namespace commerce {

std::string VipViewLang::Loading() { return core::LangManager::Text(3890); }
std::string VipViewLang::NextLevel() { return core::LangManager::Text(3892); }
std::string VipViewLang::TopLevel() { return core::LangManager::Text(3894); }
std::string VipViewLang::NoLevel() { return core::LangManager::Text(2093); }

}  // namespace commerce
