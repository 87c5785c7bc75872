#include "familywar/FamilyFuncListViewLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string FamilyFuncListViewLang::War16() { return core::LangManager::Text(4465); }
std::string FamilyFuncListViewLang::War8() { return core::LangManager::Text(4466); }
std::string FamilyFuncListViewLang::War4() { return core::LangManager::Text(4467); }
std::string FamilyFuncListViewLang::War2() { return core::LangManager::Text(4468); }
std::string FamilyFuncListViewLang::War1() { return core::LangManager::Text(4469); }

}  // namespace familywar
