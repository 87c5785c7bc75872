/*
 * Loads frame strips and shares them between figures. getInstance finds or makes a pool and queues
 * it; next gives the single load slot to the front of the queue, and start runs one try. A try
 * ends in onLoaded or onTryFailed, and both lead to complete, at once or after retries, which
 * raises the event, frees the slot and calls next again. The caches, the queue and the slot belong
 * to the run context, so both caches compete for the same slot.
 */
#include "scene/FramePool.h"

#include <algorithm>
#include <deque>
#include <map>

#include "core/RunContext.h"
#include "core/mvc/window/View.h"
#include "launcher/File.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieLoader.h"
#include "scene/AssetPath.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/FrameSprite.h"
#include "scene/MapStatic.h"

namespace scene {

namespace {

struct State {
  platform::BitmapDataPtr body;
  std::map<std::string, FramePoolPtr> permanent;
  std::map<std::string, FramePoolPtr> perScene;
  std::deque<FramePoolPtr> queue;
  FramePoolPtr loading;  // the pool that holds the one load slot
};

State& state() { return core::RunContext::current().get<State>(); }

// The bitmap class of the "Map" library.
platform::BitmapDataPtr mapBitmap(const std::string& name) {
  const auto definition = core::View::getInstance().getAssetsClass("Map", name);
  const platform::MoviePtr movie = definition->movie();
  if (!movie) throw std::runtime_error(name + " of Map is no bitmap class");
  return movie->getBitmapData(name);
}

// The strip document of a loaded movie: its root, or a child of it.
std::shared_ptr<FrameBitmapMovie> stripOf(const platform::DisplayObjectPtr& root) {
  if (auto strip = std::dynamic_pointer_cast<FrameBitmapMovie>(root)) return strip;
  // Looks at direct children only; a null root yields null.
  if (auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root)) {
    for (const auto& child : container->children())
      if (auto strip = std::dynamic_pointer_cast<FrameBitmapMovie>(child)) return strip;
  }
  return nullptr;
}

}  // namespace

const platform::BitmapDataPtr& FramePool::BODY_BMP_DATA() { return state().body; }

FramePoolPtr FramePool::makeDefault() {
  auto pool = std::make_shared<FramePool>();
  pool->loadComplete = false;
  return pool;
}

bool FramePool::loading() { return state().loading != nullptr; }
std::size_t FramePool::queued() { return state().queue.size(); }

FramePool::FramePool() {
  State& s = state();
  // The first pool of a run also fetches the shadow, so the bitmap is there once a FrameSprite has
  // its default pool.
  if (!s.body) {
    s.body = mapBitmap("MapBMDPlayer");
    FrameSprite::SHADOW_BMP_DATA() = mapBitmap("MapBMDShadow");
  }
  // Figures show this cell until the strip has arrived.
  frames.push_back(s.body);
}

FramePool::~FramePool() = default;

FramePoolPtr FramePool::getInstance(const std::string& action, const std::string& sign,
                                    bool cache) {
  const std::string key = action + "/" + sign + launcher::URI::MOVIE_SUFFIX;
  auto& pools = cache ? state().permanent : state().perScene;
  if (const auto found = pools.find(key); found != pools.end()) return found->second;
  auto pool = std::make_shared<FramePool>();
  pool->url = key;
  pool->sign = sign;
  pool->action = action;
  std::string address =
      AssetPath::join(MapStatic::FolderScreen(), action + "/" + sign, launcher::URI::MOVIE_SUFFIX);
  if (!address.empty()) {
    if (const std::string version = MapStatic::getVersion()(address); !version.empty())
      address += "?v=" + version;
  }
  pool->m_address = address;
  pools[key] = pool;
  state().queue.push_back(pool);
  // With an empty address and a free slot the pool completes inside this call, before the caller
  // can listen. Callers therefore test loadComplete before they wait for the event.
  if (!state().loading) next();
  return pool;
}

void FramePool::destroyTempCache() {
  // The map is taken out first because abandon raises events and starts other loads; a handler
  // that asks for a pool may then add to perScene without disturbing the loop below.
  auto pools = std::move(state().perScene);
  state().perScene.clear();
  for (auto& [key, pool] : pools) {
    pool->abandon();
    pool->dispose();
  }
}

void FramePool::next() {
  State& s = state();
  // A pool with an empty address completes within start and frees the slot again, so the state is
  // tested anew on each round.
  while (!s.loading && !s.queue.empty()) {
    FramePoolPtr pool = std::move(s.queue.front());
    s.queue.pop_front();
    s.loading = pool;
    pool->start();
  }
}

void FramePool::start() {
  if (m_address.empty()) {
    complete(false);
    return;
  }
  m_file = launcher::File::create();
  m_file->onComplete = platform::whileAlive(this, [](FramePool& self) { self.onLoaded(); });
  m_file->onError = platform::whileAlive(
      this, [](FramePool& self) { self.onTryFailed(self.m_file ? self.m_file->errorText() : ""); });
  // Handlers and time-out are in place before load is called, so even an immediate result finds
  // them and can cancel the timer.
  m_timers.delay(launcher::NativeOperator::loop(),
                 platform::whileAlive(this, [](FramePool& self) { self.onTryFailed("timed out"); }),
                 LOAD_TIMEOUT_MS);
  m_file->load(m_address);
}

void FramePool::onLoaded() {
  m_timers.clear();
  const auto strip = stripOf(m_file->loader() ? m_file->loader()->content() : nullptr);
  // A movie that loads but holds no usable strip counts as a failed try and is loaded again.
  if (!strip || strip->list().empty()) {
    onTryFailed("no strip in the movie");
    return;
  }
  data = FrameData::parse(strip->xml());
  frames = std::move(strip->list());
  strip->list().clear();
  complete(true);
}

void FramePool::onTryFailed(const std::string& why) {
  m_timers.clear();
  if (m_file) {
    m_file->release();
    m_file.reset();
  }
  ++m_errors;
  launcher::Log::warn(0, "strip ", m_address, " failed (", m_errors, "): ", why);
  // The slot stays taken during the retry delay, so the queue waits as well: three tries that time
  // out hold it for 3 × 20000 + 2 × 100 = 60200 ms.
  if (m_errors < MAX_TRIES) {
    m_timers.delay(launcher::NativeOperator::loop(),
                   platform::whileAlive(this, [](FramePool& self) { self.start(); }),
                   RETRY_DELAY_MS);
    return;
  }
  complete(false);
}

void FramePool::complete(bool success) {
  // Keeps the pool alive when the slot, perhaps its last owner, lets go of it.
  const FramePoolPtr self = shared_from_this();
  if (!success) {
    frames = {state().body};
    data = FrameData();
  }
  // Set before the event, so that handlers see a finished pool with its final cells and header.
  // The slot is still held while they run; pools they request are only queued.
  loadComplete = true;
  platform::Event done(url);
  dispatchEvent(done);
  // An abandoned pool that was merely waiting must not free the slot of another one.
  if (state().loading == self) state().loading.reset();
  if (m_file) {
    m_file->release();
    m_file.reset();
  }
  // Cleared only after the dispatch above, which needs url as the event's name.
  if (success) {
    url.clear();
    m_address.clear();
  }
  next();
}

// A pool that goes with its scene leaves the queue, or gives up the load slot; one still
// loading completes without success, so that nothing waits for it for ever.
void FramePool::abandon() {
  m_timers.clear();
  auto& queue = state().queue;
  queue.erase(std::remove(queue.begin(), queue.end(), shared_from_this()), queue.end());
  if (!loadComplete) complete(false);
}

void FramePool::dispose() {
  // One cell means the shared placeholder or a strip of a single cell; both are kept.
  if (frames.size() < 2) return;
  frames.clear();
}

}  // namespace scene
