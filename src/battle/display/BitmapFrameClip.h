#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace battle {

class FrameClipTransfer;

// Plays a list of frame bitmaps on its own timer, once or in a loop, in one picture child.
// It takes its frames ready or renders them from a vector clip (FrameClipTransfer). Neither
// it nor its children take pointer input.
//
// A tick shows frame (current - 1) mod total; at the last frame of a run that does not loop it
// stops, leaves its parent when removeWhenFinish is set and dispatches its finish event (if
// named), keeping its place; otherwise current grows. So the first tick after start shows the
// frame the clip was made with once more. With no frames a tick does nothing.
class BitmapFrameClip : public platform::Sprite {
 public:
  // Ready frames and the picture's place.
  struct Frames {
    std::vector<platform::BitmapDataPtr> frames{};
    double x = 0;
    double y = 0;
  };
  struct Settings {
    std::optional<Frames> data{};
    // True: the clip waits for start or playFromFrame once it has its frames.
    bool paused = false;
    // Rendered when `data` holds no frames.
    platform::MovieClipPtr clip{};
    bool loop = false;
    // Dispatched at the end of a run that does not loop; empty: none.
    std::string finishEvent{};
    bool removeWhenFinish = false;
    int refreshInterval = 33;  // ms
  };

  // Make it with create(): it renders a clip through a transfer that calls it back.
  static std::shared_ptr<BitmapFrameClip> create(platform::Loop& loop, Settings settings);
  ~BitmapFrameClip() override;

  // Renders frames of the clip; with `immediately` each bitmap joins `bitmaps` as it is made.
  // When all are there the clip holds them from frame 1 and starts unless paused.
  void createFromClip(platform::MovieClipPtr clip,
                      std::optional<platform::Rectangle> rect = std::nullopt, int start = 1,
                      int len = -1, bool immediately = false);

  void start();
  void stop();
  bool playing() const { return m_playing; }
  int currentFrame() const;
  int totalFrame() const { return m_total; }
  // Frame n, then one tick at once; a running timer keeps running.
  void stopAtFrame(int n);
  // Frame n; starts when not playing.
  void playFromFrame(int n);
  void nextFrame();
  void preFrame();

  // Those of the picture.
  double width() const override;
  double height() const override;

  const platform::BitmapPtr& picture() const { return m_picture; }

  std::vector<platform::BitmapDataPtr> bitmaps;
  bool removeWhenFinish;
  bool paused;
  bool loop;

 private:
  BitmapFrameClip(platform::Loop& loop, const Settings& settings);
  void tick();

  platform::Loop& m_loop;
  std::string m_finishEvent;
  int m_refreshInterval;
  int m_current = 1;  // grows past the total while looping
  int m_total = 1;
  bool m_playing = false;
  platform::BitmapPtr m_picture;
  std::unique_ptr<platform::Timer> m_timer;
  platform::ListenerScope m_ticks;
  std::unique_ptr<FrameClipTransfer> m_transfer;
  platform::ListenerScope m_transferListeners;
};

}  // namespace battle
