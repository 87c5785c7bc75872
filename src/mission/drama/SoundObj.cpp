/*
 * Loads drama sounds one after another through one process-wide queue, then plays them on request.
 * Joining the queue starts a load only if the loading slot is free. A load's end, good or failed,
 * goes through finish, which frees the slot, runs the sound's callback and moves on to the next.
 */
#include "mission/drama/SoundObj.h"

#include <deque>

#include "launcher/NativeOperator.h"
#include "launcher/SoundManager.h"
#include "platform/core/ByteArray.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "scene/AssetPath.h"
#include "scene/MapStatic.h"

namespace mission {

namespace {

struct Queue {
  std::deque<std::shared_ptr<SoundObj>> waiting;
  std::shared_ptr<SoundObj> loading;
};

Queue& queue() {
  static Queue value;
  return value;
}

}  // namespace

SoundObj::SoundObj(const std::string& url, int type, int t1, int t2)
    : url(scene::AssetPath::join(scene::MapStatic::FolderSound(), url)),
      type(type),
      t1(t1),
      t2(t2 == 0 ? NO_END : t2) {}

void SoundObj::enqueue(const std::shared_ptr<SoundObj>& sound, std::function<void()> onDone) {
  sound->m_onDone = std::move(onDone);
  queue().waiting.push_back(sound);
  if (!queue().loading) loadNext();
}

void SoundObj::dropWaiting() {
  // A dropped sound may still be held elsewhere, so its callback is removed too.
  for (const auto& sound : queue().waiting) sound->m_onDone = nullptr;
  queue().waiting.clear();
}

bool SoundObj::pending() { return queue().loading || !queue().waiting.empty(); }

void SoundObj::loadNext() {
  if (queue().waiting.empty()) return;
  const auto sound = queue().waiting.front();
  queue().waiting.pop_front();
  // Takes the slot before the request, so that finish finds this sound there however soon the load
  // ends.
  queue().loading = sound;
  launcher::NativeOperator::getResourceBuffer(
      sound->url,
      [sound](const platform::ByteArray& bytes) {
        std::string error;
        sound->m_sound = platform::Sound::fromBytes(launcher::NativeOperator::loop(), bytes.data(),
                                                    bytes.length(), error);
        sound->finish();
      },
      {}, [sound](const std::string&) { sound->finish(); });
}

void SoundObj::finish() {
  // Frees the slot before the callback runs. If the callback enqueues a sound, that load starts at
  // once, and the check at the end then starts no second one.
  if (queue().loading.get() == this) queue().loading.reset();
  const auto done = std::move(m_onDone);
  m_onDone = nullptr;
  if (done) done();
  if (!queue().loading) loadNext();
}

void SoundObj::start() {
  started = true;
  // Background music plays by URL and needs no m_sound; a game sound that has none stays silent.
  if (type == 1)
    launcher::SoundManager::playBgSound(url);
  else if (m_sound)
    m_channel = launcher::SoundManager::playGameSound(m_sound);
}

void SoundObj::stop() {
  stopped = true;
  if (type == 1) {
    launcher::SoundManager::playBgSound("");
    return;
  }
  if (m_channel) m_channel->stop();
  m_channel.reset();
}

}  // namespace mission
