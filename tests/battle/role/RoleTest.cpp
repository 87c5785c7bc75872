/*
 * Checks a battle unit: its formats and children, the timing of its callbacks, its facing, health
 * bar, buffs, attached effects, outline and clearing. SetUp loads two role movies and reads a
 * descriptor from each; unit builds an idling role on one of them. The timing tests start an
 * action, advance the loop and compare what the callbacks logged with the tick times from at.
 * Sheets, cut frames and the tip hook are static, so roles share them.
 */
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "WarResourcesFixture.h"
#include "battle/display/RoleBmd.h"
#include "battle/role/Role.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace {

using battle::Role;
using battle::RoleBmd;

// Ticks of the units' clips: tick k falls at ceil(k × 1000 / 12) ms after the start.
constexpr std::int64_t at(int ticks) { return (ticks * 1000 + 11) / 12; }

// A descriptor of the stand-in sheet without a skill strip.
const char* const kPlain =
    R"(<RoleBmd defaultFace="right" bloodTroughPosition="0,-80" shadowScale="1,1">
    <standBy minWidth="64" minHeight="93" maxWidth="448" maxHeight="93" clipOffset="0,0" regPoint="-25,-86" action="0" frameRate="7"/>
    <attack minWidth="99" minHeight="105" maxWidth="693" maxHeight="105" clipOffset="0,93" regPoint="-52,-97" action="6" frameRate="7"/>
    <attacked minWidth="63" minHeight="93" maxWidth="315" maxHeight="93" clipOffset="0,300" regPoint="-25,-86" action="0" frameRate="5"/>
  </RoleBmd>)";

class RoleTest : public battle::testing::WarResourcesFixture {
 protected:
  // The library is bound before a role is loaded or built. A failed ASSERT here keeps the test
  // body from running, so the tests may index descriptors unchecked.
  void SetUp() override {
    bindLibrary();
    for (const char* sign : {"RenLeiNan", "monster_1"}) {
      const auto file = loadRole(sign);
      ASSERT_TRUE(file);
      files.push_back(file);
      descriptors.push_back(RoleBmd::load(*file->movie()));
      ASSERT_TRUE(descriptors.back());
    }
  }

  // A unit set up as the playback sets one up, idling.
  std::shared_ptr<Role> unit(int which = 0, bool attacker = true, double speed = 1) {
    const char* signs[] = {"RenLeiNan", "monster_1"};
    auto role = std::make_shared<Role>(loop, nullptr, 12, signs[which], descriptors[which], speed);
    role->roleJobSign = "DPS";
    role->setRoleName("甲");
    role->setTotalBlood(100);
    role->leftHealth = 100;
    // With stop frame 0 the idle loop runs on and does not report; a test that waits for a report
    // sets another.
    role->setStopFrame(0);
    role->setIsAttacker(attacker);
    role->init(signs[which]);
    role->standby();
    EXPECT_EQ(role->initHotArea(), "");
    return role;
  }

  // The width of the bar's fill; 0 without one.
  static double fillWidth(const Role& role) {
    double width = 0;
    // Counts rounded rectangles in drawing order: the second is the fill. With fewer than two the
    // width stays 0.
    int rounded = 0;
    for (const auto& command : role.bloodTrough()->graphics().commands()) {
      if (const auto* r = std::get_if<platform::Graphics::DrawRoundRect>(&command))
        if (++rounded == 2) width = r->width;
    }
    return width;
  }

  std::vector<launcher::FilePtr> files;
  std::vector<battle::RoleBmdPtr> descriptors;
};

TEST_F(RoleTest, BuildsItsFormatsFromTheDescriptorAndSharesTheSheetPerSign) {
  auto a = unit();
  auto b = unit();
  ASSERT_EQ(Role::bitmapList().size(), 1u);
  const auto& sheet = Role::bitmapList().at("RenLeiNan");
  const battle::ActionDataFormat* attack = a->format(Role::ATTACK);
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->smallWidth, 99);
  EXPECT_EQ(attack->bigWidth, 693);
  EXPECT_EQ(attack->offset, (platform::Point{0, 93}));
  EXPECT_EQ(attack->regPoint, (platform::Point{-52.5, -97.5}));
  EXPECT_EQ(attack->targetActionFrame, 6);
  EXPECT_TRUE(a->format(Role::SKILL));
  EXPECT_TRUE(a->format(Role::STANDBY));
  EXPECT_TRUE(a->format(Role::ATTACKED));
  EXPECT_FALSE(a->format(Role::MAGIC));
  // Both idle on the frames cut once from the shared sheet.
  loop.advance(at(1));
  EXPECT_EQ(a->picture()->bitmapData(), b->picture()->bitmapData());
  // One offset only: strips are cut when first played, and so far both units have just idled.
  EXPECT_EQ(battle::CustomFrameClip::bitmapList()->at(sheet).size(), 1u);
  // Children from the bottom: shadow, picture, hot area, job icon, bar, name.
  ASSERT_EQ(a->numChildren(), 6);
  EXPECT_EQ(a->getChildAt(0), a->shadow());
  EXPECT_EQ(a->getChildAt(1), a->picture());
  EXPECT_EQ(a->getChildAt(2), a->hotArea());
  EXPECT_EQ(a->getChildAt(3), a->roleJob());
  EXPECT_EQ(a->getChildAt(4), a->bloodTrough());
  EXPECT_EQ(a->getChildAt(5), a->nameField());
  EXPECT_EQ(a->roleJob()->currentLabel(), "DPS");
  EXPECT_EQ(a->shadow()->scaleX(), 1.5);
  EXPECT_EQ(a->shadow()->x(), -a->shadow()->width() / 2);  // centred on the foot point
  // Command 1 of the three is the rectangle. From x -45 with width 90 and y -140 with height 140,
  // it is centred on the foot point and ends at y 0.
  const auto& hot = a->hotArea()->graphics().commands();
  ASSERT_EQ(hot.size(), 3u);
  const auto& rect = std::get<platform::Graphics::DrawRect>(hot[1]);
  EXPECT_EQ(rect.x, -45);
  EXPECT_EQ(rect.y, -140);
  EXPECT_EQ(rect.width, 90);
  EXPECT_EQ(rect.height, 140);
  // The speed factor multiplies the descriptor's frame rates.
  EXPECT_EQ(unit(0, true, 2)->format(Role::ATTACK)->frameRate, 14);
}

TEST_F(RoleTest, HitAndStopFramesCallBackAndReportOnTheTicks) {
  auto role = unit();
  std::vector<std::string> log;
  const auto started = [&] { return std::to_string(loop.getTimer()); };
  loop.advance(1000);  // the idle loop runs on without reporting
  role->setStopFrame(1);
  role->setStopHandler([&](const std::string& action) { log.push_back(action + " " + started()); });
  const std::int64_t t0 = loop.getTimer();
  role->attack([&] { log.push_back("hit " + started()); });
  loop.advance(2000);
  // Frame 1 shows at the start, so hit frame 6 comes with tick 5, 417 ms on. The seven frames are
  // through when tick 7 returns to stop frame 1, at 584 ms, and an attack reports 200 ms after
  // that, at 784.
  EXPECT_EQ(log, (std::vector<std::string>{"hit " + std::to_string(t0 + at(5)),
                                           "attack " + std::to_string(t0 + at(7) + 200)}));
  log.clear();
  const std::int64_t t1 = loop.getTimer();
  role->setEndFrameAction([&] { log.push_back("end " + started()); });
  role->attacked([&] { log.push_back("never: no hit frame"); });
  loop.advance(2000);
  // The strip has 5 frames: the last shows at tick 4, 334 ms on, and tick 5 returns to the stop
  // frame at 417 ms. This action reports at once, without the 200 ms of an attack, and having no
  // hit frame it drops the hit callback.
  EXPECT_EQ(log, (std::vector<std::string>{"end " + std::to_string(t1 + at(4)),
                                           "attacked " + std::to_string(t1 + at(5))}));
  EXPECT_TRUE(role->stoped());
}

TEST_F(RoleTest, StartingTheRunningActionAgainResumesWithTheFirstCallback) {
  auto role = unit();
  role->setStopFrame(1);
  std::vector<std::string> log;
  role->attack([&] { log.push_back("first"); });
  // Tick 2 shows frame 3, still short of hit frame 6, so the hit is outstanding when the clip
  // stops.
  loop.advance(at(2));
  role->stop();
  // The same action is resumed and not started anew: the first callback stays in force and the
  // second is dropped.
  role->attack([&] { log.push_back("second"); });
  loop.advance(1000);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  // A unit-wide hit frame serves formats without their own.
  role->setTargetActionFrame(3);
  // The attacked strip has no hit frame, so the unit's own frame 3 decides here.
  role->attacked([&] { log.push_back("hit 3"); });
  loop.advance(1000);
  EXPECT_EQ(log.back(), "hit 3");
}

TEST_F(RoleTest, MissingFormatsAndMissingSheets) {
  const auto bmd = RoleBmd::read(kPlain, descriptors[0]->content());
  ASSERT_TRUE(bmd);
  auto role = std::make_shared<Role>(loop, nullptr, 12, "plain", bmd);
  int calls = 0;
  // A missing skill calls back at once, before time moves, while missing magic and defense do not
  // call back; the count stays 1 over the two seconds.
  role->skill([&] { ++calls; });
  EXPECT_EQ(calls, 1);  // no skill strip: at once, nothing played
  EXPECT_EQ(role->currentAction(), Role::STAND);
  role->magic([&] { ++calls; });
  role->defense([&] { ++calls; });
  loop.advance(2000);
  EXPECT_EQ(calls, 1);

  // No descriptor: the hook hears of the sign and of each action; the hot area reports its
  // error instead of throwing.
  std::vector<std::string> tips;
  Role::onTip() = [&](Role&, const std::string& text) { tips.push_back(text); };
  // The constructor itself reports the missing descriptor, so the hook has to be in place before
  // it.
  auto bare = std::make_shared<Role>(loop, nullptr, 12, "lost");
  EXPECT_EQ(bare->originSign, "lost");
  EXPECT_EQ(bare->initHotArea(), Role::HOT_AREA_ERROR);
  // A format set by hand, 70 / 10 = 7 cells, but still no sheet: standby reports its name and its
  // callback stays silent. The hot area can be built from then on.
  bare->setDataFormat(Role::STANDBY, 10, 10, 70, 10);
  bare->standby([&] { ++calls; });
  EXPECT_EQ(tips, (std::vector<std::string>{"lost", "standby"}));
  loop.advance(2000);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(bare->initHotArea(), "");
}

// An attack strip that yields no frame never shows its hit frame, yet the unit still reports
// its end, so the playback can hand over.
TEST_F(RoleTest, AnAttackWithoutFramesStillReports) {
  std::string narrow = kPlain;
  // The 14 characters are the length of the replaced attribute. A strip 98 wide holds no whole
  // cell of 99, so read accepts it and the clip gets no frames.
  narrow.replace(narrow.find("maxWidth=\"693\""), 14, "maxWidth=\"98\"");
  const auto bmd = RoleBmd::read(narrow, descriptors[0]->content());
  ASSERT_TRUE(bmd);
  auto role = std::make_shared<Role>(loop, nullptr, 12, "narrow", bmd);
  role->setStopFrame(1);
  std::vector<std::string> log;
  role->setStopHandler([&](const std::string& action) {
    log.push_back(action + " " + std::to_string(loop.getTimer()));
  });
  const std::int64_t t0 = loop.getTimer();
  role->attack([&] { log.push_back("hit"); });
  EXPECT_EQ(role->totalFrames(), 0);
  loop.advance(1000);
  // Without frames the end comes with tick 2, at 167 ms, and the usual 200 ms make it 367.
  EXPECT_EQ(log, std::vector<std::string>{"attack " + std::to_string(t0 + at(2) + 200)});
}

TEST_F(RoleTest, AttackersFaceRightAndDefendersLeftWhateverTheSheet) {
  struct Case {
    int which;
    bool attacker;
    const char* face;
    bool mirrored;
  };
  // Sheet 0 faces right and sheet 1 left, so the picture is mirrored exactly when the wanted side
  // differs from the sheet's: 0 as a defender is mirrored, 1 as a defender is not.
  const Case cases[] = {{0, true, "right", false},
                        {0, false, "left", true},
                        {1, true, "right", true},
                        {1, false, "left", false}};
  for (const Case& c : cases) {
    auto role = unit(c.which, c.attacker);
    loop.advance(at(1));
    EXPECT_EQ(role->face(), c.face) << c.which << c.attacker;
    EXPECT_EQ(role->picture()->scaleX() < 0, c.mirrored) << c.which << c.attacker;
    // Mirroring negates the x of the registration point as well; otherwise the turned picture
    // would stand beside its foot point.
    const double reg = descriptors[c.which]->standBy().regPoint.x;
    EXPECT_EQ(role->format(Role::STANDBY)->regPoint.x, c.mirrored ? -reg : reg);
  }
  // Turning during the idle loop shows only at the next other action; writing the default
  // facing turns the unit back.
  auto role = unit(0, true);
  role->changeFace(true);
  loop.advance(1000);
  EXPECT_GT(role->picture()->scaleX(), 0);
  role->setStopFrame(1);
  role->attacked(nullptr);
  loop.advance(at(1));
  EXPECT_LT(role->picture()->scaleX(), 0);
  role->setFace("right");
  EXPECT_EQ(role->face(), "right");
  role->standby();
  loop.advance(at(1));
  EXPECT_GT(role->picture()->scaleX(), 0);
}

TEST_F(RoleTest, HealthBarFillsByWholePixelsWithAtLeastOneWhileAlive) {
  auto role = unit();
  struct Case {
    int total, health;
    double fill;
  };
  // Health outside 0..maximum, as a report may send it, never fills past the bar.
  const Case cases[] = {{10000, 1, 1},  {100, 50, 29},       {100, 100, 58},
                        {100, 0, 0},    {0, 0, 0},           {3, 2, 38},
                        {120, 101, 48}, {1, 2147483647, 58}, {100, -2147483647 - 1, 0},
                        {-100, 50, 0}};
  for (const Case& c : cases) {
    role->setTotalBlood(c.total);
    role->updateBlood(c.health);
    // A full bar is 58 pixels wide and fills round down: 2 of 3 gives 38.67, so 38, and 101 of 120
    // gives 48.8, so 48. 1 of 10000 would give 0 but is lifted to 1. A maximum of zero or less
    // leaves the bar empty.
    EXPECT_EQ(fillWidth(*role), c.fill) << c.health << "/" << c.total;
    EXPECT_EQ(role->leftHealth, c.health);
  }
  EXPECT_EQ(role->bloodTrough()->x(), -30);
  EXPECT_EQ(role->bloodTrough()->y(), -96);  // floor(-95.25)
  EXPECT_EQ(role->nameField()->y(), -96 - role->nameField()->height() + 3);
  role->hideBloodTrough();
  EXPECT_FALSE(role->bloodTrough()->parent());
  role->showBloodTrough();
  // Showing the bar again must not leave it above the name.
  EXPECT_EQ(role->getChildAt(role->numChildren() - 1), role->nameField());
}

TEST_F(RoleTest, BuffTipListsEachEffectTextOnce) {
  auto role = unit();
  EXPECT_EQ(role->buffTip, "无");
  const battle::WarValues::Buff a{{"id", "1"}, {"url", "fire"}, {"skillaffect", "灼烧"}};
  const battle::WarValues::Buff b{{"id", "2"}, {"url", "fire2"}, {"skillaffect", "灼烧"}};
  const battle::WarValues::Buff c{{"id", "3"}, {"url", "ice"}, {"skillaffect", "冰冻"}};
  role->addBuff(&a);
  role->addBuff(&a);
  role->addBuff(&b);
  role->addBuff(&c);
  role->addBuff(nullptr);
  // The second a and the null add nothing, so a, b and c remain. b has the text of a and adds no
  // line to the tip.
  EXPECT_EQ(role->buffs().size(), 3u);
  EXPECT_EQ(role->buffTip, "灼烧\n冰冻\n");
  role->removeBuff(&c);
  role->removeBuff(&b);
  role->removeBuff(&a);
  EXPECT_EQ(role->buffTip, "无");
}

TEST_F(RoleTest, AttachedEffectsComeOffByTheirSigns) {
  auto role = unit();
  auto layer = std::make_shared<platform::Sprite>();
  // Puts a clip on a layer outside the unit and files it under its sign, with a finish listener.
  // Removing the effect must therefore undo three things: the map entry, the parent and the
  // listener.
  const auto attach = [&](std::map<std::string, battle::Stunting>& stunts,
                          const std::string& sign) {
    auto effect = std::make_shared<platform::MovieClip>();
    layer->addChild(effect);
    battle::Stunting stunting{sign, effect};
    stunting.finishHandler = effect->addEventListener("finish", [](platform::Event&) {});
    stunts[sign] = stunting;
    return effect;
  };
  const auto fire = attach(role->beStunt, "fire");
  const auto ice = attach(role->beStunt, "ice");
  const auto cast = attach(role->commonStunt, "cast");
  attach(role->firstStunt, "aura");
  const battle::WarValues::Buff burning{{"id", "1"}, {"url", "fire"}, {"skillaffect", "灼烧"}};
  const battle::WarValues::Buff frozen{{"id", "2"}, {"url", "ice"}, {"skillaffect", "冰冻"}};
  role->addBuff(&burning);
  role->addBuff(&frozen);
  // Effects stay when a given buff's url equals their sign. fire stays; ice goes, and its buff
  // with it, as the tip shows.
  role->removeBeStuntExclude({burning});
  EXPECT_EQ(role->beStunt.count("ice"), 0u);
  EXPECT_FALSE(ice->parent());
  EXPECT_FALSE(ice->hasEventListener("finish"));
  EXPECT_EQ(role->buffTip, "灼烧\n");
  EXPECT_TRUE(fire->parent());
  role->removeAllStunt();
  EXPECT_TRUE(role->beStunt.empty() && role->firstStunt.empty() && role->commonStunt.empty());
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_FALSE(cast->hasEventListener("finish"));
}

TEST_F(RoleTest, OutlineEdgesTheShownFrameOnTopAndSwingsItsOpacity) {
  auto role = unit();
  role->showStroke();
  std::vector<double> alphas;
  for (int i = 0; i < 12; ++i) {
    // Differences of at keep the sum on the tick grid: steps of 84, 83 and 83 ms land on 84, 167
    // and 250. A fixed step of 84 would run ahead of it.
    loop.advance(at(i + 1) - at(i));
    ASSERT_TRUE(role->stroke());
    alphas.push_back(std::round(role->stroke()->alpha() * 10) / 10);
  }
  EXPECT_EQ(alphas,
            (std::vector<double>{0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.4}));
  EXPECT_EQ(role->getChildAt(role->numChildren() - 1), role->stroke());
  // Yellow squares where a row or column enters or leaves the figure, on the picture's place.
  int edges = 0;
  for (const auto& command : role->stroke()->graphics().commands())
    if (const auto* fill = std::get_if<platform::Graphics::BeginFill>(&command))
      edges += fill->color == 0xFFFF00 && fill->alpha == 1;
  EXPECT_GT(edges, 50);
  EXPECT_EQ(role->stroke()->x(), role->picture()->x());
  EXPECT_EQ(role->stroke()->filters().size(), 2u);
  role->hideStroke();
  EXPECT_FALSE(role->stroke());
  loop.advance(1000);
  EXPECT_FALSE(role->stroke());
  Role::clearStroke();
}

TEST_F(RoleTest, ClearStopsTheClipAndTakesTheHotAreaAway) {
  auto role = unit();
  auto layer = std::make_shared<platform::Sprite>();
  // Takes the hot area out of the unit, so clear has to remove it from a parent other than the
  // unit.
  layer->addChild(role->hotArea());
  const auto hot = role->hotArea();
  const std::size_t pending = loop.pendingTimeouts();
  role->clear();
  EXPECT_EQ(loop.pendingTimeouts(), pending - 1);  // the clip's next tick
  EXPECT_FALSE(role->hotArea());
  EXPECT_FALSE(hot->parent());
  EXPECT_FALSE(role->format(Role::STANDBY));
}

}  // namespace
