/*
 * Turns a detail reply into the inspected player's record. The guid at the front decides the path:
 * the own player's reply is only noted, a new guid clears the old record, and a repeated guid
 * merges the sent attributes over the stored ones.
 */
#include "character/OtherPlayerData.h"

#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "character/RoleType.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"

namespace character {

namespace {

using Attr = PlayerDetailAttrEnum;

// The attributes of the first mask word and the tower layer land in the record's own fields.
bool keeps(int index) {
  // Other indexes are dropped by the caller without an error.
  return index <= Attr::HUMAN_DETAIL_ATTR_ReputationLevel || index == Attr::TOWER_HISTORY_LAYER;
}

}  // namespace

void OtherPlayerData::getPlayerDetailInfo(platform::ByteArray& body, bool resetPosition) {
  body.setEndian(platform::Endian::Little);
  // Rewinding lets a body that another reader has already consumed be parsed again from its guid.
  if (resetPosition) body.setPosition(0);
  const std::string guid = readGuid(body);
  // The own player's details belong to PlayerData, so the record stays untouched and the
  // attributes unread.
  if (_data != nullptr && guid == _data->player()->playerId) {
    m_detailOwner = guid;
    return;
  }
  // Continues right after the guid, so the two reads cannot be swapped.
  const auto attrs = PlayerDetailDelta::readAttrs(body);
  m_detailOwner = guid;

  // A reply holds only some attributes. Without this reset, values of the previous player would
  // remain wherever the new reply is silent. The avatar object is overwritten in place, so holders
  // of its pointer see the change.
  if (guid != _roleIn.id) {
    _roleIn = PlayerRoleInfo();
    *avatarInfo = PlayerInfo(false);
  }
  // Needed after the reset, which also cleared the id.
  _roleIn.id = guid;
  upateFriendGroup();
  for (const PlayerDetailDelta::Attr& attr : attrs) {
    switch (attr.index) {
      case Attr::MOVE_SPEED:
        _roleIn.speed = attr.value.asNumber();
        break;
      case Attr::ROLE_ID:
        _roleIn.modelId = attr.value.asInt();
        avatarInfo->sign = RoleType::getRoleSign(static_cast<int>(_roleIn.modelId));
        break;
      case Attr::SUPER_SPORT_RANK:
        // Stored one higher than sent: a received 0 becomes rank 1.
        _roleIn.superSportRank = attr.value.asInt() + 1;
        break;
      default:
        if (keeps(attr.index)) PlayerDetailDelta::setRecordValue(_roleIn, attr.index, attr.value);
        break;
    }
  }
}

}  // namespace character

namespace core {

std::shared_ptr<character::OtherPlayerData> Data::otherPlayer() {
  return createObject<character::OtherPlayerData>();
}

}  // namespace core
