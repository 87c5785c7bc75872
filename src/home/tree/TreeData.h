#pragma once

#include <cstdint>
#include <string>

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "home/tree/TreeInfo.h"
#include "platform/core/declarations.h"

namespace home {

// The gold tree model: the own tree and the friend's tree last visited, and the one of the
// farm on show. The tree push is read whole before anything changes: a body that ends early
// changes nothing.
class TreeData : public core::SubData {
 public:
  static constexpr int TREE_STATUS_CNA_NOT_USE = -1;
  static constexpr int TREE_STATUS_CAN_WATERING = 0;
  static constexpr int TREE_STATUS_HAD_WATERING = 1;
  static constexpr int TREE_STATUS_FLOWERING = 2;
  static constexpr int TREE_STATUS_MATRUE = 3;
  static constexpr int GOLD_TREE_REQUEST_WATER = 0;
  static constexpr int GOLD_TREE_REQUEST_REAP = 1;
  static constexpr int UPDATE_GOLD_TREE_INVALID = -1;
  static constexpr int UPDATE_GOLD_TREE_ADDWATER = 0;
  static constexpr int UPDATE_GOLD_TREE_STATUS = 1;
  static constexpr int GainGold = 20;

  // Push 605: the update kind, then the whole tree, added waterers or a new status.
  void updateTree(platform::ByteArray& body);
  // The home table's tree push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::TREE_UPDATE, &TreeData::updateTree);
  }

  const TreeInfoPtr& myTreeInfo();
  const TreeInfoPtr& friendTreeInfo();
  // The tree of the farm on show; the own one before the first push.
  const TreeInfoPtr& currTreeInfo();
  bool isMine() { return currTreeInfo()->isMine; }

  // The display status of a server status for the current tree; marks the friend's entry
  // as watered when the own player is among the friend's waterers.
  int getTreeStatue(std::int32_t serverStatus);

 private:
  std::string ownGuid() const;
  const platform::Loop* clock() const;

  TreeInfoPtr m_myTreeInfo;
  TreeInfoPtr m_friendTreeInfo;
  TreeInfoPtr m_currTreeInfo;
};

}  // namespace home
