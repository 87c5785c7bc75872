#pragma once

#include <functional>
#include <vector>

#include "chat/mail/MailInfo.h"
#include "core/mvc/window/IContent.h"

namespace chat {

// The mail box window as its controller reaches it.
class IMail : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using MailCallback = std::function<void(const MailInfoPtr&)>;
  using MailsCallback = std::function<void(const std::vector<MailInfoPtr>&)>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnWrite(Callback callback) = 0;
  // A tapped row's mail.
  virtual void setOnRead(MailCallback callback) = 0;
  // The mails of the ticked rows of the page shown, in row order; possibly none.
  virtual void setOnDelete(MailsCallback callback) = 0;
  virtual void setOnDeleteAll(Callback callback) = 0;
  // Shows the whole list through the current filter.
  virtual void updateMailList(const std::vector<MailInfoPtr>& list) = 0;
  virtual void clear() = 0;
};

}  // namespace chat
