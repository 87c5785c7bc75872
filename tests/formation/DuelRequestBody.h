#pragma once

#include <cstdint>
#include <string>

#include "support/FakeGameServer.h"

namespace formation::testing {

// The 36-byte body of a duel request: kind, from slot, the GUID text in a 20-byte field, to
// slot and skill id, little-endian.
inline support::FakeGameServer::Bytes duelRequestBody(int kind, int from, const std::string& guid,
                                                      int to, int skill) {
  support::FakeGameServer::Bytes out;
  const auto put = [&out](int v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  put(kind);
  put(from);
  out.insert(out.end(), guid.begin(), guid.end());
  out.resize(8 + 20, 0);
  put(to);
  put(skill);
  return out;
}

}  // namespace formation::testing
