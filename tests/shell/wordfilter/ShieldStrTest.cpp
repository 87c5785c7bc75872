#include <string>

#include <gtest/gtest.h>

#include "shell/wordfilter/ShieldStr.h"

namespace shell {
namespace {

std::string masked(const std::string& list, const std::string& text) {
  ShieldStr filter;
  filter.unCompress1(list, "||");
  return filter.checkStr1(text);
}

TEST(ShieldStrTest, MasksEveryListedWordWhereverItStarts) {
  struct Case {
    const char* list;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"abc", "ABC", "***"},
      {"abc", "XAbCX", "X***X"},       // unmasked letters keep their case
      {"abc", "a b\u3000c", "*****"},  // spaces inside the span are masked too
      {"abc", " abc", " ***"},         // a leading space stays
      {"abc", "a\tbc", "a\tbc"},       // a tab breaks the match
      {"abc", "ab", "ab"},             // a prefix is no word
      {"ab||abcd", "abcd", "****"},
      {"ab||abcd", "abcx", "**cx"},
      {"ab||abcd", "abab", "****"},
      {"abc||bx", "abx", "a**"},  // a word that starts inside a failed path
      {"aab", "aaab", "a***"},
      {"abc||bcd", "xabcdx", "x****x"},  // overlapping words
      {"abcd||bc", "abce", "a**e"},      // a shorter word inside a longer path
      {"bcd||abcde", "abcdf", "a***f"},  // a word on the failure chain
      {"a", "bAnana", "b*n*n*"},
      {"ab||cd", "a    b xx cd", "****** xx **"},  // a later mask lands on its characters
      {"  abc||\u3000\u3000de", "abc de", "*** **"},
      {"a b||ab ", "a b ab ab", "a b ab ab"},  // spaces left in a word never match
      {"坏词", "这是坏词吗", "这是**吗"},
      {"坏词", "真坏词", "真**"},  // a word at the end
      {"坏词", "坏\u3000词", "***"},
      {"ÄBC", "xäBc", "x***"},                       // case is folded beyond ASCII
      {"a\U0001F600b", "xa\U0001F600by", "x****y"},  // two text units, two asterisks
      {"\U00020000", "\U00020000\U00020001", "**\U00020001"},
      {"abc",
       "\xFF"
       "abc",
       "\uFFFD***"},  // a broken byte comes back as U+FFFD
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " / " + c.text);
    ShieldStr filter;
    filter.unCompress1(c.list, "||");
    EXPECT_EQ(filter.checkStr1(c.text), c.expected);
    EXPECT_EQ(filter.hasShieldStr1(c.text), std::string(c.text) != c.expected);
  }
}

TEST(ShieldStrTest, PassesEverythingWithoutWords) {
  ShieldStr filter;
  EXPECT_EQ(filter.checkStr1("abc 坏词"), "abc 坏词");
  EXPECT_FALSE(filter.hasShieldStr1("abc"));
  for (const char* list : {"", "||", "  ||\u3000||||"}) {
    SCOPED_TRACE(list);
    filter.unCompress1(list, "||");
    EXPECT_EQ(filter.headCount(), 0u);
    EXPECT_EQ(filter.checkStr1("abc"), "abc");
    EXPECT_FALSE(filter.hasShieldStr1(""));
  }
  EXPECT_EQ(masked("||abc||||", ""), "");
  EXPECT_EQ(masked("||abc||||", "abc"), "***");
}

TEST(ShieldStrTest, LaterListsJoinTheIndex) {
  ShieldStr filter;
  filter.unCompress1("abc", "||");
  filter.unCompress1("bx", "||");
  EXPECT_EQ(filter.checkStr1("abx abc"), "a** ***");
  EXPECT_TRUE(filter.hasShieldStr1("xabcx"));
  filter.clear();
  EXPECT_EQ(filter.checkStr1("abx abc"), "abx abc");
}

}  // namespace
}  // namespace shell
