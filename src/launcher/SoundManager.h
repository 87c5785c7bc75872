#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/movie/declarations.h"
#include "platform/sound/declarations.h"

namespace launcher {

// The background track and the one-shot game sounds. One player per background path for the
// whole run; tracks fade in (5 levels per 100 ms tick) and out (10 per tick), loop from 50 ms
// and resume where they stopped (battle tracks, "War.mp3", from the start). Levels run 0..100.
// Static; time and I/O go through NativeOperator's loop.
class SoundManager {
 public:
  // What a track player is doing, for the settings window and tests.
  struct TrackInfo {
    bool playing = false;  // state "play"
    int targetLevel = 0;
    int currentLevel = 0;
    bool failed = false;
    platform::SoundChannelPtr channel;
  };

  // The empty path stops the background track.
  static void playBgSound(const std::string& path);
  // Plays once at gameVolume × mute; null when that level is below 5. A path plays once its
  // bytes are there (streamed when the resource cache marks it for download), so it gives null.
  static platform::SoundChannelPtr playGameSound(const platform::SoundPtr& sound);
  static platform::SoundChannelPtr playGameSound(const platform::ClassDefinitionPtr& soundClass);
  static platform::SoundChannelPtr playGameSound(const std::string& path);

  static int mute();
  static void setMute(int value);
  static int bgVolume();
  static void setBgVolume(int value);
  static int gameVolume();
  static void setGameVolume(int value);

  static std::optional<TrackInfo> track(const std::string& path);
  static std::string currentTrack();

 private:
  struct Track;
  using TrackPtr = std::shared_ptr<Track>;
  struct State;

  static State& state();

  static void start(const TrackPtr& track);
  static void onData(const TrackPtr& track, const platform::SoundPtr& sound);
  static void play(const TrackPtr& track, double from);
  static void stop(const TrackPtr& track);
  static void applyLevel(const TrackPtr& track, int level);
  static void apply(const TrackPtr& track);
  static void ensureTick();
  static void tick();
  static platform::SoundChannelPtr playOnce(const platform::SoundPtr& sound);
};

}  // namespace launcher
