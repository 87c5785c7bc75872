#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/MovieClip.h"
#include "platform/video/declarations.h"

namespace platform {

// A clip that plays one video in a Bitmap child, frame after frame on the loop's clock at the
// video's frame rate. The video runs from the loop's next turn after start() (called before
// or after it has loaded) and may hold at a pause point until cancelPause(); it goes on at
// the next turn after that. MOVIE_COMPLETE goes out once, when the last frame has had its
// time; a video that cannot be loaded or decoded sends it at the turn it would have started,
// never from inside a call, so a listener added after start() still hears it.
class VideoHolder : public MovieClip {
 public:
  static constexpr const char* MOVIE_COMPLETE = "MovieComplete";
  static constexpr std::int64_t kNoPause = -1;

  // Opens the video at a path and hands it to `done` (null when it cannot be opened), at once
  // or later on the loop thread.
  using Opener =
      std::function<void(const std::string& path, std::function<void(VideoSourcePtr)> done)>;

  VideoHolder(Loop& loop, Opener opener);
  ~VideoHolder() override;

  // Opens the video at `path` through the opener and plays it once started. Replaces the
  // video loaded before.
  void loadUrl(const std::string& path);
  // Plays this video (null: one that cannot be decoded) in place of the one before.
  void load(VideoSourcePtr source);
  void start();
  // Milliseconds into the video at which it holds, or kNoPause.
  void setPausePoint(std::int64_t ms);
  // Lets a held video go on.
  void cancelPause();

  // Milliseconds into the video of the next frame to show.
  std::int64_t position() const;
  bool isHeld() const { return m_held; }
  bool isComplete() const { return m_complete; }
  const BitmapPtr& picture() const { return m_picture; }

 private:
  void reset();
  void run();
  void playSoon();
  void showNext();
  void scheduleNext();
  void complete();

  Loop& m_loop;
  Opener m_opener;
  ListenerScope m_scope;
  BitmapPtr m_picture;
  VideoSourcePtr m_source;
  std::uint64_t m_generation = 0;  // the current load; answers to earlier ones are dropped
  bool m_loaded = false;           // the opener has answered (m_source null: failed)
  bool m_started = false;
  bool m_running = false;
  bool m_held = false;
  bool m_complete = false;
  std::int64_t m_pausePoint = kNoPause;
  std::int64_t m_frame = 0;      // index of the next frame to show
  std::int64_t m_videoZero = 0;  // loop time at which the video's time 0 lies
};

}  // namespace platform
