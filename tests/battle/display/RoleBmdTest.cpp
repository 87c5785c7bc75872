#include "battle/display/RoleBmd.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

namespace {

using battle::RoleBmd;

const char* const kDescriptor = R"(<RoleBmd defaultFace="right" bloodTroughPosition="0,-95.25"
    shadowScale="1.5,1.5">
  <standBy minWidth="64" minHeight="93" maxWidth="448" maxHeight="93" clipOffset="0,0"
           regPoint="-25.5,-86.25" action="0" frameRate="7"/>
  <attack minWidth="99" minHeight="105" maxWidth="693" maxHeight="105" clipOffset="0,93"
          regPoint="-52.5,-97.5" action="6" frameRate="7"/>
  <attacked minWidth="63" minHeight="93" maxWidth="315" maxHeight="93" clipOffset="0,300"
            regPoint="-25.5,-86.25" action="0" frameRate="5"/>
</RoleBmd>)";

platform::BitmapDataPtr sheet() { return std::make_shared<platform::BitmapData>(693, 393, true, 0); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(RoleBmdTest, WithoutTheSkillStripAttack1IsNone) {
  const auto bmd = RoleBmd::read(kDescriptor, sheet());
  ASSERT_TRUE(bmd);
  EXPECT_FALSE(bmd->attack1());
  EXPECT_EQ(bmd->standBy().regPoint, (platform::Point{-25.5, -86.25}));
}

TEST(RoleBmdTest, RefusesMalformedDocumentsWhole) {
  const std::string d = kDescriptor;
  const std::string skill =
      R"(<attack1 minWidth="96" minHeight="102" maxWidth="672" maxHeight="102" clipOffset="0,198")"
      R"( regPoint="-50.25,-97.5" action="6" frameRate="7"/></RoleBmd>)";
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
  EXPECT_TRUE(RoleBmd::read(replaced(d, "</RoleBmd>", skill), sheet()));
}

}  // namespace
