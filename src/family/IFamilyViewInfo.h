#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace family {

// The family information window as its controller reaches it.
class IFamilyViewInfo : public core::IContent {
 public:
  using Callback = std::function<void()>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setApply(Callback callback) = 0;
  // Redraws from the registry record of the GUID; without a record it keeps what it shows.
  virtual void update(const std::string& guid) = 0;
  virtual void clear() = 0;
};

}  // namespace family
