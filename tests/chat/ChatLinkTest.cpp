/*
 * Checks the pieces ChatLink::parts makes for a chat link: opening tag, GUID, name, colour and
 * owner GUID.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatLink.h"
#include "chat/ChatMsgType.h"

namespace chat {
namespace {

TEST(ChatLinkTest, PartsKeepTheLinkApartAndCarrySixColourDigits) {
  struct Case {
    const char* name;
    const char* colour;
    const char* nameShown;
    const char* digits;
  };
  // Brackets and underscores leave the name, since they delimit tags and fields. FF00 is padded to
  // 00FF00; an empty, non-hexadecimal or seven-digit colour falls back to FFFFFF.
  for (const Case& c :
       {Case{"小白", "0x00ff00", "小白", "00FF00"}, Case{"a_b[c]", "FF00", "abc", "00FF00"},
        Case{"[PET]", "0099FF", "PET", "0099FF"}, Case{"x", "", "x", "FFFFFF"},
        Case{"x", "0xGG0000", "x", "FFFFFF"}, Case{"x", "1234567", "x", "FFFFFF"}}) {
    EXPECT_EQ(
        ChatLink::parts(ChatMsgType::PET, "00000000000000c1", c.name, c.colour, "00000000000000b2"),
        (std::vector<std::string>{"[PET", "00000000000000c1", c.nameShown, c.digits,
                                  "00000000000000b2]"}))
        << c.name << " " << c.colour;
  }
}

}  // namespace
}  // namespace chat
