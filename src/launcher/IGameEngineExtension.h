#pragma once

#include <functional>
#include <string>
#include <vector>

#include "launcher/ExtensionContext.h"

namespace launcher {

// The game's only contact with the store platform's native extension.
class IGameEngineExtension {
 public:
  using AlertCallback = std::function<void(const std::string& answer)>;

  virtual ~IGameEngineExtension() = default;

  virtual std::string initGame(const std::vector<ExtensionValue>& values) = 0;
  // The answer ("YES" or "NO") reaches the callback later, through "ALERT_EVENT".
  virtual std::string alert(const std::string& title, const std::string& yesLabel = "确定",
                            const std::string& noLabel = "取消", AlertCallback callback = {}) = 0;
  virtual std::string notify(const std::string& text) = 0;
  virtual std::string getUserId() = 0;
  // Null when the extension is not installed.
  virtual const ExtensionContextPtr& extContext() const = 0;
};

}  // namespace launcher
