/*
 * Measures how fast reply frames are routed to their handlers, against the cost of merely copying
 * the same bytes. One prebuilt buffer of a million equal frames feeds both benchmarks. The routing
 * run registers a callback and a listener under one number and has core::Data read the whole
 * buffer, while the baseline steps through it by the known frame size. Both count frames as items,
 * so their rates compare directly.
 */
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "character/Mod_Home.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace {

constexpr std::size_t kFrames = 1000000;
constexpr std::uint8_t kBody[] = {1, 2, 3, 4, 5, 6, 7, 8};

// One buffer of small reply frames (number 560, an eight-byte body each).
std::vector<std::uint8_t> stream() {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kFrames * (7 + sizeof kBody));
  for (std::size_t i = 0; i < kFrames; ++i) {
    // Low byte first, 0x30 and 0x02 give 2 × 256 + 48 = 560. With seven header bytes a frame takes
    // 15 bytes, and the buffer 15,000,000.
    const std::uint8_t header[] = {0x30, 0x02, 0, sizeof kBody, 0, 0, 0};
    bytes.insert(bytes.end(), std::begin(header), std::end(header));
    bytes.insert(bytes.end(), std::begin(kBody), std::end(kBody));
  }
  return bytes;
}

void BM_RouteFrames(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = stream();
  core::RunContext run;
  platform::Loop loop(platform::Loop::Clock::Manual);
  core::Data data(loop);
  std::int64_t handled = 0;
  std::int64_t listened = 0;
  data.registerDataCallback(character::Mod_Home::GET_FARM_INFO,
                            [&](const core::Reply& reply) { handled += reply.body.readByte(); });
  data.patch(character::Mod_Home::GET_FARM_INFO, core::DataListener([&] { ++listened; }));
  for (auto _ : state) {
    // Reading moves the input's position, so each iteration starts on a fresh one. The baseline
    // builds the same object, which keeps that cost in both timings.
    platform::ByteArray input(bytes.data(), bytes.size());
    input.setEndian(platform::Endian::Little);
    data.readFrames(input);
    benchmark::DoNotOptimize(handled);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
  state.counters["listened"] = static_cast<double>(listened);
}
BENCHMARK(BM_RouteFrames)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes copied into a buffer and then frame by frame into a body.
void BM_CopyFrames(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = stream();
  std::vector<std::uint8_t> body(sizeof kBody);
  for (auto _ : state) {
    platform::ByteArray input(bytes.data(), bytes.size());
    const std::uint8_t* p = input.data();
    for (std::size_t i = 0; i < kFrames; ++i, p += 7 + sizeof kBody) {
      std::memcpy(body.data(), p + 7, sizeof kBody);
      benchmark::DoNotOptimize(body.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames));
}
BENCHMARK(BM_CopyFrames)->Unit(benchmark::kMillisecond);

}  // namespace
