#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace chat {

// The table of module 20; its records come with its features.
class Mod_Mail {
 public:
  static constexpr const char* NAME = "Mod_Mail";
  static constexpr int MODULE = 20;

  // The mail list of the own box (request: own GUID; reply raw, MailData::updateMailList).
  static inline const core::ActionRecord OPEN_MAIL{.protocol_req = 980,
                                                   .protocol_res = 981,
                                                   .ignore = true,
                                                   .module = MODULE,
                                                   .action = 0,
                                                   .request = {core::DataUtils::GuidUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace chat
