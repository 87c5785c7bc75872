#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <chrono>
#include <cmath>
#include <cstddef>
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

int vertexOf(BFS::Cell cell) { return cell.y * kWidth + cell.x; }

// A 300 × 200 walk grid of rooms joined by two-cell corridors (each room to the one before, so
// every room is reachable), the same start and goal pairs on walkable cells, and the grid as an
// eight-neighbour graph for A* (diagonal steps only where both side cells are open).
struct Fixture {
  scene::MapInfo::Barriers grid =
      scene::MapInfo::Barriers(kHeight, std::vector<std::uint8_t>(kWidth, 0));
  std::vector<std::pair<BFS::Cell, BFS::Cell>> pairs;
  Graph graph{std::size_t(kWidth * kHeight)};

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

    const auto open = [this](int x, int y) {
      return x >= 0 && x < kWidth && y >= 0 && y < kHeight && grid[y][x] == 1;
    };
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!open(x, y)) continue;
        const int from = vertexOf({x, y});
        if (open(x + 1, y)) boost::add_edge(from, vertexOf({x + 1, y}), 1.0, graph);
        if (open(x, y + 1)) boost::add_edge(from, vertexOf({x, y + 1}), 1.0, graph);
        if (open(x + 1, y + 1) && open(x + 1, y) && open(x, y + 1))
          boost::add_edge(from, vertexOf({x + 1, y + 1}), std::sqrt(2.0), graph);
        if (open(x - 1, y + 1) && open(x - 1, y) && open(x, y + 1))
          boost::add_edge(from, vertexOf({x - 1, y + 1}), std::sqrt(2.0), graph);
      }
    }
  }
};

const Fixture& fixture() {
  static const Fixture f;
  return f;
}

struct Found {};

class GoalVisitor : public boost::default_astar_visitor {
 public:
  explicit GoalVisitor(Vertex goal) : m_goal(goal) {}
  void examine_vertex(Vertex v, const Graph&) const {
    if (v == m_goal) throw Found();
  }

 private:
  Vertex m_goal;
};

class Distance : public boost::astar_heuristic<Graph, double> {
 public:
  explicit Distance(BFS::Cell goal) : m_goal(goal) {}
  double operator()(Vertex v) const {
    return std::hypot(double(int(v) % kWidth - m_goal.x), double(int(v) / kWidth - m_goal.y));
  }

 private:
  BFS::Cell m_goal;
};

// The length in cells of the shortest eight-neighbour path.
double astar(const Fixture& f, BFS::Cell from, BFS::Cell to) {
  std::vector<Vertex> previous(boost::num_vertices(f.graph));
  std::vector<double> distance(boost::num_vertices(f.graph));
  const Vertex goal = vertexOf(to);
  try {
    boost::astar_search(f.graph, Vertex(vertexOf(from)), Distance(to),
                        boost::predecessor_map(previous.data())
                            .distance_map(distance.data())
                            .visitor(GoalVisitor(goal)));
  } catch (const Found&) {
    return distance[goal];
  }
  return -1;
}

// The length in cells of the way through its waypoints.
double spans(BFS& finder, BFS::Cell from, BFS::Cell to) {
  const std::vector<BFS::Cell> way = finder.findPatchSmooth(from.x, from.y, to.x, to.y);
  double length = 0;
  for (std::size_t i = 1; i < way.size(); ++i)
    length += std::hypot(double(way[i].x - way[i - 1].x), double(way[i].y - way[i - 1].y));
  return length;
}

// Seconds per search over every pair, and the mean path length.
template <class Search>
std::pair<double, double> measure(const Fixture& f, Search search, int rounds) {
  double length = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round)
    for (const auto& [from, to] : f.pairs) length += search(from, to);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double searches = double(rounds) * f.pairs.size();
  return {seconds / searches, length / searches};
}

// The span search as in play: the scene's span graph is built once and cached, so only the
// searches are timed. The counters compare it with Boost Graph's A* on the same pairs.
void BM_FindPatchSmooth(benchmark::State& state) {
  const Fixture& f = fixture();
  core::RunContext run;
  BFS finder;
  finder.resetMap(f.grid, kWidth, kHeight, "assets/map/town/Bench/map");
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [from, to] = f.pairs[next++ % f.pairs.size()];
    benchmark::DoNotOptimize(finder.findPatchSmooth(from.x, from.y, to.x, to.y));
  }
  const auto [spanSeconds, spanLength] = measure(
      f, [&finder](BFS::Cell a, BFS::Cell b) { return spans(finder, a, b); }, 20);
  const auto [astarSeconds, astarLength] = measure(
      f, [&f](BFS::Cell a, BFS::Cell b) { return astar(f, a, b); }, 2);
  state.counters["us_per_search"] = spanSeconds * 1e6;
  state.counters["astar_us_per_search"] = astarSeconds * 1e6;
  state.counters["astar_over_spans"] = astarSeconds / spanSeconds;
  state.counters["mean_length"] = spanLength;
  state.counters["astar_mean_length"] = astarLength;
}
BENCHMARK(BM_FindPatchSmooth)->Unit(benchmark::kMicrosecond);

void BM_BoostAstar(benchmark::State& state) {
  const Fixture& f = fixture();
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [from, to] = f.pairs[next++ % f.pairs.size()];
    benchmark::DoNotOptimize(astar(f, from, to));
  }
}
BENCHMARK(BM_BoostAstar)->Unit(benchmark::kMicrosecond);

}  // namespace
