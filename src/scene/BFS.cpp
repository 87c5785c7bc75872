#include "scene/BFS.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "core/RunContext.h"

namespace scene {

struct BFS::Graph {
  // For each row of the grid, the span number of each cell, -1 for a blocked cell.
  std::vector<std::vector<int>> spanOf;
  std::vector<Node> spans;
  int width = 0;
  int height = 0;
};

namespace {

// The span graphs of the run by scene name, and the stamp of the latest search, which every
// path finder shares, since the spans of a cached graph are shared.
struct State {
  std::map<std::string, std::shared_ptr<BFS::Graph>> graphs;
  std::uint64_t stamp = 0;
};

State& state() { return core::RunContext::current().get<State>(); }

// The cells a straight line from `from` to `to` passes, one unit step at a time: step(cell,
// tested, alsoTested) for each step until it returns false. Along a row, a column or a
// diagonal each step tests its own cell; otherwise the minor coordinate advances by a fraction
// per step, the two cells at that fraction + 0.9 and + 0.1 are tested, and the step's cell is
// at the fraction + 0.5 (each truncated toward zero). The last step's cell is `to`.
template <class Step>
void trace(BFS::Cell from, BFS::Cell to, Step step) {
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  const int ax = std::abs(dx);
  const int ay = std::abs(dy);
  const int sx = (dx > 0) - (dx < 0);
  const int sy = (dy > 0) - (dy < 0);
  if (ax == 0 || ay == 0 || ax == ay) {
    for (int k = 1, n = std::max(ax, ay); k <= n; ++k) {
      const BFS::Cell cell{from.x + k * sx, from.y + k * sy};
      if (!step(cell, cell, cell)) return;
    }
  } else if (ax > ay) {
    const double increment = double(dy) / ax;
    double y = from.y;
    for (int k = 1; k <= ax; ++k) {
      const int x = from.x + k * sx;
      y += increment;
      const BFS::Cell cell = k == ax ? to : BFS::Cell{x, int(y + 0.5)};
      if (!step(cell, BFS::Cell{x, int(y + 0.9)}, BFS::Cell{x, int(y + 0.1)})) return;
    }
  } else {
    const double increment = double(dx) / ay;
    double x = from.x;
    for (int k = 1; k <= ay; ++k) {
      const int y = from.y + k * sy;
      x += increment;
      const BFS::Cell cell = k == ay ? to : BFS::Cell{int(x + 0.5), y};
      if (!step(cell, BFS::Cell{int(x + 0.9), y}, BFS::Cell{int(x + 0.1), y})) return;
    }
  }
}

// Links each span of a row with each span of the row below that shares a column, both ways.
// Both rows run from left to right, so one walk over the two finds every pair, and each span
// gains its links in ascending span number; the rows are linked from the top down, so a span
// gains the links of the row above before those of the row below.
void linkRows(std::vector<Node>& spans, const std::vector<int>& upper,
              const std::vector<int>& lower) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < upper.size() && j < lower.size()) {
    Node& above = spans[upper[i]];
    Node& below = spans[lower[j]];
    if (above.minX <= below.maxX && below.minX <= above.maxX) {
      above.canto.push_back(below.id);
      below.canto.push_back(above.id);
    }
    // The span that ends first meets no later span of the other row.
    if (above.maxX < below.maxX)
      ++i;
    else
      ++j;
  }
}

std::shared_ptr<BFS::Graph> build(const MapInfo::Barriers& grid, int width, int height) {
  auto graph = std::make_shared<BFS::Graph>();
  graph->width = std::max(width, 0);
  graph->height = std::max(height, 0);
  const std::size_t rows = std::min<std::size_t>(graph->height, grid.size());
  graph->spanOf.resize(rows);
  std::vector<std::vector<int>> rowSpans(rows);
  for (std::size_t y = 0; y < rows; ++y) {
    const auto& row = grid[y];
    const int cells = int(std::min<std::size_t>(graph->width, row.size()));
    auto& spanOf = graph->spanOf[y];
    spanOf.assign(cells, -1);
    for (int x = 0; x < cells;) {
      if (row[x] != 1) {
        ++x;
        continue;
      }
      Node span;
      span.id = int(graph->spans.size());
      span.Y = int(y);
      span.minX = x;
      while (x < cells && row[x] == 1) spanOf[x++] = span.id;
      span.maxX = x - 1;
      rowSpans[y].push_back(span.id);
      graph->spans.push_back(std::move(span));
    }
  }
  for (std::size_t y = 0; y + 1 < rows; ++y) linkRows(graph->spans, rowSpans[y], rowSpans[y + 1]);
  return graph;
}

}  // namespace

void BFS::resetMap(const MapInfo::Barriers& grid, int width, int height, const std::string& name) {
  std::shared_ptr<Graph>& cached = state().graphs[name];
  if (!cached) cached = build(grid, width, height);
  m_graph = cached;
}

const Node* BFS::getPointNode(int x, int y) const {
  if (!m_graph || y < 0 || std::size_t(y) >= m_graph->spanOf.size()) return nullptr;
  const auto& row = m_graph->spanOf[y];
  if (x < 0 || std::size_t(x) >= row.size() || row[x] < 0) return nullptr;
  return &m_graph->spans[row[x]];
}

bool BFS::open(int x, int y) const {
  if (y < 0 || y >= m_graph->height) return true;
  return walkable(x, y);
}

bool BFS::sees(Cell from, Cell to) const {
  bool clear = true;
  trace(from, to, [this, &clear](Cell, Cell tested, Cell alsoTested) {
    clear = open(tested.x, tested.y) && open(alsoTested.x, alsoTested.y);
    return clear;
  });
  return clear;
}

std::vector<BFS::Cell> BFS::straightWalk(Cell from, Cell to) const {
  Cell farthest = from;
  trace(from, to, [this, &farthest](Cell cell, Cell tested, Cell alsoTested) {
    if (!open(tested.x, tested.y) || !open(alsoTested.x, alsoTested.y)) return false;
    farthest = cell;
    return true;
  });
  return {from, farthest};
}

std::vector<BFS::Cell> BFS::findPatchSmooth(int startX, int startY, int endX, int endY) {
  const auto bound = [](int value) { return std::clamp(value, -MaxCoordinate, MaxCoordinate); };
  Cell start{bound(startX), bound(startY)};
  const Cell end{bound(endX), bound(endY)};
  if (!m_graph) return {start, start};
  if (!walkable(start.x, start.y)) {
    // Right and down, right and up, left and down, left and up, left, right, up, down.
    static constexpr Cell around[] = {{1, 1},  {1, -1}, {-1, 1}, {-1, -1},
                                      {-1, 0}, {1, 0},  {0, -1}, {0, 1}};
    const Cell* found = std::find_if(std::begin(around), std::end(around), [&](Cell d) {
      return walkable(start.x + d.x, start.y + d.y);
    });
    if (found == std::end(around)) return straightWalk(start, end);
    start = {start.x + found->x, start.y + found->y};
  }
  if (!walkable(end.x, end.y)) return straightWalk(start, end);
  if (getPointNode(start.x, start.y) == getPointNode(end.x, end.y) || sees(start, end))
    return {start, end};
  return search(start, end);
}

std::vector<BFS::Cell> BFS::search(Cell start, Cell end) {
  std::vector<Node>& spans = m_graph->spans;
  const int first = getPointNode(start.x, start.y)->id;
  const int last = getPointNode(end.x, end.y)->id;
  const std::uint64_t stamp = ++state().stamp;
  spans[first].time = stamp;
  spans[first].lv = 0;

  // Breadth first over the links, level by level, until the end span is reached.
  std::vector<int> level{first};
  std::vector<int> next;
  bool reached = false;
  while (!level.empty() && !reached) {
    next.clear();
    for (std::size_t i = 0; i < level.size() && !reached; ++i) {
      const Node& from = spans[level[i]];
      for (int link : from.canto) {
        Node& to = spans[link];
        if (to.time == stamp) continue;
        to.time = stamp;
        to.lv = from.lv + 1;
        next.push_back(link);
        if (link == last) {
          reached = true;
          break;
        }
      }
    }
    std::swap(level, next);
  }
  if (!reached) return straightWalk(start, end);

  // Back from the end span: the first link one level nearer the start each time.
  std::vector<int> chain{last};
  while (chain.back() != first) {
    const Node& at = spans[chain.back()];
    const auto back = std::find_if(at.canto.begin(), at.canto.end(), [&](int link) {
      return spans[link].time == stamp && spans[link].lv == at.lv - 1;
    });
    chain.push_back(*back);
  }
  std::reverse(chain.begin(), chain.end());

  // Cell by cell: along the row until the column lies within the next span, then into its row.
  std::vector<Cell> cells{start};
  Cell at = start;
  const auto walkTo = [&cells, &at](int x) {
    while (at.x != x) {
      at.x += at.x < x ? 1 : -1;
      cells.push_back(at);
    }
  };
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const Node& span = spans[chain[i]];
    walkTo(std::clamp(at.x, span.minX, span.maxX));
    at.y = span.Y;
    cells.push_back(at);
  }
  walkTo(end.x);

  // Shortened: each waypoint is the last cell seen from the one before.
  std::vector<Cell> way{start};
  Cell anchor = start;
  Cell seen = start;
  for (std::size_t i = 1; i < cells.size();) {
    if (sees(anchor, cells[i])) {
      seen = cells[i++];
    } else {
      way.push_back(seen);
      anchor = seen;
    }
  }
  way.push_back(seen);
  return way;
}

}  // namespace scene
