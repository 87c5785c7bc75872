#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace character {

// The home module (6): farm, buildings, recruiting, research, market and experience pool.
class Mod_Home {
 public:
  static constexpr const char* NAME = "Mod_Home";
  static constexpr int MODULE = 6;

  static inline const core::ActionRecord SHOW_HOME{-1, 550, 1, MODULE, 0, {}, {}};
  static inline const core::ActionRecord CREATE_HOME{
      551, 751, 1, MODULE, 1, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord ENTER_HOME{
      554, 557, 1, MODULE, 2, {core::DataUtils::GuidUtil}, {}};
  static inline const core::ActionRecord UPDATE_BUILDING_LIST{-1, 558, 1, MODULE, 3, {}, {}};
  static inline const core::ActionRecord GET_FARM_INFO{-1, 560, 1, MODULE, 4, {}, {}};
  static inline const core::ActionRecord GET_FRIEND_LIST{-1, 562, 1, MODULE, 5, {}, {}};
  static inline const core::ActionRecord FARM_ACTION{
      581,
      751,
      1,
      MODULE,
      6,
      {core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                              core::DataUtils::IntUtil, core::DataUtils::IntUtil})},
      {}};
  static inline const core::ActionRecord HOME_ACTION_RESULT{-1, 751, 1, MODULE, 7, {}, {}};
  static inline const core::ActionRecord ENTER_BUILDING{
      579, 751, 1, MODULE, 8, {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}, {}};
  static inline const core::ActionRecord BUILDING_ACTION{
      573, 751, 1, MODULE, 9, {core::DataUtils::IntUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord UPGRADE_ACTION{
      587,
      751,
      1,
      MODULE,
      10,
      {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::UbyteUtil,
       core::DataUtils::GuidUtil, core::DataUtils::IntUtil, core::DataUtils::ByteUtil},
      {}};
  static inline const core::ActionRecord PET_RECRUIT_UPDATE{-1, 598, 1, MODULE, 11, {}, {}};
  static inline const core::ActionRecord PET_RECRUIT_ACTION{
      594,
      -1,
      1,
      MODULE,
      12,
      {core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                              core::DataUtils::IntUtil, core::DataUtils::GuidUtil})},
      {}};
  static inline const core::ActionRecord DEPLOY_UPDATE{-1, 613, 1, MODULE, 13, {}, {}};
  static inline const core::ActionRecord DEPLOY_ACTION{
      606, -1, 1, MODULE, 14, {core::DataUtils::IntUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord TECHNOLOGY_UPDATE{-1, 611, 1, MODULE, 15, {}, {}};
  static inline const core::ActionRecord TECHNOLOGY_ACTION{
      608, -1, 1, MODULE, 16, {core::DataUtils::IntUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord MARKET_UPDATE{-1, 616, 1, MODULE, 17, {}, {}};
  static inline const core::ActionRecord MARKET_ACTION{
      614,
      -1,
      1,
      MODULE,
      18,
      {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
       core::DataUtils::IntUtil, core::DataUtils::FloatUtil, core::DataUtils::IntUtil,
       core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
       core::DataUtils::IntUtil},
      {}};
  static inline const core::ActionRecord ROBOT_UPDATE{-1, 630, 1, MODULE, 19, {}, {}};
  static inline const core::ActionRecord ROBOT_ACTION{
      627,
      -1,
      1,
      MODULE,
      20,
      {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
       core::DataUtils::GuidUtil},
      {}};
  static inline const core::ActionRecord TREE_UPDATE{-1, 605, 1, MODULE, 21, {}, {}};
  static inline const core::ActionRecord TREE_ACTION{
      602, -1, 1, MODULE, 22, {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord MSG_UPDATE{-1, 651, 1, MODULE, 23, {}, {}};
  static inline const core::ActionRecord POOL_ACTION{
      622,
      -1,
      1,
      MODULE,
      24,
      {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
       core::DataUtils::GuidUtil},
      {}};
  static inline const core::ActionRecord POOL_UPDATE{-1, 625, 1, MODULE, 25, {}, {}};
  static inline const core::ActionRecord HOME_UPLEVEL{
      564, -1, 1, MODULE, 26, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord UPDATE_FRIEND_CAN_FRAM_TREE{-1, 333, 1, MODULE,
                                                                     27, {},  {}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace character
