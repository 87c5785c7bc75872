/*
 * Presents a player: body, mount, follower, name, one-shot effects and floating texts. The look
 * follows the player record, and updateBodyUrl reloads it when the action or the record's hash
 * changes. Effects wait in a queue and play one at a time, using clips that the figures of the run
 * share; the holders table says whose effect a clip currently serves. Texts, mount and body offset
 * are animated by one frame listener that runs only while a work bit is set.
 */
#include "scene/MapPlayerAvatar.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "character/PlayerInfo.h"
#include "character/RoleType.h"
#include "core/RunContext.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/HtmlFormat.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/movie/Movie.h"
#include "platform/render/DrawToBitmap.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "scene/AssetPath.h"
#include "scene/FramePool.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace scene {

namespace {

using character::PlayerInfo;

// A movie of the effects folder that every figure shares: loaded once, then kept.
struct SharedMovie {
  launcher::FilePtr file;
  bool ready = false;
  // Callers that asked before the load ended; each gets the file, or null on failure.
  std::vector<std::function<void(const launcher::File*)>> waiting;
};

struct State {
  std::map<std::string, SharedMovie> movies;  // by address: effect and mount movies
  platform::SpritePtr textLayer = std::make_shared<platform::Sprite>();
  platform::MovieClipPtr levelUp, questAdd, questOk;
  // Each shared clip whose effect still runs, with the figure that plays it.
  std::map<const platform::MovieClip*, const MapPlayerAvatar*> holders;
};

State& state() { return core::RunContext::current().get<State>(); }

platform::Loop& loop() { return launcher::NativeOperator::loop(); }

std::string effectAddress(const std::string& name) {
  return AssetPath::join(MapStatic::FolderEffects(), name, launcher::URI::MOVIE_SUFFIX);
}

// Runs `done` with the loaded movie once it is there (at once when it is), or with null when
// its load fails; a failed movie is forgotten, so a later request loads it again.
void withMovie(const std::string& address, std::function<void(const launcher::File*)> done) {
  // There are three cases: a ready movie answers before this function returns, one still loading
  // takes another waiter, and an unknown address starts a load.
  auto& movies = state().movies;
  if (const auto found = movies.find(address); found != movies.end()) {
    if (found->second.ready) {
      done(found->second.file.get());
      return;
    }
    found->second.waiting.push_back(std::move(done));
    return;
  }
  SharedMovie& entry = movies[address];
  entry.waiting.push_back(std::move(done));
  entry.file = launcher::File::create();
  entry.file->onComplete = [address] {
    // The entry is marked ready and its list emptied before the callbacks run, so a callback that
    // asks for the same movie is answered at once instead of changing the list being walked.
    SharedMovie& loaded = state().movies[address];
    loaded.ready = true;
    const auto waiting = std::move(loaded.waiting);
    loaded.waiting.clear();
    for (const auto& fn : waiting) fn(loaded.file.get());
  };
  entry.file->onError = [address] {
    // Taking the entry out first lets a callback ask for the same address again and start a fresh
    // load, while the extracted node keeps the waiters alive for this loop.
    auto failed = state().movies.extract(address);
    for (const auto& fn : failed.mapped().waiting) fn(nullptr);
  };
  // Loading starts last, when the first waiter and both handlers are in place, so even an
  // immediate answer finds them.
  entry.file->load(address);
}

void detach(const platform::DisplayObjectPtr& object) {
  if (!object) return;
  if (const auto parent = object->parent()) parent->removeChild(object);
}

// An effect clip plays once: its last frame stops it, and takes it off when its effect has
// already ended (else the end of the effect takes it off).
platform::MovieClipPtr clipOf(const launcher::File& file, const std::string& name) {
  auto clip = std::dynamic_pointer_cast<platform::MovieClip>(file.getClassObject(name));
  // A missing clip raises an exception that playNext's callbacks catch and turn into a logged,
  // skipped effect.
  if (!clip) throw std::runtime_error(name + " of " + file.uri() + " is no clip");
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
  // The script belongs to the clip, so a strong pointer here would make the clip keep itself
  // alive.
  clip->addFrameScript(clip->totalFrames(), [weak = std::weak_ptr(clip)] {
    const auto played = weak.lock();
    if (!played) return;
    played->stop();
    if (!state().holders.contains(played.get())) detach(played);
  });
  return clip;
}

}  // namespace

const platform::SpritePtr& MapPlayerAvatar::textLayer() { return state().textLayer; }

MapPlayerAvatar::MapPlayerAvatar(platform::DisplayObjectContainerPtr avatarContainer)
    : m_container(avatarContainer) {
  speed = BASE_SPEED;
  nameLayer()->addChild(m_headLayer);
  nameLayer()->addChild(m_headTopLayer);
  m_mountLayer->setMouseEnabled(false);
  m_mountLayer->setMouseChildren(false);
  if (const auto& effects = MapStatic::effectLayder()) effects->addChild(textLayer());
}

MapPlayerAvatar::~MapPlayerAvatar() = default;

std::shared_ptr<MapPlayerAvatar> MapPlayerAvatar::self() {
  // This needs the figure to be owned by a shared_ptr already, so it cannot be called from the
  // constructor.
  return std::static_pointer_cast<MapPlayerAvatar>(shared_from_this());
}

void MapPlayerAvatar::init(std::shared_ptr<PlayerInfo> record) {
  // The record must be set first, because the name, the look and the visibility are all read from
  // it.
  info = std::move(record);
  setX(info->x());
  setY(info->y());
  toX = fromX = info->x();
  toY = fromY = info->y();
  pSign = info->sign + info->signSuffix;
  pName = info->name;
  id = info->id;
  setDirection(info->x() < FACE_LEFT_FROM_X ? 1 : -1);
  updateName();
  body->setLoopFrame(0);
  updateBodyUrl(MapStatic::STAND, true);
  // The run frames are requested from the pool up front, before the first move needs them.
  FramePool::getInstance(MapStatic::RUN, pSign, true);
  body->setPetLv(info->petLv);
  body->setZorbelLevel(info->vipLevel);
}

void MapPlayerAvatar::updateName() {
  const std::uint32_t colour = info->name == GM_NAME ? 0xFF0000 : info->nameColor;
  // The label is HTML, so names are escaped; a name like "a<b" would otherwise be read as markup.
  std::string html = core::HtmlFormat::format(platform::escapeHtml(info->name), 21, colour, false,
                                              false, "center");
  if (info->factionId != core::DataUtils::GUID_INVALID) {
    html += core::HtmlFormat::format(platform::escapeHtml("[" + info->factionName + "]"), 21,
                                     info->factionColor, false, false, "center");
  }
  body->setOName(html);
  body->setZorbelLevel(info->vipLevel);
}

void MapPlayerAvatar::updateBodyUrl(std::optional<std::string> newAction, bool cache) {
  if (newAction) action = std::move(*newAction);
  // The key joins the action and the record's hash, so repeated calls during a move cost little.
  // Speed and body offset are refreshed only past this check, which means a change in the record
  // must alter its hash to take effect here.
  const std::string key = action + info->signHash();
  if (key == m_lookKey) return;
  m_lookKey = key;
  const bool seated = info->state == PlayerInfo::SEAT;
  speed = BASE_SPEED + static_cast<int>(info->speed);
  _offY = info->offY2;
  switch (info->showType) {
    case 0:
      if (seated) {
        // A seated figure uses the seat frames whatever action was asked for, and has no vertical
        // offset.
        body->initUrl(pSign, MapStatic::SEAT, nullptr, cache);
        _offY = 0;
      } else {
        body->initUrl(pSign, action, nullptr, cache);
      }
      removeMount();
      break;
    case 4:
      body->initUrl(info->sign2, action, nullptr, cache);
      removeMount();
      break;
    case 1:
      // The action is not part of this key, so a mounted player who starts or stops running keeps
      // the mount already loaded.
      if (const std::string mount = info->sign2 + pSign; mount != _mountsSign) {
        _mountsSign = mount;
        showMount();
      }
      break;
    case 2:
    case 3:
      _mountsSign = info->sign2 + pSign + action;
      break;
    default:
      break;
  }
}

void MapPlayerAvatar::showMount() {
  if (info->showType != 1 || _mountsSign.empty()) return;
  withMovie(effectAddress(info->sign2),
            platform::whileAlive(this, [](MapPlayerAvatar& self, const launcher::File* file) {
              // The look may have changed while the movie was loading, so the conditions are
              // tested again before the mount is put on.
              if (!file || self.info->showType != 1 || self._mountsSign.empty()) return;
              const platform::MoviePtr movie = file->movie();
              const platform::DisplayObjectPtr mount = movie ? movie->createRoot() : nullptr;
              if (!mount) return;
              self.m_mountLayer->removeChildren();
              mount->setX(-200);
              mount->setY(-200);
              self.m_mountLayer->addChild(mount);
              // Index 0 puts the mount behind the body.
              self.addChildAt(self.m_mountLayer, 0);
              // The mount starts at offY1 and onFrame lifts it by 3 pixels a frame to 0: from 10
              // it goes to 7, 4, 1 and 0.
              self.m_mountLayer->setY(self.info->offY1);
              self.m_mountLayer->setScaleX(self.bodyLayer()->scaleX());
              self.workOn(WORK_PLAYER | WORK_MOUNT);
              self.body->setShadowVisible(false);
              self.body->initUrl(self.pSign, self.info->action2, nullptr, true);
            }));
}

void MapPlayerAvatar::removeMount() {
  // Forgetting the key even when no mount is shown lets the same mount be loaded again later, and
  // makes a load still under way end without effect.
  _mountsSign.clear();
  if (m_mountLayer->parent().get() != this) return;
  removeChild(m_mountLayer);
  body->setShadowVisible(true);
  _offY = 0;
  workOn(WORK_PLAYER | WORK_MOUNT);
}

void MapPlayerAvatar::dispose() {
  // Frame work and the effect timer stop first, so neither runs on a figure being taken apart.
  // Clearing m_busy further down tells an effect movie that arrives later to do nothing.
  m_work = 0;
  m_frame.clear();
  m_effectEnd.clear();
  FrameAvatar::dispose();
  hideFollow();
  m_effects.clear();
  m_busy = false;
  // A clip that another figure has taken over is not released here, so it stays on screen for that
  // figure.
  if (releaseClip()) detach(m_effectClip);
  m_effectClip.reset();
  for (const Floating& entry : _showList) detach(entry.bitmap);
  _showList.clear();
}

void MapPlayerAvatar::move(int x, int y) {
  FrameAvatar::move(x, y);
  if (m_followShown) {
    m_follower->move(x + 20, y + 20);
    m_follower->updateBodyUrl(MapStatic::STAND);
  }
  updateBodyUrl(MapStatic::STAND);
}

void MapPlayerAvatar::moveTo(double x, double y, int) {
  // The start is read before the base class begins the move, so the follower learns where the
  // figure stood.
  const int startX = static_cast<int>(this->x()), startY = static_cast<int>(this->y());
  // The speed argument is ignored; the figure's own speed plus its mount's bonus applies.
  FrameAvatar::moveTo(x, y, speed + info->mountSpeed);
  if (m_followShown)
    m_follower->gensuiMoveTo(static_cast<int>(x), static_cast<int>(y), startX, startY);
  if (leftTime > 0) {
    info->state = PlayerInfo::RUN;
    updateBodyUrl(MapStatic::RUN);
  } else {
    info->state = PlayerInfo::STAND;
    updateBodyUrl(MapStatic::STAND);
  }
}

void MapPlayerAvatar::moveToEnd() {
  onMoveEnd(*this);
  // The handler may start the next stretch of a path from inside the call; the figure then has
  // time left and keeps running.
  if (leftTime <= 0) updateBodyUrl(MapStatic::STAND);
}

void MapPlayerAvatar::pass(int ms) {
  FrameAvatar::pass(ms);
  if (m_followShown) m_follower->pass(ms);
}

void MapPlayerAvatar::setDirection(int direction) {
  FrameAvatar::setDirection(direction);
  // The mount copies the body's horizontal scale, so both are mirrored together.
  m_mountLayer->setScaleX(bodyLayer()->scaleX());
}

void MapPlayerAvatar::setMiniMapVisible(bool visible) {
  _miniMapVisible = visible;
  applyVisibility();
}

void MapPlayerAvatar::setCountVisible(bool visible) {
  _countVisible = visible;
  applyVisibility();
}

void MapPlayerAvatar::applyVisibility() {
  const auto container = m_container.lock();
  // The player's own figure ignores both switches. Another player's figure needs both on, so
  // either one being off takes it from the container.
  if (!info->isMine && !(_miniMapVisible && _countVisible)) {
    if (container && parent() == container) container->removeChild(self());
    // m_followShown stays set, so the follower comes back together with the figure.
    if (m_followShown) detach(m_follower);
    return;
  }
  MapStatic::upZ() = true;
  if (!container) return;
  if (!parent()) container->addChild(self());
  if (m_followShown) container->addChild(m_follower);
}

void MapPlayerAvatar::showFollow(int roleId) {
  if (roleId == 0) {
    hideFollow();
    return;
  }
  const std::string name = character::RoleType::getRoleName(roleId);
  const std::string sign = character::RoleType::getRoleSign(roleId);
  if (!m_follower) m_follower = std::make_shared<FollowAvatar>();
  m_follower->setVisible(true);
  m_follower->init(name, sign);
  // The follower starts 30 pixels to one side: at x 400 that is 430 for direction 1 and 370
  // otherwise. It is then sent along the figure's current move.
  m_follower->move(static_cast<int>(x()) + (direction() == 1 ? 30 : -30), static_cast<int>(y()));
  m_follower->setDirection(direction());
  m_follower->gensuiMoveTo(static_cast<int>(toX), static_cast<int>(toY), static_cast<int>(fromX),
                           static_cast<int>(fromY));
  m_followShown = true;
  applyVisibility();
}

void MapPlayerAvatar::hideFollow() {
  m_followShown = false;
  detach(m_follower);
}

void MapPlayerAvatar::setBodyFilters(const std::vector<platform::BitmapFilterPtr>& filters) {
  bodyLayer()->setFilters(filters);
  if (m_follower) m_follower->bodyLayer()->setFilters(filters);
}

const std::vector<platform::BitmapFilterPtr>& MapPlayerAvatar::bodyFilters() const {
  return bodyLayer()->filters();
}

void MapPlayerAvatar::addFlag() {
  if (!m_flag) {
    m_flag = ui::Image::create(MapStatic::FolderNPC() + "factionFlag.png");
    m_flag->setX(-26);
    m_flag->setY(-75);
  }
  nameLayer()->addChild(m_flag);
}

void MapPlayerAvatar::setHeadIcon(const platform::DisplayObjectPtr& clip) {
  nameLayer()->addChild(m_headLayer);
  m_headLayer->removeChildren();
  if (clip) m_headLayer->addChildAt(clip, 0);
}

// --- Effects

void MapPlayerAvatar::queueEffect(int kind) {
  m_effects.push_back(kind);
  playNext();
}

void MapPlayerAvatar::playNext() {
  if (m_busy || m_effects.empty()) return;
  // The queue is marked busy before the movie is requested, so effects queued during the load wait
  // their turn.
  m_busy = true;
  const int kind = m_effects.front();
  m_effects.pop_front();
  const auto failed = [](MapPlayerAvatar& self, const std::string& why) {
    launcher::Log::warn(0, "effect not shown: ", why);
    self.endEffect();
  };
  switch (kind) {
    case EFFECT_QUEST_ADD:
    case EFFECT_QUEST_OK:
      withMovie(effectAddress("quest_effect"),
                platform::whileAlive(
                    this, [kind, failed](MapPlayerAvatar& self, const launcher::File* file) {
                      if (!self.m_busy) return;  // disposed meanwhile
                      if (!file) return failed(self, "quest_effect did not load");
                      try {
                        // The clips are made once per run and reused, so a later effect skips this
                        // step.
                        if (!state().questAdd) state().questAdd = clipOf(*file, "MC_QuestAdd");
                        if (!state().questOk) state().questOk = clipOf(*file, "MC_QuestOK");
                      } catch (const std::exception& e) {
                        return failed(self, e.what());
                      }
                      self.playQuest(kind);
                    }));
      break;
    case EFFECT_LEVEL_UP:
      withMovie(
          effectAddress("levelUp"),
          platform::whileAlive(this, [failed](MapPlayerAvatar& self, const launcher::File* file) {
            if (!self.m_busy) return;  // disposed meanwhile
            if (!file) return failed(self, "levelUp did not load");
            try {
              if (!state().levelUp) state().levelUp = clipOf(*file, "MC_LevelUp");
            } catch (const std::exception& e) {
              return failed(self, e.what());
            }
            self.playLevelUp();
          }));
      break;
    default:
      // An unknown kind ends at once, otherwise the queue would stay busy and stop.
      endEffect();
      break;
  }
}

void MapPlayerAvatar::playLevelUp() {
  // A figure off the stage shows nothing, and its queue goes on.
  if (!stage()) return endEffect();
  // Level-ups of the start-up (the first detail) are not shown, nor what waits behind them.
  if (core::View::getInstance().getView<launcher::InitLoadingView>()->inStage()) {
    m_busy = false;
    m_effects.clear();
    return;
  }
  const auto& clip = state().levelUp;
  const auto& effects = MapStatic::effectLayder();
  // The player's own level-up plays in the effect layer, at the body's position converted through
  // stage coordinates. Other players' clips become children of their figure and move with it.
  if (info->isMine && effects) {
    const platform::Point at = effects->globalToLocal(body->localToGlobal({0, 0}));
    clip->setX(at.x);
    clip->setY(at.y);
    effects->addChild(clip);
  } else {
    clip->setX(body->x());
    clip->setY(body->y());
    addChild(clip);
  }
  holdClip(clip);
  // The timer, not the clip's last frame, ends the effect and lets the next one start.
  m_effectEnd.delay(loop(),
                    platform::whileAlive(this, [](MapPlayerAvatar& self) { self.endEffect(); }),
                    LEVEL_UP_MS);
}

void MapPlayerAvatar::playQuest(int kind) {
  if (!stage()) return endEffect();
  const auto& clip = kind == EFFECT_QUEST_ADD ? state().questAdd : state().questOk;
  const auto& effects = MapStatic::effectLayder();
  // Without an effect layer the clip is shown inside the figure itself.
  const platform::DisplayObjectContainerPtr into =
      effects ? platform::DisplayObjectContainerPtr(effects) : self();
  const platform::Point at = into->globalToLocal(nameLayer()->localToGlobal({0, 0}));
  clip->setX(at.x);
  clip->setY(at.y);
  into->addChild(clip);
  holdClip(clip);
  m_effectEnd.delay(loop(),
                    platform::whileAlive(this, [](MapPlayerAvatar& self) { self.endEffect(); }),
                    QUEST_MS);
}

void MapPlayerAvatar::holdClip(const platform::MovieClipPtr& clip) {
  m_effectClip = clip;
  // The latest figure to play a shared clip overwrites the earlier holder, whose releaseClip then
  // returns false and leaves the clip alone.
  state().holders[clip.get()] = this;
  clip->gotoAndPlay(1);
}

bool MapPlayerAvatar::releaseClip() {
  if (!m_effectClip) return false;
  auto& holders = state().holders;
  const auto held = holders.find(m_effectClip.get());
  // A clip that another figure took meanwhile is that figure's now.
  if (held == holders.end() || held->second != this) return false;
  holders.erase(held);
  return true;
}

void MapPlayerAvatar::endEffect() {
  // A clip still playing leaves at its last frame.
  if (releaseClip() && !m_effectClip->isPlaying()) detach(m_effectClip);
  // The pointer is dropped only now because releaseClip looks the holder up by it. m_busy must
  // also be cleared before playNext, which returns at once while it is set.
  m_effectClip.reset();
  m_busy = false;
  playNext();
}

// --- Floating texts and per-frame work

void MapPlayerAvatar::showTextEffect(const std::string& text, std::uint32_t colour) {
  const std::int64_t now = loop().getTimer();
  // Start times are handed out ahead of the clock; once the last one lies more than TEXT_AHEAD_MS
  // in the future, further texts are dropped.
  if (_lastShowTime - now > TEXT_AHEAD_MS) return;
  const std::string html = core::HtmlFormat::format(text, 20, colour, true);
  // Texts start at least TEXT_STEP_MS apart. With a step of S, three calls at time t after a long
  // pause start at t, t + S and t + 2S.
  const std::int64_t start =
      now - _lastShowTime < TEXT_STEP_MS ? _lastShowTime + TEXT_STEP_MS : now;
  _lastShowTime = start;
  _showList.push_front({start, html, nullptr});
  workOn(WORK_EFFECT);
}

std::vector<std::int64_t> MapPlayerAvatar::textStarts() const {
  std::vector<std::int64_t> starts;
  for (const Floating& entry : _showList) starts.push_back(entry.start);
  return starts;
}

void MapPlayerAvatar::workOn(unsigned key) {
  m_work |= key;
  // One listener serves all kinds of work, so a further kind only adds its bit.
  if (!m_frame.empty()) return;
  m_frame.listen(*this, platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void MapPlayerAvatar::onFrame() {
  if (m_work & WORK_EFFECT) frameTexts(loop().getTimer());
  if (m_work & WORK_MOUNT) {
    if (m_mountLayer->y() > 0)
      m_mountLayer->setY(std::max(0.0, m_mountLayer->y() - 3));
    else
      m_work &= ~unsigned(WORK_MOUNT);
  }
  if (m_work & WORK_PLAYER) {
    // The cast drops fractions, so a distance under one pixel counts as arrived. Going down in
    // value the step is clamped: 12, 7, 2, 0 for an offset of 0. Going up it may pass the offset
    // and come back: -3, 2, 0.
    const int d = static_cast<int>(body->y() - _offY);
    if (d == 0)
      m_work &= ~unsigned(WORK_PLAYER);
    else if (d > 0)
      body->setY(std::max(_offY, body->y() - 5));
    else
      body->setY(body->y() + 5);
  }
  // The listener goes once no work is left; the next workOn adds it again.
  if (m_work == 0) m_frame.clear();
}

void MapPlayerAvatar::frameTexts(std::int64_t now) {
  platform::TextField& field = MapStatic::strText();
  for (auto it = _showList.begin(); it != _showList.end();) {
    Floating& entry = *it;
    // Texts that are not due yet stay in the list, and one due exactly now waits for the next
    // frame.
    if (entry.start >= now) {
      ++it;
      continue;
    }
    // The picture is drawn on the first frame the text is due, so a waiting text costs no bitmap.
    // The field is shared, which is why its pixels are copied out at once.
    if (!entry.bitmap) {
      // The field is made wide to measure the text, then narrowed to fit: a text 92 pixels wide
      // gets a 100-pixel bitmap.
      field.setWidth(300);
      field.setHtmlText(entry.html);
      const int width = static_cast<int>(field.textWidth()) + 8;
      field.setWidth(width);
      auto pixels = std::make_shared<platform::BitmapData>(width, 25, true, 0);
      platform::drawToBitmap(*pixels, field);
      entry.bitmap = std::make_shared<platform::Bitmap>(pixels);
      entry.bitmap->setSmoothing(true);
      entry.bitmap->setFilters({MapStatic::gf1()});
      entry.bitmap->setX((MapStatic::stageW() - width) >> 1);
      textLayer()->addChild(entry.bitmap);
    }
    const double age = double(now - entry.start);
    // Alpha begins at 2.6 and stays above 1 until 800 ms, so the text is solid before it fades. At
    // 1250 ms alpha reaches 0.1 and y reaches 200, so both end conditions are met at about the
    // same time.
    const double alpha = (1300 - age) * 0.002;
    const double y = 300 - age * 0.08;
    entry.bitmap->setAlpha(alpha);
    entry.bitmap->setY(y);
    if (alpha < 0.1 || y < 200) {
      detach(entry.bitmap);
      it = _showList.erase(it);
      continue;
    }
    ++it;
  }
  // Waiting texts also keep the bit set, since they are still in the list.
  if (_showList.empty()) m_work &= ~unsigned(WORK_EFFECT);
}

}  // namespace scene
