#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace chat {

// The table of module 12; its records come with its features.
class Mod_Friend {
 public:
  static constexpr const char* NAME = "Mod_Friend";
  static constexpr int MODULE = 12;
  // The relation groups; an operation is group × 2 + act.
  static constexpr int EM_RELATION_FRIEND = 0;
  static constexpr int ACT_ADD = 0;

  // One relation operation: own GUID, operation, target GUID and, for an add to the
  // friends, the 32-byte name.
  static inline const core::ActionRecord FRINED_ACTION{
      .protocol_req = 320,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {
          core::DataUtils::list({core::DataUtils::GuidUtil, core::DataUtils::IntUtil,
                                 core::DataUtils::GuidUtil, core::DataUtils::MultiByteUtil})}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace chat
