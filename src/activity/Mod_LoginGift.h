#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace activity {

// The table of module 32, the login gift. Both requests are action 0, so they share one
// repeat guard.
class Mod_LoginGift {
 public:
  static constexpr const char* NAME = "Mod_LoginGift";
  static constexpr int MODULE = 32;

  // The list of the days (LoginGiftData::updateGiftList).
  static inline const core::ActionRecord REQUEST_GIFT_LIST{
      .protocol_req = 181, .protocol_res = 182, .ignore = true, .module = MODULE, .action = 0};
  // Gives a day's box to a friend: the friend's GUID and the day number; no reply.
  static inline const core::ActionRecord REQUEST_GIVE_TO_FRIEND{
      .protocol_req = 183,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the list reply to the login gift model.
  static void registerHandlers(core::Data& data);
};

}  // namespace activity
