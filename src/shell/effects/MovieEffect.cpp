/*
 * Plays short clips as sequences of bitmaps, with one timer stepping all running effects. create
 * takes a clip or loads one; arrived turns its frames into bitmaps and starts a play that was
 * asked for earlier. start lists the effect in the shared state, tick steps the listed effects,
 * and stop or the destructor takes an effect off the list. The list holds plain pointers that own
 * nothing, so an effect must leave it before it dies.
 */
#include "shell/effects/MovieEffect.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/RunContext.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawToBitmap.h"

namespace shell {

namespace {

// The movie of each effect id.
const char* const kMovies[] = {
    "getItem",       "hu", "upgrade", "zu",           "peng",
    "button_effect", "hu", "hu",      "heluo_effect", "button_effect_circle"};

}  // namespace

// The steps of the playing effects, in the order they started, and the one timer that runs
// them while any plays. Its ticks fall on the frame times counted from its start (1000/30 ms
// apart at 30 frames a second), so whole-millisecond intervals never drift.
struct MovieEffect::Shared {
  std::vector<MovieEffect*> steps;
  std::unique_ptr<platform::Timer> timer;
  platform::Loop* loop = nullptr;
  std::int64_t startedAt = 0;
  double interval = 0;
  std::int64_t ticks = 0;

  bool has(const MovieEffect* effect) const {
    return std::find(steps.begin(), steps.end(), effect) != steps.end();
  }
  void remove(const MovieEffect* effect) {
    steps.erase(std::remove(steps.begin(), steps.end(), effect), steps.end());
  }
};

MovieEffect::Shared& MovieEffect::shared() { return core::RunContext::current().get<Shared>(); }

std::size_t MovieEffect::playingCount() { return shared().steps.size(); }
bool MovieEffect::hasSharedTimer() { return shared().timer != nullptr; }

std::string MovieEffect::assetOf(int id) {
  // The id is the index into kMovies, so the table's order must follow the EFFECT_ constants. Ids
  // 1, 6 and 7 share one movie.
  if (id < 0 || id >= static_cast<int>(std::size(kMovies))) return {};
  return std::string(kMovies[id]) + launcher::URI::MOVIE_SUFFIX;
}

std::shared_ptr<MovieEffect> MovieEffect::create(int id, platform::Point from, platform::Point to,
                                                 platform::MovieClipPtr clip) {
  std::shared_ptr<MovieEffect> effect(new MovieEffect(id));
  effect->m_from = from;
  effect->m_to = to;
  if (clip) {
    effect->arrived(std::move(clip));
  } else {
    effect->load();
  }
  return effect;
}

MovieEffect::MovieEffect(int id) : m_id(id) {
  setMouseEnabled(false);
  setMouseChildren(false);
  setCacheAsBitmap(true);
}

MovieEffect::~MovieEffect() {
  auto& state = shared();
  state.remove(this);
  // Nothing is left for the timer to run; it must not outlive the loop it stands on.
  if (state.steps.empty()) state.timer.reset();
}

void MovieEffect::load() {
  const std::string asset = assetOf(m_id);
  if (asset.empty()) return;
  auto& view = core::View::getInstance();
  const auto loaded = platform::whileAlive(this, [asset](MovieEffect& self) {
    self.arrived(std::dynamic_pointer_cast<platform::MovieClip>(
        core::View::getInstance().getAssetsObject(asset, "MC")));
  });
  if (view.hasResource(asset)) {
    loaded();
    return;
  }
  if (!view.hasAssets(asset)) view.addAssets(asset, FOLDER + asset);
  view.loadResources({asset}, std::make_shared<core::LoadResponder>(loaded));
}

void MovieEffect::arrived(platform::MovieClipPtr clip) {
  // A clip that arrives after clear, or that could not be found, is ignored.
  if (m_cleared || !clip) return;
  m_clip = std::move(clip);
  makeFrames();
  if (m_isPlaying) start();
}

void MovieEffect::makeFrames() {
  m_totalFrames = m_clip->totalFrames();
  // The size is taken once, before the walk, and serves all frames; at least 1 pixel keeps the
  // bitmaps valid for an empty clip. Clip frames count from 1, so frame 1 lands at index 0.
  const int width = std::max(1, static_cast<int>(m_clip->width()));
  const int height = std::max(1, static_cast<int>(m_clip->height()));
  m_frames.clear();
  for (int frame = 1; frame <= m_totalFrames; ++frame) {
    m_clip->gotoAndStop(frame);
    auto bitmap = std::make_shared<platform::BitmapData>(width, height, true, 0);
    platform::drawToBitmap(*bitmap, *m_clip);
    m_frames.push_back(std::move(bitmap));
  }
}

void MovieEffect::play(std::optional<platform::Point> from, std::optional<platform::Point> to,
                       int loop) {
  if (m_cleared) return;
  if (from) m_from = *from;
  if (to) m_to = *to;
  m_loops = loop;
  m_isPlaying = true;
  if (!m_frames.empty()) start();
}

void MovieEffect::start() {
  // With 10 frames from x 0 to 100 a step is 10 wide. Bitmap 0 is shown here and steps one to nine
  // show the rest; the tenth step reaches 100 and ends the pass.
  m_stepX = (m_to.x - m_from.x) / m_totalFrames;
  m_stepY = (m_to.y - m_from.y) / m_totalFrames;
  setX(m_from.x);
  setY(m_from.y);
  auto& state = shared();
  // A restarted effect is listed already; a second entry would move it twice a tick.
  if (!state.has(this)) state.steps.push_back(this);
  if (!state.timer) {
    auto& stage = *core::View::getInstance().stage();
    state.loop = &stage.loop();
    state.startedAt = state.loop->getTimer();
    state.interval = 1000.0 / stage.frameRate();
    state.ticks = 0;
    state.timer = std::make_unique<platform::Timer>(stage.loop(), std::llround(state.interval));
    state.timer->addEventListener(platform::Timer::TIMER, [](platform::Event&) { tick(); });
  }
  playEffect();
  showFrame(0);
  m_currentFrame = 0;
  if (!state.timer->running()) state.timer->start();
}

void MovieEffect::tick() {
  auto& state = shared();
  ++state.ticks;
  // At 30 frames a second ticks are due 33, 67 and 100 ms after the start. The delay counts from
  // now, so a first tick run late at 35 waits only 32. This must precede the steps, since an
  // effect destroyed in one may take the timer with it.
  const auto next = state.startedAt + std::llround((state.ticks + 1) * state.interval);
  state.timer->setDelay(next - state.loop->getTimer());
  const std::vector<MovieEffect*> steps = state.steps;
  for (MovieEffect* effect : steps) {
    // Being listed shows that the pointer is still valid, so this check must come before the
    // effect is touched. keep then holds the effect through its step, where stop may drop the
    // parent's reference.
    if (!state.has(effect)) continue;  // stopped or gone during this tick
    const auto keep = effect->weak_from_this().lock();
    if (keep) effect->step();
  }
  if (state.steps.empty()) state.timer.reset();
}

void MovieEffect::step() {
  setX(x() + m_stepX);
  setY(y() + m_stepY);
  ++m_currentFrame;
  if (m_currentFrame < m_totalFrames) {
    showFrame(m_currentFrame);
    return;
  }
  if (m_loops == -1) {
    m_currentFrame = 0;
    return;
  }
  // The count falls by one per pass, so 3 gives three passes, and 0 gives one just as 1 does.
  // Stopping comes before onPlayCom, so the callback may play the effect again.
  if (m_loops <= 1) {
    stop();
    if (onPlayCom) onPlayCom();
    return;
  }
  --m_loops;
  m_currentFrame = 0;
  showFrame(0);
}

void MovieEffect::stop() {
  m_isPlaying = false;
  // Without a clip the effect is not listed. A clip that arrives later still gets its frames made
  // but does not start, as m_isPlaying is false.
  if (!m_clip) return;
  m_clip->stop();
  shared().remove(this);
  if (const auto owner = parent()) owner->removeChild(shared_from_this());
}

void MovieEffect::clear() {
  // Must come first: once m_clip is null, stop returns early and would leave the effect listed.
  // The caller needs its own reference, because stop may release the parent's while members are
  // still used below.
  stop();
  if (m_canvas && m_canvas->parent()) removeChild(m_canvas);
  for (const auto& frame : m_frames) frame->dispose();
  m_frames.clear();
  m_totalFrames = 0;
  m_clip = nullptr;
  m_canvas = nullptr;
  m_cleared = true;
}

void MovieEffect::playEffect() {
  if (!m_canvas) m_canvas = std::make_shared<platform::Bitmap>();
  if (m_canvas->parent().get() != this) addChild(m_canvas);
}

void MovieEffect::showFrame(int index) {
  if (m_canvas && index >= 0 && index < static_cast<int>(m_frames.size())) {
    m_canvas->setBitmapData(m_frames[index]);
  }
}

}  // namespace shell
