/*
 * Opens SDL's audio and the mixer for all holders of the shared device, measures time in the
 * format the mixer really got, and lends out its channels. While m_open is false m_taken is empty,
 * so no channel can be claimed, and lengths come out as 0. The destructor undoes the steps in
 * reverse, the mixer before the subsystem.
 */
#include "platform/sound/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kMixerChannels = 32;

bool g_headless = false;

bool openMixer() { return Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) == 0; }

}  // namespace

void AudioDevice::setHeadless(bool headless) { g_headless = headless; }

AudioDevicePtr AudioDevice::acquire() {
  // A weak reference lets the device close with its last holder; the next call opens a new one.
  static std::weak_ptr<AudioDevice> shared;
  AudioDevicePtr device = shared.lock();
  if (!device) {
    device = std::make_shared<AudioDevice>();
    shared = device;
  }
  return device;
}

AudioDevice::AudioDevice() {
  if (g_headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  m_sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!m_sdlStarted && !g_headless) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    m_sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  if (!m_sdlStarted) return;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  m_open = openMixer();
  if (!m_open && !g_headless) {
    // SDL picks its driver when the subsystem starts, so it is stopped before the dummy hint can
    // take effect.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    m_sdlStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    m_open = m_sdlStarted && openMixer();
  }
  if (!m_open) return;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  m_frequency = frequency;
  // The format obtained may differ from the request; 16-bit stereo gives 16 / 8 * 2 = 4 bytes a
  // frame.
  m_bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  Mix_AllocateChannels(kMixerChannels);
  m_taken.assign(kMixerChannels, false);
}

AudioDevice::~AudioDevice() {
  if (m_open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (m_sdlStarted) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

double AudioDevice::lengthMs(const Mix_Chunk& chunk) const {
  if (!m_open || m_bytesPerFrame == 0 || m_frequency == 0) return 0;
  // Integer division drops a partial frame: 176400 bytes at 4 a frame and 44100 Hz give 1000 ms.
  return static_cast<double>(chunk.alen / m_bytesPerFrame) * 1000.0 / m_frequency;
}

std::uint32_t AudioDevice::byteOffset(double ms) const {
  // Cut to a whole frame before scaling, as an offset inside one would mix up the channels: at
  // 44100 Hz and 4 bytes a frame, 10 ms is 441 frames, byte 1764.
  const auto frames = static_cast<std::uint64_t>(ms * m_frequency / 1000.0);
  return static_cast<std::uint32_t>(frames * static_cast<std::uint64_t>(m_bytesPerFrame));
}

int AudioDevice::claimChannel() {
  for (std::size_t i = 0; i < m_taken.size(); ++i)
    if (!m_taken[i]) {
      m_taken[i] = true;
      return static_cast<int>(i);
    }
  return -1;
}

void AudioDevice::releaseChannel(int channel) {
  // SDL_mixer takes -1 as all channels, so without this check releasing an unclaimed channel would
  // halt every sound.
  if (channel < 0 || static_cast<std::size_t>(channel) >= m_taken.size()) return;
  Mix_HaltChannel(channel);
  m_taken[channel] = false;
}

bool AudioDevice::isPlaying(int channel) const {
  return m_open && channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
