/*
 * Turns the server's tree pushes into the records the tree widget draws. updateTree reads the body
 * into local values, picks the own or the friend's record by the farm on show, makes it current
 * and then writes the values into it. getTreeStatue translates the server's status by looking at
 * that current record. The records are created on first use and shared by pointer.
 */
#include "home/tree/TreeData.h"

#include <vector>

#include "character/PlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/Lang.h"
#include "home/FarmData.h"
#include "home/tree/TreeLang.h"
#include "home/tree/TreeType.h"
#include "platform/core/ByteArray.h"
#include "shell/alert/AlertView.h"

namespace home {

namespace {

// The size of one waterer in the body: 20 bytes, then the fixed-width name.
constexpr std::size_t kWatererSize = 20 + core::DataUtils::SIZE32;

// The n waterers after the count; none when the body holds fewer.
bool readWaterers(platform::ByteArray& body, std::vector<TreeInfo::Waterer>& waterers) {
  if (body.bytesAvailable() < 4) return false;
  const std::int32_t count = body.readInt();
  // The sign is tested first, because a negative count cast to an unsigned size would become huge.
  if (count < 0 || body.bytesAvailable() < static_cast<std::size_t>(count) * kWatererSize) {
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    TreeInfo::Waterer waterer;
    waterer.guid = core::SubData::readGuid(body);
    waterer.name = body.readUTFBytes(core::DataUtils::SIZE32);
    waterers.push_back(std::move(waterer));
  }
  return true;
}

}  // namespace

const platform::Loop* TreeData::clock() const {
  return _data == nullptr ? nullptr : &_data->loop();
}

std::string TreeData::ownGuid() const {
  return _data == nullptr ? std::string() : _data->player()->playerId;
}

const TreeInfoPtr& TreeData::myTreeInfo() {
  if (!m_myTreeInfo) m_myTreeInfo = std::make_shared<TreeInfo>(true, clock());
  return m_myTreeInfo;
}

const TreeInfoPtr& TreeData::friendTreeInfo() {
  if (!m_friendTreeInfo) m_friendTreeInfo = std::make_shared<TreeInfo>(false, clock());
  return m_friendTreeInfo;
}

// Until a push selects a tree, this is the very same record as myTreeInfo(), not a copy.
const TreeInfoPtr& TreeData::currTreeInfo() {
  if (!m_currTreeInfo) m_currTreeInfo = myTreeInfo();
  return m_currTreeInfo;
}

// Server status 0 splits in two: watered if the own guid is among the current tree's waterers,
// otherwise open for watering. The current tree and its waterer list must therefore be up to date
// before the call.
int TreeData::getTreeStatue(std::int32_t serverStatus) {
  switch (serverStatus) {
    case 0: {
      const TreeInfoPtr& tree = currTreeInfo();
      if (!tree->hasWaterer(ownGuid())) return TREE_STATUS_CAN_WATERING;
      if (!tree->isMine && _data != nullptr) {
        const auto& farm = _data->farm()->currFarmInfo();
        if (const auto entry =
                farm ? _data->friend_()->getFriendByGuid(farm->ownerGuid) : nullptr) {
          entry->canGoldTree = 0;
        }
      }
      return TREE_STATUS_HAD_WATERING;
    }
    case 1:
      return TREE_STATUS_FLOWERING;
    case 2:
      return TREE_STATUS_MATRUE;
    // An unknown server status is treated as open for watering.
    default:
      return TREE_STATUS_CAN_WATERING;
  }
}

void TreeData::updateTree(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  if (body.bytesAvailable() < 4) return;
  const std::int32_t kind = body.readInt();
  std::int32_t status = 0;
  std::uint32_t matureTime = 0;
  std::int32_t waterings = 0;
  std::vector<TreeInfo::Waterer> waterers;
  switch (kind) {
    case UPDATE_GOLD_TREE_INVALID:
      // Four 32-bit fields: one that is skipped, then status, time to maturity and number of
      // waterings.
      if (body.bytesAvailable() < 16) return;
      body.readInt();
      status = body.readInt();
      matureTime = body.readUnsignedInt();
      waterings = body.readInt();
      if (!readWaterers(body, waterers)) return;
      break;
    case UPDATE_GOLD_TREE_ADDWATER:
      if (body.bytesAvailable() < 8) return;
      body.readInt();
      waterings = body.readInt();
      if (!readWaterers(body, waterers)) return;
      break;
    case UPDATE_GOLD_TREE_STATUS:
      if (body.bytesAvailable() < 12) return;
      body.readInt();
      status = body.readInt();
      matureTime = body.readUnsignedInt();
      break;
    default:
      return;
  }

  const bool mine = _data != nullptr && _data->farm()->isMine();
  // Must precede the getTreeStatue calls below, which judge the current tree.
  m_currTreeInfo = mine ? myTreeInfo() : friendTreeInfo();
  TreeInfo& tree = *m_currTreeInfo;
  const int before = tree.statue;
  switch (kind) {
    case UPDATE_GOLD_TREE_INVALID:
      // The list is replaced before the status is worked out, because the status depends on who is
      // in it.
      tree.waterPlayersList = std::move(waterers);
      tree.setMatureTime(matureTime);
      tree.wateringNum = waterings;
      tree.statue = getTreeStatue(status);
      break;
    case UPDATE_GOLD_TREE_ADDWATER:
      tree.waterPlayersList.insert(tree.waterPlayersList.end(), waterers.begin(), waterers.end());
      tree.wateringNum = waterings;
      // This kind carries no status, so 0 is passed and the extended waterer list decides between
      // open and watered.
      tree.statue = getTreeStatue(0);
      break;
    default:
      tree.statue = getTreeStatue(status);
      tree.setMatureTime(matureTime);
      break;
  }
  // The own tree going from ripe (3) straight to open for watering (0) is taken as a harvest and
  // confirmed with the gold amount. Without a view there is nowhere to show it.
  if (mine && before == TREE_STATUS_MATRUE && tree.statue == TREE_STATUS_CAN_WATERING &&
      core::View::hasInstance()) {
    core::View::getInstance().alert()->confirm(
        core::Lang::sprintf(TreeLang::TreeGainSuccess(), TreeType::OutPut));
  }
}

}  // namespace home

namespace core {

std::shared_ptr<home::TreeData> Data::tree() { return createObject<home::TreeData>(); }

}  // namespace core
