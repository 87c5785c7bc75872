/*
 * Writes a 44-byte WAV header and then the samples into one little-endian buffer.
 */
#include "support/Wav.h"

#include "platform/core/ByteArray.h"

namespace support {

std::vector<std::uint8_t> makeWav(int ms, int rate, int channels) {
  const std::uint32_t frames = static_cast<std::uint32_t>(rate) * ms / 1000;
  const std::uint32_t dataBytes = frames * channels * 2;
  platform::ByteArray out;
  out.setEndian(platform::Endian::Little);
  out.writeUTFBytes("RIFF");
  // The size leaves out the eight bytes up to its own end: 44 - 8 = 36.
  out.writeUnsignedInt(36 + dataBytes);
  out.writeUTFBytes("WAVEfmt ");
  out.writeUnsignedInt(16);
  out.writeShort(1);
  out.writeShort(channels);
  out.writeUnsignedInt(static_cast<std::uint32_t>(rate));
  out.writeUnsignedInt(static_cast<std::uint32_t>(rate * channels * 2));
  out.writeShort(channels * 2);
  out.writeShort(16);
  out.writeUTFBytes("data");
  out.writeUnsignedInt(dataBytes);
  // The sign flips every 50 samples counted across the channels, so in stereo every 25 frames.
  for (std::uint32_t i = 0; i < frames * channels; ++i) out.writeShort((i / 50) % 2 ? 8000 : -8000);
  return out.bytes();
}

}  // namespace support
