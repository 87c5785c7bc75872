#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/VideoSource.h"
#include "platform/video/declarations.h"

namespace platform {

// A WebM file (VP8 or VP9 video; other tracks are skipped) decoded frame by frame with
// libavformat, libavcodec and libswscale, on the calling thread. Bounded: the demuxer is
// fixed to WebM, pictures over the size caps are refused before and while decoding, and a
// frame that takes more than kMaxPacketsPerFrame packets ends the video. A damaged or
// truncated file gives an error at open, or ends at its last good frame.
class VideoDecoder : public VideoSource {
 public:
  static constexpr int kMaxSide = 4096;
  static constexpr std::int64_t kMaxPixels = 4096ll * 2304;
  static constexpr double kMaxFrameRate = 120;
  static constexpr int kMaxPacketsPerFrame = 4096;

  // Null, with error set, when the input is no video this can play or the video libraries
  // (opened by the first call, see LibAv) cannot be loaded.
  static std::unique_ptr<VideoDecoder> open(const std::filesystem::path& path,
                                            std::string& error);
  static std::unique_ptr<VideoDecoder> fromBytes(std::vector<std::uint8_t> bytes,
                                                 std::string& error);

  ~VideoDecoder() override;
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const override;
  int height() const override;
  double frameRate() const override;
  bool nextFrame(BitmapData& into) override;
  bool ended() const override;
  // Why the video ended early ("" after a clean end).
  const std::string& error() const;

 private:
  struct State;
  explicit VideoDecoder(std::unique_ptr<State> state);
  static std::unique_ptr<VideoDecoder> start(std::unique_ptr<State> state, std::string& error);

  std::unique_ptr<State> m_state;
};

}  // namespace platform
