#pragma once

#include <functional>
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
  // The back key's quit question on the desktop, where Escape stands in for that key and no
  // native dialog asks the player: the game's message box asks as the system menu does, once
  // the engine runs and the box's movie is there. An Escape that closed windows asks nothing.
  static std::function<void()> quitQuestion();
};

}  // namespace launcher
