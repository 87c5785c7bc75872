// An arbitrary boss frame document of a large boss's battle movie, read against one whole
// frame picture for the class names B1 to B9. Accepted frames name only the four actions, each
// with at least one frame and no more than the cap.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "battle/display/BossActionsFormat.h"
#include "platform/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using battle::BossActionsFormat;
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  static const auto frame = std::make_shared<platform::BitmapData>(BossActionsFormat::FRAME_WIDTH,
                                                                   BossActionsFormat::FRAME_HEIGHT);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto pictures = [](const std::string& name) -> platform::BitmapDataPtr {
    if (name.size() != 2 || name[0] != 'B' || name[1] < '1' || name[1] > '9') return nullptr;
    return frame;
  };
  const auto frames = BossActionsFormat::read(text, pictures);
  if (!frames) return 0;
  for (const auto& [action, list] : *frames) {
    if (std::find(std::begin(BossActionsFormat::ACTIONS), std::end(BossActionsFormat::ACTIONS),
                  action) == std::end(BossActionsFormat::ACTIONS) ||
        !list || list->empty() || list->size() > BossActionsFormat::MAX_FRAMES)
      std::abort();
  }
  return 0;
}
