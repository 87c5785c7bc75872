/*
 * Tests path finding on a grid that is cut into horizontal runs of walkable cells, called spans,
 * which are linked to the spans they touch above and below. `resetMap()` builds that graph or
 * takes it from a cache under the map's name, and `findPatchSmooth()` searches it and returns the
 * corner points of the way. One group of tests compares the graph with a hand-written list and
 * with a simple model on random grids; the rest compare whole ways as text. Because the cache is
 * shared between finders, different grids here need different names.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene/BFS.h"

namespace {

using scene::BFS;
using Cell = BFS::Cell;
using Way = std::vector<Cell>;

// "." walkable, "#" blocked.
scene::MapInfo::Barriers grid(const std::vector<std::string>& rows) {
  // Produces the barrier values the finder reads: 1 is walkable, 0 is blocked.
  scene::MapInfo::Barriers out;
  for (const std::string& row : rows) {
    auto& cells = out.emplace_back();
    for (char c : row) cells.push_back(c == '.' ? 1 : 0);
  }
  return out;
}

// Rows 0, 2 and 4 are open all along; row 1 joins the first two at both ends, row 3 joins the last
// two in columns 8 and 9, and the bottom row is closed. Span numbers run from the top and from the
// left, 0 to 5.
const std::vector<std::string> kRows = {
    "..........",  //
    ".########.",  //
    "..........",  //
    "########..",  //
    "..........",  //
    "##########",
};

// Ways are compared in this form so that a failure prints readable coordinates.
std::string text(const Way& way) {
  std::string out;
  for (const Cell& cell : way)
    out += "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
  return out;
}

class BFSTest : public ::testing::Test {
 protected:
  BFSTest() { finder.resetMap(grid(kRows), 10, 6, "assets/map/town/T/map"); }
  BFS finder;
};

TEST_F(BFSTest, CutsRowsIntoLinkedSpans) {
  struct Span {
    int x, y, id, minX, maxX;
    std::vector<int> links;
  };
  // Each entry gives a cell to probe and then what its span must hold. Span 3, for example, is the
  // whole of row 2; it touches spans 1 and 2 above and span 4 below.
  for (const Span& s :
       {Span{3, 0, 0, 0, 9, {1, 2}}, Span{0, 1, 1, 0, 0, {0, 3}}, Span{9, 1, 2, 9, 9, {0, 3}},
        Span{5, 2, 3, 0, 9, {1, 2, 4}}, Span{9, 3, 4, 8, 9, {3, 5}}, Span{0, 4, 5, 0, 9, {4}}}) {
    const scene::Node* node = finder.getPointNode(s.x, s.y);
    ASSERT_NE(node, nullptr) << s.id;
    EXPECT_EQ(node->id, s.id);
    EXPECT_EQ(node->minX, s.minX) << s.id;
    EXPECT_EQ(node->maxX, s.maxX) << s.id;
    EXPECT_EQ(node->Y, s.y) << s.id;
    EXPECT_EQ(node->canto, s.links) << s.id;
  }
  // Two blocked cells, then three just outside the left, right and bottom edges.
  for (const Cell& c : {Cell{4, 1}, Cell{0, 5}, Cell{-1, 0}, Cell{10, 0}, Cell{0, 6}})
    EXPECT_EQ(finder.getPointNode(c.x, c.y), nullptr) << c.x << "," << c.y;
}

// Random grids of varied widths, densities and ragged rows (cells of other values than 1 are
// blocked): every walkable cell lies in a span, and every span links exactly the spans of the
// rows above and below that share a column, those above first, each group from the left.
TEST(BFSGraphTest, LinksEverySpanThatSharesAColumnAboveOrBelow) {
  // A fixed seed, so a failing round can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    const int width = 1 + int(random() % 40);
    const int height = 1 + int(random() % 12);
    const unsigned density = 1 + random() % 9;  // walkable cells in ten
    // The row count runs from 0 to height + 1, so the data may have fewer or more rows than the
    // stated size; row lengths vary likewise, from 0 to width + 2.
    scene::MapInfo::Barriers cells(random() % (height + 2));
    for (auto& row : cells) {
      row.resize(random() % (width + 3));
      // Blocked cells get 0, 2 or 4, which would expose a test for "not zero" where "equal to 1"
      // is meant.
      for (auto& c : row) c = random() % 10 < density ? 1 : std::uint8_t(random() % 3 * 2);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    BFS finder;
    // A name of its own for each round; with a repeated name the finder would answer from the
    // cached graph of an earlier grid.
    finder.resetMap(cells, width, height, "random/" + std::to_string(round));

    std::vector<std::vector<const scene::Node*>> rows(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Cells the data does not have count as blocked, and surplus cells are never visited.
        const bool open =
            std::size_t(y) < cells.size() && std::size_t(x) < cells[y].size() && cells[y][x] == 1;
        const scene::Node* span = finder.getPointNode(x, y);
        ASSERT_EQ(span != nullptr, open) << x << "," << y;
        // Neighbouring cells of one span return the same node, so a changed pointer starts the
        // next span and the list comes out from left to right.
        if (span && (rows[y].empty() || rows[y].back() != span)) rows[y].push_back(span);
      }
    }
    for (int y = 0; y < height; ++y) {
      for (const scene::Node* span : rows[y]) {
        std::vector<int> expected;
        // The row above goes first, as the order of the links is part of the comparison.
        for (const int other : {y - 1, y + 1}) {
          if (other < 0 || other >= height) continue;
          // Both ends are inclusive: columns 0 to 3 and 3 to 5 share column 3 and are linked,
          // while 0 to 3 and 4 to 5 meet only at a corner and are not.
          for (const scene::Node* near : rows[other])
            if (near->minX <= span->maxX && span->minX <= near->maxX) expected.push_back(near->id);
        }
        EXPECT_EQ(span->canto, expected) << "span " << span->id;
      }
    }
  }
}

TEST_F(BFSTest, FindsTheWaysOfTheSmallGrid) {
  struct Case {
    const char* name;
    Cell from, to;
    Way expected;
  };
  // In the tie, the ways from span 0 through span 1 or span 2 have equally many spans; number 1
  // wins, so the figure walks left along row 0 and back along row 2 although the right side is
  // nearer. A blocked start is first shifted to a walkable diagonal neighbour, (4, 1) to (5, 2) or
  // (5, 5) to (6, 4). From (20, 20) there is none, and the straight walk ends at (6, 6), the last
  // point before the blocked (5, 5).
  const std::vector<Case> cases = {
      {"same span", {0, 0}, {9, 0}, {{0, 0}, {9, 0}}},
      {"down and round", {0, 0}, {0, 4}, {{0, 0}, {0, 2}, {8, 2}, {8, 4}, {0, 4}}},
      {"the lower span number wins the tie",
       {9, 0},
       {0, 4},
       {{9, 0}, {0, 0}, {0, 2}, {8, 2}, {8, 4}, {0, 4}}},
      {"blocked start moves right and down", {4, 1}, {0, 4}, {{5, 2}, {8, 2}, {8, 4}, {0, 4}}},
      {"bottom start, blocked end: the straight walk stops at once",
       {5, 5},
       {3, 3},
       {{6, 4}, {6, 4}}},
      {"line of sight fails through (1, 1)", {0, 0}, {9, 2}, {{0, 0}, {0, 2}, {9, 2}}},
      {"line of sight along a row", {0, 2}, {9, 2}, {{0, 2}, {9, 2}}},
      {"an end beyond the grid: straight as far as open", {2, 2}, {12, 2}, {{2, 2}, {9, 2}}},
      {"up out of the grid: rows outside never stop a walk", {3, 0}, {3, -4}, {{3, 0}, {3, -4}}},
      {"down into the bottom row stops above it", {2, 4}, {2, 9}, {{2, 4}, {2, 4}}},
      {"no walkable neighbour: straight from the start as given, into the bottom row",
       {20, 20},
       {0, 0},
       {{20, 20}, {6, 6}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(finder.findPatchSmooth(c.from.x, c.from.y, c.to.x, c.to.y)), text(c.expected))
        << c.name;
  }
}

TEST_F(BFSTest, UnreachableEndWalksStraightTowardsIt) {
  BFS islands;
  islands.resetMap(grid({"...#...", ".......", "#######", "...#...", "#######"}), 7, 5, "islands");
  // The closed row 2 separates the islands. The straight line is blocked at its first step down,
  // so the way ends where it began.
  EXPECT_EQ(text(islands.findPatchSmooth(1, 1, 5, 3)), text({{1, 1}, {1, 1}}));
  EXPECT_EQ(text(islands.findPatchSmooth(0, 3, 2, 3)), text({{0, 3}, {2, 3}}));
  // Round the wall in row 0 through the row below.
  EXPECT_EQ(text(islands.findPatchSmooth(0, 0, 6, 0)), text({{0, 0}, {3, 1}, {6, 0}}));
}

TEST_F(BFSTest, SearchesBackToBackAndAcrossFindersAgree) {
  // Two finders share the cached graph and its stamps; the second search, started in the same
  // millisecond, must not take the first one's marks for its own.
  BFS other;
  // The grid given here is a single blocked cell, but the name is the fixture's, so the finder
  // works on the fixture's graph.
  other.resetMap(grid({"#"}), 1, 1, "assets/map/town/T/map");
  const Way expected = {{9, 0}, {0, 0}, {0, 2}, {8, 2}, {8, 4}, {0, 4}};
  EXPECT_EQ(text(finder.findPatchSmooth(9, 0, 0, 4)), text(expected));
  EXPECT_EQ(text(other.findPatchSmooth(9, 0, 0, 4)), text(expected))
      << "the cached graph, not the grid given";
  // A search in the opposite direction leaves its own marks on the shared nodes before the first
  // search is repeated.
  EXPECT_EQ(text(finder.findPatchSmooth(0, 4, 9, 0)),
            text({{0, 4}, {8, 4}, {8, 2}, {0, 2}, {0, 0}, {9, 0}}));
  EXPECT_EQ(text(other.findPatchSmooth(9, 0, 0, 4)), text(expected));
}

}  // namespace
