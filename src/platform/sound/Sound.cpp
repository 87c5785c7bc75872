/*
 * Recognises a sound by its first bytes, decodes it whole into a mixer chunk and hands that chunk
 * to a new channel at each play(). With a silent device there is no chunk, just a length. The
 * sound holds its channels by weak references, so stopAll() can reach those still alive without
 * prolonging their lives.
 */
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundChannel.h"

namespace platform {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
  // The top byte is widened first, since shifting it as an int could reach the sign bit. Bytes 44
  // AC 00 00 give 44100.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

bool isWav(const std::uint8_t* d, std::size_t n) {
  return n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0;
}
bool isOgg(const std::uint8_t* d, std::size_t n) {
  return n >= 4 && std::memcmp(d, "OggS", 4) == 0;
}
bool isMp3(const std::uint8_t* d, std::size_t n) {
  // An MP3 without a tag starts with a frame whose first 11 bits are set, as in FF FB.
  return (n >= 3 && std::memcmp(d, "ID3", 3) == 0) ||
         (n >= 2 && d[0] == 0xFF && (d[1] & 0xE0) == 0xE0);
}

// Length of a PCM WAV from its header, for a silent device that decodes nothing.
double wavLengthMs(const std::uint8_t* d, std::size_t n) {
  std::uint32_t byteRate = 0, dataBytes = 0;
  for (std::size_t at = 12; at + 8 <= n;) {
    const std::uint32_t size = le32(d + at + 4);
    if (std::memcmp(d + at, "fmt ", 4) == 0 && at + 20 <= n) byteRate = le32(d + at + 16);
    if (std::memcmp(d + at, "data", 4) == 0) dataBytes = size;
    // RIFF chunks are padded to an even size, so one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + static_cast<std::size_t>(size) + (size & 1);
  }
  // With 352800 data bytes at 176400 a second this is 2000 ms; without a rate it is 0.
  return byteRate == 0 ? 0 : dataBytes * 1000.0 / byteRate;
}

}  // namespace

SoundPtr Sound::fromBytes(Loop& loop, const std::uint8_t* data, std::size_t size,
                          std::string& error) {
  if (!data || !(isWav(data, size) || isOgg(data, size) || isMp3(data, size))) {
    error = "not a WAV, OGG or MP3 sound";
    return nullptr;
  }
  AudioDevicePtr device = AudioDevice::acquire();
  // Nothing is decoded here, so just a WAV's length is known; OGG and MP3 get 0.
  if (!device->isOpen())
    return std::make_shared<Sound>(loop, device, nullptr,
                                   isWav(data, size) ? wavLengthMs(data, size) : 0);
  if (size > static_cast<std::size_t>(INT32_MAX)) {
    error = "sound file too large";
    return nullptr;
  }
  // The final 1 has SDL_mixer close the stream, even on failure. The chunk owns its decoded
  // samples, so data need not outlive this call.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  if (!chunk) {
    error = std::string("damaged sound: ") + Mix_GetError();
    return nullptr;
  }
  std::shared_ptr<Mix_Chunk> owned(chunk, Mix_FreeChunk);
  const double length = device->lengthMs(*chunk);
  return std::make_shared<Sound>(loop, std::move(device), std::move(owned), length);
}

SoundPtr Sound::fromFile(Loop& loop, const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path.string();
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return fromBytes(loop, bytes.data(), bytes.size(), error);
}

Sound::Sound(Loop& loop, AudioDevicePtr device, std::shared_ptr<Mix_Chunk> chunk, double lengthMs)
    : m_loop(loop), m_device(std::move(device)), m_chunk(std::move(chunk)), m_length(lengthMs) {}

SoundChannelPtr Sound::play(double startTime, int loops, const SoundTransform& transform) {
  // Channels nobody holds any more are dropped here, which keeps the list from growing with each
  // play().
  std::erase_if(m_channels, [](const std::weak_ptr<SoundChannel>& c) { return c.expired(); });
  auto channel = std::make_shared<SoundChannel>(
      m_loop, m_device, m_chunk, m_length, std::clamp(startTime, 0.0, m_length), loops, transform);
  channel->start();
  m_channels.push_back(channel);
  return channel;
}

void Sound::stopAll() {
  // The list is moved out first, so a play() set off by a stop() adds to m_channels and not to the
  // vector being walked.
  const auto channels = std::move(m_channels);
  m_channels.clear();
  for (const auto& weak : channels)
    if (const SoundChannelPtr channel = weak.lock()) channel->stop();
}

}  // namespace platform
