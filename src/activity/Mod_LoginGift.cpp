/*
 * Lists both requests by name, as pointers to the static records, and binds a reader for the list
 * reply alone, since giving to a friend has no reply.
 */
#include "activity/Mod_LoginGift.h"

#include "activity/LoginGiftData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace activity {

const core::ActionList& Mod_LoginGift::Actions() {
  static const core::ActionList list{{"REQUEST_GIFT_LIST", &REQUEST_GIFT_LIST},
                                     {"REQUEST_GIVE_TO_FRIEND", &REQUEST_GIVE_TO_FRIEND}};
  return list;
}

void Mod_LoginGift::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, REQUEST_GIFT_LIST, &LoginGiftData::updateGiftList);
}

}  // namespace activity
