#include "familywar/FamilyFuncListData.h"

#include "familywar/FamilyFuncListViewLang.h"

namespace familywar {

std::map<int, std::string> FamilyFuncListData::warNames;

void FamilyFuncListData::init() {
  warNames = {
      {2, FamilyFuncListViewLang::War16()}, {4, FamilyFuncListViewLang::War8()},
      {6, FamilyFuncListViewLang::War4()},  {8, FamilyFuncListViewLang::War2()},
      {10, FamilyFuncListViewLang::War1()},
  };
}

}  // namespace familywar
