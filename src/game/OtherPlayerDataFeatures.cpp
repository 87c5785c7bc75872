// What the inspected-player record asks of the friend model.
#include "character/OtherPlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"

namespace character {

void OtherPlayerData::upateFriendGroup() {
  const auto entry = _data == nullptr ? nullptr : _data->friend_()->getFriendByGuid(_roleIn.id);
  _roleIn.friendGroup = entry ? entry->group : -1;
}

}  // namespace character
