#pragma once

#include "platform/display/declarations.h"

namespace platform {

// The frames of one video, in order, for a VideoHolder to show: VideoDecoder for files, a
// scripted source in tests.
class VideoSource {
 public:
  virtual ~VideoSource() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  // Frames per second, above 0.
  virtual double frameRate() const = 0;
  // Draws the next frame into `into`, an opaque bitmap of width × height. False at the end
  // of the video and on a frame that cannot be decoded; the video has ended then.
  virtual bool nextFrame(BitmapData& into) = 0;
  virtual bool ended() const = 0;
};

}  // namespace platform
