#pragma once

#include <cstddef>
#include <vector>

#include "chat/mail/MailInfo.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace chat {

// The client's copy of the player's mail box, replaced whole by each list reply. Local changes
// (a mail read or deleted, all deleted) announce Mail_Status_Change on this object.
class MailData : public core::SubData {
 public:
  // The mail box window's filter of every type.
  static constexpr int MAIL_TYPE_ALL = -1;
  static constexpr int MAIL_TYPE_PLAYER = 0;
  static constexpr int MAIL_TYPE_SYS = 1;
  static constexpr int MAIL_TYPE_WAR = 2;
  static constexpr int STATE_NOT_READ = 0;
  static constexpr int STATE_HAD_READED = 1;
  // Byte widths of the title and the content on the wire.
  static constexpr int MAX_MAIL_TITLE = 64;
  static constexpr int MAX_MAIL_CONTEX = 256;
  static constexpr std::size_t RECORD_SIZE = 416;
  // Mails a list reply keeps, those the box lists first whatever the reply's order: the box pages
  // four at a time with one numbered button per page and the corner stack makes a message per
  // unread mail, so 200 mails (50 pages) are more than a player leafs through, and keep the list
  // under 100 kilobytes.
  static constexpr std::size_t MAX_MAIL_NUM = 200;

  // The reply to OPEN_MAIL: two GUIDs, the count, then one 416-byte record per mail. A count
  // that the body cannot hold, or a body that ends early, throws platform::EndOfDataError and
  // leaves the list as it was, so the reply reaches no listener; true once the list is taken.
  bool updateMailList(platform::ByteArray& buffer);
  // The new-mail push: one GUID, not kept (the toolbar's listener asks for the list); a
  // shorter push throws as above.
  bool updateNewMail(platform::ByteArray& buffer);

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
