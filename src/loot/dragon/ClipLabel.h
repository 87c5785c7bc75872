#pragma once

#include <functional>
#include <string_view>

#include "platform/display/MovieClip.h"

namespace loot {

// The named points of the dragon figures' clips: a stand-in frame label carries the name, and
// the code hangs its script on that frame.
struct ClipLabel {
  // Runs `script` whenever the clip enters the labelled frame; a missing label is a fault of
  // the movie.
  static void on(platform::MovieClip& clip, std::string_view label, std::function<void()> script);
  // Takes the script off that frame again.
  static void off(platform::MovieClip& clip, std::string_view label);
  // Shows the clip and plays it from frame 1.
  static void playFromStart(platform::MovieClip& clip);
  // Stops and hides the clip.
  static void rest(platform::MovieClip& clip);
};

}  // namespace loot
