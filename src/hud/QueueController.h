#pragma once

#include "core/mvc/registry/SubController.h"
#include "hud/EventQueueData.h"

namespace hud {

// The timed queues' controller: the HUD reaches the queue model through it.
class QueueController : public core::SubControllerWithOwnData<EventQueueData> {};

}  // namespace hud
