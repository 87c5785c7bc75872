#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chat/mail/MailInfo.h"
#include "core/mvc/window/IContent.h"

namespace chat {

// The read and write window as their controllers reach it.
class IMailSendRead : public core::IContent {
 public:
  static constexpr int MODE_READ = 0;
  static constexpr int MODE_SEND = 1;

  // A player who can receive the mail.
  struct Receiver {
    std::string guid;
    std::string name;
  };
  // What Send hands over: the receiver's GUID (GUID_INVALID for none) and the fields' texts.
  struct SendRecord {
    std::string guid;
    std::string name;
    std::string title;
    std::string content;
  };
  using Callback = std::function<void()>;
  using MailCallback = std::function<void(const MailInfoPtr&)>;
  using SendCallback = std::function<void(const SendRecord&)>;

  // Empties the fields and lays the window out for the mode; the receiver stays. The write
  // mode's time field shows `now` (seconds of the phone's clock).
  virtual void setMode(int mode, std::int64_t now = 0) = 0;
  virtual void showMail(const MailInfoPtr& mail) = 0;
  // Takes the mail's sender as the receiver; a reply also gets the title.
  virtual void setReplayMail(const MailInfo& mail, bool isReplay) = 0;
  // Opens the picker on these friends; a tap makes one the receiver.
  virtual void showFriend(const std::vector<Receiver>& friends) = 0;
  virtual void setOnDelete(MailCallback callback) = 0;
  virtual void setOnReply(MailCallback callback) = 0;
  virtual void setOnSend(SendCallback callback) = 0;
  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnSelectFriend(Callback callback) = 0;
  virtual void clear() = 0;
};

}  // namespace chat
