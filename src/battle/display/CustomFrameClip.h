#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/display/CustomFrameClipDataFormat.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace battle {

// A container that plays frames cut from one strip of a sprite sheet: one bitmap child shows
// the frame, placed by a registration point and mirrored when asked, on the clip's own timer
// at 12 frames a second whatever frameRate says. Callbacks run inside the tick, at chosen frame
// numbers (from 1) and at the end of each cycle.
//
// Strips are cut once through the shared frame cache; the clip never disposes a frame.
class CustomFrameClip : public platform::Sprite {
 public:
  // Sheet (by identity) → strip offset "x,y" → the frames cut there.
  using FrameCache = std::map<platform::BitmapDataPtr, std::map<std::string, FrameListPtr>>;
  using FrameCachePtr = std::shared_ptr<FrameCache>;
  using FrameAction = std::function<void()>;

  static constexpr std::int64_t TICKS_PER_SECOND = 12;
  // A strip of more cells than a movie may have frames is not cut.
  static constexpr int MAX_FRAMES = 10000;

  // The shared cache, made by the next cut when there is none.
  static const FrameCachePtr& bitmapList();
  // Replaces the cache; the old one is dropped, not emptied.
  static void setBitmapList(FrameCachePtr cache);

  // Whole cells of `cell` along `length`, at most MAX_FRAMES + 1.
  static int wholeCells(double length, double cell);
  // The frames analyze0 takes for a format.
  static int frameCount(const CustomFrameClipDataFormat& format);

  explicit CustomFrameClip(platform::Loop& loop, double frameRate = 0);
  ~CustomFrameClip() override;

  // Stops, detaches and empties the picture, and forgets the frames (they stay cached), the
  // frame actions, the per-tick hook and the timer.
  void clear();
  // A red marker at the clip's origin, added once.
  void showRegPoint();
  void hideRegPoint();

  // --- Frame actions: at most one callback per frame number
  void addFrameAction(int frame, FrameAction callback = nullptr);
  void removeFrameAction(int frame);
  void removeAllFrameAction();

  void setSize(double width, double height);

  // --- Taking frames
  void analyze0(const platform::BitmapDataPtr& sheet, const CustomFrameClipDataFormat& format);
  // A one-row strip of frameCount equal cells.
  void analyze1(const platform::BitmapDataPtr& sheet, int frameCount, double stripWidth,
                double stripHeight, double offsetX = 0, double offsetY = 0);
  // A strip cut into cells of that size, row by row; remainders are left out.
  void analyze(const platform::BitmapDataPtr& sheet, double cellWidth, double cellHeight,
               double stripWidth, double stripHeight, double offsetX = 0, double offsetY = 0);

  // --- Playing
  // (Re)starts the timer: the first tick comes one interval from now.
  void play();
  void stop();
  void playFromFrame(int frame);
  // Shows that frame at once and stops; the next play shows it again first.
  void stopAtFrame(int frame);

  const platform::BitmapPtr& picture() const { return m_picture; }
  double frameRate() const { return m_frameRate; }
  // Records the rate and plays.
  void setFrameRate(double rate);
  int totalFrames() const { return m_totalFrames; }
  // The number of the frame that the next tick shows.
  int currentFrame() const { return m_index + 1; }
  bool stoped() const { return m_stoped; }
  void setLoop(bool loop) { m_repeat = loop; }
  // Called with the number of the frame just shown.
  void setDefaultFrameAction(std::function<void(int)> action) { m_defaultFrameAction = std::move(action); }
  void setEndFrameAction(FrameAction action) { m_endFrameAction = std::move(action); }
  void setIsFilpH(bool on);
  void setIsFilpV(bool on);
  // Applied at once: the picture's top-left goes to the point, cut toward zero.
  void setRegPoint(const platform::Point& point);
  // Recorded only: the pace stays fixed.
  int frameInterval() const { return m_frameInterval; }

 protected:
  platform::Loop& loop() const { return m_loop; }
  const platform::Point& appliedRegPoint() const { return m_appliedRegPoint; }
  // Runs after each frame is shown and placed, before the frame callbacks.
  void setTickHook(FrameAction hook) { m_tickHook = std::move(hook); }
  void setFrameInterval(int interval) { m_frameInterval = interval; }
  // Records a rate without playing.
  void recordFrameRate(double rate) { m_frameRate = rate; }

 private:
  void tick();
  void scheduleTick();
  void cancelTimer();
  void showFrame(int index);
  void applyRegPoint(const platform::Point& point);

  platform::Loop& m_loop;
  FrameListPtr m_frames;
  double m_frameRate;
  int m_totalFrames = 0;
  int m_index = 0;
  bool m_stoped = false;
  bool m_repeat = true;
  std::function<void(int)> m_defaultFrameAction;
  FrameAction m_tickHook;
  FrameAction m_endFrameAction;
  platform::BitmapPtr m_picture;
  platform::Point m_appliedRegPoint;
  platform::Point m_pendingRegPoint;
  std::map<int, FrameAction> m_frameActions;
  bool m_flipH = false;
  bool m_flipV = false;
  platform::ShapePtr m_regMarker;
  int m_frameInterval = 1000 / 24;
  // The timer: ticks counted from the moment of the last play, each due at a whole
  // millisecond on or after its exact time, so the pace keeps to 1000 / 12 ms.
  std::int64_t m_playedAt = 0;
  std::int64_t m_ticks = 0;
  platform::TimeoutId m_pendingTick = 0;
  platform::ListenerScope m_timer;
};

}  // namespace battle
