#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace family {

// The table of module 19; its records come with its features.
class Mod_Family {
 public:
  // The incense counters that the own player keeps, bound after the player table's own.
  static void bindPlayerReplies(core::Data& data);
  static constexpr const char* NAME = "Mod_Family";
  static constexpr int MODULE = 19;

  // The family shop; reply 134 is shared with the NPC and active-value shops.
  static inline const core::ActionRecord OpenShop{.protocol_req = 305,
                                                  .protocol_res = 134,
                                                  .ignore = true,
                                                  .module = MODULE,
                                                  .action = 25,
                                                  .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord UPDATE_INCENSE_TIMES{
      .protocol_req = -1,
      .protocol_res = core::Protocol::RES_FAMILY_INCENSE_TIMES,
      .ignore = true,
      .module = MODULE,
      .action = 30};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace family
