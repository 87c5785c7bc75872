#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chat {

// The parts of a pet or item link for the chat, which joins them with "_" into
// "[" tag "_" GUID "_" name "_" RRGGBB "_" owner GUID "]".
struct ChatLink {
  // The name loses every "_", "[" and "]", so the link's parts stay apart; the colour
  // ("RRGGBB", "0xRRGGBB" or fewer digits) becomes six hex digits, white when it is no colour.
  static std::vector<std::string> parts(std::string_view tag, std::string_view guid,
                                        std::string_view name, std::string_view colour,
                                        std::string_view owner);
};

}  // namespace chat
