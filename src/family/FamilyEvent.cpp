#include "family/FamilyEvent.h"

#include "chat/ChatDataChange.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/TimeData.h"
#include "core/utils/TimeEnum.h"
#include "core/utils/TimeFormat.h"

namespace family {

std::string FamilyEvent::s_time() const {
  const std::uint32_t now =
      core::Data::hasInstance() ? core::Data::getInstance().time()->currentTime : 0;
  // No held time yet, or an event later than it, is an age of 0.
  const std::uint32_t age = now == 0 || time > now ? 0 : now - time;
  return core::TimeFormat::timerInfo(0, age, core::TimeEnum::justnow);
}

std::string FamilyEvent::s_content() const { return chat::ChatDataChange::formatMsg(content); }

}  // namespace family
