#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace escort {

// The table of module 11; its records come with its features.
class Mod_Take_Bible {
 public:
  static constexpr const char* NAME = "Mod_Take_Bible";
  static constexpr int MODULE = 11;

  // Robbing a runner: the escort owner's GUID. The report comes as reply 401 of the mission fight.
  static inline const core::ActionRecord ROB_PLAYER{.protocol_req = 916,
                                                    .protocol_res = 401,
                                                    .ignore = true,
                                                    .module = MODULE,
                                                    .action = 4,
                                                    .request = {core::DataUtils::GuidUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace escort
