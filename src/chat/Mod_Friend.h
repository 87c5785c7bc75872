#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace chat {

// The field list of the add-all request: own GUID, count, then MAX_RECOMMAND_FRIEND GUIDs of
// which only those given are written.
core::Field getAddAllFormat();

// The table of module 12: relations with other players.
class Mod_Friend {
 public:
  static constexpr const char* NAME = "Mod_Friend";
  static constexpr int MODULE = 12;

  // Relation groups; the group number is also the bit of the list reply's flags.
  static constexpr int EM_RELATION_INVALID = -1;
  static constexpr int EM_RELATION_FRIEND = 0;
  static constexpr int EM_RELATION_BLACKLIST = 1;
  static constexpr int EM_RELATION_RECENTCONTACT = 2;
  static constexpr int EM_RELATION_NUMBER = 3;

  // Relation operations: group × 2 + act.
  static constexpr int ACT_ADD = 0;
  static constexpr int ACT_DELETE = 1;
  static constexpr int EM_OPER_INVALID = -1;
  static constexpr int EM_OPER_FRIEND_ADD = 0;
  static constexpr int EM_OPER_FRIEND_DEL = 1;
  static constexpr int EM_OPER_BLACKLIST_ADD = 2;
  static constexpr int EM_OPER_BLACKLIST_DEL = 3;
  static constexpr int EM_OPER_RECENTCONTACT_ADD = 4;
  static constexpr int EM_OPER_RECENTCONTACT_DEL = 5;
  static constexpr int EM_OPER_NUMBER = 6;

  // GUIDs one add-all request carries at most.
  static constexpr int MAX_RECOMMAND_FRIEND = 25;

  // Own GUID, operation, target GUID and, for an add to the friends, the 32-byte name.
  static inline const core::ActionRecord FRINED_ACTION{
      .protocol_req = 320,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {
          core::DataUtils::list({core::DataUtils::GuidUtil, core::DataUtils::IntUtil,
                                 core::DataUtils::GuidUtil, core::DataUtils::MultiByteUtil})}};
  static inline const core::ActionRecord GET_FRIEND_LIST{
      .protocol_req = -1, .protocol_res = 322, .ignore = true, .module = MODULE, .action = 1};
  static inline const core::ActionRecord FRINED_ONLINE_STATE{
      .protocol_req = -1, .protocol_res = 324, .ignore = true, .module = MODULE, .action = 2};
  static inline const core::ActionRecord RECOMMAND_FRINED{
      .protocol_req = -1, .protocol_res = 325, .ignore = true, .module = MODULE, .action = 3};
  static inline const core::ActionRecord FRINED_A_UPDATE{
      .protocol_req = -1, .protocol_res = 326, .ignore = true, .module = MODULE, .action = 4};
  static inline const core::ActionRecord FRINED_REQUEST_LIST{
      .protocol_req = 332, .protocol_res = -1, .ignore = true, .module = MODULE, .action = 5};
  static inline const core::ActionRecord ADD_ALL_RECOMMAND{.protocol_req = 327,
                                                           .protocol_res = -1,
                                                           .ignore = true,
                                                           .module = MODULE,
                                                           .action = 6,
                                                           .request = {getAddAllFormat()}};
  static inline const core::ActionRecord LOOK_UP_FREND{
      .protocol_req = 328,
      .protocol_res = 331,
      .ignore = true,
      .module = MODULE,
      .action = 7,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::GuidUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace chat
