#pragma once

namespace shell {

// The kinds of corner messages.
class DelayNotifyType {
 public:
  static constexpr int AddFriend = 2;
  static constexpr int TakeBibleSuccess = 32;
  static constexpr int Mail = 70;
};

}  // namespace shell
