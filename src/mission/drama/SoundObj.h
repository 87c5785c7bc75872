#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sound/declarations.h"

namespace mission {

// One sound of a drama: a file of the sound folder played from t1 to t2 (milliseconds of the
// drama clock), type 1 as the background music, any other as a game sound. Sounds load one
// at a time through a queue shared by all dramas, in the order they joined it.
class SoundObj {
 public:
  // The end of a sound whose script gives none.
  static constexpr int NO_END = 16777215;

  // `url` is the script's file; a refused one loads as a failure.
  SoundObj(const std::string& url, int type, int t1, int t2);

  // Joins the end of the shared queue; onDone runs when its load has ended either way.
  static void enqueue(const std::shared_ptr<SoundObj>& sound, std::function<void()> onDone);
  // Drops the sounds still waiting; the one being loaded goes on.
  static void dropWaiting();
  // A sound waits in the queue or is loading.
  static bool pending();

  void start();
  void stop();

  const std::string url;
  const int type;
  const int t1;
  const int t2;
  bool started = false;
  bool stopped = false;
  const platform::SoundPtr& sound() const { return m_sound; }

 private:
  static void loadNext();
  void finish();

  platform::SoundPtr m_sound;
  platform::SoundChannelPtr m_channel;
  std::function<void()> m_onDone;
};

}  // namespace mission
