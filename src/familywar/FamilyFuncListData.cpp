#include "familywar/FamilyFuncListData.h"

#include "familywar/FamilyFuncListViewLang.h"
#include "platform/core/ByteArray.h"

namespace familywar {

std::map<int, std::string> FamilyFuncListData::warNames;

void FamilyFuncListData::init() {
  warNames = {
      {2, FamilyFuncListViewLang::War16()}, {4, FamilyFuncListViewLang::War8()},
      {6, FamilyFuncListViewLang::War4()},  {8, FamilyFuncListViewLang::War2()},
      {10, FamilyFuncListViewLang::War1()},
  };
}

bool FamilyFuncListData::updateFamilyWarStatus(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  if (body.bytesAvailable() < 3 * 4) return false;
  warPhase = body.readInt();
  warSigned = body.readInt() == 1;
  warStillIn = body.readInt() == 1;
  return true;
}

}  // namespace familywar
