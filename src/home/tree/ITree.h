#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "home/tree/TreeInfo.h"

namespace shell {
class ITip;
}  // namespace shell

namespace home {

// The gold tree widget as its view drives it.
class ITree : public core::IContent {
 public:
  using Callback = std::function<void()>;

  virtual void setOnGain(Callback callback) = 0;
  virtual void setOnWatering(Callback callback) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  // The own player's waterings today, read at each status change.
  virtual void setWaterNum(std::function<std::int64_t()> waterNum) = 0;
  // Shows the record; nothing for null.
  virtual void update(const TreeInfoPtr& tree) = 0;
  virtual void showTextTip(const std::string& text) = 0;
};

}  // namespace home
