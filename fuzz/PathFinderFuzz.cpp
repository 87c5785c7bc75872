// The path finder on an arbitrary grid and two points inside it, each input in a fresh run (the
// span graph cache is the run's). Bytes: width and height (1 to 40), the start and end cells,
// then the cells row by row, one bit each (1 walkable); where the bytes end the grid ends, so
// the last rows may be short or missing. Every way has at least two entries, all inside the
// grid; the first is the start or a neighbour of it, every later one walkable or the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/RunContext.h"
#include "scene/BFS.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 4096;
  if (size < 6 || size > kMaxInput) return 0;
  const int width = 1 + data[0] % 40;
  const int height = 1 + data[1] % 40;
  const scene::BFS::Cell start{data[2] % width, data[3] % height};
  const scene::BFS::Cell end{data[4] % width, data[5] % height};
  scene::MapInfo::Barriers grid;
  std::size_t bit = 0;
  const std::size_t bits = (size - 6) * 8;
  for (int y = 0; y < height && bit < bits; ++y) {
    auto& row = grid.emplace_back();
    for (int x = 0; x < width && bit < bits; ++x, ++bit)
      row.push_back((data[6 + bit / 8] >> (bit % 8)) & 1);
  }

  core::RunContext run;
  scene::BFS finder;
  finder.resetMap(grid, width, height, "fuzz");
  for (const auto& [from, to] : {std::pair{start, end}, std::pair{end, start}}) {
    const std::vector<scene::BFS::Cell> way = finder.findPatchSmooth(from.x, from.y, to.x, to.y);
    if (way.size() < 2) std::abort();
    if (std::abs(way[0].x - from.x) > 1 || std::abs(way[0].y - from.y) > 1) std::abort();
    for (std::size_t i = 0; i < way.size(); ++i) {
      const scene::BFS::Cell cell = way[i];
      if (cell.x < 0 || cell.x >= width || cell.y < 0 || cell.y >= height) std::abort();
      if (i > 0 && !(cell == way[0]) && finder.getPointNode(cell.x, cell.y) == nullptr)
        std::abort();
    }
  }
  return 0;
}
