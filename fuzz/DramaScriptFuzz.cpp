#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mission/drama/DramaScript.h"
#include "scene/AssetPath.h"

// An arbitrary text as a drama script. What the reader keeps stays within its caps, names
// only plain sound files and only declared actors.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read =
      mission::DramaScript::read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  constexpr std::size_t kMax = mission::DramaScript::MAX_ELEMENTS;
  if (size > mission::DramaScript::MAX_BYTES || read->actors.empty() ||
      read->actors.size() > 2 * kMax + 1 || read->sounds.size() > kMax ||
      read->movies.size() > kMax || read->msgs.size() > kMax || read->heimus.size() > kMax ||
      read->changes.size() > kMax || read->steps.size() > kMax) {
    std::abort();
  }
  for (const auto& sound : read->sounds)
    if (scene::AssetPath::join("", sound.url).empty()) std::abort();
  for (const auto& step : read->steps)
    if (step.kind != mission::DramaScript::Step::Kind::MoveMap && !read->actor(step.name))
      std::abort();
  return 0;
}
