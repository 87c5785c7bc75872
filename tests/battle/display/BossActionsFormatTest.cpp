/*
 * Checks how BossActionsFormat turns an XML text of boss actions into lists of frames, with the
 * pictures looked up by class name through a callback. The rule under test is all or nothing: a
 * text with one bad part yields no result at all, not the good remainder. The callback below
 * supplies right-sized, wrong-sized and missing pictures, so each refusal can be provoked on its
 * own.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/display/BossActionsFormat.h"
#include "platform/display/BitmapData.h"

namespace battle {
namespace {

// Whole boss frames for the classes B1 to B9, a smaller picture for "Small"; none otherwise.
platform::BitmapDataPtr picture(const std::string& name) {
  if (name == "Small") return std::make_shared<platform::BitmapData>(512, 384);
  if (name.size() != 2 || name[0] != 'B' || name[1] < '1' || name[1] > '9') return nullptr;
  return std::make_shared<platform::BitmapData>(BossActionsFormat::FRAME_WIDTH,
                                                BossActionsFormat::FRAME_HEIGHT);
}

std::string framesOf(std::size_t count) {
  std::string frames;
  for (std::size_t i = 0; i < count; ++i) frames += R"(<frame class="B1"/>)";
  return frames;
}

TEST(BossActionsFormatTest, AcceptsTheFourActionsWholeAndRefusesAnythingElseWhole) {
  const auto frames = BossActionsFormat::read(
      R"(<BossActions><StandBy><frame class="B1"/><frame class="B2"/></StandBy>)"
      R"(<Attack><frame class="B3"/></Attack><Attacked><frame class="B4"/></Attacked>)"
      R"(</BossActions>)",
      picture);
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->at("StandBy")->size(), 2u);
  EXPECT_EQ(frames->at("Attack")->size(), 1u);
  EXPECT_EQ(frames->count("Attack1"), 0u) << "an action the movie leaves out stays out";

  const std::string most = framesOf(BossActionsFormat::MAX_FRAMES);
  EXPECT_TRUE(BossActionsFormat::read("<BossActions><StandBy>" + most + "</StandBy></BossActions>",
                                      picture));
  // In order: an unknown action, an action given twice, an empty action, a picture of the wrong
  // size, a class without a picture, one frame above the maximum, a wrong root element and broken
  // XML.
  const std::string refused[] = {
      R"(<BossActions><Walk><frame class="B1"/></Walk></BossActions>)",
      R"(<BossActions><StandBy><frame class="B1"/></StandBy><StandBy><frame class="B2"/></StandBy></BossActions>)",
      R"(<BossActions><StandBy></StandBy></BossActions>)",
      R"(<BossActions><StandBy><frame class="Small"/></StandBy></BossActions>)",
      R"(<BossActions><StandBy><frame class="Other"/></StandBy></BossActions>)",
      "<BossActions><StandBy>" + most + R"(<frame class="B1"/></StandBy></BossActions>)",
      R"(<FrameList><StandBy><frame class="B1"/></StandBy></FrameList>)",
      "<BossActions",
  };
  for (const std::string& text : refused) {
    EXPECT_FALSE(BossActionsFormat::read(text, picture)) << text;
  }
  std::string padded = R"(<BossActions><StandBy><frame class="B1"/></StandBy></BossActions>)";
  // Trailing spaces bring an otherwise acceptable text to one character over the limit, so length
  // is the reason for the refusal.
  padded.resize(BossActionsFormat::MAX_TEXT + 1, ' ');
  EXPECT_FALSE(BossActionsFormat::read(padded, picture)) << "too long";
}

}  // namespace
}  // namespace battle
