/*
 * Checks how the text of a map configuration becomes map data. Packed hexadecimal items are
 * decoded into a grid of walkable cells, read() turns a whole document into portals, buildings and
 * that grid, and walkBounds() derives the walking limits from the grid size. The grids are
 * compared as rows of dots and hash signs, so a failure can be read as a picture. The rule for
 * joining asset paths, by which unsuitable names become an empty path, is tested at the end.
 */
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "scene/AssetPath.h"
#include "scene/MapInfo.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"

namespace {

using scene::MapInfo;

// Packs a bit string ("1" walkable) into 32-bit hexadecimal items.
std::string items(const std::string& bits) {
  std::string out;
  for (std::size_t at = 0; at < bits.size(); at += 32) {
    std::uint32_t word = 0;
    // The first bit lands in the highest place and a last item that is not full is padded with
    // zeros: "101" gives A0000000.
    for (std::size_t i = 0; i < 32; ++i)
      word = (word << 1) | (at + i < bits.size() && bits[at + i] == '1');
    // Eight digits and the terminating zero.
    char item[9];
    std::snprintf(item, sizeof item, "%08X", word);
    out += (out.empty() ? "" : ",") + std::string(item);
  }
  return out;
}

std::string repeated(const std::string& item, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += (i ? "," : "") + item;
  return out;
}

// The grid's rows as "." walkable and "#" blocked.
std::vector<std::string> rows(const MapInfo::Barriers& grid) {
  std::vector<std::string> out;
  for (const auto& row : grid) {
    std::string text;
    // Just the value 1 counts as walkable; anything else is drawn as blocked.
    for (auto cell : row) text += cell == 1 ? '.' : '#';
    out.push_back(text);
  }
  return out;
}

TEST(MapInfoTest, DecodesTheWalkGrid) {
  // Six blocks of 50 ones and 50 zeros. For a grid 50 cells wide, row n must start at bit 100 × n,
  // so rows 0 to 4 come out open. If rows followed each other every 50 bits, every second one
  // would be blocked.
  std::string alternating;
  for (int row = 0; row < 6; ++row) alternating += std::string(50, '1') + std::string(50, '0');
  const std::string open100(100, '.');
  const std::string blocked100(100, '#');
  const std::string row9 = std::string(28, '.') + std::string(72, '#');
  struct Case {
    const char* name;
    std::string data;
    int width, height;
    std::vector<std::string> expected;  // empty: only the first rows are checked below
  };
  // In the garbage case each 32-cell row takes one item: "zz" and the empty item count as 0, and
  // the last row is blocked because it is the bottom one. In the case after it, "FFFFFFF" has
  // seven digits and is read as 0FFFFFFF, which blocks the first four cells, while the nine digits
  // of "1FFFFFFFF" lose their leading 1.
  const std::vector<Case> cases = {
      {"rows packed without gaps",
       repeated("FFFFFFFF", 25) + "," + repeated("00000000", 3) + ",0FFFFFFF",
       100,
       26,
       {}},
      {"bottom row blocked though its bits are ones",
       repeated("FFFFFFFF", 4),
       10,
       3,
       {"..........", "..........", "##########"}},
      {"a 50-cell row takes 50 of 100 bits", items(alternating), 50, 6, {}},
      {"garbage and empty items are blocked",
       "zz,FFFFFFFF,,FFFFFFFF,FFFFFFFF",
       32,
       4,
       {std::string(32, '#'), std::string(32, '.'), std::string(32, '#'), std::string(32, '#')}},
      {"short items are right-aligned, long ones keep their low bits",
       "FFFFFFF,1FFFFFFFF,F",
       32,
       3,
       {"####" + std::string(28, '.'), std::string(32, '.'), std::string(32, '#')}},
      {"white space around the list is dropped; missing bits are blocked",
       " \n\tFF000000 \n",
       4,
       3,
       {"....", "....", "####"}},
      {"empty data", "", 3, 2, {"###", "###"}},
  };
  for (const Case& c : cases) {
    const auto grid = rows(MapInfo::decodeBarriers(c.data, c.width, c.height));
    // The size checks stop the test at once, because a grid of the wrong shape would make the
    // comparisons below meaningless.
    ASSERT_EQ(grid.size(), std::size_t(c.height)) << c.name;
    for (const std::string& row : grid) ASSERT_EQ(row.size(), std::size_t(c.width)) << c.name;
    if (!c.expected.empty()) {
      EXPECT_EQ(grid, c.expected) << c.name;
    }
  }

  // The 25 full items hold 800 ones, which fill rows 0 to 7. Three zero items and the leading 0 of
  // 0FFFFFFF give 96 + 4 = 100 zeros for row 8. The remaining 28 ones open the start of row 9, and
  // the cells after them have no bits and are blocked.
  const auto packed = rows(MapInfo::decodeBarriers(cases[0].data, 100, 26));
  for (int row = 0; row < 8; ++row) EXPECT_EQ(packed[row], open100) << row;
  EXPECT_EQ(packed[8], blocked100);
  EXPECT_EQ(packed[9], row9);
  EXPECT_EQ(packed[25], blocked100);

  const auto wide = rows(MapInfo::decodeBarriers(cases[2].data, 50, 6));
  for (int row = 0; row < 5; ++row) EXPECT_EQ(wide[row], std::string(50, '.')) << row;
  // The bits of this row are ones too; it is blocked because it is the bottom row.
  EXPECT_EQ(wide[5], std::string(50, '#'));
}

// The text begins with a UTF-8 byte order mark and an XML declaration and contains a comment with
// a tag inside, so each document built here also checks that the reader copes with them.
std::string configuration(const std::string& grid, const std::string& extra = {}) {
  return "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>\n<screenconfig name='x' sound='y'>" +
         extra + "<!-- <effectList/> -->" + grid + "</screenconfig>";
}

const std::string kGrid =
    "<mapData><wCount>4</wCount><hCount>3</hCount><yStart>2</yStart>"
    "<data>FFFFFFFF</data></mapData>";

TEST(MapInfoTest, ReadsPortalsOfItsOwnKindAndBuildings) {
  // Dropping the first seven characters removes "assets/", so the expected url shows which path
  // the version was asked for.
  scene::MapStatic::getVersion() = [](const std::string& path) { return "v" + path.substr(7); };
  const std::string extra =
      "<portalList><portal x='140' y='400' type='0'/><portal x='140' y='400' type='2'/>"
      "<portal x='10.9' y='abc' type='1'/></portalList>"
      "<builds><build id='3' x='100' y='200' nx='5' ny='6' url='house.png' notmouse='1'/>"
      "<build id='4' x='1' y='2' toX='7' toY='8' url='../secret' show='1' notmouse='0'/></builds>";
  const std::string text = configuration(kGrid, extra);

  MapInfo town;
  // The type has to be set before read(), because it decides which portals are kept. As a town,
  // this map keeps the portals of type 0 and 1 and drops type 2.
  town.type = scene::MapStatic::TypeTown;
  ASSERT_EQ(town.read(text.data(), text.size()), "");
  ASSERT_EQ(town.portals.size(), 2u);
  // 140 × 0.75 − 30 = 75, and for y 400 × 0.75 − 20 = 280.
  EXPECT_EQ(town.portals[0].x, 75);
  EXPECT_EQ(town.portals[0].y, 280);
  EXPECT_EQ(town.portals[0].type, scene::PortalInfo::TypeMission);
  // 10 × 0.75 − 30 and 0 × 0.75 − 20, truncated toward zero.
  EXPECT_EQ(town.portals[1].x, -22);
  // "abc" is read as 0. For x, "10.9" is cut to 10 before scaling; scaled whole it would have
  // given -21.
  EXPECT_EQ(town.portals[1].y, -20);

  ASSERT_EQ(town.builds.size(), 2u);
  const scene::BuildInfo& house = town.builds[0];
  EXPECT_EQ(house.id, 3);
  EXPECT_EQ(house.nx, 5);
  EXPECT_EQ(house.ny, 6);
  EXPECT_EQ(house.toX, 100) << "no walk-to point: its own place";
  EXPECT_EQ(house.toY, 200);
  EXPECT_EQ(house.url, "assets/map/build/house.png?v=vmap/build/house.png");
  EXPECT_FALSE(house.defaultVisible) << "no show attribute";
  EXPECT_FALSE(house.hasMouse);
  const scene::BuildInfo& other = town.builds[1];
  EXPECT_EQ(other.toX, 7);
  EXPECT_EQ(other.toY, 8);
  // The building itself stays in the list with its other values; just the picture is left out.
  EXPECT_EQ(other.url, "") << "a refused picture name loads nothing";
  EXPECT_TRUE(other.defaultVisible);
  EXPECT_TRUE(other.hasMouse);
  EXPECT_EQ(town.mapW, 4);
  EXPECT_EQ(town.mapH, 3);
  EXPECT_EQ(rows(town.barriers), (std::vector<std::string>{"....", "....", "####"}));

  // The same text read as a mission keeps just the portal of type 1.
  MapInfo mission;
  mission.type = scene::MapStatic::TypeMission;
  ASSERT_EQ(mission.read(text.data(), text.size()), "");
  ASSERT_EQ(mission.portals.size(), 1u) << "type 0 becomes 2 in a mission and is dropped";
  EXPECT_EQ(mission.portals[0].x, -22);
}

TEST(MapInfoTest, RefusesBrokenDocumentsAndOversizedGrids) {
  const auto grid = [](const std::string& width, const std::string& height) {
    return "<mapData><wCount>" + width + "</wCount><hCount>" + height +
           "</hCount><data>FFFFFFFF</data></mapData>";
  };
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not XML", "<screenconfig><mapData>"},
      {"no mapData", configuration("<portalList/>")},
      {"wider than 1000 cells", configuration(grid("1001", "2"))},
      {"taller than 1000 cells", configuration(grid("2", "1001"))},
      {"no cells", configuration(grid("0", "5"))},
      {"negative", configuration(grid("-4", "5"))},
  };
  for (const auto& [name, text] : cases) {
    MapInfo info;
    // A value read() would not produce here: it shows that a refused document leaves the object as
    // it was, which a 0 could not tell from a reset.
    info.mapW = 9;
    EXPECT_NE(info.read(text.data(), text.size()), "") << name;
    EXPECT_EQ(info.mapW, 9) << name;
    EXPECT_TRUE(info.barriers.empty()) << name;
  }
  MapInfo largest;
  // The limit of 1000 is itself allowed. The data covers just 32 of the million cells, which is no
  // error, since missing bits are blocked cells.
  const std::string text = configuration(grid("1000", "1000"));
  EXPECT_EQ(largest.read(text.data(), text.size()), "");
  EXPECT_EQ(largest.barriers.size(), 1000u);
}

TEST(MapInfoTest, WalkingBoundsAreScenePixelsOnEveryScreen) {
  // The limits must not depend on the screen size. The numbers fit cells of 18.75 pixels: 99 ×
  // 18.75 = 1856.25 is cut to 1856, while 25 × 18.75 = 468.75 keeps its fraction.
  for (const auto& [width, height] :
       {std::pair{800, 480}, std::pair{1280, 720}, std::pair{400, 240}}) {
    launcher::Config::ScreenRX() = width;
    launcher::Config::ScreenRY() = height;
    MapInfo info;
    info.mapW = 100;
    info.mapH = 26;
    const MapInfo::WalkBounds bounds = info.walkBounds();
    EXPECT_EQ(bounds.minX, 18) << width;
    EXPECT_EQ(bounds.maxX, 1856) << width;
    EXPECT_EQ(bounds.minY, 18) << width;
    EXPECT_DOUBLE_EQ(bounds.maxY, 468.75) << width;
  }
  // The screen size is global, so it is put back for the tests that follow.
  launcher::Config::ScreenRX() = launcher::Config::TargetScreenRX;
  launcher::Config::ScreenRY() = launcher::Config::TargetScreenRY;
}

TEST(MapInfoTest, MonsterNameIsAFontTag) {
  scene::MonsterInfo monster;
  monster.name = "狼";
  EXPECT_EQ(monster.nameHtml(), "<font size='20' color='#FF0000'>狼</font>");
}

TEST(AssetPathTest, JoinsOnlyPlainRelativeParts) {
  // A part is accepted or refused as a whole, and a refusal gives an empty string, not the bare
  // folder. Dots are fine inside a name, but a segment that is empty, "." or ".." is not. The
  // string with the zero byte is built with its length, because otherwise it would end after "a"
  // and be a valid name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"YueHeCun", "assets/map/town/YueHeCun/map"},
      {"Town_1/m-2.x", "assets/map/town/Town_1/m-2.x/map"},
      {"", ""},
      {"..", ""},
      {"a/../b", ""},
      {"a//b", ""},
      {"/etc", ""},
      {"a/", ""},
      {"./a", ""},
      {"a\\b", ""},
      {std::string("a\0b", 3), ""},
      {"a b", ""},
      {"a?v=1", ""},
      {"城", ""},
  };
  for (const auto& [part, expected] : cases)
    EXPECT_EQ(scene::AssetPath::join("assets/map/town/", part, "/map"), expected) << part;
}

}  // namespace
