#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/declarations.h"
#include "platform/core/declarations.h"
#include "platform/display/Stage.h"
#include "platform/display/declarations.h"

namespace core {

struct ActionRecord;

// The static hub: starts the three roots and the three clocks once per run.
class Engine {
 public:
  static constexpr std::int64_t SECOND_MS = 1000;
  static constexpr std::int64_t KEEP_ALIVE_MS = 30000;

  Engine();

  // The game's start-up (defined with the assembly, which knows every subsystem): the stage,
  // the launch values, the three roots wired together, then the clocks.
  static void startup(const platform::DisplayObjectPtr& main, const std::string& name = "vorn",
                      int frameRate = 30, std::optional<platform::StageAlign> align = {},
                      std::optional<platform::StageScaleMode> scaleMode = {});
  static void initializeMVC();
  // Stops and resets the one-second clock and detaches the frame clock.
  static void unsettleAge();
  // Ends the run in reverse order of startup while the stage and the loop still live: the
  // clocks stop, the connection closes, the feature objects of the three roots go, then the
  // roots (the view with the stage layers) and the layout factory. Does nothing when the
  // engine was not started.
  static void shutdown();

  static platform::Stage* stage();
  static Controller* ctrl();
  static Data* data();
  static View* view();
  static const std::string& applicationName();

  // The game server host an "ip" launch parameter asks for (1 to 3 characters complete the
  // address table's local network prefix); empty: keep the address table's.
  static std::string hostFromIpParameter(const std::string& ip);

 private:
  // The hub's own steps of start-up.
  static void settle(platform::Stage& stage, const std::string& name);
  static void createRoots();
  static void destroyRoots();
  // The one-second and frame clocks, and the keep-alive request every 30 seconds.
  static void startClocks(const ActionRecord& keepAlive);
};

}  // namespace core
