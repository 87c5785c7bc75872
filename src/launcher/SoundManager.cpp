/*
 * Plays looping background tracks that cross-fade, and one-shot sounds on top of them. playBgSound
 * finds or creates a Track, whose bytes arrive through fetchSound and start playback if the track
 * is still wanted. A single 100 ms timer then moves the levels of the tracks in the two fading
 * sets. Volumes, cache and running streams are shared through one State in the run context, and
 * callbacks hold tracks weakly so that they do not prolong their lives.
 */
#include "launcher/SoundManager.h"

#include <set>

#include "core/RunContext.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/Movie.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace launcher {

using platform::Event;

// One background path with its decoded sound and current channel. The state says what is wanted,
// not what is heard: a track may be in Play while its bytes are still on the way, and in Stop
// while its channel is fading out.
struct SoundManager::Track {
  enum class State { Stop, Play };
  State state = State::Stop;
  std::string path;
  platform::SoundPtr sound;
  platform::SoundChannelPtr channel;
  // The level to reach, and below it the level last set on the channel; the fades move the second.
  int targetLevel = 0;
  int currentLevel = 0;
  double stopPosition = 0;  // ms
  bool battle = false;
  // Set when the fetch or the decode fails. The track stays in the cache, so asking for the path
  // again does not fetch it again.
  bool failed = false;
};

struct SoundManager::State {
  ~State() {
    for (auto& [path, t] : cache)
      if (t->channel) t->channel->stop();
    // The stream listeners refer to this set, so the requests are closed while it still exists.
    for (const auto& loader : streams) loader->close();
  }

  std::map<std::string, TrackPtr> cache;
  TrackPtr current;
  std::set<TrackPtr> fadingIn;
  std::set<TrackPtr> fadingOut;
  std::unique_ptr<platform::Timer> tick;
  // Streams in flight; kept here until they end.
  std::set<std::shared_ptr<platform::URLLoader>> streams;
  // A factor, not a flag: 1 is audible and 0 silent, because levels are computed as volume × mute.
  int mute = 1;
  int bgVolume = 100;
  int gameVolume = 100;
};

SoundManager::State& SoundManager::state() { return core::RunContext::current().get<State>(); }

int SoundManager::mute() { return state().mute; }
int SoundManager::bgVolume() { return state().bgVolume; }
int SoundManager::gameVolume() { return state().gameVolume; }
void SoundManager::setGameVolume(int value) { state().gameVolume = value; }

namespace {

constexpr std::int64_t TICK_MS = 100;
constexpr int FADE_IN_STEP = 5;
constexpr int FADE_OUT_STEP = 10;
constexpr double LOOP_START_MS = 50;
constexpr int LEAST_GAME_LEVEL = 5;

// Brings a level down to a multiple of the fade-in step: 47 becomes 45, and 80 stays 80.
int roundedDown(int level) { return level - level % 5; }

platform::SoundTransform transformOf(int level) { return {level / 100.0, 0}; }

// Streams a sound from the resource server without saving it.
void stream(const std::string& path, std::function<void(const platform::ByteArray&)> done,
            std::function<void(const std::string&)> failed,
            std::set<std::shared_ptr<platform::URLLoader>>& holder) {
  auto loader = std::make_shared<platform::URLLoader>(NativeOperator::loop());
  holder.insert(loader);
  // The listeners belong to the loader, so a strong pointer in them would keep it alive in a
  // cycle. The holder is captured by reference and must outlive the request.
  std::weak_ptr<platform::URLLoader> weak = loader;
  const auto finish = [weak, &holder] {
    // The loader goes on the loop, not inside its own event.
    if (auto strong = weak.lock()) {
      holder.erase(strong);
      NativeOperator::loop().post([strong] {});
    }
  };
  loader->addEventListener(Event::COMPLETE, [weak, done, finish](Event&) {
    if (auto strong = weak.lock()) {
      const platform::ByteArray bytes = strong->data();
      // The request leaves the holder before the caller's callback runs, so the callback already
      // sees it as ended.
      finish();
      done(bytes);
    }
  });
  loader->addEventListener(platform::ErrorEvent::IO_ERROR, [failed, finish](Event& e) {
    finish();
    failed(static_cast<platform::ErrorEvent&>(e).text);
  });
  loader->load(platform::URLRequest(URI::clientUrl() + path));
}

// Reads a sound's bytes: streamed when the path is marked for download, else through the
// resource cache.
void fetchSound(const std::string& path, std::function<void(const platform::ByteArray&)> done,
                std::function<void(const std::string&)> failed,
                std::set<std::shared_ptr<platform::URLLoader>>& holder) {
  if (NativeOperator::isHttpLoad(path))
    stream(path, std::move(done), std::move(failed), holder);
  else
    NativeOperator::getResourceBuffer(path, std::move(done), {}, std::move(failed));
}

// Gives null for bytes that cannot be decoded, after logging the path and the reason; callers must
// check.
platform::SoundPtr decode(const std::string& path, const platform::ByteArray& bytes) {
  std::string error;
  platform::SoundPtr sound =
      platform::Sound::fromBytes(NativeOperator::loop(), bytes.data(), bytes.length(), error);
  if (!sound) Log::warn(0, "sound ", path, " cannot be decoded: ", error);
  return sound;
}

}  // namespace

void SoundManager::playBgSound(const std::string& path) {
  auto& r = state();
  if (path.empty()) {
    if (r.current) stop(r.current);
    r.current = nullptr;
    return;
  }
  const int level = state().bgVolume * state().mute;
  TrackPtr requested;
  if (const auto it = r.cache.find(path); it != r.cache.end()) {
    requested = it->second;
    // A known path is never fetched twice; applyLevel resumes it, or only adjusts its level when
    // it is already playing.
    applyLevel(requested, level);
  } else {
    requested = std::make_shared<Track>();
    requested->path = path;
    requested->targetLevel = level;
    r.cache[path] = requested;
    start(requested);
  }
  // The old track starts to fade out while the new one loads or fades in. Asking for the current
  // path again stops nothing.
  if (r.current && r.current != requested) stop(r.current);
  r.current = requested;
}

void SoundManager::start(const TrackPtr& track) {
  ensureTick();
  track->battle = track->path.find("War.mp3") != std::string::npos;
  // Set before the fetch, because the data callback plays only a track that is still in Play. A
  // track stopped while loading keeps its decoded sound for later.
  track->state = Track::State::Play;
  std::weak_ptr<Track> weak = track;
  fetchSound(
      track->path,
      [weak](const platform::ByteArray& bytes) {
        const TrackPtr t = weak.lock();
        if (!t) return;
        t->sound = decode(t->path, bytes);
        if (!t->sound) {
          t->failed = true;
          return;
        }
        if (t->state == Track::State::Play) play(t, 0);
      },
      [weak](const std::string& text) {
        if (const TrackPtr t = weak.lock()) {
          t->failed = true;
          Log::warn(0, "track ", t->path, " stays silent: ", text);
        }
      },
      state().streams);
}

// Starts the decoded sound at a position in milliseconds, silent at first, and hands it to the
// fade-in. The sound must be present. A channel left from an earlier start, perhaps still fading
// out, is stopped first so that the track is not heard twice.
void SoundManager::play(const TrackPtr& track, double from) {
  if (track->channel) track->channel->stop();
  track->currentLevel = 0;
  track->channel = track->sound->play(from, 0, transformOf(0));
  std::weak_ptr<Track> weak = track;
  std::weak_ptr<platform::SoundChannel> channel = track->channel;
  // Loops: every end of the track's own channel while playing starts it again at 50 ms.
  track->channel->addEventListener(platform::SoundChannel::SOUND_COMPLETE, [weak, channel](Event&) {
    const TrackPtr t = weak.lock();
    // Ignores the end of a channel that has been replaced, and the end of a track that is fading
    // out.
    if (!t || t->channel != channel.lock() || t->state != Track::State::Play) return;
    // play() resets the level to 0; restoring it lets the loop go on at the same loudness instead
    // of fading in again.
    const int level = t->currentLevel;
    play(t, LOOP_START_MS);
    t->currentLevel = level;
    apply(t);
  });
  state().fadingIn.insert(track);
}

void SoundManager::stop(const TrackPtr& track) {
  track->state = Track::State::Stop;
  if (!track->channel) return;
  track->stopPosition = track->channel->position();
  // The fade-out starts from the target level, not from the level reached so far. From 80 it takes
  // eight ticks, or 800 ms.
  track->currentLevel = roundedDown(track->targetLevel);
  apply(track);
  state().fadingOut.insert(track);
}

// Sets the target level and makes the track play if it was stopped. The outcome depends on whether
// a channel exists and on the state: wait for data, start, jump to the level, or resume.
void SoundManager::applyLevel(const TrackPtr& track, int level) {
  track->targetLevel = level;
  if (!track->channel) {
    // Stopped before its data came: it plays when it comes, or now when it is already here.
    if (track->state == Track::State::Stop) {
      track->state = Track::State::Play;
      if (track->sound && !track->failed) play(track, 0);
    }
    return;
  }
  if (track->state == Track::State::Play) {
    if (!track->failed) {
      // A playing track takes the new level at once, without a fade.
      track->currentLevel = roundedDown(level);
      apply(track);
    }
    return;
  }
  track->state = Track::State::Play;
  // Resumes with a fade-in from the position saved by stop(); battle tracks begin again at 0.
  if (!track->failed) play(track, track->battle ? 0 : track->stopPosition);
}

void SoundManager::apply(const TrackPtr& track) {
  if (track->channel) track->channel->setSoundTransform(transformOf(track->currentLevel));
}

void SoundManager::ensureTick() {
  auto& r = state();
  // One timer serves every track and keeps running once started.
  if (r.tick) return;
  r.tick = std::make_unique<platform::Timer>(NativeOperator::loop(), TICK_MS);
  r.tick->addEventListener(platform::Timer::TIMER, [](Event&) { tick(); });
  r.tick->start();
}

void SoundManager::tick() {
  auto& r = state();
  // Walks a copy, because finished tracks are erased from the set itself inside the loop.
  for (const TrackPtr& t : std::set<TrackPtr>(r.fadingIn)) {
    // A track stopped during its fade-in is in both sets until this tick; its state decides which
    // fade may move it. Reaching a target of 80 from 0 takes 16 ticks.
    if (t->state == Track::State::Play && t->currentLevel < t->targetLevel) {
      t->currentLevel += FADE_IN_STEP;
      apply(t);
    } else {
      r.fadingIn.erase(t);
    }
  }
  for (const TrackPtr& t : std::set<TrackPtr>(r.fadingOut)) {
    if (t->state == Track::State::Stop && t->currentLevel > 0) {
      t->currentLevel -= FADE_OUT_STEP;
      apply(t);
      if (t->currentLevel <= 0 && t->channel) t->channel->stop();
    } else {
      r.fadingOut.erase(t);
    }
  }
}

void SoundManager::setMute(int value) {
  State& s = state();
  s.mute = value;
  // Reaches the current background track at once; one-shot sounds read the factor when they start.
  if (s.current) applyLevel(s.current, s.bgVolume * s.mute);
}

void SoundManager::setBgVolume(int value) {
  State& s = state();
  s.bgVolume = value;
  if (s.current) applyLevel(s.current, s.bgVolume * s.mute);
}

platform::SoundChannelPtr SoundManager::playOnce(const platform::SoundPtr& sound) {
  const int level = state().gameVolume * state().mute;
  // With a game volume of 60 and mute 1 the sound plays at 0.6; with mute 0 the level is 0 and
  // nothing starts.
  if (!sound || level < LEAST_GAME_LEVEL) return nullptr;
  return sound->play(0, 0, transformOf(level));
}

platform::SoundChannelPtr SoundManager::playGameSound(const platform::SoundPtr& sound) {
  return playOnce(sound);
}

platform::SoundChannelPtr SoundManager::playGameSound(
    const platform::ClassDefinitionPtr& soundClass) {
  if (state().gameVolume * state().mute < LEAST_GAME_LEVEL || !soundClass) return nullptr;
  const platform::MoviePtr movie = soundClass->movie();
  if (!movie) return nullptr;
  return playOnce(movie->getSound(soundClass->name()));
}

platform::SoundChannelPtr SoundManager::playGameSound(const std::string& path) {
  // Checked here to spare the fetch, and again in playOnce, so a volume changed while the bytes
  // were on the way still counts.
  if (state().gameVolume * state().mute < LEAST_GAME_LEVEL) return nullptr;
  fetchSound(
      path,
      [path](const platform::ByteArray& bytes) {
        if (const platform::SoundPtr sound = decode(path, bytes)) playOnce(sound);
      },
      [path](const std::string& text) { Log::warn(0, "sound ", path, " not played: ", text); },
      state().streams);
  return nullptr;
}

// Gives a snapshot of the levels with the live channel, or nullopt for a path that was never
// requested.
std::optional<SoundManager::TrackInfo> SoundManager::track(const std::string& path) {
  const auto& cache = state().cache;
  const auto it = cache.find(path);
  if (it == cache.end()) return std::nullopt;
  const Track& t = *it->second;
  return TrackInfo{t.state == Track::State::Play, t.targetLevel, t.currentLevel, t.failed,
                   t.channel};
}

std::string SoundManager::currentTrack() {
  const TrackPtr& t = state().current;
  return t ? t->path : std::string();
}

}  // namespace launcher
