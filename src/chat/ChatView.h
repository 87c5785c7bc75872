#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat/IChat.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace chat {

class ChatExt;

// The chat panel, built once by the toolbar and kept for the run: it sends the player's lines
// and the shares of other windows, routes every received line by channel and shows the public
// ones. It is visible only inside the chat window.
class ChatView : public core::SubView {
 public:
  static constexpr std::uint32_t SYSTEM_COLOUR = 0xDCECAB;
  static constexpr int SHARE_COOL_DOWN = 10;
  // System lines kept for the post bar, newest first.
  static constexpr std::size_t MAX_POSTS = 100;
  static constexpr const char* COOKIE = "zabo";
  static constexpr const char* COOKIE_KEY = "chatLimit";

  ~ChatView() override;

  // Builds the panel on the first call; every call writes the start record to the store.
  void show() override;
  void close() override;
  void clear() override;
  // While the panel's display object has a parent.
  bool inStage() const override;

  // A line of the All list in the colour; nothing before the panel is built.
  void addSystemMessage(const std::string& text, std::uint32_t colour = SYSTEM_COLOUR);
  // Sends the parts joined by "_" on the world channel, once every SHARE_COOL_DOWN seconds.
  void showMsg(const std::vector<std::string>& parts);
  // False hides the panel; true shows it again only inside an open chat window.
  void chatVisible(bool visible);
  void postVisible(bool visible);
  // Raises the panel, or the window holding it, above every window of the window layer.
  void bringToTop();
  void changeChannel(int type = 99);
  // Masks and sends the line; whether it went out.
  bool chatWithPlayers(const ChatSend& line);
  // The panel's display object; null before the build.
  platform::DisplayObjectContainerPtr content() const;
  const std::shared_ptr<ChatExt>& layoutObject() const { return m_chat; }
  int showNum() const { return _showNum; }
  const ChatPostList& postList() const { return *_postList; }

  // The scene's handler of presses on the message area's background.
  std::function<void(platform::MouseEvent&)> onPassClick;

 private:
  void build();
  void receiveMessage();
  void onPress(platform::MouseEvent& event);

  std::shared_ptr<ChatExt> m_chat;
  std::shared_ptr<ChatPostList> _postList = std::make_shared<ChatPostList>();
  int _showNum = 0;
  core::DataListener m_receiveListener;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
