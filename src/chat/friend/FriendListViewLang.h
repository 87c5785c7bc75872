#pragma once

#include <string>

namespace chat {

// Texts of the friend window's view; "$<1>" is filled by Lang::sprintf.
class FriendListViewLang {
 public:
  static std::string LoadAssets();
  static std::string FriendOnLine();
  static std::string FriendOffLine();
  static std::string FriendOpened();
  static std::string FriendDeleteConfig();
  static std::string FriendAddConfirm();
  static std::string PalyerNoLine();
  static std::string Tip();
  static std::string Sure();
  static std::string Cancel();
  static std::string AddFriendSuccess();
  static std::string AddBlackSuccess();
  // Loading texts of the recommendations and the added-me dialogs.
  static std::string RecommandLoadAssets();
  static std::string AddNoticeLoadAssets();
};

}  // namespace chat
