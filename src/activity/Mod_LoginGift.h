#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace activity {

// The table of module 32, the login gift.
class Mod_LoginGift {
 public:
  static constexpr const char* NAME = "Mod_LoginGift";
  static constexpr int MODULE = 32;

  // The login gift list; its reply comes with the login gift window.
  static inline const core::ActionRecord REQUEST_GIFT_LIST{
      .protocol_req = 181, .protocol_res = 182, .ignore = true, .module = MODULE, .action = 0};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace activity
