#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/mail/IMailSendRead.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class ScrollBar;
}

namespace chat {

class FriendBox;

// The read and the write window, the symbol "Win" of the "MailSendRead" movie: sender or
// receiver, title, time and content fields, the read mode's Reply and Delete, the write mode's
// Send, Close and friend picker `_SelectFriend`, whose rows stand in a scroll area.
class MailSendRead : public core::TitleWindow, public IMailSendRead {
 public:
  static constexpr const char* ASSET = "MailSendRead";
  // Characters the player may type: the wire widths over the three bytes a character takes
  // at most in UTF-8.
  static constexpr int MAX_TITLE_CHARS = 64 / 3;
  static constexpr int MAX_CONTENT_CHARS = 256 / 3;
  static constexpr double ROW_GAP = 1;

  MailSendRead();
  ~MailSendRead() override;

  // --- IMailSendRead
  platform::DisplayObjectContainerPtr content() const override;
  void setMode(int mode, std::int64_t now = 0) override;
  void showMail(const MailInfoPtr& mail) override;
  void setReplayMail(const MailInfo& mail, bool isReplay) override;
  void showFriend(const std::vector<Receiver>& friends) override;
  void setOnDelete(MailCallback callback) override { m_onDelete = std::move(callback); }
  void setOnReply(MailCallback callback) override { m_onReply = std::move(callback); }
  void setOnSend(SendCallback callback) override { m_onSend = std::move(callback); }
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnSelectFriend(Callback callback) override { m_onSelectFriend = std::move(callback); }
  void clear() override;

  // --- Read by tests
  int mode() const { return m_mode; }
  const MailInfoPtr& mail() const { return m_mail; }
  const Receiver& receiver() const { return m_receiver; }
  const std::vector<std::shared_ptr<FriendBox>>& friendRows() const { return m_friendRows; }
  bool pickerShown() const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  platform::TextFieldPtr field(const char* name) const;
  void setField(const char* name, const std::string& text) const;
  std::string fieldText(const char* name) const;
  void setEditable(const char* name, bool editable, int maxChars) const;
  void onButton(const char* name, std::function<void()> action);
  void send();
  void toggleFriends();
  void hidePicker();
  void removeFriendRows();

  int m_mode = MODE_READ;
  MailInfoPtr m_mail;
  Receiver m_receiver;
  platform::DisplayObjectContainerPtr m_picker;
  platform::SpritePtr m_friendLayer;
  std::shared_ptr<ui::ScrollBar> m_scrollBar;
  std::vector<std::shared_ptr<FriendBox>> m_friendRows;
  mutable platform::DisplayObjectContainerPtr m_content;
  MailCallback m_onDelete;
  MailCallback m_onReply;
  SendCallback m_onSend;
  Callback m_onClose;
  Callback m_onSelectFriend;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
