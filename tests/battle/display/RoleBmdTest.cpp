/*
 * Checks how RoleBmd turns a descriptor and its sheet into strips, from packed movies through load
 * and from plain text through read. The movie test also runs the strips through CustomFrameClip
 * and compares the cut frames. The refusal test derives most of its bad inputs from one good
 * descriptor by small replacements, so that each fails for its own change.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarResourcesFixture.h"
#include "battle/display/CustomFrameClip.h"
#include "battle/display/RoleBmd.h"
#include "platform/core/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/Movie.h"

namespace {

using battle::RoleBmd;

// The stand-in role movies as the build packs them, loaded as the launcher loads them.
class RoleBmdTest : public battle::testing::WarResourcesFixture {
 protected:
  // Gives null when the role cannot be loaded. The file is kept in files, so it lives as long as
  // the fixture and not just for this call.
  platform::MoviePtr movieOf(const std::string& sign) {
    const launcher::FilePtr file = loadRole(sign);
    files.push_back(file);
    return file ? file->movie() : nullptr;
  }

  std::vector<launcher::FilePtr> files;
};

// Fits the sheet below exactly: 448 / 64 and 693 / 99 give 7 cells, 315 / 63 gives 5, and the last
// strip ends at 300 + 93 = 393, the sheet's height.
const char* const kDescriptor = R"(<RoleBmd defaultFace="right" bloodTroughPosition="0,-95.25"
    shadowScale="1.5,1.5">
  <standBy minWidth="64" minHeight="93" maxWidth="448" maxHeight="93" clipOffset="0,0"
           regPoint="-25.5,-86.25" action="0" frameRate="7"/>
  <attack minWidth="99" minHeight="105" maxWidth="693" maxHeight="105" clipOffset="0,93"
          regPoint="-52.5,-97.5" action="6" frameRate="7"/>
  <attacked minWidth="63" minHeight="93" maxWidth="315" maxHeight="93" clipOffset="0,300"
            regPoint="-25.5,-86.25" action="0" frameRate="5"/>
</RoleBmd>)";

platform::BitmapDataPtr sheet() {
  return std::make_shared<platform::BitmapData>(693, 393, true, 0);
}

// Changes the first match only. The pattern must occur in text: otherwise find gives npos and
// std::string::replace throws std::out_of_range, so a stale pattern cannot pass unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST_F(RoleBmdTest, ReadsTheStandInMoviesAndCutsDistinctFrames) {
  const auto movie = movieOf("RenLeiNan");
  ASSERT_TRUE(movie);
  const auto bmd = RoleBmd::load(*movie);
  ASSERT_TRUE(bmd);
  EXPECT_EQ(bmd->defaultFace(), "right");
  EXPECT_EQ(bmd->bloodTroughPosition(), (platform::Point{0, -95.25}));
  EXPECT_EQ(bmd->shadowScale(), (platform::Point{1.5, 1.5}));
  const RoleBmd::Strip attack = bmd->attack();
  EXPECT_EQ(attack.minWidth, 99);
  EXPECT_EQ(attack.maxWidth, 693);
  EXPECT_EQ(attack.clipOffset, (platform::Point{0, 93}));
  EXPECT_EQ(attack.regPoint, (platform::Point{-52.5, -97.5}));
  EXPECT_EQ(attack.action, 6);
  EXPECT_EQ(attack.frameRate, 7);
  ASSERT_TRUE(bmd->attack1());
  EXPECT_EQ(bmd->attack1()->clipOffset, (platform::Point{0, 198}));
  EXPECT_EQ(bmd->attacked().maxWidth, 315);
  // Each read is a new copy of the whole sheet.
  const auto first = bmd->content();
  EXPECT_NE(first, bmd->content());
  EXPECT_EQ(first->width(), 693);
  EXPECT_EQ(first->height(), 393);

  // Every strip cuts into its cells, each frame unlike the one before.
  for (const RoleBmd::Strip& strip : {bmd->standBy(), attack, *bmd->attack1(), bmd->attacked()}) {
    battle::CustomFrameClip clip(loop);
    clip.analyze(first, strip.minWidth, strip.minHeight, strip.maxWidth, strip.maxHeight,
                 strip.clipOffset.x, strip.clipOffset.y);
    // The static cache is keyed by the sheet's pointer and then by the offset as text, "0,93" for
    // the attack strip. The clip and the lookup must therefore use the same copy, first, as
    // content() hands out a new one each time.
    const auto& frames = *battle::CustomFrameClip::bitmapList()->at(first).at(
        std::to_string(int(strip.clipOffset.x)) + "," + std::to_string(int(strip.clipOffset.y)));
    ASSERT_EQ(int(frames.size()), strip.maxWidth == 315 ? 5 : 7);
    for (std::size_t i = 1; i < frames.size(); ++i) {
      const auto* a = frames[i - 1]->data();
      const auto* b = frames[i]->data();
      EXPECT_FALSE(std::equal(a, a + frames[i]->width() * frames[i]->height(), b)) << i;
    }
  }

  const auto left = movieOf("monster_1");
  ASSERT_TRUE(left);
  const auto leftBmd = RoleBmd::load(*left);
  ASSERT_TRUE(leftBmd);
  EXPECT_EQ(leftBmd->defaultFace(), "left");
}

TEST_F(RoleBmdTest, WithoutTheSkillStripAttack1IsNone) {
  const auto bmd = RoleBmd::read(kDescriptor, sheet());
  ASSERT_TRUE(bmd);
  EXPECT_FALSE(bmd->attack1());
  EXPECT_EQ(bmd->standBy().regPoint, (platform::Point{-25.5, -86.25}));
}

TEST_F(RoleBmdTest, RefusesMalformedDocumentsWhole) {
  const std::string d = kDescriptor;
  // Ends with the root's closing tag, because it replaces that tag in the descriptor. At offset
  // 198 and 102 high the strip ends at 300, where the attacked strip begins.
  const std::string skill =
      R"(<attack1 minWidth="96" minHeight="102" maxWidth="672" maxHeight="102" clipOffset="0,198")"
      R"( regPoint="-50.25,-97.5" action="6" frameRate="7"/></RoleBmd>)";
  // Strips are checked against the sheet's 393 rows: offset 301 ends at 301 + 93 = 394, and the
  // skill strip at 292 ends at 292 + 102 = 394, one row too far each. Cells of 1 by 1 would make
  // 448 × 93 = 41664 frames.
  const std::vector<std::string> refused = {
      "",
      "<RoleBmd",
      replaced(d, "<RoleBmd ", "<Role "),
      replaced(d, "\"right\"", "\"up\""),
      replaced(d, "<standBy", "<standby"),
      replaced(d, "minWidth=\"64\"", "minWidth=\"0\""),
      replaced(d, "minWidth=\"64\"", ""),
      replaced(d, "minHeight=\"93\"", "minHeight=\"nan\""),
      replaced(d, "maxWidth=\"448\"", "maxWidth=\"448px\""),
      replaced(d, "action=\"6\"", "action=\"6.5\""),
      replaced(d, "action=\"6\"", "action=\"-1\""),
      replaced(d, "frameRate=\"5\"", "frameRate=\"1e9\""),
      replaced(d, "0,-95.25", "0;-95.25"),
      replaced(d, "0,-95.25", "0,"),
      replaced(d, "0,-95.25", "0,-95.25,1"),
      replaced(d, "1.5,1.5", "1.5,inf"),
      // A strip that leaves the sheet, and one of more cells than a clip plays.
      replaced(d, "clipOffset=\"0,300\"", "clipOffset=\"0,301\""),
      replaced(d, "clipOffset=\"0,0\"", "clipOffset=\"-1,0\""),
      replaced(d, "minWidth=\"64\" minHeight=\"93\"", "minWidth=\"1\" minHeight=\"1\""),
      replaced(d, "</RoleBmd>", replaced(skill, "clipOffset=\"0,198\"", "clipOffset=\"0,292\"")),
      d + std::string(RoleBmd::MAX_TEXT, ' '),
  };
  for (const std::string& text : refused) EXPECT_FALSE(RoleBmd::read(text, sheet())) << text;
  EXPECT_FALSE(RoleBmd::read(d, nullptr));
  // The skill strip at its proper offset is accepted, so its refused twin above fails by the
  // offset alone.
  EXPECT_TRUE(RoleBmd::read(replaced(d, "</RoleBmd>", skill), sheet()));
}

}  // namespace
