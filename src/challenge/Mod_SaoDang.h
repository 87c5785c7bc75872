#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace challenge {

// The table of module 14, the sweep. Both records share action 0, so a listener handed to a
// request hears the update pushes: the request itself has no reply.
class Mod_SaoDang {
 public:
  static constexpr const char* NAME = "Mod_SaoDang";
  static constexpr int MODULE = 14;

  // Operation, mode, auto-sell, mission id, speed-up minutes (20 bytes).
  static inline const core::ActionRecord SAO_DANG_ACTION{
      .protocol_req = 405,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The sweep's state and awards, pushed by the server; read raw by the sweep model.
  static inline const core::ActionRecord SAO_DANG_UPDATE{
      .protocol_res = 406, .ignore = true, .module = MODULE, .action = 0};

  // Empty: both records are raw, so no reply of the module is decoded by field types.
  static const core::ActionList& Actions();
  // Binds the update push to the sweep model's parser.
  static void registerHandlers(core::Data& data);
};

}  // namespace challenge
