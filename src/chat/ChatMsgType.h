#pragma once

namespace chat {

// The names of the markup tags in chat texts: "[" name "_" fields joined by "_" "]".
struct ChatMsgType {
  static constexpr const char* ITEM = "ITEM";
  static constexpr const char* PET = "PET";
  static constexpr const char* PLAYER = "PLAYER";
  static constexpr const char* WarReport = "MSG1";
};

}  // namespace chat
