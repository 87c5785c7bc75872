#pragma once

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace home {

// The experience pool's model; the pool window reads the push it takes whole.
class ExpPoolData : public core::SubData {
 public:
  void updatePool(platform::ByteArray&) {}
  // The home table's pool push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::POOL_UPDATE, &ExpPoolData::updatePool);
  }
};

}  // namespace home
