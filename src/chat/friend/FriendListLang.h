#pragma once

#include <string>

namespace chat {

// Texts of the friend window's layout: empty tabs, tab tips and row menu entries.
class FriendListLang {
 public:
  static std::string noFriend();
  static std::string noLastContact();
  static std::string noBlackList();
  // The friends tab's tip (`friend` is a keyword).
  static std::string friend_();
  static std::string recent();
  static std::string blackList();
  static std::string checkPlayer();
  static std::string openChat();
  static std::string sendMail();
  static std::string openFarm();
  static std::string removeFriend();
  static std::string moveBlack();
  static std::string movefriend();
};

}  // namespace chat
