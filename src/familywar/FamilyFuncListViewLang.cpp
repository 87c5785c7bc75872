/*
 * Ties the texts of the family activity list to entries of the game's language table by number.
 * Nothing is stored here: each function asks core::LangManager again on every call and hands back
 * the entry as it stands. A caller that needs a value inside the text has to fill it in
 * afterwards.
 */
#include "familywar/FamilyFuncListViewLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

// The ids rise by one as the number in the name halves, from 4465 for 16 to 4469 for 1.
std::string FamilyFuncListViewLang::War16() { return core::LangManager::Text(4465); }
std::string FamilyFuncListViewLang::War8() { return core::LangManager::Text(4466); }
std::string FamilyFuncListViewLang::War4() { return core::LangManager::Text(4467); }
std::string FamilyFuncListViewLang::War2() { return core::LangManager::Text(4468); }
std::string FamilyFuncListViewLang::War1() { return core::LangManager::Text(4469); }
// The ids from here on are not one run: 727, 2014, 1056, 4400 and 4401 lie outside the block 4460
// to 4479, so an id cannot be worked out from its neighbour.
std::string FamilyFuncListViewLang::UnOpened() { return core::LangManager::Text(727); }
std::string FamilyFuncListViewLang::FactionOpen() { return core::LangManager::Text(2014); }
std::string FamilyFuncListViewLang::LoadingNow() { return core::LangManager::Text(4460); }
std::string FamilyFuncListViewLang::GoParticipate() { return core::LangManager::Text(4461); }
std::string FamilyFuncListViewLang::TodayOver() { return core::LangManager::Text(4463); }
std::string FamilyFuncListViewLang::GoDonate() { return core::LangManager::Text(4470); }
std::string FamilyFuncListViewLang::GotoShop() { return core::LangManager::Text(4471); }
std::string FamilyFuncListViewLang::NoOpen() { return core::LangManager::Text(4472); }
std::string FamilyFuncListViewLang::WarNoSignUp() { return core::LangManager::Text(1056); }
std::string FamilyFuncListViewLang::WarHadSignUp() { return core::LangManager::Text(4473); }
std::string FamilyFuncListViewLang::HadSignUp() { return core::LangManager::Text(4474); }
std::string FamilyFuncListViewLang::WarSignUping() { return core::LangManager::Text(4475); }
std::string FamilyFuncListViewLang::SignUp() { return core::LangManager::Text(4400); }
std::string FamilyFuncListViewLang::LookWar() { return core::LangManager::Text(4401); }
std::string FamilyFuncListViewLang::WarWin() { return core::LangManager::Text(4476); }
std::string FamilyFuncListViewLang::WarFail() { return core::LangManager::Text(4477); }
std::string FamilyFuncListViewLang::WarStart() { return core::LangManager::Text(4478); }
std::string FamilyFuncListViewLang::IntoWar() { return core::LangManager::Text(4479); }

}  // namespace familywar
