#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"

namespace shell {
class ITip;
}

namespace chat {

struct ChatRecord;

// A line the panel hands over to be sent: the text and its channel. Faces travel inside the
// text as "*" and two digits.
struct ChatSend {
  std::string message;
  int messageType = 0;
};

// A system line of the post bar.
struct ChatPost {
  std::string html;
};
using ChatPostList = std::vector<ChatPost>;

// The chat panel's layout as its view drives it.
class IChat : public core::IContent {
 public:
  // Whether the line went out.
  using SendChat = std::function<bool(const ChatSend&)>;
  // The last two lines of the current tab for the toolbar's one-line chat; none keeps its text.
  using ChannelLines =
      std::function<void(const std::optional<std::vector<std::optional<std::string>>>&)>;

  virtual void playerId(const std::string& guid) = 0;
  virtual void nickName(const std::string& name) = 0;
  virtual void tip(shell::ITip* tip) = 0;
  virtual void isOpenFaction(bool open) = 0;
  // A line the client makes itself, shown as a received one.
  virtual void sendSelf(const std::string& text, int type) = 0;
  virtual void changeChat(int type) = 0;
  // Shows a received or local line: mute check, format, lists, strip.
  virtual void getChatData(ChatRecord& line) = 0;
  virtual void getReceivePostList(std::shared_ptr<const ChatPostList> list) = 0;
  virtual void visiblePost(bool shown) = 0;
  virtual void onSendChat(SendChat callback) = 0;
  virtual void onTextLink(std::function<void(const std::string&)> callback) = 0;
  virtual void onChannelLines(ChannelLines callback) = 0;
  // Adds the text as a line of the All list and renders.
  virtual void directlyChatData(const std::string& text) = 0;
  virtual void clear() = 0;
  // Enter pressed on the stage.
  virtual void setFocus() = 0;
};

}  // namespace chat
