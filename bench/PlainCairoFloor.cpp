#include "PlainCairoFloor.h"

#include <algorithm>
#include <chrono>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"

namespace bench {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// A filled ellipse of radii (rx, ry) centred on (x, y).
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, kTurn);
  cairo_restore(cr);
  cairo_fill(cr);
}

}  // namespace

PlainCairoFloor::PlainCairoFloor()
    : m_frame(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight)),
      m_background(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)),
      m_figure(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFigureWidth, kFigureHeight)) {
  cairo_t* cr = cairo_create(m_background);
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, kWidth, kHeight);
  cairo_pattern_add_color_stop_rgb(ground, 0, 0.2, 0.4, 0.1);
  cairo_pattern_add_color_stop_rgb(ground, 1, 0.5, 0.4, 0.3);
  cairo_set_source(cr, ground);
  cairo_paint(cr);
  cairo_pattern_destroy(ground);
  cairo_destroy(cr);
  // A figure as a sprite sheet's frame has one: a soft shadow, an opaque body with smoothed
  // edges, the rest clear.
  cr = cairo_create(m_figure);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
  ellipse(cr, kFigureWidth / 2.0, kFigureHeight * 0.92, kFigureWidth * 0.4, kFigureHeight * 0.06);
  cairo_set_source_rgb(cr, 0.8, 0.3, 0.2);
  ellipse(cr, kFigureWidth / 2.0, kFigureHeight * 0.5, kFigureWidth * 0.3, kFigureHeight * 0.42);
  cairo_destroy(cr);
}

PlainCairoFloor::~PlainCairoFloor() {
  cairo_surface_destroy(m_figure);
  cairo_surface_destroy(m_background);
  cairo_surface_destroy(m_frame);
}

void PlainCairoFloor::frame(int index) {
  cairo_t* cr = cairo_create(m_frame);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, m_background, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  for (int i = 0; i < kFigures; ++i) {
    // Feet on the crowd's point, as the figures of the frame benchmarks stand.
    const int x = crowdColumn(i) + index % 40 - kFigureWidth / 2;
    const int y = crowdRow(i) - kFigureHeight;
    cairo_set_source_surface(cr, m_figure, x, y);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(m_frame);
}

double floorMedianMs(int frames) {
  PlainCairoFloor floor;
  floor.frame(0);
  std::vector<double> times;
  for (int i = 1; i <= frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    floor.frame(i);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
  return times[static_cast<std::size_t>(frames / 2)];
}

namespace {

// The floor alone, in every frame benchmark program: its median is the floor of its run.
void BM_PlainCairoFloor(benchmark::State& state) {
  PlainCairoFloor floor;
  floor.frame(0);
  timeFrames(state, [](int) {}, [&floor, index = 0]() mutable { floor.frame(++index); });
}
BENCHMARK(BM_PlainCairoFloor)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
