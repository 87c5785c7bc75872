#pragma once

#include <string>

#include "launcher/ExtensionContext.h"
#include "platform/core/declarations.h"

namespace launcher {

// The store platform's native side on the desktop: one context installed under both
// editions' extension ids. "init_engine" answers the machine's name as the phone model and,
// when a user id is given, the platform's login follows as "LOGIN_EVENT"; "alert" answers
// every dialog with `alertAnswer` through "ALERT_EVENT". Reports arrive later on the loop,
// never during the call.
class DesktopExtension {
 public:
  struct Options {
    std::string uid;
    std::string alertAnswer = "YES";
  };

  static ExtensionContextPtr install(platform::Loop& loop, const Options& options);
};

}  // namespace launcher
