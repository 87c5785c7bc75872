#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace formation {

// The table of module 4; its records come with its features.
class Mod_Deploy {
 public:
  static constexpr const char* NAME = "Mod_Deploy";
  static constexpr int MODULE = 4;

  // The formation list; its entries come with the formation feature.
  static inline const core::ActionRecord Deploy_List{
      .protocol_req = 500, .protocol_res = 503, .ignore = true, .module = MODULE, .action = 0};
  static inline const core::ActionRecord Active_Deploy{
      .protocol_req = 502,
      .protocol_res = 130,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace formation
