#pragma once

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace home {

// The farm's model; the farm window reads the pushes it takes whole.
class FarmData : public core::SubData {
 public:
  void updateFarmInfo(platform::ByteArray&) {}
  void updateMsg(platform::ByteArray&) {}
  // The home table's farm and message pushes.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::GET_FARM_INFO, &FarmData::updateFarmInfo);
    core::bindReader(data, character::Mod_Home::MSG_UPDATE, &FarmData::updateMsg);
  }
};

}  // namespace home
