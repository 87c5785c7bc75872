// Arbitrary bytes through the video decoder: a refusal with an error text, or a video within
// the caps whose frames (at most kMaxFrames of them) decode without harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/video/VideoDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::VideoDecoder;
  constexpr std::size_t kMaxInput = 256 * 1024;
  constexpr int kMaxFrames = 64;
  if (size > kMaxInput) return 0;
  std::string error;
  const auto video = VideoDecoder::fromBytes(std::vector<std::uint8_t>(data, data + size), error);
  if (!video) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (video->width() <= 0 || video->height() <= 0 || video->width() > VideoDecoder::kMaxSide ||
      video->height() > VideoDecoder::kMaxSide || video->frameRate() <= 0 ||
      video->frameRate() > VideoDecoder::kMaxFrameRate)
    std::abort();
  platform::BitmapData frame(video->width(), video->height(), false, 0xFF000000);
  int frames = 0;
  while (frames < kMaxFrames && video->nextFrame(frame)) ++frames;
  if (frames < kMaxFrames && !video->ended()) std::abort();
  return 0;
}
