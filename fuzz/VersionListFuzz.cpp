// Feeds arbitrary bytes to the launcher's version-list reader: no crash, whatever the XML.
#include <cstdint>

#include "launcher/ClientAndroid.h"
#include "platform/core/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  const platform::ByteArray bytes(data, size);
  launcher::ClientAndroid::readVersionList(bytes);
  return 0;
}
