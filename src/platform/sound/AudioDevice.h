#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound/declarations.h"

struct Mix_Chunk;

namespace platform {

// The process's audio output (SDL2_mixer), opened while any sound needs it. When no device
// can be opened, SDL's "dummy" driver is tried, and when that fails too the device is
// silent: sounds still load, play and complete on the loop's clock, but make no noise.
//
// Mixer channels are handed out here and held by one SoundChannel until it stops or
// completes, so stopping an old channel never silences a newer sound.
class AudioDevice {
 public:
  // Use the dummy driver from the start (tests, headless runs). Call before the first sound.
  static void setHeadless(bool headless);
  static AudioDevicePtr acquire();

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isOpen() const { return m_open; }
  // Milliseconds of a chunk in the device's format.
  double lengthMs(const Mix_Chunk& chunk) const;
  // Byte offset of a time in a chunk, on a whole sample frame.
  std::uint32_t byteOffset(double ms) const;

  // -1 when every channel is taken or the device is silent.
  int claimChannel();
  void releaseChannel(int channel);
  bool isPlaying(int channel) const;

 private:
  bool m_open = false;
  bool m_sdlStarted = false;
  int m_frequency = 0;
  int m_bytesPerFrame = 0;
  std::vector<bool> m_taken;
};

}  // namespace platform
