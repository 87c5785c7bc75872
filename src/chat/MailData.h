#pragma once

#include <vector>

#include "chat/MailInfo.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace chat {

// The client's copy of the player's mail box, replaced whole by each list reply. Local changes
// (a mail read or deleted, all deleted) announce Mail_Status_Change on this object.
class MailData : public core::SubData {
 public:
  static constexpr int STATE_NOT_READ = 0;
  static constexpr int STATE_HAD_READED = 1;

  // The reply to OPEN_MAIL (raw): two GUIDs, the count, then one 416-byte record per mail.
  // A body that ends early leaves the list as it was.
  void updateMailList(platform::ByteArray& buffer);

  // Unread before read, then by index from the highest.
  const std::vector<MailInfoPtr>& mailList() const { return m_mailList; }
  // The first mail with that index, or null.
  MailInfoPtr getMailById(int index) const;
  // Marks the mail with info's index as read.
  void readMail(const MailInfo& info);
  // Removes that very record; null when it is not in the list.
  MailInfoPtr deleteMail(const MailInfoPtr& info);
  void deleteAll();

 private:
  void statusChanged();

  std::vector<MailInfoPtr> m_mailList;
};

}  // namespace chat
