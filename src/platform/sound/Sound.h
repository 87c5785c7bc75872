#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/declarations.h"
#include "platform/sound/SoundTransform.h"
#include "platform/sound/declarations.h"

struct Mix_Chunk;

namespace platform {

// A decoded sound (WAV, OGG or MP3). Playing gives a SoundChannel whose position and
// complete event follow the loop's clock, not the audio thread, so a manual clock drives
// them exactly. A channel keeps playing when its caller lets go of it.
class Sound {
 public:
  // Null, with error set, when the bytes are no sound this can decode.
  static SoundPtr fromBytes(Loop& loop, const std::uint8_t* data, std::size_t size,
                            std::string& error);
  static SoundPtr fromFile(Loop& loop, const std::filesystem::path& path, std::string& error);

  Sound(Loop& loop, AudioDevicePtr device, std::shared_ptr<Mix_Chunk> chunk, double lengthMs);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  double length() const { return m_length; }  // ms
  // Plays from startTime (ms) to the end, `loops` times in all (0 and 1 both play once),
  // each loop starting again at startTime.
  SoundChannelPtr play(double startTime = 0, int loops = 0, const SoundTransform& transform = {});
  // Stops every channel of this sound that still plays.
  void stopAll();

 private:
  Loop& m_loop;
  AudioDevicePtr m_device;
  std::shared_ptr<Mix_Chunk> m_chunk;  // null when the device is silent
  double m_length;
  std::vector<std::weak_ptr<SoundChannel>> m_channels;
};

}  // namespace platform
