/*
 * Lays out a row of buttons from the right and plays a chained animation when a longer list
 * arrives. show places the current row and finds the added button, then control passes through
 * withEffect, fly, gather and spread to finish, linked by callbacks and finish events. The two
 * lists and the target point m_strX, m_strY are set in show and read by the later stages, while
 * layOut rebuilds m_btnShowArray each time. m_animating covers the whole chain, including the wait
 * for the effect movie, and shows arriving meanwhile queue in m_pending. If the movie cannot be
 * used, finishWithoutEffect goes straight to the end state.
 */
#include "hud/functionopen/FunctionBar.h"

#include <algorithm>

#include "core/mvc/window/View.h"
#include "hud/FunctionType.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace hud {

namespace {

constexpr const char* kSymbol = "FunctionBar";
constexpr const char* kAsset = "ToolBar";
constexpr const char* kPackMsg = "_PackMsg";
constexpr const char* kCropMature = "_CropMature";
constexpr const char* kFinish = "finish";
// The laid-out point's row and the light's start.
constexpr double kPointY = 47;
constexpr double kLightX = 260;
constexpr double kLightY = -233;
// Frames of the light's flight; per button frames of the gather and the spread.
constexpr double kFlightFrames = 20;
constexpr double kGatherFramesPerButton = 0.7;
constexpr double kSpreadFramesPerButton = 2;
// The new button's fade-in: a step of alpha per tick.
constexpr std::int64_t kFadeTickMs = 10;
constexpr double kFadeStep = 0.01;
constexpr double kBadgeOffset = 14;

platform::Loop& loop() { return core::View::getInstance().stage()->loop(); }

// A container is silenced together with its children. A null object passes through untouched,
// since both casts then give null.
void stopMouse(const platform::DisplayObjectPtr& object) {
  if (const auto interactive = std::dynamic_pointer_cast<platform::InteractiveObject>(object)) {
    interactive->setMouseEnabled(false);
  }
  if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
    container->setMouseChildren(false);
  }
}

void detach(const platform::DisplayObjectPtr& object) {
  if (!object) return;
  if (const auto parent = object->parent()) parent->removeChild(object);
}

}  // namespace

FunctionBar::FunctionBar() { setSpriteInstance(kSymbol, kAsset); }

FunctionBar::~FunctionBar() {
  if (m_effectFile) m_effectFile->release();
}

// Records each button's placed x under its index in the full list; these values become the slots,
// so this has to run before show moves a button. The index goes straight into m_placedX, so the
// full list may hold at most SLOTS names.
void FunctionBar::configBaseUI() {
  const auto& full = FunctionType::FullList();
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (const auto b = button(full[i])) m_placedX[i] = b->x();
  }
  m_packMsg = getChild(kPackMsg);
  m_cropMature = getChild(kCropMature);
  stopMouse(m_packMsg);
  stopMouse(m_cropMature);
  // The first arrival on the stage takes both badges off.
  m_arrival.listen(*_spriteInstance, platform::Event::ADDED_TO_STAGE,
                   [this](platform::Event& event) {
                     // An arrival whose target is another object is ignored; clearing the scope
                     // then makes this a one-time step.
                     if (event.target() != _spriteInstance.get()) return;
                     m_arrival.clear();
                     removePackFull();
                     removeCropFull();
                   });
}

platform::DisplayObjectContainerPtr FunctionBar::content() const { return Instance(); }

platform::DisplayObjectPtr FunctionBar::button(const std::string& name) const {
  return getChild("_" + name);
}

void FunctionBar::show(const Names& shown, const Names& added) {
  if (m_animating) {
    m_pending.emplace_back(shown, added);
    return;
  }
  // All known buttons are reset and hidden first, because layOut touches only the names it is
  // given and a button dropped from the list would otherwise stay visible.
  const auto& full = FunctionType::FullList();
  for (std::size_t i = 0; i < full.size(); ++i) {
    if (const auto b = button(full[i])) {
      b->setX(m_placedX[i]);
      b->setVisible(false);
    }
  }
  m_btnShow = shown;
  m_btnAdd = added;
  layOut(shown);
  if (added.size() <= shown.size()) return;

  const std::size_t n = shown.size();
  // The first index where the lists differ belongs to the new button; the length check above keeps
  // added[i] in range even when i reaches n. With shown A, B, C and added A, X, B, C, i is 1 and X
  // gets slot 3 - 1 = 2, just where layOut will put it: B and C keep slots 1 and 0, and A moves
  // from 2 to 3.
  std::size_t i = 0;
  while (i < n && shown[i] == added[i]) ++i;
  m_newButton = button(added[i]);
  if (!m_newButton) return;
  m_strX = slot(static_cast<int>(n - i));
  // The height is taken from the button now at that index. A new button at the end of the list has
  // none there and uses its own y.
  m_strY = i < n && m_btnShowArray[i].button ? m_btnShowArray[i].button->y() : m_newButton->y();
  m_newButton->setAlpha(0);
  // Set before withEffect, which can call back at once and end the play inside this call; set
  // afterwards, the flag would stay on and block later shows.
  m_animating = true;
  withEffect([this](bool loaded) { loaded ? fly() : finishWithoutEffect(); });
}

// The last name gets slot 0 and earlier names count up from there: of three names the first gets
// slot 2, read from m_placedX[9]. A name without a button still takes its slot and an entry, so
// entry indices match the list.
void FunctionBar::layOut(const Names& names) {
  m_btnShowArray.clear();
  const int n = static_cast<int>(names.size());
  for (int i = 0; i < n; ++i) {
    const auto b = button(names[static_cast<std::size_t>(i)]);
    const double x = slot(n - 1 - i);
    if (b) {
      b->setX(x);
      b->setVisible(true);
    }
    m_btnShowArray.push_back({names[static_cast<std::size_t>(i)], b, x});
  }
}

// Answers at once when the outcome is known; otherwise the request waits for one shared load. A
// failure is remembered, so the movie is not requested again.
void FunctionBar::withEffect(std::function<void(bool loaded)> next) {
  if (m_light && m_burst) {
    next(true);
    return;
  }
  if (m_effectFailed) {
    next(false);
    return;
  }
  m_effectWaiting.push_back(std::move(next));
  if (m_effectFile) return;
  m_effectFile = launcher::File::create();
  const auto done = [this](bool loaded) {
    // The list is moved out before the calls, so a callback that asks for the effect again cannot
    // change the vector being walked.
    auto waiting = std::move(m_effectWaiting);
    m_effectWaiting.clear();
    for (auto& fn : waiting) fn(loaded);
  };
  m_effectFile->onComplete = [this, done] {
    const auto clip = [this](const char* name) {
      return m_effectFile->hasDefinition(name) ? std::dynamic_pointer_cast<platform::MovieClip>(
                                                     m_effectFile->getClassObject(name))
                                               : nullptr;
    };
    m_light = clip("Light");
    m_burst = clip("MyVideo");
    // The animation needs both clips, so a movie with just one of them counts as failed.
    if (!m_light || !m_burst) {
      m_light.reset();
      m_burst.reset();
      m_effectFailed = true;
      done(false);
      return;
    }
    m_light->gotoAndStop(1);
    m_burst->gotoAndStop(1);
    m_burst->setBlendMode(platform::BlendMode::Screen);
    stopMouse(m_burst);
    // The burst's last frame, labelled "finish", announces its end.
    for (const auto& label : m_burst->labels()) {
      if (label.name != kFinish) continue;
      // The script is stored in the clip itself, so a strong pointer here would make the clip keep
      // itself alive.
      m_burst->addFrameScript(label.frame, [burst = std::weak_ptr(m_burst)] {
        const auto clip = burst.lock();
        if (!clip) return;
        clip->stop();
        clip->dispatchEvent(platform::Event(kFinish));
      });
    }
    done(true);
  };
  m_effectFile->onError = [this, done] {
    m_effectFailed = true;
    done(false);
  };
  m_effectFile->load(launcher::URI::addonsUrl() + EFFECT_MOVIE + launcher::URI::MOVIE_SUFFIX);
}

void FunctionBar::fly() {
  m_animation.clear();
  m_tweens.clear();
  _spriteInstance->addChild(m_light);
  m_light->setX(kLightX);
  m_light->setY(kLightY);
  auto& clock = loop();
  const auto lightX = std::make_shared<platform::Tween>(
      clock, [light = m_light](double v) { light->setX(v); }, &platform::easing::strongIn, kLightX,
      m_strX, kFlightFrames);
  const auto lightY = std::make_shared<platform::Tween>(
      clock, [light = m_light](double v) { light->setY(v); }, &platform::easing::strongIn, kLightY,
      m_strY, kFlightFrames);
  m_tweens = {lightX, lightY};
  // Both tweens run 20 frames, so the end of one stands for both.
  m_animation.listen(*lightX, platform::Tween::MOTION_FINISH,
                     [this](platform::Event&) { gather(); });
  m_light->gotoAndPlay(2);
}

void FunctionBar::gather() {
  m_animation.clear();
  m_light->stop();
  detach(m_light);
  _spriteInstance->addChild(m_burst);
  m_burst->setX(m_strX);
  m_burst->setY(m_strY);
  m_animation.listen(*m_burst, kFinish, [this](platform::Event&) { detach(m_burst); });
  m_burst->gotoAndPlay(2);

  layOut(m_btnShow);
  m_tweens.clear();
  // Ten buttons gather in 7 frames. The tweens share this length, so the last one's end stands for
  // the row.
  const double frames = static_cast<double>(m_btnShow.size()) * kGatherFramesPerButton;
  for (const auto& entry : m_btnShowArray) {
    if (!entry.button) continue;
    m_tweens.push_back(std::make_shared<platform::Tween>(
        loop(), [b = entry.button](double v) { b->setX(v); }, &platform::easing::strongIn, entry.x,
        m_strX, frames));
  }
  // With no button to move there is no tween to report an end, so the next stage is called
  // directly.
  if (m_tweens.empty()) {
    spread();
    return;
  }
  m_animation.listen(*m_tweens.back(), platform::Tween::MOTION_FINISH,
                     [this](platform::Event&) { spread(); });
}

// Leaves m_animation uncleared, because gather's listener must still take the burst off if it ends
// during the spread.
void FunctionBar::spread() {
  layOut(m_btnAdd);
  m_newButton->setAlpha(0);
  m_tweens.clear();
  // The new button counts too: ten shown buttons give 11 * 2 = 22 frames.
  const double frames = static_cast<double>(m_btnShow.size() + 1) * kSpreadFramesPerButton;
  for (const auto& entry : m_btnShowArray) {
    if (!entry.button) continue;
    m_tweens.push_back(std::make_shared<platform::Tween>(
        loop(), [b = entry.button](double v) { b->setX(v); }, &platform::easing::backOut, m_strX,
        entry.x, frames));
  }
  // A full fade takes about 100 ticks of 10 ms, roughly a second; finish cuts it short when the
  // tweens end earlier.
  m_fadeTimer = std::make_unique<platform::Timer>(loop(), kFadeTickMs);
  m_animation.listen(*m_fadeTimer, platform::Timer::TIMER, [this](platform::Event&) {
    m_newButton->setAlpha(std::min(1.0, m_newButton->alpha() + kFadeStep));
    if (m_newButton->alpha() >= 1) m_fadeTimer->stop();
  });
  m_fadeTimer->start();
  // There is at least one tween here, since show went on only after finding the new button, which
  // is in m_btnAdd.
  m_animation.listen(*m_tweens.back(), platform::Tween::MOTION_FINISH,
                     [this](platform::Event&) { finish(); });
}

void FunctionBar::finish() {
  m_animation.clear();
  if (m_fadeTimer) m_fadeTimer->stop();
  m_newButton->setAlpha(1);
  detach(m_burst);
  // runPending does nothing while this flag is set. It may start the next play, so m_onEnd can run
  // with m_animating already true again.
  m_animating = false;
  runPending();
  if (m_onEnd) m_onEnd();
}

void FunctionBar::finishWithoutEffect() {
  layOut(m_btnAdd);
  m_newButton->setAlpha(1);
  m_animating = false;
  runPending();
  if (m_onEnd) m_onEnd();
}

// Goes on past queued shows that need no animation and stops at the first that starts one. Each
// entry is popped before its show, which may finish within the call and come back here.
void FunctionBar::runPending() {
  while (!m_animating && !m_pending.empty()) {
    auto [shown, added] = std::move(m_pending.front());
    m_pending.pop_front();
    show(shown, added);
  }
}

platform::Point FunctionBar::getPointByType(const std::string& name) const {
  for (const auto& entry : m_btnShowArray) {
    // Uses the entry's slot, not the button's current x, so the point is the settled one even
    // while the button is moving.
    if (entry.name == name) return _spriteInstance->localToGlobal({entry.x, kPointY});
  }
  return {0, 0};
}

void FunctionBar::placeBadge(const std::string& badge, const std::string& beside) {
  const auto mark = badge == kPackMsg ? m_packMsg : m_cropMature;
  const auto b = button(beside);
  // Only x changes: a button at 300 puts the badge at 286. It follows the position of the moment,
  // so a button moved later needs another update call.
  if (mark && b) mark->setX(b->x() - kBadgeOffset);
}

void FunctionBar::addPackFull() {
  if (!m_packMsg) return;
  _spriteInstance->addChild(m_packMsg);
  updatePackMsgXY();
}

void FunctionBar::removePackFull() { detach(m_packMsg); }

void FunctionBar::updatePackMsgXY() { placeBadge(kPackMsg, FunctionType::Pack); }

void FunctionBar::addCropFull() {
  if (!m_cropMature) return;
  _spriteInstance->addChild(m_cropMature);
  updateCropMatureXY();
}

void FunctionBar::removeCropFull() { detach(m_cropMature); }

void FunctionBar::updateCropMatureXY() { placeBadge(kCropMature, FunctionType::Farm); }

}  // namespace hud
