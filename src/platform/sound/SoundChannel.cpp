/*
 * Runs one playing of a sound as two parallel things: a timeout on the loop, which sets its
 * position and end, and, if the mixer grants a channel, the audible output. start() sets both
 * going, and finish() or stop() ends them through release(). Losing the output does not touch the
 * timing, so a silent channel still completes.
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_mixer.h>

#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/sound/AudioDevice.h"

namespace platform {

SoundChannel::SoundChannel(Loop& loop, AudioDevicePtr device, std::shared_ptr<Mix_Chunk> sound,
                           double lengthMs, double startTime, int loops,
                           const SoundTransform& transform)
    : m_loop(loop),
      m_device(std::move(device)),
      m_sound(std::move(sound)),
      m_part(nullptr, Mix_FreeChunk),
      m_length(lengthMs),
      m_startTime(startTime),
      m_loops(std::max(loops, 1)),
      m_transform(transform),
      m_stoppedAt(startTime) {}

SoundChannel::~SoundChannel() { release(); }

void SoundChannel::start() {
  m_playing = true;
  m_startedAt = m_loop.getTimer();
  if (m_sound) m_mixerChannel = m_device->claimChannel();
  if (m_mixerChannel >= 0) {
    // Clamped so that a start past the end leaves zero bytes instead of wrapping the unsigned
    // subtraction below.
    const std::uint32_t offset = std::min(m_device->byteOffset(m_startTime), m_sound->alen);
    m_part.reset(Mix_QuickLoad_RAW(m_sound->abuf + offset, m_sound->alen - offset));
    applyTransform();
    // The mixer counts repeats after the first pass, so 3 loops are passed as 2.
    if (!m_part || Mix_PlayChannel(m_mixerChannel, m_part.get(), m_loops - 1) < 0) release();
  }
  // Starting 200 ms into a 1000 ms sound with 3 loops gives 800 * 3 = 2400 ms.
  const double total = (m_length - m_startTime) * m_loops;
  m_timeout = m_loop.setTimeout([self = shared_from_this()] { self->finish(); },
                                static_cast<std::int64_t>(std::ceil(total)));
}

void SoundChannel::finish() {
  m_timeout = 0;
  m_stoppedAt = m_length;
  m_playing = false;
  release();
  dispatchEvent(Event(SOUND_COMPLETE));
}

double SoundChannel::position() const {
  if (!m_playing) return m_stoppedAt;
  const double span = m_length - m_startTime;
  const double elapsed = static_cast<double>(m_loop.getTimer() - m_startedAt);
  // With 1000 ms of sound started at 200, an elapsed 1000 ms gives 200 + 1000 mod 800 = 400.
  return span > 0 ? m_startTime + std::fmod(elapsed, span) : m_startTime;
}

void SoundChannel::stop() {
  if (!m_playing) return;
  // Read while m_playing is still true; after that position() just returns m_stoppedAt.
  m_stoppedAt = position();
  m_playing = false;
  release();
  if (m_timeout) m_loop.clearTimeout(m_timeout);
  m_timeout = 0;
}

bool SoundChannel::isAudible() const { return m_device->isPlaying(m_mixerChannel); }

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  m_transform = transform;
  applyTransform();
}

void SoundChannel::applyTransform() {
  if (m_mixerChannel < 0) return;
  const double volume = std::clamp(m_transform.volume, 0.0, 1.0);
  const double pan = std::clamp(m_transform.pan, -1.0, 1.0);
  Mix_Volume(m_mixerChannel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
  // Panning only lowers the far side: pan 0.5 gives left 128 and right 255.
  const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 - pan)));
  const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0, 1.0 + pan)));
  Mix_SetPanning(m_mixerChannel, left, right);
}

void SoundChannel::release() {
  if (m_mixerChannel >= 0) {
    Mix_UnregisterAllEffects(m_mixerChannel);
    m_device->releaseChannel(m_mixerChannel);
  }
  m_mixerChannel = -1;
  m_part.reset();
}

}  // namespace platform
