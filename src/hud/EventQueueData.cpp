#include "hud/EventQueueData.h"

#include "core/mvc/connection/Data.h"

namespace core {

std::shared_ptr<hud::EventQueueData> Data::queue() { return createObject<hud::EventQueueData>(); }

}  // namespace core
