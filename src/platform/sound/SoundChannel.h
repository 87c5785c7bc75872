#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"
#include "platform/sound/SoundTransform.h"
#include "platform/sound/declarations.h"

struct Mix_Chunk;

namespace platform {

// One playing of a Sound. Dispatches SOUND_COMPLETE when the loop's clock reaches the end of
// the last loop; after that, or after stop(), it is silent and its position stays put.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  SoundChannel(Loop& loop, AudioDevicePtr device, std::shared_ptr<Mix_Chunk> sound, double lengthMs,
               double startTime, int loops, const SoundTransform& transform);
  ~SoundChannel() override;

  // Milliseconds into the sound.
  double position() const;
  void stop();
  bool isPlaying() const { return m_playing; }
  // True while the mixer really outputs it (false on a silent device).
  bool isAudible() const;

  const SoundTransform& soundTransform() const { return m_transform; }
  void setSoundTransform(const SoundTransform& transform);

 private:
  friend class Sound;
  // Starts output and schedules the complete event; the schedule keeps this channel alive.
  void start();
  void finish();
  void applyTransform();
  void release();

  Loop& m_loop;
  AudioDevicePtr m_device;
  std::shared_ptr<Mix_Chunk> m_sound;  // kept alive while the mixer may read it
  std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> m_part;  // from startTime on, into m_sound
  double m_length;
  double m_startTime;
  int m_loops;
  SoundTransform m_transform;
  int m_mixerChannel = -1;
  bool m_playing = false;
  std::int64_t m_startedAt = 0;  // loop time
  double m_stoppedAt = 0;        // position once stopped
  TimeoutId m_timeout = 0;
};

}  // namespace platform
