#include "chat/FriendListView.h"

#include "core/mvc/window/View.h"

namespace chat {

// A tap on a friend-request message only takes the message away.
void FriendListView::confirmWhichAddMe() {}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendListView> View::friendList() {
  return createObject<chat::FriendListView>();
}

}  // namespace core
