#include <string>

#include <gtest/gtest.h>

#include "platform/text/FontTable.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

using platform::FontTable;

namespace {

double firstCharWidth(const std::string& font, const std::string& text, double size) {
  platform::TextFormat f = platform::TextFormat::defaults();
  f.font = font;
  f.size = size;
  platform::StyledText t;
  t.append(platform::toUtf32(text), f);
  platform::TextLayoutOptions options;
  options.width = 500;
  return platform::TextLayout(t, options).charBoundaries(0)->width;
}

}  // namespace

// Every font the game names draws Chinese as full-width glyphs, not as missing-glyph boxes.
TEST(FontTableTest, GameFontsCoverCjk) {
  const FontTable& table = FontTable::shared();
  for (const char* name : {"Verdana", "Arial", "宋体", "微软雅黑", "黑体", "_sans", "_serif",
                           "_typewriter", "NoSuchFace", ""}) {
    EXPECT_NE(table.familiesFor(name).find("WenQuanYi"), std::string::npos) << name;
    platform::TextFormat f = platform::TextFormat::defaults();
    f.font = name;
    f.size = 20;
    platform::StyledText t = platform::HtmlParser::parse("中", f);
    platform::TextLayoutOptions options;
    options.width = 100;
    EXPECT_NEAR(platform::TextLayout(t, options).charBoundaries(0)->width, 20, 0.5) << name;
  }
  EXPECT_EQ(table.familiesFor("NoSuchFace").rfind("NoSuchFace,", 0), 0u);
  EXPECT_NE(table.familiesFor("_typewriter").find("Mono"), std::string::npos);
}

TEST(FontTableTest, RegisteredFileServesItsName) {
  FontTable& table = FontTable::shared();
  const unsigned before = table.generation();
  EXPECT_FALSE(table.registerFontFile("Broken", "/nonexistent/font.ttf"));
  EXPECT_FALSE(table.isRegistered("Broken"));
  EXPECT_EQ(table.generation(), before);

  // The width the name had before it was registered, from a name that never is (the table
  // is the process's, so a repeated run finds the name registered already).
  const double wide = firstCharWidth("ZzNeverRegistered", "W", 40);
  ASSERT_TRUE(table.registerFontFile("ZzRegistered",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
  EXPECT_TRUE(table.isRegistered("ZzRegistered"));
  EXPECT_GT(table.generation(), before);
  EXPECT_EQ(table.familiesFor("ZzRegistered").rfind("DejaVu Sans Mono,", 0), 0u);
  // A monospaced W is narrower than the proportional one it replaced.
  EXPECT_LT(firstCharWidth("ZzRegistered", "W", 40), wide - 5);
}

TEST(FontTableTest, AliasDrawsWithTheFamiliesOfItsModel) {
  FontTable& table = FontTable::shared();
  const unsigned before = table.generation();
  table.addAlias("ZzAliasFace", "宋体");
  EXPECT_EQ(table.familiesFor("ZzAliasFace"), table.familiesFor("宋体"));
  EXPECT_GT(table.generation(), before);
  EXPECT_FALSE(table.isRegistered("ZzAliasFace"));
}
