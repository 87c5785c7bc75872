#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace launcher {

using ExtensionValue = std::variant<bool, double, std::string>;
class ExtensionContext;
using ExtensionContextPtr = std::shared_ptr<ExtensionContext>;

// The native side of a store-platform extension: named functions taking and returning plain
// values, and StatusEvent reports. On the desktop a context exists only where one was
// installed for the extension id (DesktopExtension does so at start).
class ExtensionContext : public platform::EventDispatcher {
 public:
  using Function = std::function<std::string(const std::vector<ExtensionValue>& args)>;

  // The installed context of the id, or null when the extension is not part of the app.
  static ExtensionContextPtr createExtensionContext(const std::string& extensionId,
                                                    const std::string& contextType);
  static void install(const std::string& extensionId, ExtensionContextPtr context);

  void setFunction(const std::string& name, Function function);
  // The function's result; "" for a function the context does not have.
  std::string call(const std::string& name, const std::vector<ExtensionValue>& args = {});
  void dispatchStatus(const std::string& code, const std::string& level);

 private:
  static std::map<std::string, ExtensionContextPtr>& installed();

  std::map<std::string, Function> m_functions;
};

}  // namespace launcher
