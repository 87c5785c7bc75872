#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/declarations.h"

namespace devserver {

// The sweep's update push (406) as the server sends it: the mode, the flag word of the fields
// given, then those fields in bit order, written at the buffer's position in its byte order
// (the wire's is little-endian). Counts are the lists' sizes.
class SweepUpdateWriter {
 public:
  struct Exp {
    std::string guid;
    std::int32_t exp = 0;
  };
  struct Reward {
    std::int32_t type = 0;  // a non-item reward kind, or an item's table id
    std::int32_t count = 0;
  };
  struct Award {
    std::vector<Exp> exp;
    std::vector<Reward> rewards;  // at most 127
  };
  struct Update {
    std::int32_t mode = 0;  // 0 normal, 1 elite
    std::optional<std::int32_t> stop = std::nullopt;  // 1: not sweeping
    std::optional<std::uint32_t> coolDown = std::nullopt;
    std::optional<std::int32_t> speedUp = std::nullopt;
    std::optional<std::int32_t> group = std::nullopt;  // -1: the mission's clear award
    std::optional<std::int32_t> autoSell = std::nullopt;
    std::optional<std::uint32_t> remainTime = std::nullopt;
    std::optional<std::int32_t> modeField = std::nullopt;
    std::optional<std::int32_t> missionId = std::nullopt;
    std::optional<std::int32_t> remainCount = std::nullopt;
    std::optional<std::int32_t> round = std::nullopt;
    std::optional<Award> award = std::nullopt;
  };

  static void write(platform::ByteArray& body, const Update& update);
};

}  // namespace devserver
