#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/RunContext.h"
#include "scene/BFS.h"
#include "scene/MapInfo.h"

namespace {

using scene::BFS;

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr int kPairs = 200;

using Graph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, double>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

constexpr double kNone = std::numeric_limits<double>::infinity();
const double kDiagonal = std::sqrt(2.0);

int vertexOf(BFS::Cell cell) { return cell.y * kWidth + cell.x; }

// The shortest eight-neighbour distance on an open grid, a lower bound of the way on any grid.
double octile(int vertex, BFS::Cell goal) {
  const int dx = std::abs(vertex % kWidth - goal.x);
  const int dy = std::abs(vertex / kWidth - goal.y);
  return std::max(dx, dy) + (kDiagonal - 1) * std::min(dx, dy);
}

// A 300 × 200 walk grid of rooms joined by two-cell corridors (each room to the one before, so
// every room is reachable), the same start and goal pairs on walkable cells, and the grid as an
// eight-neighbour graph for A* (diagonal steps only where both side cells are open).
struct Fixture {
  scene::MapInfo::Barriers grid =
      scene::MapInfo::Barriers(kHeight, std::vector<std::uint8_t>(kWidth, 0));
  std::vector<std::pair<BFS::Cell, BFS::Cell>> pairs;
  Graph graph{std::size_t(kWidth * kHeight)};

  bool open(int x, int y) const {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight && grid[y][x] == 1;
  }

  Fixture() {
    std::mt19937 random(20110422);
    const auto carve = [this](int x0, int y0, int x1, int y1) {
      for (int y = std::max(1, std::min(y0, y1)); y <= std::min(kHeight - 2, std::max(y0, y1)); ++y)
        for (int x = std::max(1, std::min(x0, x1)); x <= std::min(kWidth - 2, std::max(x0, x1));
             ++x)
          grid[y][x] = 1;
    };
    std::uniform_int_distribution<int> roomW(8, 30), roomH(6, 20), left(1, kWidth - 32),
        top(1, kHeight - 22);
    BFS::Cell previous{-1, -1};
    for (int room = 0; room < 45; ++room) {
      const int x = left(random), y = top(random), w = roomW(random), h = roomH(random);
      carve(x, y, x + w, y + h);
      const BFS::Cell centre{x + w / 2, y + h / 2};
      if (previous.x >= 0) {
        carve(previous.x, previous.y, centre.x, previous.y + 1);
        carve(centre.x, previous.y, centre.x + 1, centre.y);
      }
      previous = centre;
    }
    std::uniform_int_distribution<int> column(0, kWidth - 1), row(0, kHeight - 1);
    const auto cell = [&] {
      for (;;) {
        const BFS::Cell c{column(random), row(random)};
        if (grid[c.y][c.x] == 1) return c;
      }
    };
    while (pairs.size() < kPairs) pairs.emplace_back(cell(), cell());

    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!open(x, y)) continue;
        const int from = vertexOf({x, y});
        if (open(x + 1, y)) boost::add_edge(from, vertexOf({x + 1, y}), 1.0, graph);
        if (open(x, y + 1)) boost::add_edge(from, vertexOf({x, y + 1}), 1.0, graph);
        if (open(x + 1, y + 1) && open(x + 1, y) && open(x, y + 1))
          boost::add_edge(from, vertexOf({x + 1, y + 1}), kDiagonal, graph);
        if (open(x - 1, y + 1) && open(x - 1, y) && open(x, y + 1))
          boost::add_edge(from, vertexOf({x - 1, y + 1}), kDiagonal, graph);
      }
    }
  }
};

const Fixture& fixture() {
  static const Fixture f;
  return f;
}

struct Found {};

// Ends the search when the goal is taken from the queue and notes each vertex the search
// discovered, whose map entries the next search resets.
class GoalVisitor : public boost::default_astar_visitor {
 public:
  GoalVisitor(Vertex goal, std::vector<Vertex>& touched) : m_goal(goal), m_touched(&touched) {}
  void discover_vertex(Vertex v, const Graph&) const { m_touched->push_back(v); }
  void examine_vertex(Vertex v, const Graph&) const {
    if (v == m_goal) throw Found();
  }

 private:
  Vertex m_goal;
  std::vector<Vertex>* m_touched;
};

class Octile : public boost::astar_heuristic<Graph, double> {
 public:
  explicit Octile(BFS::Cell goal) : m_goal(goal) {}
  double operator()(Vertex v) const { return octile(int(v), m_goal); }

 private:
  BFS::Cell m_goal;
};

// Boost Graph's A* over the eight-neighbour graph. Its maps live as long as the searcher, and a
// search resets only the vertices the one before discovered.
class BoostAstar {
 public:
  explicit BoostAstar(const Graph& graph)
      : m_graph(graph),
        m_previous(boost::num_vertices(graph)),
        m_distance(boost::num_vertices(graph), kNone),
        m_cost(boost::num_vertices(graph), kNone),
        m_color(boost::num_vertices(graph), boost::white_color) {}

  // The length in cells of the shortest path, -1 when there is none.
  double search(BFS::Cell from, BFS::Cell to) {
    for (const Vertex v : m_touched) {
      m_distance[v] = kNone;
      m_cost[v] = kNone;
      m_color[v] = boost::white_color;
    }
    m_touched.clear();
    const Vertex start = vertexOf(from);
    const Vertex goal = vertexOf(to);
    m_distance[start] = 0;
    m_cost[start] = octile(int(start), to);
    try {
      boost::astar_search_no_init(m_graph, start, Octile(to), GoalVisitor(goal, m_touched),
                                  m_previous.data(), m_cost.data(), m_distance.data(),
                                  boost::get(boost::edge_weight, m_graph), m_color.data(),
                                  boost::get(boost::vertex_index, m_graph), std::less<double>(),
                                  std::plus<double>(), kNone, 0.0);
    } catch (const Found&) {
      return m_distance[goal];
    }
    return -1;
  }

 private:
  const Graph& m_graph;
  std::vector<Vertex> m_previous;
  std::vector<double> m_distance;
  std::vector<double> m_cost;
  std::vector<boost::default_color_type> m_color;
  std::vector<Vertex> m_touched;
};

// A plain A* on the grid itself: the same eight neighbours and diagonal rule as the graph, the
// octile heuristic, a binary heap that skips stale entries, and per-cell state that holds only
// where the current search stamped it; nothing is allocated once the heap has grown.
class GridAstar {
 public:
  explicit GridAstar(const Fixture& f)
      : m_fixture(f), m_distance(kWidth * kHeight), m_stamp(kWidth * kHeight, 0) {}

  // The length in cells of the shortest path, -1 when there is none.
  double search(BFS::Cell from, BFS::Cell to) {
    ++m_search;
    const int goal = vertexOf(to);
    m_heap.clear();
    reach(vertexOf(from), 0, to);
    while (!m_heap.empty()) {
      std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<>());
      const auto [estimate, at] = m_heap.back();
      m_heap.pop_back();
      const double distance = m_distance[at];
      if (estimate > distance + octile(at, to)) continue;
      if (at == goal) return distance;
      const int x = at % kWidth;
      const int y = at / kWidth;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || !m_fixture.open(x + dx, y + dy)) continue;
          const bool diagonal = dx != 0 && dy != 0;
          if (diagonal && (!m_fixture.open(x + dx, y) || !m_fixture.open(x, y + dy))) continue;
          const int next = at + dy * kWidth + dx;
          const double through = distance + (diagonal ? kDiagonal : 1.0);
          if (m_stamp[next] != m_search || through < m_distance[next]) reach(next, through, to);
        }
      }
    }
    return -1;
  }

 private:
  void reach(int cell, double distance, BFS::Cell goal) {
    m_stamp[cell] = m_search;
    m_distance[cell] = distance;
    m_heap.emplace_back(distance + octile(cell, goal), cell);
    std::push_heap(m_heap.begin(), m_heap.end(), std::greater<>());
  }

  using Entry = std::pair<double, int>;  // estimated length through the cell, the cell
  const Fixture& m_fixture;
  std::vector<double> m_distance;
  std::vector<std::uint32_t> m_stamp;
  std::uint32_t m_search = 0;
  std::vector<Entry> m_heap;  // a min-heap on the estimate
};

// The length in cells of the span search's way through its waypoints.
double spans(BFS& finder, BFS::Cell from, BFS::Cell to) {
  const std::vector<BFS::Cell> way = finder.findPatchSmooth(from.x, from.y, to.x, to.y);
  double length = 0;
  for (std::size_t i = 1; i < way.size(); ++i)
    length += std::hypot(double(way[i].x - way[i - 1].x), double(way[i].y - way[i - 1].y));
  return length;
}

// The searches' total length over every pair against the shortest total.
template <class Search>
double lengthOverShortest(const Fixture& f, Search search) {
  static const double shortest = [&f] {
    BoostAstar astar(f.graph);
    double total = 0;
    for (const auto& [from, to] : f.pairs) total += astar.search(from, to);
    return total;
  }();
  double total = 0;
  for (const auto& [from, to] : f.pairs) total += search(from, to);
  return total / shortest;
}

// Times one search per iteration, cycling through the pairs, and reports the way's length
// against the shortest.
template <class Search>
void timeSearches(benchmark::State& state, const Fixture& f, Search search) {
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [from, to] = f.pairs[next++ % f.pairs.size()];
    benchmark::DoNotOptimize(search(from, to));
  }
  state.counters["length_over_shortest"] = lengthOverShortest(f, search);
}

// The span search as in play: the scene's span graph is built once and cached, so only the
// searches are timed.
void BM_FindPatchSmooth(benchmark::State& state) {
  const Fixture& f = fixture();
  core::RunContext run;
  BFS finder;
  finder.resetMap(f.grid, kWidth, kHeight, "assets/map/town/Bench/map");
  timeSearches(state, f, [&finder](BFS::Cell a, BFS::Cell b) { return spans(finder, a, b); });
}
BENCHMARK(BM_FindPatchSmooth)->Unit(benchmark::kMicrosecond);

void BM_BoostAstar(benchmark::State& state) {
  const Fixture& f = fixture();
  BoostAstar astar(f.graph);
  timeSearches(state, f, [&astar](BFS::Cell a, BFS::Cell b) { return astar.search(a, b); });
}
BENCHMARK(BM_BoostAstar)->Unit(benchmark::kMicrosecond);

void BM_GridAstar(benchmark::State& state) {
  const Fixture& f = fixture();
  GridAstar astar(f);
  timeSearches(state, f, [&astar](BFS::Cell a, BFS::Cell b) { return astar.search(a, b); });
}
BENCHMARK(BM_GridAstar)->Unit(benchmark::kMicrosecond);

// Scene entry on a large grid: the span graph built from a 1000 × 1000 grid whose rows hold
// 500 one-cell spans each, every row starting on an even or an odd column at random.
void BM_BuildSpanGraph(benchmark::State& state) {
  constexpr int kSide = 1000;
  scene::MapInfo::Barriers grid(kSide, std::vector<std::uint8_t>(kSide, 0));
  std::mt19937 random(5);
  for (auto& row : grid)
    for (int x = int(random() % 2); x < kSide; x += 2) row[x] = 1;
  for (auto _ : state) {
    core::RunContext run;
    BFS finder;
    const auto start = std::chrono::steady_clock::now();
    finder.resetMap(grid, kSide, kSide, "assets/map/town/Large/map");
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_BuildSpanGraph)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
