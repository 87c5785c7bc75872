#pragma once

#include <cstdint>
#include <vector>

namespace support {

// A 16-bit PCM WAV file of a square wave, `ms` long. At the audio device's own rate nothing
// resamples it, so its length stays exact.
std::vector<std::uint8_t> makeWav(int ms, int rate = 44100, int channels = 2);

}  // namespace support
