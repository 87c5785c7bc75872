#pragma once

// The floor that the frame goals are set against: a frame of plain cairo, no client code. An
// 800 × 480 background is laid into an 800 × 480 frame and fifty see-through figures of
// 120 × 150 are blended over it where a crowd of fifty stands, each frame shifted by a pixel.
// Times move by machine and by minute; a frame benchmark's time over this floor's, measured
// beside it, does not.

#include <cairo.h>

namespace bench {

class PlainCairoFloor {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;
  static constexpr int kFigures = 50;
  static constexpr int kFigureWidth = 120;
  static constexpr int kFigureHeight = 150;

  PlainCairoFloor();
  ~PlainCairoFloor();
  PlainCairoFloor(const PlainCairoFloor&) = delete;
  PlainCairoFloor& operator=(const PlainCairoFloor&) = delete;

  // Draws frame `index` and flushes it.
  void frame(int index);

 private:
  cairo_surface_t* m_frame;
  cairo_surface_t* m_background;
  cairo_surface_t* m_figure;
};

// The median of that many frames of the floor, in milliseconds.
double floorMedianMs(int frames);

}  // namespace bench
