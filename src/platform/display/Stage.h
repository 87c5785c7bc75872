#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/declarations.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InputRouter.h"

namespace platform {

enum class StageAlign {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight
};
enum class StageScaleMode { ShowAll, ExactFit, NoBorder, NoScale };
enum class StageQuality { Low, Medium, High, Best };

// The root of the display list, held by std::shared_ptr like every display object and
// outlived by its loop. On each frame pulse of its loop it first advances every
// playing movie clip (see MovieClip), then sends ENTER_FRAME to every display object that
// listens for it, on the stage or not, in creation order. One stage per thread is expected.
//
// revision() grows whenever something drawn on this stage changes (and with any bitmap's
// pixels), so a renderer can skip frames where it did not.
class Stage : public DisplayObjectContainer {
 public:
  explicit Stage(Loop& loop, int stageWidth = 800, int stageHeight = 600);
  ~Stage() override;

  Loop& loop() { return m_loop; }

  int stageWidth() const { return m_stageWidth; }
  int stageHeight() const { return m_stageHeight; }
  // For the window layer: the real size in pixels; RESIZE goes out when it changes.
  void setStageSize(int width, int height);
  double frameRate() const;
  void setFrameRate(double fps);
  StageAlign align() const { return m_align; }
  void setAlign(StageAlign align) { m_align = align; }
  StageScaleMode scaleMode() const { return m_scaleMode; }
  void setScaleMode(StageScaleMode mode) { m_scaleMode = mode; }
  StageQuality quality() const { return m_quality; }
  void setQuality(StageQuality quality) { m_quality = quality; }

  // The keyboard focus; nullptr for none. A change sends FOCUS_OUT then FOCUS_IN.
  // An object that has left the stage no longer has the focus.
  InteractiveObjectPtr focus() const;
  void setFocus(const InteractiveObjectPtr& object);

  // The pointer position in stage coordinates, as last reported.
  Point pointer() const { return m_pointer; }
  InputRouter& input() { return m_input; }

  std::uint64_t revision() const;
  void bumpRevision() { ++m_revision; }
  // Where an object taken off the stage, or moved before or behind its siblings, last drew
  // (stage pixels): the renderer draws these again. Taking them empties the list.
  void uncover(const Rectangle& area) const;
  std::vector<Rectangle> takeUncovered() const;

  // One frame pulse (the loop calls it; tests may too).
  void pulse();

  // Writing the stage's size does nothing; it never scales.
  void setWidth(double) override {}
  void setHeight(double) override {}

 private:
  friend class InputRouter;

  Loop& m_loop;
  int m_stageWidth;
  int m_stageHeight;
  StageAlign m_align = StageAlign::TopLeft;
  StageScaleMode m_scaleMode = StageScaleMode::NoScale;
  StageQuality m_quality = StageQuality::High;
  std::weak_ptr<InteractiveObject> m_focus;
  Point m_pointer;
  std::uint64_t m_revision = 0;
  // Bounded: past a few dozen areas they are joined into one.
  mutable std::vector<Rectangle> m_uncovered;
  ListenerId m_pulseListener = 0;
  InputRouter m_input;
};

}  // namespace platform
