/*
 * Runs the stage of a drama: the backdrop, the camera and the actors. Moves and backdrop changes
 * are added first, then startLoad fetches the starting backdrop and loadNext the others, one at a
 * time, so that a change can later show its file without waiting. A tick of updateTimeLine starts
 * due changes and moves, advances the camera and then ticks the actors. Points are stored in scene
 * coordinates, and setCamera applies the map scale last.
 */
#include "mission/drama/DramaMap.h"

#include <algorithm>
#include <cmath>

#include "core/RunContext.h"
#include "core/mvc/window/View.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "mission/MapLang.h"
#include "mission/drama/DramaAvatar.h"
#include "mission/drama/DramaSteps.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/movie/MovieLoader.h"
#include "scene/AssetPath.h"
#include "scene/IMapMovie.h"
#include "scene/MapStatic.h"

namespace mission {

namespace {

// Amount of the blur per millisecond of move left, and its cap.
constexpr int kBlurStep = 40;
constexpr int kBlurCap = 255;

// One filter serves every map, so its blurX carries over until moveMap sets it back to 1.
const std::shared_ptr<platform::BlurFilter>& blur() {
  static const auto filter = std::make_shared<platform::BlurFilter>(10, 4, 1);
  return filter;
}

}  // namespace

std::string DramaMap::backdropUrl(const std::string& url) {
  std::string part = url;
  // Searching from the start after each removal also catches a prefix that the removal itself
  // joined together.
  for (std::size_t at = part.find(MAP_PREFIX); at != std::string::npos; at = part.find(MAP_PREFIX))
    part.erase(at, std::char_traits<char>::length(MAP_PREFIX));
  return scene::AssetPath::join(scene::MapStatic::FolderMap(), part);
}

DramaMap::DramaMap(const std::string& url, double x, double y)
    : m_url(backdropUrl(url)), m_startX(sceneX(x)), m_startY(sceneY(y)) {
  for (const auto& layer : {_bgLayer, _lowLayer, _bgProLayer, _avatarLayer}) {
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
  }
}

DramaMap::~DramaMap() {
  for (const auto& [url, file] : m_cache) file->release();
  if (m_loading) m_loading->release();
}

double DramaMap::blurX() { return blur()->blurX; }

const platform::MovieClipPtr& DramaMap::changeClip() {
  // Made from the run's library, so it lasts for the run.
  struct Change {
    platform::MovieClipPtr clip;
  };
  platform::MovieClipPtr& clip = core::RunContext::current().get<Change>().clip;
  if (!clip && core::View::getInstance().hasAssets("Map")) {
    clip = std::dynamic_pointer_cast<platform::MovieClip>(
        core::View::getInstance().getAssetsObject("Map", CHANGE_CLASS));
    if (clip) clip->gotoAndStop(1);
  }
  return clip;
}

void DramaMap::startLoad(std::function<void()> onComplete,
                         std::function<void(const std::string&)> onProgress,
                         std::function<void()> onError) {
  if (onProgress) onProgress(MapLang::PlotInMap());
  m_onComplete = std::move(onComplete);
  m_onError = std::move(onError);
  m_loading = launcher::File::create();
  m_loading->onComplete = platform::whileAlive(this, [](DramaMap& self) {
    // The file passes from m_loading to m_cache, so the destructor does not release it twice.
    // Being cached under m_url, it also serves a change that returns to the starting backdrop.
    const auto file = std::move(self.m_loading);
    self.show(file);
    self.setCamera(self.m_startX, self.m_startY);
    self.m_cache[self.m_url] = file;
    self.loadNext();
  });
  m_loading->onError = [this] { if (m_onError) m_onError(); };
  m_loading->load(m_url);
}

void DramaMap::loadNext() {
  // A backdrop used by several changes is loaded once, as the cache holds it by the next search.
  const auto next = std::find_if(m_changes.begin(), m_changes.end(), [this](const Change& change) {
    return !m_cache.contains(change.url);
  });
  if (next == m_changes.end()) {
    m_loadComplete = true;
    if (m_onComplete) m_onComplete();
    return;
  }
  const std::string url = next->url;
  m_loading = launcher::File::create();
  m_loading->onComplete = platform::whileAlive(this, [url](DramaMap& self) {
    self.m_cache[url] = std::move(self.m_loading);
    self.loadNext();
  });
  m_loading->onError = [this] { if (m_onError) m_onError(); };
  m_loading->load(url);
}

void DramaMap::show(const launcher::FilePtr& file) {
  const auto& loader = file->loader();
  backMovie(loader ? scene::IMapMovie::of(loader->content()) : nullptr);
  // The map's size leaves out the far picture, which scrolls on its own.
  _bgLayer->removeChild(_lowLayer);
  setMapSize(int(_bgLayer->width() * launcher::Config::MapScaleX()),
             _bgLayer->height() * launcher::Config::MapScaleY());
  _bgLayer->addChildAt(_lowLayer, 0);
}

void DramaMap::addmoveXml(const Move& step) {
  Move move = step;
  move.x = sceneX(step.x);
  move.y = sceneY(step.y);
  m_moves.push_back(move);
  drama::byTime(m_moves);
}

void DramaMap::addchangeXmlList(const std::vector<Change>& changes) {
  // The url gets the same form as the keys of m_cache, where startChange looks it up.
  for (const Change& each : changes)
    m_changes.push_back({backdropUrl(each.url), sceneX(each.x), sceneY(each.y), each.t1});
  drama::byTime(m_changes);
}

void DramaMap::updateTimeLine(int clock, int elapsed) {
  for (const Change& change : drama::takeDue(m_changes, clock)) startChange(change);
  for (const Move& move : drama::takeDue(m_moves, clock)) moveMap(move.x, move.y, move.speed, move.mohu);
  passTime(elapsed);
  // A copy: an actor's tick may reorder the layer.
  for (const auto& child : std::vector(_avatarLayer->children()))
    if (const auto actor = std::dynamic_pointer_cast<DramaAvatar>(child))
      actor->updateTimeLine(clock, elapsed);
  updateAvatarDepth();
}

void DramaMap::startChange(const Change& change) {
  const auto& clip = changeClip();
  const auto cached = m_cache.find(change.url);
  // Without the clip or the loaded file the change is dropped and the old backdrop stays.
  if (!clip || cached == m_cache.end()) return;
  const auto mid = std::find_if(clip->labels().begin(), clip->labels().end(),
                                [](const platform::FrameLabel& label) {
                                  return label.name == CHANGE_MID;
                                });
  const int midFrame = mid == clip->labels().end() ? 1 : mid->frame;
  const launcher::FilePtr file = cached->second;
  const double x = change.x;
  const double y = change.y;
  // The backdrop is swapped at the clip's middle label, or on frame 1 when there is none. The clip
  // outlives this map, so the script takes itself off again and lets go of the file it captured.
  clip->addFrameScript(midFrame, platform::whileAlive(this, [file, x, y, midFrame](DramaMap& self) {
    changeClip()->addFrameScript(midFrame, nullptr);
    self.show(file);
    self.setCamera(x, y);
  }));
  const int last = clip->totalFrames();
  // Works on the shared clip alone, so the clip still stops and leaves its parent when the map has
  // gone in the meantime.
  clip->addFrameScript(last, [last] {
    const auto& ending = changeClip();
    ending->addFrameScript(last, nullptr);
    ending->stop();
    if (const auto parent = ending->parent()) parent->removeChild(ending);
  });
  _topLayer->addChild(clip);
  clip->gotoAndPlay(1);
}

void DramaMap::moveMap(double x, double y, int speed, bool blurred) {
  if (speed <= 0) {
    m_leftTime = -1;
    setCamera(x, y);
    return;
  }
  m_toX = x;
  m_toY = y;
  const double distance = std::hypot(x - m_x, y - m_y);
  // Milliseconds for the way, with speed in units per second: 300 units at speed 200 give 300000 /
  // 200 = 1500. A move over no distance gives 0, which the checks below keep out of the division.
  m_leftTime = int(1000 * distance) / speed;
  m_addX = m_leftTime > 0 ? (x - m_x) / m_leftTime : 0;
  m_addY = m_leftTime > 0 ? (y - m_y) / m_leftTime : 0;
  m_blur = blurred;
  blur()->blurX = 1;
  m_maxBlur = int(speed * 0.1);
}

void DramaMap::passTime(int elapsed) {
  if (m_leftTime < 0) return;
  m_leftTime -= elapsed;
  // At exactly 0 the move still takes a normal step and ends on the next tick that brings time.
  // The end sets the target itself, so rounding in the steps leaves no offset.
  if (m_leftTime < 0) {
    m_leftTime = -1;
    setCamera(m_toX, m_toY);
    setFilters({});
    return;
  }
  setCamera(m_x + m_addX * elapsed, m_y + m_addY * elapsed);
  if (!m_blur) return;
  const double next = std::min(blur()->blurX + kBlurStep, double(m_maxBlur));
  blur()->blurX = m_leftTime < m_maxBlur ? next : std::min(m_leftTime, kBlurCap);
  setFilters({blur()});
}

void DramaMap::setCamera(double x, double y) {
  // The position is kept unscaled and with its fractions; just the values given to mapX and mapY
  // are scaled and cut to whole numbers. Slow moves thus lose nothing between ticks, and
  // reposition can apply a changed scale.
  m_x = x;
  m_y = y;
  mapX(int(x * launcher::Config::MapScaleX()));
  mapY(int(y * launcher::Config::MapScaleY()));
}

void DramaMap::reposition() { setCamera(m_x, m_y); }

void DramaMap::clear() {
  m_moves.clear();
  m_changes.clear();
  for (const auto& [url, file] : m_cache) file->release();
  // Emptying the cache keeps the destructor from releasing the same files again.
  m_cache.clear();
  m_leftTime = -1;
  MapSpriteBase::clear();
}

}  // namespace mission
