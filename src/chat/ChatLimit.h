#pragma once

#include "chat/ChatRecord.h"

namespace chat {

// The content checks the chat panel offers.
class ChatLimit {
 public:
  // True while the message holds fewer digit look-alikes than `limit`; a character listed
  // twice counts twice.
  static bool isSendTrue(const ChatRecord& line, int unused, int limit);
  // True when the message, without its spaces, holds an entry of the pattern list (letter case
  // ignored).
  static bool wordsLimit(const ChatRecord& line);
};

}  // namespace chat
