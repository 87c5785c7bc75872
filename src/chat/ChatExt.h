#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat/IChat.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class Timer;
}
namespace ui {
class ChatField;
class ScrollBar;
}  // namespace ui

namespace chat {

class FaceBox;

// The chat panel: the symbol `Chat` of the "Chat" movie. Three line lists with their tabs, the
// input with its history and send cool-down, the face picker, the strip of recent speakers and
// the post bar.
class ChatExt : public core::BaseSpritePane, public IChat {
 public:
  static constexpr const char* ASSET = "Chat";
  static constexpr std::size_t MAX_COUNT_OF_MSG = 20;
  static constexpr std::size_t MAX_ROLE_ICON = 4;
  static constexpr std::size_t MAX_HISTORY = 10;
  static constexpr int ALL = 99;
  static constexpr int SEND_COOL_DOWN = 4;
  // The input takes faces below this weighted count and at most MAX_CHARS characters.
  static constexpr int FACE_LIMIT = 58;
  static constexpr int MAX_CHARS = 60;
  static constexpr int POST_PHASE = 180;
  static constexpr int POST_STEP = 10;
  static constexpr const char* WORLD_COLOR = "#FFFFFF";
  static constexpr const char* SYSTEM_COLOR = "#DCECAB";

  struct Speaker {
    std::string guid;
    std::string name;
    std::string icon;
    std::string link;
  };

  ChatExt();
  ~ChatExt() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void playerId(const std::string& guid) override { m_playerId = guid; }
  void nickName(const std::string& name) override { m_nickName = name; }
  void tip(shell::ITip* tip) override { m_tip = tip; }
  void isOpenFaction(bool open) override;
  void sendSelf(const std::string& text, int type) override;
  void changeChat(int type) override;
  void getChatData(ChatRecord& line) override;
  void getReceivePostList(std::shared_ptr<const ChatPostList> list) override;
  void visiblePost(bool shown) override;
  void onSendChat(SendChat callback) override { m_onSendChat = std::move(callback); }
  void onTextLink(std::function<void(const std::string&)> callback) override {
    m_onTextLink = std::move(callback);
  }
  void onChannelLines(ChannelLines callback) override { m_onChannelLines = std::move(callback); }
  void directlyChatData(const std::string& text) override;
  void clear() override;
  void setFocus() override;

  // --- State the panel shows
  const std::deque<std::string>& allList() const { return m_allList; }
  const std::deque<std::string>& worldList() const { return m_worldList; }
  const std::deque<std::string>& factionList() const { return m_factionList; }
  int currentType() const { return m_currentType; }
  int messageType() const { return _messageType; }
  int timerNum() const { return _timerNum; }
  bool canInsertFace() const { return m_canInsertFace; }
  const std::vector<std::string>& sendChatList() const { return _sendChatList; }
  const std::deque<Speaker>& speakers() const { return m_speakers; }
  const platform::TextFieldPtr& input() const { return m_input; }
  const std::shared_ptr<ui::ChatField>& chatField() const { return m_chatField; }
  const std::shared_ptr<FaceBox>& faceBox() const { return m_faceBox; }
  // The post bar's clock: the post shown, the phase counter and the phase (0 showing).
  std::size_t postIndex() const { return m_postIndex; }
  int postCounter() const { return m_postCounter; }
  int postPhase() const { return m_postPhase; }

  // Sends the input's text, as the send button does.
  void send();
  // Picks a face of the face picker.
  void insertFace(const std::string& code);

 protected:
  void configBaseUI() override;

 private:
  std::deque<std::string>* listOf(int type);
  void addLine(const std::string& html, int type);
  void render();
  void renderStrip();
  void selectTab(int type);
  void onLink(const std::string& link);
  void activateInput();
  void deactivateInput();
  void onKeyUp(int keyCode);
  void onStagePress(const platform::DisplayObject* target);
  void checkLength();
  void openFaceBox();
  void onSendTick();
  void renderPost();
  void onPostTick();
  void evaluatePost();

  std::deque<std::string> m_allList;
  std::deque<std::string> m_worldList;
  std::deque<std::string> m_factionList;
  int m_currentType = 0;
  std::deque<std::string>* m_currentList = nullptr;
  int _messageType = 1;
  int _timerNum = 0;
  std::unique_ptr<platform::Timer> m_sendTimer;
  std::unique_ptr<platform::Timer> m_postTimer;
  bool m_activated = false;
  bool m_canInsertFace = true;
  std::vector<std::string> _sendChatList;
  int m_recallIndex = 0;
  std::deque<Speaker> m_speakers;
  std::array<std::string, MAX_ROLE_ICON> m_slotLinks;
  std::string m_playerId;
  std::string m_nickName;
  SendChat m_onSendChat;
  std::function<void(const std::string&)> m_onTextLink;
  ChannelLines m_onChannelLines;
  shell::ITip* m_tip = nullptr;  // the tip service, not owned

  std::shared_ptr<const ChatPostList> m_postList;
  std::size_t m_postIndex = 0;
  int m_postCounter = POST_PHASE;
  int m_postPhase = 0;
  bool m_postClosed = false;
  bool m_postShown = false;

  platform::DisplayObjectPtr m_black;
  std::array<platform::MovieClipPtr, 3> m_tabs;  // All, World, Family
  platform::DisplayObjectPtr m_send;
  platform::DisplayObjectPtr m_btnEip;
  platform::TextFieldPtr m_prompt;
  std::array<platform::DisplayObjectContainerPtr, MAX_ROLE_ICON> m_roles;
  platform::DisplayObjectContainerPtr m_postBox;
  platform::SpritePtr m_messageLayer;
  std::shared_ptr<ui::ChatField> m_chatField;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  platform::TextFieldPtr m_input;
  std::shared_ptr<FaceBox> m_faceBox;
  platform::ListenerScope m_listeners;       // the panel's own, for its life
  platform::ListenerScope m_inputListeners;  // while the input is activated
  platform::ListenerScope m_delays;          // the face picker's opening
};

}  // namespace chat
