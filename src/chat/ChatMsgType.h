#pragma once

namespace chat {

// The tags of the pet and item links a chat line carries.
struct ChatMsgType {
  static constexpr const char* PET = "PET";
  static constexpr const char* ITEM = "ITEM";
};

}  // namespace chat
