/*
 * Runs private chat from the request for a partner's detail to the open window. privateChat asks
 * for the detail, onDetail stores the partner, and render or openPartner then opens his window and
 * drains his unread lines into it. Incoming lines go through updateMsg to a window or to the
 * unread store. The window buttons come back through callbacks, which send chat lines, show
 * details or change the relation through the friend list view.
 */
#include "chat/friend/FriendChatView.h"

#include "character/OtherPlayerController.h"
#include "character/PlayerController.h"
#include "chat/ChatController.h"
#include "chat/ChatRecord.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "chat/PrivateLine.h"
#include "chat/friend/FriendChatBox.h"
#include "chat/friend/FriendData.h"
#include "chat/friend/FriendInfo.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/FriendMessageView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/LangManager.h"
#include "role/OtherRoleDetailInfoView.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/Tip2View.h"
#include "shell/tip/TipType.h"
#include "shell/tip/TipView.h"

namespace chat {

namespace {

constexpr std::uint32_t kOwnColor = 0xF39800;
constexpr std::uint32_t kPartnerColor = 0x0099FF;
constexpr std::uint32_t kTextColor = 0xFFFFFF;

}  // namespace

void FriendChatView::privateChat(const std::string& guid) {
  // The own GUID leaves before the wait tip is shown; for any other, the tip stays until onDetail
  // hides it.
  if (guid == _ctrl->playerCtrl()->playerId()) return;
  _view->tip2V()->showTip(core::LangManager::Text(WAIT_TITLE),
                          core::LangManager::Text(WAIT_CONTENT), shell::TipType::PROCESS);
  m_detail.send(*_data, guid, false);
}

void FriendChatView::onDetail(const character::PlayerRoleInfo& info) {
  _view->tip2V()->hideTip();
  // The partner is stored before show() because loading the assets may delay render. If another
  // detail arrives meanwhile, render opens the partner stored last.
  m_partner = info;
  m_hasPartner = true;
  if (!inStage()) {
    show();
    return;
  }
  openPartner();
}

void FriendChatView::show() {
  if (_view->hasResource(ASSET)) {
    render();
  } else {
    loadAssets(
        ASSET, [this] { render(); }, core::LangManager::Text(LOADING_TEXT));
  }
}

void FriendChatView::render() {
  // The box, its callbacks and the friend list listener are set up once and reused when the
  // container is shown again, so a later render does not register the listener twice.
  if (!m_box) {
    m_box = std::make_shared<FriendChatBox>();
    m_box->setTip(&_view->tipV()->tip());
    FriendChat::Callbacks callbacks;
    callbacks.onSendChat = [this](const FriendChat::Send& send) { return onSendChat(send); };
    callbacks.onClose = [this](const std::string&) { onClose(); };
    callbacks.onView = [this](const character::PlayerRoleInfo& info) { onView(info); };
    callbacks.onAddFriend = [this](const character::PlayerRoleInfo& info) { onAddFriend(info); };
    callbacks.onDelFriend = [this](const character::PlayerRoleInfo& info) { onDelFriend(info); };
    callbacks.onBlackList = [this](const character::PlayerRoleInfo& info) { onBlackList(info); };
    m_box->setCallbacks(std::move(callbacks));
    _data->patch(Mod_Friend::GET_FRIEND_LIST, m_friendListListener);
  }
  if (!inStage()) _popupLayer->addView(self(), m_box->content());
  openPartner();
}

void FriendChatView::openPartner() {
  if (!m_box || !m_hasPartner) return;
  m_box->getPlayerInfo(m_partner);
  getMsgCache(m_partner.id);
}

void FriendChatView::getMsgCache(const std::string& guid) {
  const auto notice = _view->friendMessage();
  auto& lists = notice->msgList();
  const auto found = lists.find(guid);
  if (found == lists.end()) return;
  // The lines leave the store before delivery, and clear() makes the moved-from list certainly
  // empty for the recount below. The partner's window must already be open, as openPartner
  // ensures: getChatData returns false without one, and the lines are no longer stored.
  std::vector<PrivateLine> lines = std::move(found->second);
  found->second.clear();
  for (const PrivateLine& line : lines) m_box->getChatData(line, guid);
  notice->refreshMessageCount();
}

void FriendChatView::updateMsg(const ChatRecord& record, bool own) {
  PrivateLine line;
  line.id = record.uid;
  line.playerId = record.uid;
  line.color = own ? kOwnColor : kPartnerColor;
  line.showName = own ? _ctrl->playerCtrl()->name() : record.name;
  line.name = record.name;
  line.msgColor = kTextColor;
  line.message = record.message;
  line.eipIds = record.eipIds;
  line.eipIndexs = record.eipIndexs;
  // The uid selects the window for own lines too, so there it has to be the partner's GUID. An own
  // line without an open window is not kept as unread.
  if (own) {
    if (m_box) m_box->getChatData(line, line.id);
    return;
  }
  // A partner's line shows in his open window; any other waits as unread.
  if (m_box && inStage() && m_box->hasChat(line.id)) {
    m_box->getChatData(line, line.id);
  } else {
    _view->friendMessage()->saveMsg(line);
  }
}

void FriendChatView::close() {
  if (inStage()) _popupLayer->closeView(*this);
}

// The friend list changed: the window of the partner whose detail came last shows his new
// relation, and comes to the front.
void FriendChatView::onFriendList() {
  // The listener is registered in render after the box is made, so m_box is set whenever this
  // runs.
  if (!inStage() || !m_hasPartner) return;
  const auto entry = _data->friend_()->getFriendByGuid(m_partner.id);
  // A partner found in none of the three relation lists gets the invalid relation, for example
  // after being deleted as a friend.
  m_partner.friendGroup = entry ? entry->group : Mod_Friend::EM_RELATION_INVALID;
  m_box->getPlayerInfo(m_partner);
}

bool FriendChatView::onSendChat(const FriendChat::Send& send) {
  return _ctrl->chatCtrl()->sendLine(Mod_Chat::PRIVATE, send.message, send.id, send.name) ==
         core::CallResult::Sent;
}

void FriendChatView::onClose() {
  // The box drops the closed window before it calls back, so a count of 0 means that this was the
  // last one and the container can leave the screen.
  if (m_box->chatCount() == 0) close();
}

void FriendChatView::onView(const character::PlayerRoleInfo& info) {
  FriendInfo entry;
  entry.guid = info.id;
  entry.onLine = 1;
  _view->friendList()->requestLookup(entry);
  const auto details = _view->otherRoleDetailInfo();
  details->setOnClose([this, details] {
    // Closing the details brings the chat back once; the callback then removes itself, so later
    // closings of that view do not reopen the chat.
    show();
    details->setOnClose(nullptr);
  });
}

void FriendChatView::onAddFriend(const character::PlayerRoleInfo& info) {
  // The confirmation answers later, when `info` may no longer exist, so the callback captures its
  // own copy of the GUID.
  const std::string guid = info.id;
  if (info.friendGroup != Mod_Friend::EM_RELATION_BLACKLIST) {
    _view->friendList()->requestAddFriend(guid, Mod_Friend::EM_RELATION_FRIEND);
    return;
  }
  _view->alert()->confirmYesOrNo(BLACKLIST_CONFIRM, shell::AlertViewLang::Confirm(),
                                 shell::AlertViewLang::Cancel(), [this, guid](unsigned button) {
                                   if (button != shell::AlertButtonType::Yes) return;
                                   _view->friendList()->requestAddFriend(
                                       guid, Mod_Friend::EM_RELATION_FRIEND);
                                 });
}

void FriendChatView::onDelFriend(const character::PlayerRoleInfo& info) {
  // The delete request takes the model's entry, not the window's copy of the player; a partner
  // without an entry is ignored.
  if (const auto entry = _data->friend_()->getFriendByGuid(info.id)) {
    _view->friendList()->onDeleteFriend(entry);
  }
}

void FriendChatView::onBlackList(const character::PlayerRoleInfo& info) {
  if (info.friendGroup == Mod_Friend::EM_RELATION_BLACKLIST) {
    _view->showTip(IN_BLACKLIST);
    return;
  }
  _view->friendList()->requestAddFriend(info.id, Mod_Friend::EM_RELATION_BLACKLIST);
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendChatView> View::friendChat() {
  return createObject<chat::FriendChatView>();
}

}  // namespace core
