#include "activity/ActiveData.h"

#include "core/mvc/connection/Data.h"

namespace core {

std::shared_ptr<activity::ActiveData> Data::active() {
  return createObject<activity::ActiveData>();
}

}  // namespace core
