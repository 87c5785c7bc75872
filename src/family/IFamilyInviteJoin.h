#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace family {

// The invitation dialog as its controller reaches it.
class IFamilyInviteJoin : public core::IContent {
 public:
  using Callback = std::function<void()>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setOk(Callback callback) = 0;
  virtual void setCancel(Callback callback) = 0;
  // The invitation line and the family line, as HTML.
  virtual void setTexts(const std::string& inviteTip, const std::string& familyInfo) = 0;
  virtual void clear() = 0;
};

}  // namespace family
