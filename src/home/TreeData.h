#pragma once

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace home {

// The gold tree's model; the tree window reads the push it takes whole.
class TreeData : public core::SubData {
 public:
  void updateTree(platform::ByteArray&) {}
  // The home table's tree push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::TREE_UPDATE, &TreeData::updateTree);
  }
};

}  // namespace home
