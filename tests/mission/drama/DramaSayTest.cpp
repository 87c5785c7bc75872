/*
 * Checks how a spoken line turns its times and text length into a typing rhythm, and how lines
 * share two speech boxes. The timing tests need no stage, because the constructor already works
 * out times, side and icon path. The display tests register the boxes with setBoxes, put a line up
 * with addtoStage and drive it with updateTimeLine. The boxes and the current line of each side
 * belong to the class and not to one line, so the fixture clears them after each test.
 */
#include <memory>
#include <string>

#include "DramaFixture.h"
#include "launcher/URI.h"
#include "mission/drama/DramaSay.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace mission::testing {
namespace {

// dir 1 is the left side and 2 the right; t1 and t2 are the line's start and end on the drama
// clock in milliseconds.
DramaSay::Step line(int dir, int t1, int t2, std::string msg, std::string sign = "RenLeiNan") {
  DramaSay::Step step;
  step.dir = dir;
  step.t1 = t1;
  step.t2 = t2;
  step.msg = std::move(msg);
  step.sign = std::move(sign);
  step.name = "少年";
  step.nameColor = "F1D077";
  return step;
}

TEST(DramaSayTiming, PauseAndEndFollowFromTheTimesAndTheTextLength) {
  struct Case {
    int t1, t2;
    std::string msg;
    int piceTime, tp, te;
  };
  // Typing gets the span less 100 ms, shared among the text units and rounded: (1000 − 100) / 10 =
  // 90, and (105 − 100) / 3 gives 2. The pause tp is t1 + units × piceTime + 50, and te is 100
  // later, so "abc" gives 3 × 2 + 50 = 56 and 156. Empty text has piceTime 0 and pauses 50 ms
  // after t1.
  const Case cases[] = {
      {1000, 2000, "一二三四五六七八九十", 90, 1950, 2050},
      {1000, 2000, "", 0, 1050, 1150},
      // A character outside the basic plane counts two units.
      {0, 400, "\xF0\x9F\x98\x80\xE4\xB8\x80", 100, 350, 450},
      {0, 105, "abc", 2, 56, 156},
  };
  for (const Case& each : cases) {
    const DramaSay say(line(1, each.t1, each.t2, each.msg));
    EXPECT_EQ(say.piceTime, each.piceTime) << each.msg;
    EXPECT_EQ(say.tp, each.tp) << each.msg;
    EXPECT_EQ(say.te, each.te) << each.msg;
  }
}

TEST(DramaSayTiming, SideIconScaleAndHeadIconPathComeFromTheStep) {
  scene::MapStatic::FolderDrama() = "assets/drama/";
  auto step = line(2, 0, 1000, "x", "monster_1");
  step.scale = 1;
  const DramaSay right(step);
  EXPECT_EQ(right.type, DramaSay::RIGHT);
  // A step scale of 1 asks for a mirrored icon, held as the factor -1; the left line below leaves
  // scale alone and gets 1.
  EXPECT_EQ(right.iconScale, -1);
  EXPECT_EQ(right.url, std::string("assets/drama/HeadIcon/monster_1") + launcher::URI::MOVIE_SUFFIX);
  const DramaSay left(line(1, 0, 1000, "x", "../secret"));
  EXPECT_EQ(left.type, DramaSay::LEFT);
  EXPECT_EQ(left.iconScale, 1);
  EXPECT_EQ(left.url, "") << "a sign that leaves the folder is refused";
}

// The shared boxes from the built drama movie on the 800×480 stage.
class DramaSayTest : public DramaFixture {
 protected:
  DramaSayTest() : movie(load(kDramaMovie)), layer(std::make_shared<platform::Sprite>()) {
    scene::MapStatic::FolderDrama() = launcher::URI::dramaUrl();
    for (const std::string sign : {"RenLeiNan", "monster_1"}) {
      const std::string file =
          std::string("assets/drama/HeadIcon/") + sign + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::string(VORN_ASSET_DIR) + "/" + file));
    }
    stage->addChild(layer);
    left = std::dynamic_pointer_cast<platform::Sprite>(movie->getClassObject(DramaSay::BOX_L));
    right = std::dynamic_pointer_cast<platform::Sprite>(movie->getClassObject(DramaSay::BOX_R));
    DramaSay::setBoxes(stage.get(), left, right);
    layer->addChild(left);
    layer->addChild(right);
  }
  // Calling clear on any line empties the shared state of both sides, so a throwaway line will do.
  // Without it this test's boxes would carry over to the next.
  ~DramaSayTest() override { DramaSay(line(1, 0, 0, "")).clear(); }

  static std::shared_ptr<platform::TextField> field(const platform::SpritePtr& box,
                                                    const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(box->getChildByName(name));
  }
  static bool waiting(const platform::SpritePtr& box) {
    return box->getChildByName("MCWait")->visible();
  }
  // Until the head icon has arrived and been placed.
  bool iconArrived(const DramaSay& say) {
    return waitFor([&] {
      // Each poll runs the image frame step by hand. An icon object can exist before its picture
      // does, hence the checks for a child and a height.
      ui::Image::enterFrameImage();
      return say.icon() && say.icon()->numChildren() > 0 && say.icon()->height() > 0;
    });
  }

  launcher::FilePtr movie;
  platform::SpritePtr layer;
  platform::SpritePtr left;
  platform::SpritePtr right;
};

TEST_F(DramaSayTest, TypesOneCharacterPerPieceTimeAndShowsTheMarkerAfterTheWholeText) {
  DramaSay say(line(1, 1000, 2000, "一二三四五六七八九十"));
  say.addtoStage();
  EXPECT_TRUE(say.showed);
  EXPECT_EQ(field(left, "TFname")->text(), "少年");
  EXPECT_EQ(field(left, "TFname")->textColor(), 0xF1D077u);
  // A character appears once its full 90 ms have passed: 1089 still shows none, 1090 shows one,
  // and (1450 − 1000) / 90 = 5 shows five.
  const std::pair<int, std::string> steps[] = {
      {1000, ""}, {1089, ""}, {1090, "一"}, {1450, "一二三四五"},
      {1900, "一二三四五六七八九十"}, {1950, "一二三四五六七八九十"}};
  for (const auto& [clock, shown] : steps) {
    say.updateTimeLine(clock, 20);
    EXPECT_EQ(field(left, "TFmsg")->text(), shown) << clock;
    EXPECT_FALSE(waiting(left)) << clock;
  }
  // 1990 is eleven piece times after t1, one more than the ten characters need. At the pause,
  // 1950, the marker was still hidden.
  say.updateTimeLine(1990, 20);
  EXPECT_TRUE(waiting(left));
}

TEST_F(DramaSayTest, SlowLinesReachThePauseWithoutTheMarkerAndEmptyLinesShowNothing) {
  DramaSay slow(line(2, 0, 400, "abc"));
  slow.addtoStage();
  // The pause falls at 3 × 100 + 50 = 350, half a piece time after the last character and too
  // early for the marker.
  slow.updateTimeLine(slow.tp, 20);
  EXPECT_EQ(field(right, "TFmsg")->text(), "abc");
  EXPECT_FALSE(waiting(right));

  DramaSay empty(line(2, 0, 1000, ""));
  empty.addtoStage();
  // piceTime is 0 for this line, so the number of characters to show cannot come from dividing by
  // it.
  for (const int clock : {0, empty.tp, empty.te}) {
    empty.updateTimeLine(clock, 20);
    EXPECT_EQ(field(right, "TFmsg")->text(), "");
    EXPECT_FALSE(waiting(right));
  }
}

TEST_F(DramaSayTest, BoxesHangFromTheBottomCornersWithTheHolderAbove) {
  DramaSay leftLine(line(1, 0, 1000, "a"));
  DramaSay rightLine(line(2, 0, 1000, "b"));
  leftLine.addtoStage();
  rightLine.addtoStage();
  EXPECT_EQ(left->x(), -2);
  EXPECT_EQ(left->y(), 480);
  EXPECT_EQ(right->x(), 800);
  EXPECT_EQ(right->y(), 480);
  EXPECT_EQ(DramaSay::background(DramaSay::RIGHT)->x(), 800);
  EXPECT_EQ(rightLine.holder()->x(), 800);
  // The holder sits 20 pixels above the stage bottom: 480 − 20 = 460, and 600 − 20 = 580 after the
  // resize.
  EXPECT_EQ(rightLine.holder()->y(), 460);
  stage->setStageSize(1000, 600);
  rightLine.reposition();
  EXPECT_EQ(right->x(), 1000);
  EXPECT_EQ(rightLine.holder()->y(), 580);
}

TEST_F(DramaSayTest, ANewLineOnASideTakesThePreviousHeadIconOffAndClearDropsBoth) {
  DramaSay first(line(1, 0, 1000, "a"));
  DramaSay other(line(2, 0, 1000, "b", "monster_1"));
  DramaSay second(line(1, 1000, 2000, "c", "monster_1"));
  // The holders go on the stage first, so that the checks below can see them being taken off.
  for (const DramaSay* say : {&first, &other, &second}) layer->addChild(say->holder());
  first.addtoStage();
  other.addtoStage();
  EXPECT_EQ(DramaSay::now(DramaSay::LEFT), &first);
  EXPECT_TRUE(first.holder()->stage());
  second.addtoStage();
  EXPECT_EQ(DramaSay::now(DramaSay::LEFT), &second);
  EXPECT_FALSE(first.holder()->stage());
  EXPECT_TRUE(other.holder()->stage()) << "the other side keeps its line";

  // Called on the left line, clear also takes the right one down and lets go of both boxes. They
  // must be set again before another line goes up.
  second.clear();
  EXPECT_EQ(DramaSay::now(DramaSay::LEFT), nullptr);
  EXPECT_EQ(DramaSay::now(DramaSay::RIGHT), nullptr);
  EXPECT_FALSE(second.holder()->stage());
  EXPECT_FALSE(other.holder()->stage());
  EXPECT_FALSE(other.icon());
  EXPECT_FALSE(DramaSay::box(DramaSay::LEFT));
}

TEST_F(DramaSayTest, HeadIconsStandOnTheHolderShiftedBySideAndMirroring) {
  struct Case {
    int dir, scale;
    double x;  // in icon widths, or pixels when the width factor is 0
    double widths;
  };
  // The expected position is x + widths × the icon's width. A mirrored left icon stands at 0 + 1 ×
  // width, a mirrored right one at 40 whatever its width.
  const Case cases[] = {{1, 0, -60, 0}, {1, 1, 0, 1}, {2, 0, 0, 1}, {2, 1, 40, 0}};
  for (const Case& each : cases) {
    auto step = line(each.dir, 0, 1000, "a");
    step.scale = each.scale;
    DramaSay say(step);
    say.addtoStage();
    ASSERT_TRUE(iconArrived(say));
    const auto& icon = say.icon();
    EXPECT_EQ(icon->scaleX(), each.scale == 1 ? -1 : 1);
    EXPECT_EQ(icon->y(), -140);
    EXPECT_EQ(icon->x(), each.x + each.widths * icon->width()) << each.dir << each.scale;
    say.clear();
    // clear dropped the shared boxes, but the fixture's own pointers keep them alive for the next
    // case.
    DramaSay::setBoxes(stage.get(), left, right);
  }
}

}  // namespace
}  // namespace mission::testing
