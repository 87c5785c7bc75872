#pragma once

#include <string>

namespace chat {

// Texts of the add-by-name dialog.
class FriendAddLong {
 public:
  static std::string NameCheckTip();
};

}  // namespace chat
