#include "scene/BFS.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "core/RunContext.h"

namespace scene {

struct BFS::Graph {
  // The span number of each cell, row after row at `stride` cells a row, -1 for a blocked
  // cell or one past the end of its row.
  std::vector<int> spanOf;
  std::size_t rows = 0;
  std::size_t stride = 0;
  std::vector<Node> spans;
  // Every span's links, span after span; each span's `canto` views its stretch.
  std::vector<int> links;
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

// Cuts each row into spans, numbered from the top row and within a row from the left, then
// gives each span its links: the spans of the row above that share a column, then those of the
// row below, each group from the left. Within a row the spans run from left to right, so the
// first candidate of a neighbouring row only ever moves right, and the whole is linear.
std::shared_ptr<BFS::Graph> build(const MapInfo::Barriers& grid, int width, int height) {
  auto graph = std::make_shared<BFS::Graph>();
  graph->width = std::max(width, 0);
  graph->height = std::max(height, 0);
  const std::size_t rows = std::min<std::size_t>(graph->height, grid.size());
  std::size_t stride = 0;
  for (std::size_t y = 0; y < rows; ++y)
    stride = std::max(stride, std::min<std::size_t>(graph->width, grid[y].size()));
  graph->rows = rows;
  graph->stride = stride;
  graph->spanOf.assign(rows * stride, -1);

  // The spans counted first, so that their array is allocated once.
  std::size_t count = 0;
  for (std::size_t y = 0; y < rows; ++y) {
    const auto& row = grid[y];
    const std::size_t cells = std::min<std::size_t>(graph->width, row.size());
    for (std::size_t x = 0; x < cells; ++x) count += row[x] == 1 && (x == 0 || row[x - 1] != 1);
  }
  std::vector<Node>& spans = graph->spans;
  spans.reserve(count);
  std::vector<int> rowStart(rows + 1);  // the first span of each row, then the span count
  for (std::size_t y = 0; y < rows; ++y) {
    rowStart[y] = int(spans.size());
    const auto& row = grid[y];
    const int cells = int(std::min<std::size_t>(graph->width, row.size()));
    int* spanOf = graph->spanOf.data() + y * stride;
    for (int x = 0; x < cells;) {
      if (row[x] != 1) {
        ++x;
        continue;
      }
      Node& span = spans.emplace_back();
      span.id = int(spans.size() - 1);
      span.Y = int(y);
      span.minX = x;
      while (x < cells && row[x] == 1) spanOf[x++] = span.id;
      span.maxX = x - 1;
    }
  }
  rowStart[rows] = int(spans.size());

  std::vector<int>& links = graph->links;
  links.reserve(2 * spans.size());
  std::vector<std::uint32_t> offsets(spans.size() + 1);
  for (std::size_t y = 0; y < rows; ++y) {
    // The first span of the row above and of the row below that may share a column.
    int candidate[2] = {y > 0 ? rowStart[y - 1] : 0, y + 1 < rows ? rowStart[y + 1] : 0};
    const int neighbourEnd[2] = {y > 0 ? rowStart[y] : 0, y + 1 < rows ? rowStart[y + 2] : 0};
    for (int id = rowStart[y]; id < rowStart[y + 1]; ++id) {
      const Node& span = spans[id];
      offsets[id] = std::uint32_t(links.size());
      for (int side = 0; side < 2; ++side) {
        int& k = candidate[side];
        while (k < neighbourEnd[side] && spans[k].maxX < span.minX) ++k;
        for (int near = k; near < neighbourEnd[side] && spans[near].minX <= span.maxX; ++near)
          links.push_back(near);
      }
    }
  }
  offsets[spans.size()] = std::uint32_t(links.size());
  for (std::size_t id = 0; id < spans.size(); ++id)
    spans[id].canto = {links.data() + offsets[id], links.data() + offsets[id + 1]};
  return graph;
}

}  // namespace

void BFS::resetMap(const MapInfo::Barriers& grid, int width, int height, const std::string& name) {
  std::shared_ptr<Graph>& cached = state().graphs[name];
  if (!cached) cached = build(grid, width, height);
  m_graph = cached;
}

namespace {

// The span number of the cell, -1 when it is blocked or outside the grid.
int spanAt(const BFS::Graph& graph, int x, int y) {
  if (y < 0 || std::size_t(y) >= graph.rows || x < 0 || std::size_t(x) >= graph.stride) return -1;
  return graph.spanOf[std::size_t(y) * graph.stride + std::size_t(x)];
}

// Whether a straight line may pass a cell: rows outside the grid never stop it, a column
// outside a row does.
bool passable(const BFS::Graph& graph, int x, int y) {
  return y < 0 || y >= graph.height || spanAt(graph, x, y) >= 0;
}

}  // namespace

const Node* BFS::getPointNode(int x, int y) const {
  if (!m_graph) return nullptr;
  const int id = spanAt(*m_graph, x, y);
  return id < 0 ? nullptr : &m_graph->spans[id];
}

bool BFS::sees(Cell from, Cell to) const {
  const Graph& graph = *m_graph;
  bool clear = true;
  trace(from, to, [&graph, &clear](Cell, Cell tested, Cell alsoTested) {
    clear = passable(graph, tested.x, tested.y) && passable(graph, alsoTested.x, alsoTested.y);
    return clear;
  });
  return clear;
}

std::vector<BFS::Cell> BFS::straightWalk(Cell from, Cell to) const {
  const Graph& graph = *m_graph;
  Cell farthest = from;
  trace(from, to, [&graph, &farthest](Cell cell, Cell tested, Cell alsoTested) {
    if (!passable(graph, tested.x, tested.y) || !passable(graph, alsoTested.x, alsoTested.y))
      return false;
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
