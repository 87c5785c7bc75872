/*
 * Plays a frame animation whose bitmaps are loaded by id and cached in the run context. create()
 * asks getEff() for an animation, and onAnimation() shows and starts it once it arrives. When it
 * finishes, onFinish() hides it or, with the loop flag set, starts it again through play().
 */
#include "home/effect/BitmapEffect.h"

#include <map>
#include <string>

#include "core/RunContext.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/movie/Movie.h"

namespace home {

namespace {

using FramesPtr = std::shared_ptr<const ui::BitmapAnimation::FrameList>;

// The frames of each id loaded so far.
struct Cache {
  std::map<int, FramesPtr> frames;
};

Cache& cache() { return core::RunContext::current().get<Cache>(); }

BitmapEffect::AnimationPtr animationOver(const FramesPtr& frames) {
  return ui::BitmapAnimation::create(frames, platform::BlendMode::Screen, std::nullopt, 1, false);
}

FramesPtr framesOf(const launcher::File& file) {
  auto frames = std::make_shared<ui::BitmapAnimation::FrameList>();
  const auto movie = file.movie();
  // The first gap ends the list: with list0, list1 and list3 present, two frames are read. Without
  // a movie the list stays empty.
  for (int i = 0; movie && i < BitmapEffect::MAX_FRAMES; ++i) {
    const std::string name = "list" + std::to_string(i);
    if (!file.hasDefinition(name)) break;
    frames->push_back(movie->getBitmapData(name));
  }
  return frames;
}

}  // namespace

std::shared_ptr<BitmapEffect> BitmapEffect::create(int id) {
  // The constructor is private, so make_shared cannot be used here.
  const std::shared_ptr<BitmapEffect> effect(new BitmapEffect());
  effect->setMouseEnabled(false);
  effect->setMouseChildren(false);
  const std::weak_ptr<BitmapEffect> weak = effect;
  getEff(id, [weak](AnimationPtr animation) {
    if (const auto alive = weak.lock()) alive->onAnimation(std::move(animation));
  });
  return effect;
}

BitmapEffect::~BitmapEffect() { m_listeners.clear(); }

void BitmapEffect::getEff(int id, std::function<void(AnimationPtr)> onCom) {
  if (id < 0 || id >= static_cast<int>(MOVIES.size())) return;
  // A cached id answers before getEff() returns; otherwise the answer comes through the load's
  // callback.
  if (const auto cached = cache().frames.find(id); cached != cache().frames.end()) {
    onCom(animationOver(cached->second));
    return;
  }
  const std::string url = launcher::URI::homeEffectsUrl() + MOVIES[static_cast<std::size_t>(id)] +
                          launcher::URI::MOVIE_SUFFIX;
  launcher::File::loadList(
      {url}, [id, onCom = std::move(onCom)](const std::vector<launcher::FilePtr>& files) {
        // A failed load caches nothing, so a later request for the id loads again.
        if (files.empty() || !files.front()) return;
        const FramesPtr frames = framesOf(*files.front());
        cache().frames[id] = frames;
        onCom(animationOver(frames));
      });
}

void BitmapEffect::onAnimation(AnimationPtr animation) {
  m_animation = std::move(animation);
  addChild(m_animation);
  m_listeners.listen(*m_animation, ui::BitmapAnimation::FINISH,
                     [this](platform::Event&) { onFinish(); });
  // Playback starts here even if play() was never called; a loop flag set earlier takes effect in
  // onFinish().
  m_animation->playFromFrame(1);
}

void BitmapEffect::play(bool isLoop) {
  m_loop = isLoop;
  if (!m_animation) return;
  m_animation->setVisible(true);
  m_animation->playFromFrame(1);
}

void BitmapEffect::onFinish() {
  // Hidden first in both cases; play(true) makes it visible again and restarts at frame 1.
  m_animation->stop();
  m_animation->setVisible(false);
  if (m_loop) play(true);
}

}  // namespace home
