/*
 * Checks the HTML that playerLink() makes of a guid and a name, both the visible text and the link
 * target.
 */
#include <string>

#include <gtest/gtest.h>

#include "challenge/arena/PlayerLink.h"

namespace challenge::arena {
namespace {

TEST(PlayerLink, NamesShowEscapedAndTheirTargetsKeepTheLinkReadable) {
  struct Case {
    const char* guid;
    const char* name;
    const char* shown;   // must appear
    const char* target;  // must appear; "" for no link at all
  };
  // Underscores separate the target's fields, so the name a_b"c'd goes in as abcd while the
  // visible text keeps its underscore. Angle brackets are escaped in both places, and a malformed
  // guid gives plain text without a link.
  const Case cases[] = {
      {"00000000000000a1", "擂主", "擂主", "event:PlayerSuperSport_00000000000000a1_擂主_0"},
      {"00000000000000a1", "a_b\"c'd", "a_b", "event:PlayerSuperSport_00000000000000a1_abcd_0"},
      {"00000000000000a1", "<b>x</b>", "&lt;b&gt;x&lt;/b&gt;", "_&lt;b&gt;x&lt;/b&gt;_0"},
      {"not-a-guid", "Eve", "Eve", ""},
  };
  for (const Case& c : cases) {
    const std::string html = playerLink(c.guid, c.name, false);
    EXPECT_NE(html.find(c.shown), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>x"), std::string::npos) << html;
    if (*c.target != '\0') {
      EXPECT_NE(html.find(c.target), std::string::npos) << html;
    } else {
      EXPECT_EQ(html.find("href"), std::string::npos) << html;
    }
  }
}

}  // namespace
}  // namespace challenge::arena
