#pragma once

namespace platform {

// Loudness and balance of a playing sound. volume 0..1, pan -1 (left) .. 1 (right); values
// outside are clamped when applied.
struct SoundTransform {
  double volume = 1;
  double pan = 0;
};

}  // namespace platform
