/*
 * Checks how Lang fills numbered placeholders, how it writes numbers as text, and that a second
 * instance cannot be constructed.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/utils/Lang.h"

namespace core {
namespace {

// Step n replaces the first $<n> in the text as it stands after the earlier steps. Placeholders
// without a value stay, surplus values are ignored, and $<10> is not mistaken for $<1> because the
// closing bracket is part of the match.
TEST(LangTest, SprintfFillsTheFirstOccurrenceOfEachPlaceholderInTurn) {
  const struct {
    std::string text;
    std::vector<std::string> values;
    std::string filled;
  } cases[] = {
      {"$<1>天前", {"3"}, "3天前"},
      {"$<1> and $<1>", {"a"}, "a and $<1>"},
      {"$<1>/$<2>", {"x"}, "x/$<2>"},
      {"$<2>-$<1>", {"a", "b"}, "b-a"},
      {"$<1>", {"$<2>", "deep"}, "deep"},  // a value's own placeholder is filled by a later step
      {"no placeholders", {"unused"}, "no placeholders"},
      {"$<10>$<1>", {"one"}, "$<10>one"},
      {"", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Lang::sprintf(c.text, c.values), c.filled) << c.text;
}

TEST(LangTest, ValuesOfAnyKindInTextForm) {
  EXPECT_EQ(Lang::sprintf("$<1>|$<2>|$<3>|$<4>|$<5>", 3, 2.5, 4.0, std::string("s"), -7LL),
            "3|2.5|4|s|-7");
  EXPECT_EQ(Lang::sprintf("$<1>", 0u), "0");
  // Reals are written out in full, with no exponent and no trailing ".0", however large or small.
  const struct {
    double value;
    const char* text;
  } reals[] = {
      {100000.0, "100000"},  {3e6, "3000000"}, {1e20, "100000000000000000000"},
      {-2.5e7, "-25000000"}, {0.1, "0.1"},     {1.5e-7, "0.00000015"},
  };
  for (const auto& c : reals) EXPECT_EQ(Lang::sprintf("$<1>", c.value), c.text) << c.text;
}

TEST(LangTest, SingleInstance) {
  // Fetched first, so that an instance exists when the constructor is tried.
  Lang& instance = Lang::getInstance();
  EXPECT_EQ(&instance, &Lang::getInstance());
  try {
    Lang second;
    FAIL() << "second instance";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "无法获取实例");
  }
}

}  // namespace
}  // namespace core
