#pragma once

// What the frame benchmarks share: where their crowd of figures stands on the 800 × 480 view
// and the timing of one frame per iteration with the median and its ratio to the plain cairo
// floor that their goals are set on.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "PlainCairoFloor.h"
#include "scene/MapInfo.h"

namespace bench {

// Figure i of a crowd, in scene pixels: two strides prime to the spans spread fifty figures
// over the view's width and a band of rows; the far column mirrors it across the view.
inline int crowdColumn(int i) { return 40 + (i * 97) % 720; }
inline int crowdFarColumn(int i) { return 800 - crowdColumn(i); }
inline int crowdRow(int i, int top = 60, int span = 380) { return top + (i * 53) % span; }

// The crowd's scene of 100 × 26 cells, all walkable but the bottom row.
inline scene::MapInfo crowdMapInfo(const std::string& url) {
  scene::MapInfo info;
  info.mapW = 100;
  info.mapH = 26;
  info.url = url;
  info.barriers.assign(26, std::vector<std::uint8_t>(100, 1));
  info.barriers[25].assign(100, 0);
  return info;
}

// Runs `between(index)` untimed, then `frame()` timed, once per iteration of the benchmark's
// loop, and reports the median frame in milliseconds as "median_ms_per_frame" and the 99th
// percentile as "p99_ms_per_frame". Then the plain cairo floor runs as many frames (20 to 200)
// and its median is reported as "floor_ms", the frame's median over it as "ratio_to_floor": the
// figure that the goals are set on, which holds from one machine to another.
template <class Between, class Frame>
void timeFrames(benchmark::State& state, Between between, Frame frame) {
  std::vector<double> frames;
  int index = 0;
  for (auto _ : state) {
    between(index++);
    const auto start = std::chrono::steady_clock::now();
    frame();
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(frames.begin(), frames.end());
  const double median = frames[frames.size() / 2];
  state.counters["median_ms_per_frame"] = median;
  state.counters["p99_ms_per_frame"] = frames[frames.size() * 99 / 100];
  const double floor = floorMedianMs(std::clamp(static_cast<int>(frames.size()), 20, 200));
  state.counters["floor_ms"] = floor;
  state.counters["ratio_to_floor"] = median / floor;
}

// Reports the frames `renderer` drew since it had drawn `drawnBefore`, per iteration of the
// benchmark's loop, as "redraws_per_frame": below 1, some timed frames drew nothing.
template <class Renderer>
void reportRedraws(benchmark::State& state, const Renderer& renderer, std::uint64_t drawnBefore) {
  state.counters["redraws_per_frame"] =
      double(renderer.redrawCount() - drawnBefore) / double(state.iterations());
}

// Times the frames of a scene whose crowd walks to and fro without a stop, as a crowd of
// players does: before each frame every figure but the own one (ids[0]) that stands is sent on
// its next leg by `scene.walk(i, leg)`, so that every frame draws. Each frame advances the
// scene's clock by one tick and renders its stage.
template <class Scene, class Renderer>
void timeWalkingScene(benchmark::State& state, Scene& scene, Renderer& renderer, int tickMs) {
  renderer.render(*scene.stage);
  const std::uint64_t drawnBefore = renderer.redrawCount();
  std::vector<int> legs(scene.ids.size());
  timeFrames(
      state,
      [&](int) {
        for (std::size_t i = 1; i < scene.ids.size(); ++i) {
          if (scene.map->players().at(scene.ids[i])->leftTime <= 0) scene.walk(i, ++legs[i]);
        }
      },
      [&] {
        scene.loop.advance(tickMs);
        benchmark::DoNotOptimize(renderer.render(*scene.stage));
      });
  reportRedraws(state, renderer, drawnBefore);
}

}  // namespace bench
