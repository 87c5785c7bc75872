/*
 * Keeps unread private lines per sender and shows a notice for the first sender who has some.
 * saveMsg() fills the store and updates the toolbar bubble without opening the notice; show()
 * leads to render(), which picks the sender, fills the box and requests the sender's details. The
 * notice's buttons come back through the callbacks set in render(). _playerList gives the order
 * and m_msgList the lines, so a sender whose lines were cleared stays listed but is skipped.
 */
#include "chat/friend/FriendMessageView.h"

#include <algorithm>

#include "chat/Mod_Friend.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/FriendMessage.h"
#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/toolbar/ToolbarView.h"

namespace chat {

void FriendMessageView::show() {
  if (_view->hasResource(ASSET)) {
    render();
  } else {
    loadAssets(
        ASSET, [this] { render(); }, "", true, true);
  }
}

void FriendMessageView::render() {
  if (!m_notice) {
    m_notice = std::make_shared<FriendMessage>();
    m_notice->setOnAddFriend([this](const std::string& guid) { onAddFriend(guid); });
    m_notice->setOnOpenMsg([this](const std::string& guid) { onOpenMsg(guid); });
    m_notice->setOnIgnoreMsg([this](const std::string& guid) { onIgnoreMsg(guid); });
  }
  // A notice already up keeps its sender; new lines from that sender only change the count, in
  // saveMsg().
  if (inStage()) return;
  const auto first =
      std::find_if(_playerList.begin(), _playerList.end(), [this](const std::string& guid) {
        const auto found = m_msgList.find(guid);
        return found != m_msgList.end() && !found->second.empty();
      });
  if (first == _playerList.end()) return;
  const std::vector<PrivateLine>& lines = m_msgList[*first];
  _popupLayer->addView(self(), m_notice->content());
  m_notice->msg(lines.front());
  m_notice->msgCount(lines.size());
  m_shown = *first;
  // Needs the content on the stage and the box filled, so it follows addView() and msg().
  reposition();
  m_detail.send(*_data, m_shown, true);
}

void FriendMessageView::close() {
  if (inStage()) _popupLayer->closeView(*this);
}

void FriendMessageView::saveMsg(const PrivateLine& line) {
  const std::string& sender = line.id;
  if (std::find(_playerList.begin(), _playerList.end(), sender) == _playerList.end()) {
    _playerList.push_back(sender);
  }
  std::vector<PrivateLine>& lines = m_msgList[sender];
  lines.push_back(line);
  // One line is added per call, so one erase is enough: the 31st line drops the first and leaves
  // 30.
  if (lines.size() > MAX_UNREAD) lines.erase(lines.begin());
  if (sender == m_shown && m_notice) m_notice->msgCount(lines.size());
  refreshMessageCount();
}

std::size_t FriendMessageView::messageCount() const {
  // Counts senders, not lines: three listed senders with 5, 0 and 2 lines give 2.
  return static_cast<std::size_t>(
      std::count_if(_playerList.begin(), _playerList.end(), [this](const std::string& guid) {
        const auto found = m_msgList.find(guid);
        return found != m_msgList.end() && !found->second.empty();
      }));
}

void FriendMessageView::refreshMessageCount() {
  _view->toolbar()->switchBubble(static_cast<int>(messageCount()));
}

void FriendMessageView::reposition() {
  if (!m_notice || !inStage()) return;
  m_notice->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                       core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                       core::Structure::stageClip());
}

void FriendMessageView::onAddFriend(const std::string& guid) {
  _view->friendList()->requestAddFriend(guid, Mod_Friend::EM_RELATION_FRIEND);
}

// The lines are not cleared here; whoever takes them through msgList() empties them. m_notice
// needs no check, as the call comes from the notice itself.
void FriendMessageView::onOpenMsg(const std::string& guid) {
  _view->friendChat()->privateChat(guid);
  close();
  m_notice->hideBox();
}

void FriendMessageView::onIgnoreMsg(const std::string& guid) {
  const auto found = m_msgList.find(guid);
  close();
  if (found != m_msgList.end()) {
    // Only the lines go; the sender keeps the old place in _playerList if another line comes.
    found->second.clear();
    refreshMessageCount();
  }
  m_notice->hideBox();
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::FriendMessageView> View::friendMessage() {
  return createObject<chat::FriendMessageView>();
}

}  // namespace core
