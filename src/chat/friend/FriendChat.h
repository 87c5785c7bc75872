#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerRoleInfo.h"
#include "chat/ChatFormat.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace shell {
class ITip;
}
namespace ui {
class ChatField;
class Image;
class ScrollBar;
}  // namespace ui

namespace chat {

class FaceBox;
struct PrivateLine;

// One partner's private chat window (symbol "FriendChat" of the "FriendChat" movie): his name,
// level and head picture, the history of the last lines, the input with its counter and the
// partner's buttons.
class FriendChat : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "FriendChat";
  // Past this many lines the history drops its LIMIT_DROP oldest.
  static constexpr std::size_t _limitShowNum = 30;
  static constexpr std::size_t LIMIT_DROP = 20;
  // The input's limit in counted characters (those above code 127 count 2).
  static constexpr int _limitNum = 120;
  // A face code counts this much.
  static constexpr int FACE_LENGTH = 2;
  static constexpr int ENTER_KEY = 13;
  // The face box opens this long after a tap on the face button, at this scale.
  static constexpr int FACE_DELAY_MS = 10;
  static constexpr double FACE_SCALE = 1.8;

  // What the window hands its view to send.
  struct Send {
    std::string message;
    std::string id;
    std::string name;
  };
  struct Callbacks {
    // True when the line went out; the input keeps a line that did not.
    std::function<bool(const Send&)> onSendChat;
    std::function<void(const std::string& guid)> onClose;
    std::function<void(const character::PlayerRoleInfo&)> onView;
    std::function<void(const character::PlayerRoleInfo&)> onAddFriend;
    std::function<void(const character::PlayerRoleInfo&)> onDelFriend;
    std::function<void(const character::PlayerRoleInfo&)> onBlackList;
    // Any click inside the window.
    std::function<void(const std::string& guid)> onRaise;
  };

  FriendChat();
  ~FriendChat() override;

  platform::SpritePtr content() const { return _spriteInstance; }
  void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
  void setTip(shell::ITip* tip) { m_tip = tip; }

  // Builds the input, the history area, its scroll view, the click handler and the face box.
  void init();
  // The partner's data: title, name and level, the add or delete button, the head picture.
  void getPlayerInfo(const character::PlayerRoleInfo& info);
  // Appends a line to the history.
  void getChatData(PrivateLine line);
  // Releases the listeners, the fields and the head picture before the window goes.
  void clear();

  const std::string& playerId() const { return m_playerId; }
  const character::PlayerRoleInfo& playerInfo() const { return m_info; }
  const std::vector<FriendChatText>& history() const { return m_history; }
  const platform::TextFieldPtr& input() const { return m_input; }
  const std::shared_ptr<ui::ChatField>& historyField() const { return m_historyField; }
  bool listening() const { return !m_keyListeners.empty(); }
  bool canAddFace() const { return m_canAddFace; }
  const std::shared_ptr<FaceBox>& faceBox() const { return m_faceBox; }

  // Sends the input's text; an empty one sends nothing.
  void sendMsg();
  // Recounts the input: the counter text and whether a face may still be added.
  void refreshCounter();
  // Appends the face code ("*" and two digits) while a face may be added.
  void addFace(const std::string& code);
  // The counted length of a text: characters above code 127 count 2.
  static int countedLength(const std::string& text);

 protected:
  void onCloseHandler(platform::Event& event) override;

 private:
  void listenKeyboard();
  // The input lost the focus: Enter no longer sends and typing no longer counts.
  void focusOutHandler();
  platform::TextFieldPtr textChild(const std::string& name) const;
  void onButton(const std::string& name);
  // The face box as a click-to-open tip above and left of the face button.
  void openFaceBox();

  Callbacks m_callbacks;
  shell::ITip* m_tip = nullptr;
  std::string m_playerId = "0";
  character::PlayerRoleInfo m_info;
  std::vector<FriendChatText> m_history;
  platform::TextFieldPtr m_input;
  std::shared_ptr<ui::ChatField> m_historyField;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::shared_ptr<FaceBox> m_faceBox;
  std::shared_ptr<ui::Image> m_head;
  std::string m_headUrl;
  bool m_canAddFace = true;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_keyListeners;
  platform::ListenerScope m_faceDelay;
};

}  // namespace chat
