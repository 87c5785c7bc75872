#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace town {

// The town module (1): scene players, walking and leaving the family city.
class Mod_Town {
 public:
  static constexpr const char* NAME = "Mod_Town";
  static constexpr int MODULE = 1;
  static constexpr int SUCCESS = 0;
  static constexpr int FAILED = 1;
  static constexpr int FULL = 2;
  static constexpr int NOT_ENOUGH_INGOT = 3;
  static constexpr int ON_PRACTICE = 4;
  static constexpr int OFF_PRACTICE = 5;
  static constexpr int FINISHED_PRACTICE = 6;

  static inline const core::ActionRecord RequestBaseAttr{
      106, 104, 1, MODULE, 0, {core::DataUtils::GuidUtil}, {}};
  static inline const core::ActionRecord Move_To{
      121,
      122,
      1,
      MODULE,
      1,
      {core::DataUtils::ByteUtil, core::DataUtils::FloatUtil, core::DataUtils::FloatUtil,
       core::DataUtils::FloatUtil, core::DataUtils::FloatUtil},
      {}};
  static inline const core::ActionRecord Leave_Town{
      -1, -1, 0, MODULE, 2, {}, {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord RemovePlayer{
      0, 117, 0, MODULE, 3, {}, {core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord LeaveFamilyCity{
      core::Protocol::REQ_LEAVE_FAMILY_CITY,
      127,
      1,
      MODULE,
      4,
      {},
      {core::DataUtils::IntUtil, core::DataUtils::FloatUtil, core::DataUtils::FloatUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace town
