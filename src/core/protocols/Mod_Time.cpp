/*
 * Lists the time module's one record and routes its reply to the time model, whose handle the
 * callback captures by value.
 */
#include "core/protocols/Mod_Time.h"

#include "core/mvc/connection/Data.h"
#include "core/utils/TimeData.h"

namespace core {

const ActionList& Mod_Time::Actions() {
  static const ActionList list{
      {"UpdateTime", &UpdateTime},
  };
  return list;
}

void Mod_Time::registerHandlers(Data& data) {
  const auto time = data.time();
  data.registerDataCallback(UpdateTime,
                            [time](const Reply& reply) { time->UpdateTime(reply.body); });
}

}  // namespace core
