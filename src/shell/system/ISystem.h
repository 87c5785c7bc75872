#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace shell {

// The system menu's layout as its view drives it.
class ISystem : public core::IContent {
 public:
  using Callback = std::function<void()>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnRank(Callback callback) = 0;
  virtual void setOnSendBug(Callback callback) = 0;
  virtual void setOnVip(Callback callback) = 0;
  virtual void setOnSetting(Callback callback) = 0;
  virtual void setOnExit(Callback callback) = 0;
  // Leaves the sprite registry.
  virtual void clear() = 0;
};

}  // namespace shell
