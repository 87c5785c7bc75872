#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace ui {

// Plays a list of ready bitmaps once, one entry per step, on the frame pulse while it is on
// the stage, and dispatches "finish" at the last frame (again on every later step).
class BitmapAnimation : public platform::Sprite {
 public:
  static constexpr const char* FINISH = "finish";
  using FrameList = std::vector<platform::BitmapDataPtr>;

  // Make it with create(): it watches the stage through listeners that hold it weakly.
  static std::shared_ptr<BitmapAnimation> create(
      std::shared_ptr<const FrameList> frames = nullptr,
      std::optional<platform::BlendMode> blendMode = std::nullopt,
      std::optional<platform::Point> offset = std::nullopt, int rate = 1, bool autoLoop = false,
      double rotation = 0);
  ~BitmapAnimation() override;

  // The caller keeps owning the bitmaps; several animations may share one list.
  void setBitmapDataList(std::shared_ptr<const FrameList> frames);
  void play();
  void stop();
  // Frame numbers count from 1.
  void playFromFrame(int frame);
  void stopAtFrame(int frame);
  int currentFrame() const { return m_position + 1; }
  int totalFrames() const { return m_last + 1; }
  bool playing() const { return m_playing; }
  // Ends everything; the object is not used again.
  void dispose();

  const platform::BitmapPtr& picture() const { return m_picture; }

 private:
  BitmapAnimation(int rate, bool autoLoop);
  void construct(std::shared_ptr<const FrameList> frames,
                 std::optional<platform::BlendMode> blendMode,
                 std::optional<platform::Point> offset, double rotation);
  void showAt(int position);
  void reevaluate();
  void step();
  void watchAdded();
  void onAdded();
  void onRemoved();

  std::shared_ptr<const FrameList> m_frames;
  platform::BitmapPtr m_picture;
  int m_position = 0;
  int m_last = 0;
  bool m_playing = false;
  int m_rate;
  int m_delay = 0;
  bool m_autoLoop;
  bool m_disposed = false;
  platform::ListenerScope m_addedListener;
  platform::ListenerScope m_removedListener;
  platform::ListenerScope m_frameListener;
};

}  // namespace ui
