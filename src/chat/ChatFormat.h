#pragma once

#include <string>
#include <string_view>

#include "chat/ChatRecord.h"
#include "chat/PrivateLine.h"

namespace chat {

// The title and the text of a private chat line, as HTML.
struct FriendChatText {
  std::string title;
  std::string msg;
};

// Turns chat lines into the HTML the chat displays show, and keeps the run's mute list.
class ChatFormat {
 public:
  // Sets chatType and typeColor, clears the sender's names outside the world and family
  // channels and replaces msgTxt by the HTML line: label link, sex mark, sender link, text.
  // A sender's text is escaped and may name no player; type 99 and lines without a sender
  // keep their HTML and convert PLAYER tags.
  static ChatRecord& format(ChatRecord& line);
  // The markup tags of the text as links (single-quoted attributes). PLAYER tags convert only
  // with `players`, for texts no player wrote.
  static std::string formatMsg(std::string_view text, bool players = false);
  // Escapes the line's message in place (line breaks and single quotes go) and returns its
  // title (shown name and time) and text.
  static FriendChatText friendChat(PrivateLine& line);

  // Adds the id to the mute list when absent; the list lasts for the run.
  static void addShieldPlayerId(const std::string& playerId);
  static bool isShield(const std::string& playerId);
};

}  // namespace chat
