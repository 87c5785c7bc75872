/*
 * Ties the friend protocol to its model: the add-all layout is built here, the list of named
 * records serves lookups, and five replies (322, 324, 325, 326 and 331) go through
 * core::bindReader to FriendData methods. Records whose protocol_res is -1 have no reply and so no
 * binding here.
 */
#include "chat/Mod_Friend.h"

#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace chat {

core::Field getAddAllFormat() {
  core::TypeList types{core::DataUtils::GuidUtil, core::DataUtils::IntUtil};
  // Repeats the GUID entry 25 times, so the layout holds 27 entries in all: GUID, int, then 25
  // GUIDs.
  types.insert(types.end(), Mod_Friend::MAX_RECOMMAND_FRIEND, core::DataUtils::GuidUtil);
  return core::DataUtils::list(std::move(types));
}

const core::ActionList& Mod_Friend::Actions() {
  static const core::ActionList list{{"FRINED_ACTION", &FRINED_ACTION},
                                     {"GET_FRIEND_LIST", &GET_FRIEND_LIST},
                                     {"FRINED_ONLINE_STATE", &FRINED_ONLINE_STATE},
                                     {"RECOMMAND_FRINED", &RECOMMAND_FRINED},
                                     {"FRINED_A_UPDATE", &FRINED_A_UPDATE},
                                     {"FRINED_REQUEST_LIST", &FRINED_REQUEST_LIST},
                                     {"ADD_ALL_RECOMMAND", &ADD_ALL_RECOMMAND}};
  return list;
}

void Mod_Friend::registerHandlers(core::Data& data) {
  core::bindReader(data, GET_FRIEND_LIST, &FriendData::getFriendList);
  core::bindReader(data, FRINED_ONLINE_STATE, &FriendData::updateOnLine);
  core::bindReader(data, RECOMMAND_FRINED, &FriendData::recommandFriend);
  core::bindReader(data, FRINED_A_UPDATE, &FriendData::updateFriend);
  core::bindReader(data, LOOK_UP_FREND, &FriendData::lookUpBack);
}

}  // namespace chat
