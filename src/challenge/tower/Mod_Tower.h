#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace challenge::tower {

// The table of module 18, the tower climb. Every tower request is GET_INFO (a TowerEnum kind
// and a layer: 8 bytes); the update 408 and the battle report 412 reach the tower model raw.
class Mod_Tower {
 public:
  static constexpr const char* NAME = "Mod_Tower";
  static constexpr int MODULE = 18;

  static inline const core::ActionRecord GET_INFO{
      .protocol_req = 407,
      .protocol_res = 408,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The tower's battle report, pushed by the server; never sent.
  static inline const core::ActionRecord WAR_REPORT{
      .protocol_res = 412, .ignore = true, .module = MODULE, .action = 1};

  // The records by name, for the logs; nothing of this table is decoded by name.
  static const core::ActionList& Actions();
  // Binds the update to updateTowerInfo and the report to parseWar of the tower model.
  static void registerHandlers(core::Data& data);
};

}  // namespace challenge::tower
