#pragma once

#include <cstdint>

namespace character {

// The attribute record of a character: the current values of its detail attributes (wide
// enough for the unsigned 32-bit ones).
struct PlayerRoleInfo {
  std::int64_t level = 0;
  std::int64_t actionPoint = 0;
  std::int64_t currentReputation = 0;
  std::int64_t soundMute = 0;  // not 0: muted
};

}  // namespace character
