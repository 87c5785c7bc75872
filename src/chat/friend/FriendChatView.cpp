#include "chat/friend/FriendChatView.h"

#include "character/OtherPlayerController.h"
#include "character/PlayerController.h"
#include "chat/ChatController.h"
#include "chat/ChatRecord.h"
#include "chat/FriendListView.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "chat/PrivateLine.h"
#include "chat/friend/FriendChatBox.h"
#include "chat/friend/FriendMessageView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/LangManager.h"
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
constexpr int kBlackList = 1;

}  // namespace

void FriendChatView::privateChat(const std::string& guid) {
  if (guid == _ctrl->playerCtrl()->playerId()) return;
  _view->tip2V()->showTip(core::LangManager::Text(WAIT_TITLE),
                          core::LangManager::Text(WAIT_CONTENT), shell::TipType::PROCESS);
  m_detail.send(*_data, guid, false);
}

void FriendChatView::onDetail(const character::PlayerRoleInfo& info) {
  _view->tip2V()->hideTip();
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
  if (!m_box) {
    m_box = std::make_shared<FriendChatBox>();
    m_box->setTip(&_view->tipV()->tip());
    FriendChat::Callbacks callbacks;
    callbacks.onSendChat = [this](const FriendChat::Send& send) { return onSendChat(send); };
    callbacks.onClose = [this](const std::string&) { onClose(); };
    callbacks.onAddFriend = [this](const character::PlayerRoleInfo& info) { onAddFriend(info); };
    callbacks.onBlackList = [this](const character::PlayerRoleInfo& info) { onBlackList(info); };
    m_box->setCallbacks(std::move(callbacks));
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

bool FriendChatView::onSendChat(const FriendChat::Send& send) {
  return _ctrl->chatCtrl()->sendLine(Mod_Chat::PRIVATE, send.message, send.id, send.name) ==
         core::CallResult::Sent;
}

void FriendChatView::onClose() {
  if (m_box->chatCount() == 0) close();
}

void FriendChatView::onAddFriend(const character::PlayerRoleInfo& info) {
  const std::string guid = info.id;
  if (info.friendGroup != kBlackList) {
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

void FriendChatView::onBlackList(const character::PlayerRoleInfo& info) {
  if (info.friendGroup == kBlackList) {
    _view->showTip(IN_BLACKLIST);
    return;
  }
  _view->friendList()->requestAddFriend(info.id, kBlackList);
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendChatView> View::friendChat() {
  return createObject<chat::FriendChatView>();
}

}  // namespace core
