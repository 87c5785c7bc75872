#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"

namespace battle {

// Renders the frames of a vector clip into bitmaps, one frame per step, and dispatches
// Event::COMPLETE on itself when every frame asked for is rendered. Steps come from a timer
// as often as the loop allows, or from the clip's own frame events while it plays by itself.
// Rendering moves the source clip: it steps through its frames and stays on the last.
class FrameClipTransfer : public platform::EventDispatcher {
 public:
  explicit FrameClipTransfer(platform::Loop& loop);
  FrameClipTransfer(platform::Loop& loop, platform::MovieClipPtr clip,
                    std::optional<platform::Rectangle> rect = std::nullopt, int start = 1,
                    int len = -1);
  ~FrameClipTransfer() override;
  FrameClipTransfer(const FrameClipTransfer&) = delete;
  FrameClipTransfer& operator=(const FrameClipTransfer&) = delete;

  // Renders frames start to start + len - 1 (len -1: to the clip's end; never past it) of
  // the area `rect` of the clip's own coordinates (none: its own bounds). A start outside
  // the clip's frames is taken as its nearest frame.
  void render(platform::MovieClipPtr clip, std::optional<platform::Rectangle> rect = std::nullopt,
              int start = 1, int len = -1, bool readWhenPlaying = false);
  bool renderComplete() const { return m_complete; }
  // The rendered bitmaps in frame order.
  const std::vector<platform::BitmapDataPtr>& result() const { return m_result; }
  const platform::Rectangle& rect() const { return m_rect; }
  // Empties the result; whoever holds the bitmaps keeps them.
  void dispose() { m_result = {}; }

  // Called with each bitmap as it is rendered.
  std::function<void(const platform::BitmapDataPtr&)> onRendered;

 private:
  void step();
  void complete();

  platform::Loop& m_loop;
  platform::MovieClipPtr m_clip;
  platform::Rectangle m_rect;
  std::vector<platform::BitmapDataPtr> m_result;
  bool m_complete = false;
  int m_nextFrame = 1;
  int m_endFrame = 1;
  bool m_readWhenPlaying = false;
  std::unique_ptr<platform::Timer> m_timer;
  platform::ListenerScope m_steps;  // the timer's or the clip's frame events
};

}  // namespace battle
