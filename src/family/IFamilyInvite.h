#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace family {

// The invite window as its controller reaches it.
class IFamilyInvite : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using NameCallback = std::function<void(const std::string& name)>;

  virtual void setOnClose(Callback callback) = 0;
  // The name field's text, exactly as typed.
  virtual void setIinvite(NameCallback callback) = 0;
  virtual void setCancel(Callback callback) = 0;
  virtual void clear() = 0;
};

}  // namespace family
