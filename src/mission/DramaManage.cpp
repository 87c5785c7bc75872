/*
 * Plays a scripted drama: the script is read and turned into actors, sounds, movies, dialogue
 * lines and map moves, their files are loaded one after another, and a timer then advances a clock
 * that decides what is on screen. Loading is a chain that re-enters loadDramaFile after each
 * finished load. The drama starts once both the loading is done and play has been called, in
 * either order. Each tick compares the clock with the start, pause and end times of the items, and
 * a held pause stops the clock until a click, the message box or the end of a video releases it.
 * The dialogue boxes, edge, message box and curtain are clips shared by all dramas, loaded once
 * and made anew by Clear. Every way a drama ends by itself goes through finish, which runs the end
 * action at most once per play.
 */
#include "mission/DramaManage.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/display/TakeOff.h"
#include "core/RunContext.h"
#include "launcher/File.h"
#include "launcher/NativeOperator.h"
#include "launcher/SoundManager.h"
#include "launcher/URI.h"
#include "mission/MapLang.h"
#include "mission/drama/DramaAvatar.h"
#include "mission/drama/DramaMap.h"
#include "mission/drama/DramaMovie.h"
#include "mission/drama/DramaSay.h"
#include "mission/drama/DramaSteps.h"
#include "mission/drama/MCHeiMu.h"
#include "mission/drama/MCMSG.h"
#include "mission/drama/SoundObj.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "platform/video/VideoDecoder.h"
#include "scene/AssetPath.h"
#include "scene/Map.h"
#include "scene/MapStatic.h"

namespace mission {

namespace {

constexpr double kCoverWidth = 1250;
constexpr double kCoverHeight = 650;
// Opacity the end cover gains per millisecond of clock past the end time, so it is fully black
// after 100 ms.
constexpr double kFadeStep = 0.01;
constexpr int kMsgSize = 16;
constexpr std::uint32_t kMsgColor = 0xFFCC66;

// The shared drama movie and the clips made from it, shared by all dramas.
struct Shared {
  launcher::FilePtr file;
  bool loading = false;
  platform::SpritePtr sayL;
  platform::SpritePtr sayR;
  platform::DisplayObjectPtr edge;
  std::unique_ptr<MCMSG> msg;
  std::unique_ptr<MCHeiMu> heimu;
  // Continuations waiting for the movie, each with its failure step and its drama.
  struct Waiting {
    std::function<void()> ready;
    std::function<void()> failed;
    // Compared by address only, to drop the entries of a drama that is cleared or destroyed.
    const void* owner;
  };
  std::vector<Waiting> waiting;
};

// The player identity of the drama prepared last.
struct Identity {
  std::string sign;
  std::string signSuffix;
  std::string name;
};

Shared& shared() { return core::RunContext::current().get<Shared>(); }
Identity& identity() { return core::RunContext::current().get<Identity>(); }

platform::Stage* dramaStage() { return scene::MapStatic::mapStage(); }

// Sizes the shared clips to the visible stage.
void sizeClips() {
  scene::MapStatic::reposition();
  const double width = scene::MapStatic::stageW();
  const double height = scene::MapStatic::stageH();
  Shared& s = shared();
  if (s.edge) s.edge->setHeight(height);
  if (s.heimu && s.heimu->clip()) {
    // The curtain is wider than the stage by the overhang: a 1000 pixel stage gives a 1080 pixel
    // curtain.
    s.heimu->clip()->setWidth(width + DramaManage::HEI_MU_TX);
    s.heimu->clip()->setHeight(height);
  }
  if (s.msg && s.msg->clip()) {
    s.msg->clip()->setWidth(width);
    s.msg->clip()->setHeight(height);
  }
}

template <class T>
std::shared_ptr<T> classObject(const launcher::FilePtr& file, const char* name) {
  // The cast gives null when the object is not a T, so MCMSG and MCHeiMu may wrap a null clip.
  // Their users therefore test clip() as well as the wrapper.
  return std::dynamic_pointer_cast<T>(file->getClassObject(name));
}

// Makes the shared clips from the loaded movie.
void makeClips() {
  Shared& s = shared();
  s.sayL = classObject<platform::Sprite>(s.file, DramaSay::BOX_L);
  s.sayR = classObject<platform::Sprite>(s.file, DramaSay::BOX_R);
  s.edge = s.file->getClassObject("MCEdge");
  s.msg = std::make_unique<MCMSG>(classObject<platform::MovieClip>(s.file, MCMSG::CLASS_NAME));
  s.heimu =
      std::make_unique<MCHeiMu>(classObject<platform::MovieClip>(s.file, MCHeiMu::CLASS_NAME));
  DramaSay::setBoxes(dramaStage(), s.sayL, s.sayR);
  sizeClips();
}

// Only the two dialogue boxes are required; the other clips are tested where they are used.
bool clipsReady() { return shared().sayL && shared().sayR; }

// Runs onReady once the shared movie's clips exist, onFail when the movie cannot be loaded.
void withSharedMovie(const void* owner, std::function<void()> onReady,
                     std::function<void()> onFail) {
  Shared& s = shared();
  if (clipsReady()) {
    onReady();
    return;
  }
  // Queued before the loading test, so that dramas asking during a load share it instead of
  // starting another.
  s.waiting.push_back({std::move(onReady), std::move(onFail), owner});
  if (s.loading) return;
  s.loading = true;
  s.file = launcher::File::create();
  s.file->onComplete = [] {
    shared().loading = false;
    makeClips();
    // The queue is emptied before the continuations run, so one that queues again does not change
    // the list being walked.
    for (const auto& waiting : std::exchange(shared().waiting, {})) waiting.ready();
  };
  s.file->onError = [] {
    Shared& state = shared();
    state.loading = false;
    // With the file dropped and loading reset, the next drama that asks tries the load again.
    state.file.reset();
    for (const auto& waiting : std::exchange(state.waiting, {})) waiting.failed();
  };
  s.file->load(scene::MapStatic::FolderDrama() + DramaManage::MOVIE + launcher::URI::MOVIE_SUFFIX);
}

// The part of a markup group's inside that the sign chooses.
std::string choice(std::string_view inside, const std::string& sign) {
  // The separator picks the rule: "|" chooses by gender and wins when both occur, "^" chooses by
  // race. A group with neither yields an empty string, so it vanishes from the text together with
  // its parentheses.
  const char split = inside.find('|') != std::string_view::npos   ? '|'
                     : inside.find('^') != std::string_view::npos ? '^'
                                                                  : '\0';
  if (split == '\0') return {};
  std::vector<std::string_view> parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = inside.find(split, from);
    // For the last part at is npos, and the huge count makes substr run to the end. Empty parts
    // are kept, so positions stay fixed.
    parts.push_back(inside.substr(from, at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  static const std::array<const char*, 3> kMale = {"JingLingNan", "RenLeiNan", "XiuLuoNan"};
  // With "he|she", RenLeiNan takes part 0 and any sign outside kMale takes part 1. With "a^b^c",
  // the JingLing signs take "a", the RenLei signs "c" and all others "b". A part the group does
  // not have gives an empty string.
  std::size_t index = 1;
  if (split == '|') {
    index = std::find(kMale.begin(), kMale.end(), sign) != kMale.end() ? 0 : 1;
  } else if (sign == "JingLingNan" || sign == "JingLingNv") {
    index = 0;
  } else if (sign == "RenLeiNan" || sign == "RenLeiNv") {
    index = 2;
  }
  return index < parts.size() ? std::string(parts[index]) : std::string();
}

using battle::takeOff;

}  // namespace

DramaManage::DramaManage()
    : m_sayLayer(std::make_shared<platform::Sprite>()),
      m_heimuLayer(std::make_shared<platform::Sprite>()),
      m_endMask(std::make_shared<platform::Sprite>()) {
  for (const auto& layer : {m_sayLayer, m_heimuLayer}) {
    // Both layers cover the scene but take no mouse events themselves; clicks are heard on the
    // stage.
    layer->setMouseEnabled(false);
    layer->setMouseChildren(false);
  }
  auto cover = std::make_shared<platform::Shape>();
  cover->graphics().beginFill(0x000000);
  cover->graphics().drawRect(0, 0, kCoverWidth, kCoverHeight);
  cover->graphics().endFill();
  m_endMask->addChild(cover);
  m_listeners.listen(*this, platform::Event::ADDED_TO_STAGE, [this](platform::Event& event) {
    // The same event for another target must not change the scenes' stage.
    if (event.target() != this) return;
    scene::MapStatic::mapStage() = stage();
    if (m_timer && m_timer->running() && stage()) {
      m_stageListeners.listen(*stage(), platform::Event::RESIZE,
                              [this](platform::Event&) { resizeHandler(); });
    }
  });
}

DramaManage::~DramaManage() {
  // The continuations check that their drama is alive, but the entries must still go: their owner
  // address could later belong to a new drama.
  std::erase_if(shared().waiting, [this](const auto& waiting) { return waiting.owner == this; });
}

std::string& DramaManage::userSign() { return identity().sign; }

std::string& DramaManage::userSignSuffix() { return identity().signSuffix; }

std::string& DramaManage::userName() { return identity().name; }

std::string DramaManage::regMsg(const std::string& text) {
  std::string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = text.find('(', from);
    if (open == std::string::npos) break;
    // Finds the end of a group by hand with the same rule as reg. In "(a(b|c)" the group starts at
    // the first "(" and its inside is "a(b|c".
    const std::size_t close = text.find_first_of(")\n", open + 1);
    if (close == std::string::npos) break;
    if (text[close] == '\n' || close == open + 1) {
      // No group here: the "(" is text.
      out.append(text, from, open + 1 - from);
      from = open + 1;
      continue;
    }
    out.append(text, from, open - from);
    out += choice(std::string_view(text).substr(open + 1, close - open - 1), userSign());
    from = close + 1;
  }
  // Copies what follows the last group, including a "(" that is never closed.
  out.append(text, from, std::string::npos);
  return out;
}

platform::VideoHolder::Opener& DramaManage::videoOpener() {
  struct Video {
    platform::VideoHolder::Opener opener = [](const std::string& path,
                                              std::function<void(platform::VideoSourcePtr)> done) {
      // The completion is shared because both the success and the failure callback need it, and
      // just one copy exists to be moved in.
      auto shared =
          std::make_shared<std::function<void(platform::VideoSourcePtr)>>(std::move(done));
      launcher::NativeOperator::getResourceBuffer(
          path,
          [shared](const platform::ByteArray& bytes) {
            // Required by the decoder but not passed on: the caller learns of a failed read by a
            // null source.
            std::string error;
            (*shared)(platform::VideoDecoder::fromBytes(
                std::vector<std::uint8_t>(bytes.data(), bytes.data() + bytes.length()), error));
          },
          {}, [shared](const std::string&) { (*shared)(nullptr); });
    };
  };
  return core::RunContext::current().get<Video>().opener;
}

MCMSG* DramaManage::messageBox() { return shared().msg.get(); }

platform::DisplayObjectContainerPtr DramaManage::content() const {
  // The drama is its own content. shared_from_this needs the drama to be owned by a shared_ptr, as
  // Map::drama creates it.
  return std::const_pointer_cast<DramaManage>(
      std::static_pointer_cast<const DramaManage>(shared_from_this()));
}

void DramaManage::initXMLUrl(const std::string& file, const std::string& sign,
                             const std::string& signSuffix, const std::string& name) {
  // Set before the request, because parseDramaXML reads the identity when the bytes arrive: for
  // the actors, the movies and the markup in dialogue.
  userSign() = sign;
  userSignSuffix() = signSuffix;
  userName() = name;
  std::string plain = file;
  // Removes whitespace anywhere in the name, not just at its ends.
  std::erase_if(plain, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const std::string path = scene::AssetPath::join(scene::MapStatic::FolderDrama() + XML_DIR, plain);
  launcher::NativeOperator::getResourceBuffer(
      path,
      platform::whileAlive(
          this,
          [](DramaManage& self, const platform::ByteArray& bytes) { self.parseDramaXML(bytes); }),
      {}, platform::whileAlive(this, [](DramaManage& self, const std::string&) { self.fail(); }));
}

void DramaManage::parseDramaXML(const platform::ByteArray& bytes) {
  const auto script = DramaScript::read(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()));
  // Means the script has been handled, even if it was not taken; loadDramaFile does nothing before
  // this.
  m_read = true;
  if (!script) {
    fail();
    return;
  }
  m_clock = 0;
  m_pauseSay.reset();
  m_pauseMsg = false;
  m_pauseMovie.reset();
  m_endTime = script->endTime;
  // Once set by either the script or the caller of play, the flag stays set.
  m_toWar = m_toWar || script->toWar;
  const DramaAvatar::User user{userName(), userSign() + userSignSuffix()};
  for (const auto& actor : script->actors)
    m_avatars[actor.name] = std::make_shared<DramaAvatar>(actor, user);
  SoundObj::dropWaiting();
  m_sounds.clear();
  for (const auto& sound : script->sounds) {
    auto made = std::make_shared<SoundObj>(sound.url, sound.type, sound.t1, sound.t2);
    m_sounds.push_back(made);
    SoundObj::enqueue(made,
                      platform::whileAlive(this, [](DramaManage& self) { self.loadDramaFile(); }));
  }
  for (auto step : script->movies) {
    // The step is a copy, so the player's sign can be added without touching the script.
    step.userSign = userSign();
    auto movie =
        std::make_shared<DramaMovie>(launcher::NativeOperator::loop(), videoOpener(), step);
    // The callback is stored in the movie itself, so it holds the movie weakly; a strong pointer
    // would keep the movie alive for good.
    movie->onVideoEnd =
        platform::whileAlive(this, [weak = std::weak_ptr(movie)](DramaManage& self) {
          if (const auto ended = weak.lock()) self.videoEnd(*ended);
        });
    m_movies.push_back(std::move(movie));
  }
  m_msgs = script->msgs;
  m_heimus = script->heimus;
  // checkHeimu looks only at the front entry, so the list has to be in time order.
  drama::byTime(m_heimus);
  m_map = std::make_shared<DramaMap>(script->mapUrl, script->mapX, script->mapY);
  m_map->addchangeXmlList(script->changes);
  for (const auto& step : script->steps) {
    if (step.kind == DramaScript::Step::Kind::MoveMap) {
      m_map->addmoveXml(step.move);
      continue;
    }
    // at() throws for an unknown name: every step other than a map move must name an actor from
    // the script's list.
    const auto& actor = m_avatars.at(step.name);
    if (step.kind == DramaScript::Step::Kind::Actor) {
      actor->adddoXML(step.actor);
      continue;
    }
    // Markup is resolved here, once, so a later change of the sign does not alter lines already
    // made.
    DramaSay::Step say{
        step.say.dir, step.say.scale,         step.say.t1, step.say.t2, regMsg(step.say.msg),
        actor->pSign, actor->playerSayName(), actor->color};
    auto line = std::make_shared<DramaSay>(say);
    // m_says loses each line when it is over, while m_allSays keeps them all so that Clear can
    // reach the finished ones too.
    m_says.push_back(line);
    m_allSays.push_back(std::move(line));
  }
  // Stable, so lines with the same start time keep their script order.
  std::stable_sort(m_says.begin(), m_says.end(),
                   [](const auto& a, const auto& b) { return a->ts < b->ts; });
  progress(MapLang::InLoadPlot());
  // Comes last because it may call loadDramaFile at once when the clips exist, and that needs the
  // map and all lists filled.
  withSharedMovie(this, platform::whileAlive(this, [](DramaManage& self) { self.loadDramaFile(); }),
                  platform::whileAlive(this, [](DramaManage& self) {
                    self.progress(MapLang::LoadPlotError());
                    self.fail();
                  }));
}

void DramaManage::loadDramaFile() {
  // Each pass finds the first item that is not ready, starts it if no earlier pass did, and
  // returns; its completion calls this method again. Extra calls are harmless, which lets sounds,
  // the shared movie and the retry all use it.
  if (!m_read || m_failed || m_loaded || !clipsReady()) return;
  const auto onError = platform::whileAlive(this, [](DramaManage& self) { self.fail(); });
  const auto again = platform::whileAlive(this, [](DramaManage& self) { self.loadDramaFile(); });
  const auto onProgress = platform::whileAlive(
      this, [](DramaManage& self, const std::string& text) { self.progress(text); });
  if (!m_map->loadComplete()) {
    if (!m_mapLoading) {
      m_mapLoading = true;
      m_map->startLoad(again, onProgress, onError);
    }
    return;
  }
  for (const auto& [name, actor] : m_avatars) {
    if (actor->loadComplete) continue;
    // insert reports true only the first time, so an actor is started once. No failure step is
    // passed here; if an actor never becomes ready, the time limit set in play ends the drama.
    if (m_avatarsLoading.insert(actor.get()).second) actor->startLoad(again, onProgress);
    return;
  }
  for (std::size_t i = 0; i < m_movies.size(); ++i) {
    if (m_movies[i]->loadComplete()) continue;
    // m_moviesLoading counts the movies started, always a run from the front. With two started,
    // movie 2 passes the test and raises the count to 3; the next pass for movie 2 then only
    // waits.
    if (m_moviesLoading <= i) {
      m_moviesLoading = i + 1;
      m_movies[i]->startLoad(again, onProgress, onError);
    }
    return;
  }
  if (SoundObj::pending()) return;
  // Set before dramaStart, which tests it. If play has not been called yet, dramaStart returns and
  // play calls it again later.
  m_loaded = true;
  dramaStart();
}

void DramaManage::progress(const std::string& text, bool hideLoading) {
  if (m_playing && m_onProgress) m_onProgress(text, hideLoading);
}

void DramaManage::play(bool toWar, EndAction onEnd, ProgressAction onProgress) {
  m_toWar = m_toWar || toWar;
  m_playing = true;
  m_onEnd = std::move(onEnd);
  m_onProgress = std::move(onProgress);
  // A failure before play was only remembered; the end action now runs inside this call.
  if (m_failed) {
    finish();
    return;
  }
  m_delays.clear();
  m_delays.delay(launcher::NativeOperator::loop(),
                 platform::whileAlive(this,
                                      [](DramaManage& self) {
                                        // m_timer exists only once dramaStart has got through, so
                                        // null here means the drama was not ready in time.
                                        if (!self.m_timer) self.fail();
                                      }),
                 READY_LIMIT);
  dramaStart();
}

void DramaManage::dramaStart() {
  if (!m_playing || (m_timer && m_timer->running())) return;
  if (!m_loaded) {
    // Asks for one extra pass of the loading chain after RETRY_MS. Before the script is read there
    // is nothing to push on.
    if (m_read)
      m_delays.delay(launcher::NativeOperator::loop(),
                     platform::whileAlive(this, [](DramaManage& self) { self.loadDramaFile(); }),
                     RETRY_MS);
    return;
  }
  // Cancels the time limit and any retry that is still due.
  m_delays.clear();
  progress(MapLang::LoadPlotEnd(), true);
  setAlpha(1);
  takeOff(m_endMask);
  m_endMask->setAlpha(0);
  // The order sets the depth: map at the bottom, dialogue over it, curtain on top.
  addChild(m_map);
  addChild(m_sayLayer);
  addChild(m_heimuLayer);
  if (shared().edge) m_sayLayer->addChild(shared().edge);
  auto& loop = launcher::NativeOperator::loop();
  // Taken at the start so that the time spent loading does not count as the first tick.
  m_lastTick = loop.getTimer();
  m_timer = std::make_unique<platform::Timer>(loop, TICK_MS);
  m_timer->addEventListener(platform::Timer::TIMER, [this](platform::Event&) { timerHandler(); });
  m_timer->start();
  if (platform::Stage* on = dramaStage()) {
    m_stageListeners.listen(*on, platform::MouseEvent::CLICK,
                            [this](platform::Event&) { clickHandler(); });
    m_stageListeners.listen<platform::KeyboardEvent>(
        *on, platform::KeyboardEvent::KEY_DOWN,
        [this](platform::KeyboardEvent& event) { keyHandler(event); });
    m_stageListeners.listen(*on, platform::Event::RESIZE,
                            [this](platform::Event&) { resizeHandler(); });
  }
}

void DramaManage::timerHandler() {
  const std::int64_t now = launcher::NativeOperator::loop().getTimer();
  // Caps a long gap: after a 300 ms stall the clock moves by 50 ms, so short items are not jumped
  // over.
  const int elapsed = int(std::min<std::int64_t>(now - m_lastTick, MAX_STEP));
  m_lastTick = now;
  // Runs before the pause test, so the map gets its elapsed time even while the clock stands
  // still.
  m_map->updateTimeLine(m_clock, elapsed);
  if (paused()) return;
  m_clock += elapsed;
  checkAvatar();
  checkSound();
  checkMovie();
  checkHeimu();
  checkSay();
  checkMsg();
  // Stays last, since it may run the caller's end action. A pause begun by an earlier check takes
  // effect from the next tick.
  checkEnd();
}

void DramaManage::checkAvatar() {
  const auto& layer = m_map->avatarLayer();
  for (const auto& [name, actor] : m_avatars) {
    const bool onLayer = actor->parent() == layer;
    // Both bounds are strict: an actor with ts 0 appears on the first tick that moves the clock
    // above 0.
    if (actor->ts < m_clock && m_clock < actor->te && !actor->parent()) {
      layer->addChild(actor);
      scene::MapStatic::upZ() = true;
    } else if (onLayer && actor->te < m_clock) {
      layer->removeChild(actor);
    }
  }
}

void DramaManage::checkSound() {
  for (const auto& sound : m_sounds) {
    // A sound starts at most once. If passSay moves the clock from 900 to 1500, a sound set for
    // 1000 to 1200 is never started.
    if (!sound->started && sound->t1 < m_clock && m_clock < sound->t2)
      sound->start();
    else if (sound->started && !sound->stopped && m_clock > sound->t2)
      sound->stop();
  }
}

void DramaManage::checkMovie() {
  for (const auto& movie : m_movies) {
    if (!movie->parent()) {
      if (movie->ts < m_clock && m_clock < movie->te) {
        if (movie->top == 1) {
          m_map->topLayer()->addChild(movie);
        } else {
          m_map->avatarLayer()->addChild(movie);
          scene::MapStatic::upZ() = true;
        }
        movie->start();
        if (movie->hasSound == 1) {
          // Keeps the current level so it can be put back when the movie's time is over; -1 in
          // m_soundLevel means none was kept.
          m_soundLevel = launcher::SoundManager::mute();
          launcher::SoundManager::setMute(0);
        }
      }
      // A movie added in this tick has its end and pause times looked at from the next tick on.
      continue;
    }
    if (movie->te < m_clock) {
      takeOff(movie);
      if (movie->hasSound == 1 && m_soundLevel >= 0) launcher::SoundManager::setMute(m_soundLevel);
    } else if (movie->tp < m_clock && !m_pauseMovie) {
      // Holds the clock until a click releases the movie or, for a video, until videoEnd.
      m_pauseMovie = movie;
      setButtonMode(true);
    }
  }
}

void DramaManage::checkHeimu() {
  if (m_heimus.empty() || m_heimus.front().t1 >= m_clock) return;
  // Copied because erase would leave a reference to the front dangling. One step is taken per
  // tick, so two with the same time follow each other on successive ticks.
  const HeimuObj step = m_heimus.front();
  m_heimus.erase(m_heimus.begin());
  const auto& heimu = shared().heimu;
  if (!heimu || !heimu->clip()) return;
  heimu->setMsg(step.msg);
  heimu->clip()->gotoAndPlay(1);
  m_heimuLayer->addChild(heimu->clip());
}

void DramaManage::checkSay() {
  for (auto it = m_says.begin(); it != m_says.end();) {
    // A copy of the pointer, so the line outlives its removal from the list below.
    const auto say = *it;
    if (say->ts < m_clock && !say->showed) {
      // Adding a child again moves it to the top, so this sequence stacks background, holder, edge
      // and box from back to front, even when some are already in the layer.
      if (const auto back = DramaSay::background(say->type)) m_sayLayer->addChild(back);
      m_sayLayer->addChild(say->holder());
      if (shared().edge) m_sayLayer->addChild(shared().edge);
      if (const auto box = DramaSay::box(say->type)) m_sayLayer->addChild(box);
      say->addtoStage();
    }
    if (say->holder()->parent()) {
      say->updateTimeLine(m_clock, 0);
      if (say->te < m_clock) {
        takeOff(DramaSay::background(say->type));
        takeOff(say->holder());
        takeOff(DramaSay::box(say->type));
        it = m_says.erase(it);
        continue;
      }
      // Only one line can hold the clock at a time. A released line has tp set to NEVER and is not
      // held again.
      if (say->tp < m_clock && !m_pauseSay) m_pauseSay = say;
    }
    ++it;
  }
}

void DramaManage::checkMsg() {
  if (m_msgs.empty() || m_msgs.front().t1 >= m_clock) return;
  const CheckBoxObj step = m_msgs.front();
  m_msgs.erase(m_msgs.begin());
  const auto& box = shared().msg;
  // Without a clip the message is skipped and no pause is set, since nothing could release it.
  if (!box || !box->clip()) return;
  platform::TextFormat format;
  format.bold = true;
  format.size = kMsgSize;
  format.color = kMsgColor;
  box->setMsg(regMsg(step.msg));
  if (box->text()) box->text()->setTextFormat(format);
  // Closing the box is what lets the clock run again. The box is shared and may outlive this
  // drama, hence the alive check.
  box->callback = platform::whileAlive(this, [](DramaManage& self) {
    self.m_pauseMsg = false;
    takeOff(shared().msg->clip());
  });
  m_map->topLayer()->addChild(box->clip());
  m_pauseMsg = true;
}

void DramaManage::checkEnd() {
  if (m_clock <= m_endTime) return;
  if (!m_toWar) {
    addChild(m_endMask);
    // With an end time of 5000, a clock of 5040 gives 0.4 and 5100 gives 1; only then is the drama
    // hidden and finished. A drama that goes to battle skips the fade.
    m_endMask->setAlpha(std::min(1.0, (m_clock - m_endTime) * kFadeStep));
    if (m_endMask->alpha() < 1) return;
    setAlpha(0);
  }
  finish();
}

void DramaManage::fail() {
  // Kept so that a play called after the failure ends at once.
  m_failed = true;
  if (m_playing) finish();
}

void DramaManage::finish() {
  if (m_timer) m_timer->stop();
  stopListening();
  m_delays.clear();
  m_playing = false;
  // The action is taken out before it runs, so a second finish cannot repeat it and the action
  // itself may set a new one.
  const auto onEnd = std::exchange(m_onEnd, nullptr);
  if (onEnd) onEnd();
}

void DramaManage::stopListening() {
  m_stageListeners.clear();
  setButtonMode(false);
}

void DramaManage::keyHandler(platform::KeyboardEvent& event) {
  const std::int64_t now = launcher::NativeOperator::loop().getTimer();
  if (now < m_keysAfter) return;
  // Any accepted key opens the gap, not just space: after a key at 1000, presses before 1100 are
  // ignored and do not prolong it.
  m_keysAfter = now + KEY_GAP;
  if (event.keyCode == SPACE) clickHandler();
}

void DramaManage::clickHandler() {
  if (m_pauseSay) {
    // Without this checkSay would hold the same line again on the next tick; now it stays until
    // its end time.
    m_pauseSay->tp = drama::NEVER;
    m_pauseSay.reset();
    return;
  }
  if (m_pauseMovie) {
    // A click cannot skip a video; videoEnd releases it.
    if (m_pauseMovie->isVideo()) return;
    m_pauseMovie->cancelPause();
    m_pauseMovie.reset();
    setButtonMode(false);
    return;
  }
  for (const auto& [name, actor] : m_avatars)
    if (actor->inMove()) return;
  passSay();
}

void DramaManage::passSay() {
  for (const char* side : {DramaSay::LEFT, DramaSay::RIGHT}) {
    DramaSay* say = DramaSay::now(side);
    // Leaves out lines that are off screen, already released or past their pause time.
    if (!say || !say->holder()->parent() || say->tp == drama::NEVER || say->tp < m_clock) continue;
    // now() is kept per side and not per drama, so the line must be found among this drama's own
    // before it is held.
    const auto held = std::find_if(m_says.begin(), m_says.end(),
                                   [say](const auto& line) { return line.get() == say; });
    if (held == m_says.end()) continue;
    // Jumps to the line's pause time and holds it there: with tp 3000, a click at 2200 sets the
    // clock to 3000, and the next click releases the line.
    m_clock = say->tp;
    say->updateTimeLine(m_clock, 0);
    m_pauseSay = *held;
    return;
  }
}

void DramaManage::videoEnd(DramaMovie& movie) {
  if (m_pauseMovie.get() == &movie) m_pauseMovie.reset();
  setButtonMode(false);
  // The movie decides where the clock goes on after its video.
  m_clock = movie.endVideo();
}

void DramaManage::resizeHandler() {
  // The listener sits on the stage, so it still fires after the drama has left the display list.
  if (!stage()) {
    m_stageListeners.clear();
    return;
  }
  if (m_map) m_map->reposition();
  sizeClips();
  for (const char* side : {DramaSay::LEFT, DramaSay::RIGHT})
    if (DramaSay* say = DramaSay::now(side)) say->reposition();
}

void DramaManage::Clear() {
  stopListening();
  if (m_map) m_map->clear();
  // Dropped without being run: clearing a drama does not count as its end.
  m_onEnd = nullptr;
  m_onProgress = nullptr;
  for (const auto& [name, actor] : m_avatars) actor->dispose();
  m_avatars.clear();
  m_msgs.clear();
  m_heimus.clear();
  for (const auto& say : m_says) say->clear();
  m_says.clear();
  m_timer.reset();
  m_delays.clear();
  if (m_pauseSay) m_pauseSay->clear();
  m_pauseSay.reset();
  m_pauseMsg = false;
  m_pauseMovie.reset();
  removeChildren();
  // Covers the lines that have already left m_says.
  for (const auto& say : m_allSays) say->clear();
  m_allSays.clear();
  m_sayLayer->removeChildren();
  m_movies.clear();
  m_sounds.clear();
  m_map.reset();
  m_playing = false;
  Shared& s = shared();
  // A load in progress goes on for other dramas, but no longer calls this one back.
  std::erase_if(s.waiting, [this](const auto& waiting) { return waiting.owner == this; });
  s.sayL.reset();
  s.sayR.reset();
  s.edge.reset();
  s.msg.reset();
  s.heimu.reset();
  // Makes fresh clips from the loaded movie, so the next drama needs no new load. If the movie is
  // still loading, its completion makes them.
  if (s.file && s.file->complete()) makeClips();
}

}  // namespace mission

namespace scene {

std::shared_ptr<mission::DramaManage> Map::drama() const {
  // Each call gives a new player, which the caller must keep alive.
  return std::make_shared<mission::DramaManage>();
}

}  // namespace scene
