#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chat/PrivateLine.h"
#include "chat/friend/DetailRequest.h"
#include "chat/friend/IFriendMessage.h"
#include "core/mvc/window/SubView.h"

namespace chat {

// The unread private lines, per sender, and the notice that shows the first sender's oldest
// line. A free window: it closes no other window and only it closes itself. The store lives
// as long as the view, which the view root keeps for the run.
class FriendMessageView : public core::SubView {
 public:
  static constexpr const char* ASSET = "FriendMessage";
  // A sender keeps at most this many unread lines; a new one past it drops the oldest.
  static constexpr std::size_t MAX_UNREAD = 30;

  void show() override;
  void close() override;
  void clear() override {}

  // Stores a partner's line as unread.
  void saveMsg(const PrivateLine& line);
  // The unread lines by sender GUID, oldest first; the caller empties the list it takes.
  std::map<std::string, std::vector<PrivateLine>>& msgList() { return m_msgList; }
  // Sets the toolbar's bubble to the count of senders with unread lines.
  void refreshMessageCount();
  std::size_t messageCount() const;
  // Places the notice's box while the notice is shown.
  void reposition();

  // The senders in the order of their first unread line.
  const std::vector<std::string>& playerList() const { return _playerList; }
  const std::shared_ptr<IFriendMessage>& notice() const { return m_notice; }
  // The sender the notice shows or showed last.
  const std::string& shownPlayer() const { return m_shown; }

 private:
  void render();
  void onAddFriend(const std::string& guid);
  void onOpenMsg(const std::string& guid);
  void onIgnoreMsg(const std::string& guid);

  std::vector<std::string> _playerList;
  std::map<std::string, std::vector<PrivateLine>> m_msgList;
  std::string m_shown;
  std::shared_ptr<IFriendMessage> m_notice;
  DetailRequest m_detail{[this](character::PlayerRoleInfo& info) {
    if (m_notice) m_notice->playerInfo(info);
  }};
};

}  // namespace chat
