#pragma once

#include <string>
#include <string_view>

#include "chat/PrivateLine.h"

namespace chat {

// A line of the unread-message notice: the HTML title and text, and the two as "rtf"
// documents for the rich text field (the text's face lists as its sprites).
struct NoticeChatText {
  std::string title;
  std::string msg;
  std::string xmlInfo;
  std::string titleXml;
};

// The formatter of texts with double-quoted attributes: notices, family events and the
// unread-message notice.
class ChatDataChange {
 public:
  // The markup tags as links, PLAYER tags included: these texts come from the server.
  static std::string formatMsg(std::string_view text);
  // The line as the unread-message notice shows it; the line itself is not changed.
  static NoticeChatText changeData(const PrivateLine& line);
};

}  // namespace chat
