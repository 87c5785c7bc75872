/*
 * Compares the markup from HtmlText and HtmlFormat with exact strings and checks the settings of
 * the filters that FilterUtils hands out, without drawing anything.
 */
#include <gtest/gtest.h>

#include "core/utils/FilterUtils.h"
#include "core/utils/HtmlFormat.h"
#include "core/utils/HtmlText.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/text/HtmlEscape.h"

namespace core {
namespace {

// Colours are written in hex without leading zeros, so pure green is #ff00 and black #0. A size of
// 0 or an empty font, link or alignment drops its attribute or tag. The nesting from the outside
// in is p, a, font, u, i, b, and text goes in as given, markup included.
TEST(HtmlTextTest, Fragments) {
  const struct {
    std::string html;
    std::string expected;
  } cases[] = {
      {HtmlText::format("t"), "<font size=\"20\" color=\"#0\">t</font>"},
      {HtmlText::yellow("t"), "<font size=\"12\" color=\"#ffff00\">t</font>"},
      {HtmlText::green("t"), "<font size=\"20\" color=\"#ff00\">t</font>"},
      {HtmlText::blue("t"), "<font size=\"12\" color=\"#ff\">t</font>"},
      {HtmlText::blue2("t"), "<font size=\"12\" color=\"#aeef\">t</font>"},
      {HtmlText::format("t", 0, 0xF7941D), "<font color=\"#f7941d\">t</font>"},
      {HtmlText::format("t", 14, 0xFF0000, "Verdana", true, true, true, "event:go", "center"),
       "<p align=\"center\"><a href=\"event:go\" target=\"_blank\"><font font=\"Verdana\" "
       "size=\"14\" color=\"#ff0000\"><u><i><b>t</b></i></u></font></a></p>"},
      {HtmlText::format("<b>x</b>", 12, 1, "", false, false, false, "", ""),
       "<font size=\"12\" color=\"#1\"><b>x</b></font>"},
      {HtmlFormat::format("t"), "<font color=\"#0\">t</font>"},
      {HtmlFormat::format("t", 14, 0xFFFFFF, true),
       "<font size=\"14\" color=\"#ffffff\"><b>t</b></font>"},
      {HtmlFormat::format("t", 12, 0, false, true, "left"),
       "<p align=\"left\"><font size=\"12\" color=\"#0\"><u>t</u></font></p>"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.html, c.expected);
}

TEST(HtmlTextTest, PlayerTextIsEscapedBeforeItGoesIn) {
  // The builders do not escape, so player text must pass through escapeHtml first or its angle
  // brackets would act as tags.
  EXPECT_EQ(HtmlText::red(platform::escapeHtml("<a>&")),
            "<font size=\"12\" color=\"#ff0000\">&lt;a&gt;&amp;</font>");
}

TEST(FilterUtilsTest, SharedFiltersWithTheirSettings) {
  EXPECT_EQ(FilterUtils::filter1(), FilterUtils::filter1());
  ASSERT_EQ(FilterUtils::grayFilterArr().size(), 1u);
  EXPECT_EQ(FilterUtils::grayFilterArr()[0], FilterUtils::filter1());
  // Four rows of five, for red, green, blue and alpha, with an added offset in the fifth column.
  // White gives 0.3 * 3 * 255 = 229.5 in each colour channel.
  const platform::ColorMatrixFilter::Values gray{0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0,
                                                 0.3, 0.3, 0.3, 0, 0, 0,   0,   0,   1, 1};
  EXPECT_EQ(FilterUtils::filter1()->matrix, gray);
  // Index 4 is the offset of the red row and 19 that of alpha, while 12 is the blue factor in the
  // blue row.
  EXPECT_EQ(FilterUtils::filter6()->matrix[4], 45);
  EXPECT_EQ(FilterUtils::filter6()->matrix[19], 0);
  EXPECT_EQ(FilterUtils::filterRed()->matrix[12], 0.3);

  const auto& glow = *FilterUtils::itemTipFilter();
  EXPECT_EQ(glow.color, 0u);
  EXPECT_EQ(glow.blurX, 4);
  EXPECT_EQ(glow.strength, 10);
  EXPECT_EQ(glow.quality, 3);
  EXPECT_EQ(FilterUtils::filter4()->color, 0xFFFF00u);
  const auto& drop = *FilterUtils::dropFilter();
  EXPECT_EQ(drop.distance, 0);
  EXPECT_EQ(drop.angle, 45);
  EXPECT_EQ(drop.strength, 10);
}

}  // namespace
}  // namespace core
