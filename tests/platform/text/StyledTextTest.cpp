/*
 * Checks how styled text keeps its characters and its format runs in step while ranges are
 * reformatted or replaced. Ranges are half-open, ends past the text are clamped, and neighbouring
 * runs with equal formats become one.
 */
#include <gtest/gtest.h>

#include "platform/text/StyledText.h"

using platform::StyledText;
using platform::TextFormat;

namespace {

TextFormat colored(std::uint32_t c) {
  TextFormat f = TextFormat::defaults();
  f.color = c;
  return f;
}

}  // namespace

TEST(StyledTextTest, ApplyFormatMergesSetFieldsOnly) {
  StyledText t;
  t.append(U"abc", colored(1));
  t.append(U"def", colored(2));
  TextFormat bold;
  bold.bold = true;
  // The range 2 to 4 cuts both runs, giving ends at 2, 3, 4 and 6. Colour is unset in the applied
  // format, so both sides keep their own.
  t.applyFormat(bold, 2, 4);
  ASSERT_EQ(t.runs().size(), 4u);
  EXPECT_EQ(t.formatAt(1)->bold, false);
  EXPECT_EQ(t.formatAt(2)->bold, true);
  EXPECT_EQ(t.formatAt(2)->color, 1u);
  EXPECT_EQ(t.formatAt(3)->color, 2u);
  EXPECT_EQ(t.formatAt(4)->bold, false);
  // With everything bold, the pieces differ by colour alone and join back into two runs.
  t.applyFormat(bold, 0, 100);
  EXPECT_EQ(t.runs().size(), 2u);
  // A field is set in the shared format when the whole range agrees on it; the two colours differ,
  // so colour comes back empty.
  const TextFormat shared = t.formatOf(0, 6);
  EXPECT_EQ(shared.bold, true);
  EXPECT_FALSE(shared.color.has_value());
  EXPECT_EQ(t.plainText(), "abcdef");
}

TEST(StyledTextTest, ReplaceKeepsRunsAround) {
  StyledText t;
  t.append(U"abc", colored(1));
  t.append(U"def", colored(2));
  t.replace(2, 4, U"XY", colored(3));
  EXPECT_EQ(t.plainText(), "abXYef");
  ASSERT_EQ(t.runs().size(), 3u);
  EXPECT_EQ(t.runs()[0].end, 2u);
  EXPECT_EQ(t.runs()[1].end, 4u);
  EXPECT_EQ(t.runs()[2].end, 6u);
  // Removing the last character removes the runs too, which leaves formatAt nothing to point to.
  t.replace(0, 6, U"", colored(3));
  EXPECT_TRUE(t.empty());
  EXPECT_TRUE(t.runs().empty());
  EXPECT_EQ(t.formatAt(0), nullptr);
  t.replace(5, 9, U"z", colored(4));  // clamped to the end
  EXPECT_EQ(t.plainText(), "z");
  t.append(U"y", colored(4));
  EXPECT_EQ(t.runs().size(), 1u);
}
