#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

// A fuzz input as the current run's game configuration; false, leaving the configuration as it
// was, for an input over 64 KiB or one that is no XML document.
inline bool useAsGameConfig(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return false;
  platform::Xml document = platform::Xml::parse(data, size);
  if (!document) return false;
  launcher::Config::GAME_CONFIG() = std::move(document);
  return true;
}
