#pragma once

#include <string>

namespace activity {

// Texts of the login gift window.
class LoginGiftViewLang {
 public:
  // The info line under the days (text 4510).
  static std::string infoStr();
  static constexpr const char* NO_FRIEND = "您目前没有好友";
  static constexpr const char* LOADING = "正在加载登录礼包";
  static constexpr const char* REWARD_TITLE = "登陆礼包";
};

}  // namespace activity
