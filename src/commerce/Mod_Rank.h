#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace commerce {

// The table of module 22, the rankings.
class Mod_Rank {
 public:
  static constexpr const char* NAME = "Mod_Rank";
  static constexpr int MODULE = 22;

  // The rows of one ranking: [own GUID, ranking kind]; the reply reaches RankData raw.
  static inline const core::ActionRecord RankDetail{
      .protocol_req = 1012,
      .protocol_res = 1013,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds reply 1013 to the rankings' model.
  static void registerHandlers(core::Data& data);
};

}  // namespace commerce
