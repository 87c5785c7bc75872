#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace mission {

// The table of module 2; its records come with its features.
class Mod_Mission {
 public:
  static constexpr const char* NAME = "Mod_Mission";
  static constexpr int MODULE = 2;

  // Shares reply 103 with the town entry; its handler runs after the own player's.
  static inline const core::ActionRecord Enter_Mission{
      .protocol_req = 102,
      .protocol_res = 103,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::IntUtil, core::DataUtils::FloatUtil, core::DataUtils::FloatUtil},
      .response = {core::DataUtils::ByteUtil, core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
                   core::DataUtils::FloatUtil, core::DataUtils::IntUtil}};
  // Shares reply 127 (town id, x, y) with leaving the family city.
  static inline const core::ActionRecord Leave_Mission{
      .protocol_req = 126,
      .protocol_res = 127,
      .ignore = true,
      .module = MODULE,
      .action = 3,
      .response = {core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
                   core::DataUtils::FloatUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace mission
