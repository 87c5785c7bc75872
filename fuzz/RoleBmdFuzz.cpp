// An arbitrary sheet descriptor read against a small sheet, and every strip it accepts cut
// into frames. The input is split at its first NUL: the document, then two bytes for the
// sheet's size. Every strip must lie inside the sheet and yield no more frames than it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "TwoParts.h"
#include "battle/display/CustomFrameClip.h"
#include "battle/display/RoleBmd.h"
#include "core/RunContext.h"
#include "platform/core/Loop.h"
#include "platform/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  const TwoParts input = twoParts(data, size);
  const int width = input.second.size() > 0 ? std::uint8_t(input.second[0]) * 3 + 1 : 693;
  const int height = input.second.size() > 1 ? std::uint8_t(input.second[1]) * 2 + 1 : 393;
  auto sheet = std::make_shared<platform::BitmapData>(width, height, true, 0xFF336699);
  const battle::RoleBmdPtr bmd = battle::RoleBmd::read(input.first, sheet);
  if (!bmd) return 0;
  core::RunContext run;
  platform::Loop loop(platform::Loop::Clock::Manual);
  std::vector<battle::RoleBmd::Strip> strips{bmd->standBy(), bmd->attack(), bmd->attacked()};
  if (bmd->attack1()) strips.push_back(*bmd->attack1());
  for (const auto& strip : strips) {
    if (strip.clipOffset.x + strip.maxWidth > width ||
        strip.clipOffset.y + strip.maxHeight > height)
      std::abort();
    battle::CustomFrameClip clip(loop);
    clip.analyze(sheet, strip.minWidth, strip.minHeight, strip.maxWidth, strip.maxHeight,
                 strip.clipOffset.x, strip.clipOffset.y);
    if (clip.totalFrames() > battle::CustomFrameClip::MAX_FRAMES) std::abort();
  }
  return 0;
}
