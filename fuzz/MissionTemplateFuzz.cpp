#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/RunContext.h"
#include "mission/MissionTemplate.h"
#include "scene/AssetPath.h"

namespace {

// A drama file the reader kept: none, or a plain relative path.
bool plain(const std::string& file) {
  return file.empty() || !scene::AssetPath::join("", file).empty();
}

}  // namespace

// An arbitrary text as a mission template, each input in a fresh run. What the reader keeps
// stays within its caps and names only plain drama files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  core::RunContext run;
  const auto read =
      mission::MissionTemplate::read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  if (size > mission::MissionTemplate::MAX_BYTES ||
      read->scenes.size() > mission::MissionTemplate::MAX_SCENES || !plain(read->info.video_file)) {
    std::abort();
  }
  for (const auto& scene : read->scenes) {
    if (scene.monsters.size() > mission::MissionTemplate::MAX_MONSTERS) std::abort();
    for (const auto& monster : scene.monsters) {
      if (!plain(monster.start_video_file) || !plain(monster.end_video_file)) std::abort();
    }
  }
  return 0;
}
