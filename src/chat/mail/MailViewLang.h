#pragma once

#include <string>

namespace chat {

// Texts of the mail box, read and write windows.
class MailViewLang {
 public:
  // The loading panel's text for the mail movies.
  static std::string LoadAssets();
  // State texts of a read and an unread mail.
  static std::string HadRead();
  static std::string NotRead();
  // Put before the title of a reply.
  static std::string Replay();
  // Tips: Delete with no ticked mail; delete all on an empty box.
  static std::string NoSelect();
  static std::string NotMail();
  // The second line of every mail tip.
  static std::string AutoBack();
  // Frame titles of the write and read windows.
  static std::string WriteTitle();
  static std::string ReadTitle();
  // Tips of a send without a receiver, title or content.
  static std::string NameNull();
  static std::string TitleNull();
  static std::string ContentNull();
  // Labels before the sender's and the receiver's name.
  static std::string FromName();
  static std::string ToName();
  // Tip: the friend picker with no friends.
  static std::string NoFriend();
  // Confirmations: deleting the ticked mails ("$<1>" their number), deleting all.
  static std::string DeleteConfirm();
  static std::string DeleteAllConfirm();
};

}  // namespace chat
