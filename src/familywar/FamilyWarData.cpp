#include "familywar/FamilyWarData.h"

#include "core/mvc/window/View.h"
#include "family/FamilyLang.h"
#include "platform/core/ByteArray.h"

namespace familywar {

bool FamilyWarData::updateOperateResult(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  if (body.bytesAvailable() < 4) return false;
  const auto& tips = family::FamilyLang::Tips();
  const auto tip = tips.find(body.readInt());
  actTip = tip == tips.end() ? std::string() : tip->second;
  if (!actTip.empty() && core::View::hasInstance()) core::View::getInstance().showTip(actTip);
  return true;
}

}  // namespace familywar
