/*
 * Maps each text of the war scene to a fixed number in LangManager's catalogue, from 4490 to 4502
 * in the order written here. Nothing is kept between calls: each call asks the catalogue again and
 * hands the text on as it stands, with no placeholder filled.
 */
#include "familywar/FamilyWarMapViewLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

using core::LangManager;

std::string FamilyWarMapViewLang::LEAVE_WAR_CONFIRM() { return LangManager::Text(4490); }
std::string FamilyWarMapViewLang::inFactionWar() { return LangManager::Text(4491); }
std::string FamilyWarMapViewLang::LoadingTip() { return LangManager::Text(4492); }
std::string FamilyWarMapViewLang::IntoFails() { return LangManager::Text(4493); }
std::string FamilyWarMapViewLang::AddFactionWarMap() { return LangManager::Text(4494); }
std::string FamilyWarMapViewLang::Inoperable() { return LangManager::Text(4495); }
std::string FamilyWarMapViewLang::NumCount() { return LangManager::Text(4496); }
std::string FamilyWarMapViewLang::SignUp() { return LangManager::Text(4497); }
std::string FamilyWarMapViewLang::UnSignUp() { return LangManager::Text(4498); }
// The names go 1, 2, 4, 8 while the numbers rise by one, so War4 reads 4501 and War8 reads 4502.
std::string FamilyWarMapViewLang::War1() { return LangManager::Text(4499); }
std::string FamilyWarMapViewLang::War2() { return LangManager::Text(4500); }
std::string FamilyWarMapViewLang::War4() { return LangManager::Text(4501); }
std::string FamilyWarMapViewLang::War8() { return LangManager::Text(4502); }

}  // namespace familywar
