/*
 * Fetches each text by a fixed numeric id at the moment of the call and returns it by value,
 * keeping no copy here.
 */
#include "family/MyFamilyViewLang.h"

#include "core/utils/LangManager.h"

namespace family {

using core::LangManager;

std::string MyFamilyViewLang::LoadAssets() { return LangManager::Text(4100); }
// The tip's title and content use ids 26 and 1773, apart from the unbroken run 4100 to 4108 that
// serves the other texts.
std::string MyFamilyViewLang::Tip() { return LangManager::Text(26); }
std::string MyFamilyViewLang::PalyerNoLine() { return LangManager::Text(1773); }
std::string MyFamilyViewLang::BecomeMember() { return LangManager::Text(4101); }
std::string MyFamilyViewLang::BecomeElders() { return LangManager::Text(4102); }
std::string MyFamilyViewLang::BecomeLeader() { return LangManager::Text(4103); }
std::string MyFamilyViewLang::DrivenOut() { return LangManager::Text(4104); }
std::string MyFamilyViewLang::Exit() { return LangManager::Text(4105); }
std::string MyFamilyViewLang::ModifyNotice() { return LangManager::Text(4106); }
std::string MyFamilyViewLang::Dissolve() { return LangManager::Text(4107); }
std::string MyFamilyViewLang::LeaderLimitLeave() { return LangManager::Text(4108); }

}  // namespace family
