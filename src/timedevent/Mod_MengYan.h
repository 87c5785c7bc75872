#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace timedevent {

// The table of module 26; its records come with its features.
class Mod_MengYan {
 public:
  static constexpr const char* NAME = "Mod_MengYan";
  static constexpr int MODULE = 26;

  // A fight on a layer (int32) against a monster (int8); reply 994 is its tower-style report.
  static inline const core::ActionRecord REQUST_FIGHT{
      .protocol_req = 993,
      .protocol_res = 994,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace timedevent
