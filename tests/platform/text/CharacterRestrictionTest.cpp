/*
 * Checks which characters a restriction pattern accepts and how filter falls back to the other
 * case. Each pattern is tried with characters it must take and others it must refuse.
 */
#include <gtest/gtest.h>

#include "platform/text/CharacterRestriction.h"
#include "platform/text/Utf8.h"

using platform::CharacterRestriction;

TEST(CharacterRestrictionTest, Patterns) {
  struct Case {
    const char* pattern;
    const char* accepted;
    const char* refused;
  };
  // "^" switches to excluding, so "A-Z^Q" takes all capitals but Q, and a leading "^" starts from
  // everything. A "-" at either end or after a backslash is literal. The empty pattern and the
  // reversed range "z-a" accept nothing.
  const Case cases[] = {
      {"0-9", "0159", "a-x "},     {"^0-9", "a-x ", "0159"}, {"A-Z^Q", "AZP", "Q0"},
      {"\\-0-9", "-05", "a\\"},    {"a\\^b", "a^b", "c\\"},  {"\\\\", "\\", "a"},
      {"-a", "-a", "b"},           {"a-", "a-", "b"},        {"", "", "a0 "},
      {"中文0-9", "中文7", "字a"}, {"z-a", "", "zam"},
  };
  for (const Case& c : cases) {
    const CharacterRestriction r(c.pattern);
    for (char32_t ch : platform::toUtf32(c.accepted))
      EXPECT_TRUE(r.allows(ch)) << c.pattern << " should take U+" << std::hex
                                << static_cast<std::uint32_t>(ch);
    for (char32_t ch : platform::toUtf32(c.refused))
      EXPECT_FALSE(r.allows(ch)) << c.pattern << " should refuse U+" << std::hex
                                 << static_cast<std::uint32_t>(ch);
  }
}

TEST(CharacterRestrictionTest, FilterTriesTheOtherCase) {
  const CharacterRestriction upper("A-Z");
  EXPECT_EQ(upper.filter(U'b'), U'B');
  EXPECT_EQ(upper.filter(U'B'), U'B');
  // Zero reports that neither case of the character is accepted.
  EXPECT_EQ(upper.filter(U'1'), char32_t{0});
  const CharacterRestriction mixed("a-zA-Z");
  // With both cases allowed the letter stays as typed.
  EXPECT_EQ(mixed.filter(U'b'), U'b');
}
