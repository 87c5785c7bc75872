#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

// A raw reply reader of the data root's models.
using ReplyReader = std::function<void(core::Data&, platform::ByteArray&)>;

// One reply body through the reader the input's first byte picks (modulo their count); each
// input starts from a fresh run and data root. A read past the end is the router's to catch,
// so a body that ends early is the reader's normal way out; nothing else may escape.
template <std::size_t N>
int readReply(const std::array<ReplyReader, N>& readers, const std::uint8_t* bytes,
              std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  platform::ByteArray body(bytes + 1, size - 1);
  body.setEndian(platform::Endian::Little);
  try {
    readers[bytes[0] % N](data, body);
  } catch (const platform::EndOfDataError&) {
  }
  return 0;
}

// One reply body of that number routed `passes` times through the data root to every parser
// bound to it, once `prepare` has bound them (and seeded what they read); each input starts
// from a fresh run and data root.
inline int routeReply(int reply, const std::uint8_t* bytes, std::size_t size,
                      const std::function<void(core::Data&)>& prepare, int passes = 1) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  prepare(data);
  for (int pass = 0; pass < passes; ++pass) {
    platform::ByteArray body(bytes, size);
    body.setEndian(platform::Endian::Little);
    data.parseSocketData(body, reply);
  }
  return 0;
}
