// An arbitrary frame list of a bitmap-frame effect movie, read against pictures for the class
// names F1 to F9. An accepted list holds at least one frame and no more than the cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "battle/display/FrameListFormat.h"
#include "platform/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto pictures = [](const std::string& name) -> platform::BitmapDataPtr {
    if (name.size() != 2 || name[0] != 'F' || name[1] < '1' || name[1] > '9') return nullptr;
    return std::make_shared<platform::BitmapData>(2, 2);
  };
  const auto list = battle::FrameListFormat::read(text, pictures);
  if (!list) return 0;
  if (list->frames.frames.empty() ||
      list->frames.frames.size() > battle::FrameListFormat::MAX_FRAMES || list->rate < 1)
    std::abort();
  return 0;
}
