#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"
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
      {"b||aba", "xaba", "x***"},        // a word that reaches back over an earlier mask
      {"c||e||abcde", "abcde", "*****"},
      {"a", "bAnana", "b*n*n*"},
      {"ab||cd", "a    b xx cd", "****** xx **"},  // a later mask lands on its characters
      {"  abc||\u3000\u3000de", "abc de", "*** **"},
      {"a b||ab ", "a b ab ab", "a b ab ab"},  // spaces left in a word never match
      {"坏词", "这是坏词吗", "这是**吗"},
      {"坏词", "真坏词", "真**"},  // a word at the end
      {"坏词", "坏\u3000词", "***"},
      {"ÄBC", "xäBc", "x***"},     // case is folded beyond ASCII
      {"ωｂ@[", "ΩＢ@[", "****"},  // cased letters on both sides of the ideographs
      {"a\U0001F600b", "xa\U0001F600by", "x****y"},  // two text units, two asterisks
      {"\U00020000", "\U00020000\U00020001", "**\U00020001"},
      {"abc",
       "\xFF"
       "abc",
       "\uFFFD***"},  // a broken byte comes back as U+FFFD
      {"abc",
       "\uFFFD\xFE"
       "abc\xC3",
       "\uFFFD\uFFFD***\uFFFD"},  // beside a real U+FFFD, around a mask
      {"a\xFF"
       "b",
       "xa\xFE"
       "by",
       "x***y"},               // a broken byte in the word matches one in the text
      {"a||!", "!a!", "***"},  // characters that share a node's child bit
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
  // Words that grow from or into the words before them.
  filter.unCompress1("abcd||cdq||a", "||");
  EXPECT_TRUE(filter.isWord("abc"));
  EXPECT_TRUE(filter.isWord("abcd"));
  EXPECT_FALSE(filter.isWord("ab"));
  EXPECT_EQ(filter.headCount(), 3u);
  EXPECT_EQ(filter.checkStr1("zabcdq ab"), "z***** *b");
  filter.clear();
  EXPECT_EQ(filter.checkStr1("abx abc"), "abx abc");
}

// Every word looked for at every place of the text, with the filter's rules: case folded,
// spaces skipped inside a match and masked with it.
// A masked character outside the basic plane takes two asterisks.
std::string reference(const std::vector<std::u32string>& words, const std::u32string& text) {
  std::u32string read;
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U' ') continue;
    read.push_back(text[i] == U'A' ? U'a' : text[i]);
    at.push_back(i);
  }
  std::vector<bool> masked(text.size());
  for (const auto& word : words) {
    for (auto found = read.find(word); found != std::u32string::npos;
         found = read.find(word, found + 1)) {
      for (std::size_t i = at[found]; i <= at[found + word.size() - 1]; ++i) masked[i] = true;
    }
  }
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    out.append(masked[i] ? (text[i] > 0xFFFF ? 2 : 1) : 1, masked[i] ? U'*' : text[i]);
  return platform::toUtf8(out);
}

TEST(ShieldStrTest, MasksAsAScanOfEveryWordOnRandomLists) {
  // A small alphabet makes long failure chains and many overlaps; the ideograph and the
  // character outside the basic plane take the root's row and its search.
  const std::u32string alphabet = U"abAb 坏𠀀";
  std::mt19937 random(3);
  for (int round = 0; round < 400; ++round) {
    std::vector<std::u32string> words;
    std::string list;
    for (int n = 1 + int(random() % 6); n > 0; --n) {
      std::u32string word;
      for (int k = 1 + int(random() % 4); k > 0; --k) {
        const char32_t c = alphabet[random() % alphabet.size()];
        if (c != U' ') word.push_back(c == U'A' ? U'a' : c);
      }
      if (word.empty()) continue;
      words.push_back(word);
      list += platform::toUtf8(word) + "||";
    }
    std::u32string text;
    for (int k = int(random() % 24); k > 0; --k)
      text.push_back(alphabet[random() % alphabet.size()]);
    SCOPED_TRACE(list + " / " + platform::toUtf8(text));
    ShieldStr filter;
    filter.unCompress1(list, "||");
    EXPECT_EQ(filter.checkStr1(platform::toUtf8(text)), reference(words, text));
  }
}

}  // namespace
}  // namespace shell
