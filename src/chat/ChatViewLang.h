#pragma once

#include <string>

namespace chat {

// Texts of the chat panel from the language table.
class ChatViewLang {
 public:
  // The share refusal, shown after the seconds left.
  static std::string TimeOver();
};

}  // namespace chat
