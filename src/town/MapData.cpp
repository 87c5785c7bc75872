/*
 * Turns the raw scene frames into player records and queues of GUIDs for the view. A base
 * attribute reply fills a record in allList, then either admits the player to showList and
 * entownList or, if already shown, queues a refresh. Moves and removals are queued only for shown
 * players. Records are shared pointers, so allList and showList see the same changes, and
 * showCount must stay equal to the size of showList.
 */
#include "town/MapData.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "character/RoleType.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "scene/ObjectEnum.h"
#include "town/PlayerBaseAttrEnum.h"

namespace town {

namespace {

// Lives in the run context rather than in MapData, so clearPlayer leaves both values alone.
struct MapStore {
  int maxCount = MapData::DEFAULT_MAX_COUNT;
  bool firstEnterTown = true;
};

MapStore& store() { return core::RunContext::current().get<MapStore>(); }

// The field groups of one reply 104, read whole before any record changes.
struct BaseAttrs {
  std::optional<std::string> name;
  std::optional<int> roleId;
  std::optional<std::pair<double, double>> position;
  std::optional<double> speed;
  std::optional<int> dir;
  std::optional<int> state;
  std::optional<std::string> familyId;
  std::optional<int> warState;
  std::optional<int> deadState;
  std::optional<std::string> familyName;
  std::optional<int> vipLevel;
};

// Matches the word in either case: OR with 0x20 turns 'N' (0x4E) into 'n' (0x6E), so "NULL" and
// "Null" both count. The size test comes first, which keeps std::equal within the four letters.
bool isNull(const std::string& text) {
  static constexpr std::string_view kNull = "null";
  return text.size() == kNull.size() && std::equal(text.begin(), text.end(), kNull.begin(),
                                                   [](char a, char b) { return (a | 0x20) == b; });
}

// The groups carry no tag or length, so they must be read in exactly this order and width; one
// missed read shifts every later field. A mask of 5, for example, has bits 0 and 2 set, and only
// those two groups are in the frame.
BaseAttrs readBaseAttrs(platform::ByteArray& body, std::uint32_t mask) {
  using E = PlayerBaseAttrEnum;
  const auto has = [mask](int bit) { return (mask >> bit) & 1U; };
  BaseAttrs read;
  if (has(E::NAME)) read.name = body.readUTFBytes(core::DataUtils::SIZE32);
  if (has(E::ROLE_ID)) read.roleId = body.readInt();
  if (has(E::POSITION)) {
    const double x = body.readFloat();
    read.position = std::pair{x, double(body.readFloat())};
  }
  if (has(E::MOVE_SPEED)) read.speed = body.readFloat();
  if (has(E::DIRECTION)) read.dir = body.readByte();
  if (has(E::STATE)) read.state = static_cast<int>(body.readUnsignedInt());
  if (has(E::FAMILY_ID)) read.familyId = core::SubData::readGuid(body);
  if (has(E::WAR_STATE)) read.warState = body.readByte();
  if (has(E::DEAD_STATE)) read.deadState = body.readByte();
  if (has(E::FAMILY_NAME)) {
    std::string name = body.readUTFBytes(core::DataUtils::SIZE32);
    read.familyName = isNull(name) ? std::string() : std::move(name);
  }
  // These three values are not kept, but their bytes must be consumed so that the VIP level after
  // them is read from the right place.
  if (has(E::ZORBEL_VIP)) body.readInt();
  if (has(E::ZORBEL_YEAR_VIP)) body.readInt();
  if (has(E::ZORBEL_VIP_LEVEL)) body.readByte();
  if (has(E::VIP_LEVEL)) read.vipLevel = body.readInt();
  return read;
}

// Fields absent from the reply keep their stored value, so a partial reply updates a record
// without resetting the rest.
void apply(const BaseAttrs& read, character::PlayerInfo& record) {
  if (read.name) record.name = *read.name;
  if (read.roleId) record.roleId = *read.roleId;
  if (read.position) {
    record.setX(read.position->first);
    record.setY(read.position->second);
  }
  if (read.speed) record.speed = *read.speed;
  if (read.dir) record.dir = *read.dir;
  if (read.state) record.state = *read.state;
  if (read.familyId) record.factionId = *read.familyId;
  if (read.warState) record.warState = *read.warState;
  if (read.deadState) record.deadState = *read.deadState;
  if (read.familyName) record.factionName = *read.familyName;
  if (read.vipLevel) record.vipLevel = *read.vipLevel;
}

}  // namespace

int& MapData::maxCount() { return store().maxCount; }
bool& MapData::FirstEnterTown() { return store().firstEnterTown; }

MapData::PlayerPtr MapData::ownRecord() const {
  return _data != nullptr ? _data->player()->avatarInfo : nullptr;
}

std::string MapData::ownGuid() const {
  return _data != nullptr ? _data->player()->playerId : std::string();
}

MapData::PlayerPtr MapData::getPlayerInfo(const std::string& guid) {
  auto found = allList.find(guid);
  if (found == allList.end()) {
    found = allList.emplace(guid, std::make_shared<character::PlayerInfo>()).first;
  }
  return found->second;
}

void MapData::RequestBaseAttr(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const std::string guid = readGuid(body);
  const std::uint32_t mask = body.readUnsignedInt();
  const BaseAttrs read = readBaseAttrs(body, mask);

  const std::string own = ownGuid();
  // The player data's record goes into allList first, so a reply about the own player finds and
  // updates that shared object instead of a second copy. It is repeated on each reply because
  // clearPlayer drops the entry.
  if (const PlayerPtr mine = ownRecord(); mine && !own.empty()) allList[own] = mine;
  const PlayerPtr record = getPlayerInfo(guid);
  record->id = guid;
  apply(read, *record);
  // Derived after apply, so a reply without a role still uses the role stored earlier. Both
  // picture addresses below depend on this sign.
  record->sign = character::RoleType::getRoleSign(record->roleId);
  record->fullHeadUrl = launcher::URI::iconsUrl() + record->sign + ".jpg";
  record->circleFullHeadUrl = launcher::URI::avatarUrl() + record->sign + ".png";

  if (showList.count(guid) == 0) {
    // With a cap of 500 and 500 shown, another player stays in allList only and is tried again at
    // the next reply; the own player still enters, making 501.
    if (record->isMine || showCount < maxCount()) {
      entownList[guid] = guid;
      showList[guid] = record;
      ++showCount;
    }
  } else {
    updateList.push_back(guid);
  }
  if (record->isMine) {
    const auto player = _data->player();
    player->name = record->name;
    player->mainRoleId = record->roleId;
  }
}

void MapData::moveTo(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const std::string guid = readGuid(body);
  // The server's echo of the own player's movement is dropped, leaving the own position untouched.
  if (guid == ownGuid()) return;
  if (body.readByte() != scene::ObjectEnum::PLAYER) return;
  body.readUnsignedByte();  // stop flag: the position is the walk target either way
  const auto known = allList.find(guid);
  if (known == allList.end()) return;
  // Both coordinates are read before either is set, so a frame ending after x does not leave a
  // half-moved record.
  const double x = body.readFloat();
  const double y = body.readFloat();
  known->second->setX(x);
  known->second->setY(y);
  // Keyed by GUID, so several moves before the view looks leave one entry, and the record holds
  // the latest target.
  if (showList.count(guid) != 0) moveList[guid] = guid;
}

void MapData::removeplayer(const std::string& guid) {
  // A player who was never admitted has nothing to take off the display, so neither the count nor
  // the queue changes. The record itself stays in allList.
  if (showList.erase(guid) == 0) return;
  --showCount;
  removeList.push_back(guid);
}

void MapData::clearPlayer() {
  showList.clear();
  allList.clear();
  entownList.clear();
  moveList.clear();
  removeList.clear();
  updateList.clear();
  showCount = 0;
}

}  // namespace town

namespace core {

std::shared_ptr<town::MapData> Data::map() { return createObject<town::MapData>(); }

}  // namespace core
