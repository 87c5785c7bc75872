/*
 * Checks the two filters of ChatLimit on a chat line: one counts digits and characters that look
 * like them, the other searches for banned patterns. Both read the message field, which saying()
 * fills.
 */
#include <string>

#include <gtest/gtest.h>

#include "chat/ChatLimit.h"

namespace chat {
namespace {

ChatRecord saying(const std::string& message) {
  ChatRecord line;
  line.message = message;
  return line;
}

// A line is refused once its count reaches the limit: 1二③ counts 3 and fails at 3, a1b2 counts 2
// and passes. A line without digits passes even at limit 0.
TEST(ChatLimitTest, DigitLookAlikesAreCountedUpToTheLimit) {
  struct Case {
    const char* message;
    int limit;
    bool accepted;
  };
  for (const Case& c : {
           Case{"", 3, true},
           Case{"a1b2", 3, true},
           Case{"1二③", 3, false},
           Case{"⒈⒉", 3, false},  // listed twice: 4
           Case{"⒈", 3, true},
           Case{"壹ОЗ", 3, false},
           Case{"no digits", 0, true},
           Case{"９", 0, false},
           Case{"❶", -1, false},
       }) {
    EXPECT_EQ(ChatLimit::isSendTrue(saying(c.message), 0, c.limit), c.accepted) << c.message;
  }
}

// Wide spaces and full-width letters must not hide a pattern either.
TEST(ChatLimitTest, PatternsAreFoundThroughSpacesAndLetterCase) {
  EXPECT_TRUE(ChatLimit::wordsLimit(saying("低价 出 售")));
  EXPECT_TRUE(ChatLimit::wordsLimit(saying("我是Gm")));
  EXPECT_TRUE(ChatLimit::wordsLimit(saying("ＧＭ在线")));
  EXPECT_TRUE(ChatLimit::wordsLimit(saying("外　挂")));
  EXPECT_FALSE(ChatLimit::wordsLimit(saying("")));
  EXPECT_FALSE(ChatLimit::wordsLimit(saying("大家好")));
}

}  // namespace
}  // namespace chat
