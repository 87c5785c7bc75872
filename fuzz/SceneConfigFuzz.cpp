// An arbitrary scene configuration through the record's reader, and the same bytes through the
// walk-grid decoder with a width and a height from the first two bytes, each input in a fresh
// run. A grid that is read has mapH rows of mapW cells, each 0 or 1, and a blocked bottom row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/RunContext.h"
#include "scene/MapInfo.h"
#include "scene/MapStatic.h"

namespace {

void check(const scene::MapInfo::Barriers& grid, int width, int height) {
  if (grid.size() != std::size_t(height)) std::abort();
  for (const auto& row : grid) {
    if (row.size() != std::size_t(width)) std::abort();
    for (auto cell : row)
      if (cell > 1) std::abort();
  }
  if (!grid.empty())
    for (auto cell : grid.back())
      if (cell != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 256 * 1024;
  if (size > kMaxInput) return 0;
  core::RunContext run;
  scene::MapInfo info;
  info.type = size % 2 ? scene::MapStatic::TypeTown : scene::MapStatic::TypeMission;
  if (info.read(data, size).empty()) {
    if (info.mapW < 1 || info.mapW > scene::MapInfo::MaxCells || info.mapH < 1 ||
        info.mapH > scene::MapInfo::MaxCells)
      std::abort();
    check(info.barriers, info.mapW, info.mapH);
    for (const auto& portal : info.portals)
      if (portal.type != scene::PortalInfo::TypeMission) std::abort();
  }
  if (size >= 2) {
    const int width = data[0] % 120;
    const int height = data[1] % 40;
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    check(scene::MapInfo::decodeBarriers(text, width, height), width, height);
  }
  return 0;
}
