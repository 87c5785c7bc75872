/*
 * Turns a request to add a player into one server call that carries the own id, an operation code
 * and the other player's GUID.
 */
#include "chat/FriendListView.h"

#include "character/PlayerController.h"
#include "chat/Mod_Friend.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"

namespace chat {

// A tap on a friend-request message only takes the message away.
void FriendListView::confirmWhichAddMe() {}

void FriendListView::requestAddFriend(const std::string& guid, int group, const std::string& name) {
  // Codes of neighbouring groups lie 2 apart: group 3 gives 6 + ACT_ADD.
  const int operation = group * 2 + Mod_Friend::ACT_ADD;
  core::ValueList fields{_ctrl->playerCtrl()->playerId(), operation, guid};
  // Only operation 0 takes a fourth field, the name as bytes.
  if (operation == 0) {
    fields.emplace_back(core::DataUtils::transStrToByteArray(name, core::DataUtils::SIZE32));
  }
  _data->call(Mod_Friend::FRINED_ACTION, {}, {core::Value(std::move(fields))});
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendListView> View::friendList() {
  return createObject<chat::FriendListView>();
}

}  // namespace core
