#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace hud {

// The timed queues' model; the queue window reads the push it takes whole.
class EventQueueData : public core::SubData {
 public:
  void QueueUpdate(platform::ByteArray&) {}
};

}  // namespace hud
