/*
 * Turns the recommendation dialog into the added-me dialog by supplying its own list, texts and
 * close. list() returns FriendData's whichAddMe by reference, so close() empties the model's list
 * and not a copy.
 */
#include "chat/friend/FriendAddNotice.h"

#include "chat/friend/FriendData.h"
#include "chat/friend/FriendListViewLang.h"
#include "chat/friend/FriendRecommand.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"

namespace chat {

void FriendAddNotice::close() {
  list().clear();
  FriendRecommandView::close();
}

std::vector<FriendInfoPtr>& FriendAddNotice::list() { return _data->friend_()->whichAddMe; }

std::string FriendAddNotice::loadingText() const {
  return FriendListViewLang::AddNoticeLoadAssets();
}

void FriendAddNotice::titleWindow(FriendRecommand& window) { window.setTitle("好友添加"); }

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendAddNotice> View::friendAddNotice() {
  return createObject<chat::FriendAddNotice>();
}

}  // namespace core
