#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace items {

// The gift packs of the game configuration (section `GiftPacks`, rows `GiftPack` by `id`):
// what one reward box holds, read into a shared record on first request.
class GiftType {
 public:
  static inline const std::vector<std::string> GiftPack_DATA_FORMAT = {
      "id",         "name",       "desc",      "icon",        "type",       "time",      "level",
      "nextPackId", "random",     "items",     "nums",        "money",      "gold",      "exp",
      "petexp",     "jinlingzhu", "mulingzhu", "shuilingzhu", "huolingzhu", "tulingzhu", "prestige",
      "experience", "sprite",     "chip",      "active"};

  static void init();
  // The pack's record, one object per id for the run; every id without a row shares one empty
  // record.
  static const core::CustomObject::Record& getGift(int id);
};

}  // namespace items
