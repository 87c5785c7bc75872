#pragma once

#include <string>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace familywar {

// The family war's model: the tip of the war's last operation.
class FamilyWarData : public core::SubData {
 public:
  // Reply 160: one family result code, whose text becomes actTip and shows as a pop-up tip.
  // A body shorter than the code changes nothing.
  bool updateOperateResult(platform::ByteArray& body);

  std::string actTip;
};

}  // namespace familywar
