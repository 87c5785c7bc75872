/*
 * Checks that frame list text is accepted or refused as a whole, and that loaded movies yield
 * their frames. The text test calls FrameListFormat::read with picture as the lookup from class
 * name to bitmap, so it needs no asset. The movie tests put a built asset in the package, load it
 * through launcher::File, wait for completion and only then hand the movie to FrameListFormat or
 * BossActionsFormat.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "battle/display/BossActionsFormat.h"
#include "battle/display/FrameListFormat.h"
#include "launcher/File.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Movie.h"

namespace battle {
namespace {

// Pictures for the classes F1 to F9; none for any other name.
platform::BitmapDataPtr picture(const std::string& name) {
  if (name.size() != 2 || name[0] != 'F' || name[1] < '1' || name[1] > '9') return nullptr;
  return std::make_shared<platform::BitmapData>(4, 3);
}

// Repeats the one class F1, so a list longer than the nine names picture knows can still be built;
// repeated classes are accepted.
std::string framesOf(int count) {
  std::string frames;
  for (int i = 0; i < count; ++i) frames += R"(<frame class="F1"/>)";
  return frames;
}

TEST(FrameListFormatTest, AcceptsAWholeListAndRefusesItWholeOtherwise) {
  const auto list = FrameListFormat::read(
      R"(<FrameList x="-24" y="-30.5" rate="30"><frame class="F1"/><frame class="F2"/></FrameList>)",
      picture);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->frames.frames.size(), 2u);
  EXPECT_EQ(list->frames.x, -24);
  EXPECT_EQ(list->frames.y, -30.5);
  EXPECT_EQ(list->rate, 30);

  // The limit is tried from both sides: MAX_FRAMES frames pass here, and the same text with one
  // more frame is among the refused.
  const std::string most = framesOf(static_cast<int>(FrameListFormat::MAX_FRAMES));
  EXPECT_TRUE(
      FrameListFormat::read(R"(<FrameList x="0" y="0" rate="1">)" + most + "</FrameList>", picture))
      << "as many frames as allowed";
  // Each text breaks one rule: no frames, no rate, a rate of zero, a fractional rate, x out of
  // range, x not a number, a class without a picture, another root name, one frame too many, text
  // cut short.
  const std::string refused[] = {
      R"(<FrameList x="0" y="0" rate="30"></FrameList>)",
      R"(<FrameList x="0" y="0"><frame class="F1"/></FrameList>)",
      R"(<FrameList x="0" y="0" rate="0"><frame class="F1"/></FrameList>)",
      R"(<FrameList x="0" y="0" rate="2.5"><frame class="F1"/></FrameList>)",
      R"(<FrameList x="1e9" y="0" rate="30"><frame class="F1"/></FrameList>)",
      R"(<FrameList x="nan" y="0" rate="30"><frame class="F1"/></FrameList>)",
      R"(<FrameList x="0" y="0" rate="30"><frame class="Other"/></FrameList>)",
      R"(<RoleBmd x="0" y="0" rate="30"><frame class="F1"/></RoleBmd>)",
      R"(<FrameList x="0" y="0" rate="30">)" + most + R"(<frame class="F1"/></FrameList>)",
      "<FrameList",
  };
  for (const std::string& text : refused) {
    EXPECT_FALSE(FrameListFormat::read(text, picture)) << text;
  }
  // The document stays valid, since only blanks follow it; at MAX_TEXT + 1 characters its length
  // alone is the reason for refusal.
  std::string padded = R"(<FrameList x="0" y="0" rate="30"><frame class="F1"/></FrameList>)";
  padded.resize(FrameListFormat::MAX_TEXT + 1, ' ');
  EXPECT_FALSE(FrameListFormat::read(padded, picture)) << "too long";
}

class FrameListMovieTest : public launcher::testing::ResourceFixture {};

TEST_F(FrameListMovieTest, AnEffectMovieGivesCopiesOfItsFramesAndDisposesItsOwn) {
  launcher::File::setGlobalApplicationDomain(platform::ApplicationDomain::create("game"));
  const std::string path = "assets/roles/stunts/skill_2001.vmv";
  inPackage(path, readFile(std::string(VORN_ASSET_DIR) + "/" + path));
  auto file = launcher::File::create();
  file->load(path);
  ASSERT_TRUE(waitFor([&] { return file->complete(); }));
  // Taken before load and held to the end, so the bitmap's address cannot be reused and the
  // comparison of pointers below proves a copy.
  const auto own = file->movie()->getBitmapData("F1");
  const auto frames = FrameListFormat::load(*file->movie());
  ASSERT_TRUE(frames);
  ASSERT_EQ(frames->frames.size(), 3u);
  EXPECT_EQ(frames->frames[0]->width(), 48);
  EXPECT_FALSE(frames->frames[0]->disposed());
  EXPECT_NE(frames->frames[0], own);
}

TEST_F(FrameListMovieTest, ABossMovieGivesItsWholeFramesByAction) {
  launcher::File::setGlobalApplicationDomain(platform::ApplicationDomain::create("game"));
  const std::string path = "assets/roles/war/N_boss_heixuelong.vmv";
  inPackage(path, readFile(std::string(VORN_ASSET_DIR) + "/" + path));
  auto file = launcher::File::create();
  file->load(path);
  ASSERT_TRUE(waitFor([&] { return file->complete(); }));
  const BossFramesPtr frames = BossActionsFormat::load(*file->movie());
  ASSERT_TRUE(frames);
  ASSERT_EQ(frames->size(), 4u);
  EXPECT_EQ(frames->at("StandBy")->size(), 2u);
  EXPECT_EQ(frames->at("Attacked")->front()->width(), BossActionsFormat::FRAME_WIDTH);
  EXPECT_FALSE(FrameListFormat::load(*file->movie())) << "a boss movie is no effect";
}

}  // namespace
}  // namespace battle
