#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace progress {

// The table of module 25, the goal chain: the claim of the current goal's award. The chain's
// state arrives in the home table's result push (-1048), not here.
class Mod_HeLuo {
 public:
  static constexpr const char* NAME = "Mod_HeLuo";
  static constexpr int MODULE = 25;

  // The id of the goal whose award is claimed; no reply.
  static inline const core::ActionRecord GetAward{.protocol_req = 927,
                                                  .protocol_res = -1,
                                                  .module = MODULE,
                                                  .action = 0,
                                                  .request = {core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order: none (the claim
  // is sent by its record).
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace progress
