#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace familywar {

// The table of module 23; its records come with its features.
class Mod_FamilyWar {
 public:
  static constexpr const char* NAME = "Mod_FamilyWar";
  static constexpr int MODULE = 23;

  // The war scene's preparation: the town id twice. Shares request 125 and reply 120 (result,
  // server scene id) with the mission's creation and is bound after it.
  static inline const core::ActionRecord PREPARE_ENTER_SCENE{
      .protocol_req = 125,
      .protocol_res = 120,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The war operation (an int32 flag); reply 160 carries a family result code
  // (FamilyWarData::updateOperateResult).
  static inline const core::ActionRecord FAMILY_WAR_OPERATE{.protocol_req = 159,
                                                            .protocol_res = 160,
                                                            .ignore = true,
                                                            .module = MODULE,
                                                            .action = 9,
                                                            .request = {core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace familywar
