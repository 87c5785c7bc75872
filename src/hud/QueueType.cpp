#include "hud/QueueType.h"

#include "launcher/Config.h"

namespace hud {

void QueueType::init() { Queues_XML = launcher::Config::section("Queues"); }

}  // namespace hud
