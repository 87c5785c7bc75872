#pragma once

#include <cstdint>

#include "platform/display/BitmapData.h"
#include "platform/video/VideoSource.h"

namespace support {

// A scripted video: `frames` frames at `fps`, frame i painted in the opaque colour
// 0xFF000000 + i + 1, so a test reads which frame a bitmap shows. With `failAt` >= 0 the
// frame of that index cannot be decoded and the video ends there.
class FakeVideoSource : public platform::VideoSource {
 public:
  FakeVideoSource(int frames, double fps, int failAt = -1, int width = 4, int height = 3)
      : m_frames(frames), m_fps(fps), m_failAt(failAt), m_width(width), m_height(height) {}

  static std::uint32_t colourOf(int frame) { return 0xFF000000u + std::uint32_t(frame) + 1; }
  // The frame a bitmap shows (-1 for none of ours).
  static int frameShown(const platform::BitmapData& bitmap) {
    return int(bitmap.getPixel32(0, 0) - 0xFF000000u) - 1;
  }

  int width() const override { return m_width; }
  int height() const override { return m_height; }
  double frameRate() const override { return m_fps; }
  bool nextFrame(platform::BitmapData& into) override {
    if (m_ended || m_next >= m_frames || m_next == m_failAt) {
      m_ended = true;
      return false;
    }
    into.fillRect(into.rect(), colourOf(m_next++));
    return true;
  }
  bool ended() const override { return m_ended; }
  int decoded() const { return m_next; }

 private:
  int m_frames;
  double m_fps;
  int m_failAt;
  int m_width;
  int m_height;
  int m_next = 0;
  bool m_ended = false;
};

}  // namespace support
