#pragma once

#include "core/CustomObject.h"

namespace activity {

// The events that earn active value (section `ActiveEvents`, rows `ActiveEvent` by `id` with
// `id`, `name`, `displayorder`, `activevalue`, `numlimit`, `view`, `functionId`).
class ActiveValueType {
 public:
  static void init();
  // The event's row, one record per id for the run; every id without a row shares one empty
  // record.
  static const core::CustomObject::Record& getActiveEvent(int id);
};

}  // namespace activity
