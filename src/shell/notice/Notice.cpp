/*
 * Plays queued messages one at a time by stepping an angle on each frame and using its sine as the
 * alpha. show appends to _msgList and starts the frame listener; onFrame fades the front message
 * in, holds it, fades it out and pops it. The front record is thus the one being played, and its
 * speed sets the pace of all its phases.
 */
#include "shell/notice/Notice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace shell {

namespace {

// The angle bounds of the fade: in up to kFadedIn, held from kHoldFrom to kHoldTo while the
// hold counter runs down, then out; past kDone the message has gone.
constexpr double kFadedIn = 1.5;
constexpr double kHoldFrom = 2;
constexpr double kHoldTo = 3.111;
constexpr double kDone = 3.1;
constexpr double kWait = 2;
constexpr int kMaxTime = 9;

}  // namespace

Notice::Notice() {
  setSpriteInstance("Notice");
  _back = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_back"));
  _info = std::dynamic_pointer_cast<platform::TextField>(getChild("_info"));
  setAlphas(0);
  _spriteInstance->setMouseEnabled(false);
  _spriteInstance->setMouseChildren(false);
  if (_info) _info->setMouseEnabled(false);
  if (_back) {
    _back->setMouseEnabled(false);
    _back->setMouseChildren(false);
  }
}

Notice::~Notice() {
  m_frameListener.clear();
  baseClear();
}

// A longer time gives a smaller step: 0 gives 0.12, 5 gives about 0.043 (sin 50° is 0.766) and 9
// gives 0.02.
double Notice::speedOf(int time) {
  const double degrees = std::min(time, kMaxTime) * 10.0;
  return 0.12 - std::sin(degrees * std::numbers::pi / 180) / 10;
}

void Notice::show(const std::string& msg, int time) {
  _msgList.push_back({msg, speedOf(time)});
  if (_info) _info->setHtmlText(_msgList.front().message);
  _speed = _msgList.front().speed;
  // _playing turns true only on the first frame, so the listener is checked too; otherwise a
  // second show before that frame would listen again.
  if (!_playing && m_frameListener.empty()) {
    m_frameListener.listen(*_spriteInstance, platform::Event::ENTER_FRAME,
                           [this](platform::Event&) { onFrame(); });
  }
}

void Notice::onFrame() {
  _playing = true;
  if (_angle <= kFadedIn) {
    setAlphas(std::sin(_angle));
    // Tested before the kDone branch, so an angle between 3.1 and 3.111 still fades here and a
    // message ends only above 3.111.
    _angle += _speed;
  } else if (_angle >= kHoldFrom && _angle <= kHoldTo) {
    // The angle stands still until _wait is used up: at time 5 that takes 47 frames.
    if (_wait > 0) {
      _wait -= _speed;
      return;
    }
    setAlphas(std::sin(_angle));
    _angle += _speed;
  } else if (_angle > kDone) {
    _msgList.pop_front();
    _angle = 0;
    _wait = kWait;
    if (!_msgList.empty()) {
      if (_info) _info->setHtmlText(_msgList.front().message);
      _speed = _msgList.front().speed;
      return;
    }
    // Listener and flag are reset before the callback, so that a show made from within it can
    // start playing again.
    m_frameListener.clear();
    setAlphas(0);
    _playing = false;
    if (_onClose) _onClose();
  } else {
    _angle += _speed;
  }
}

void Notice::setAlphas(double alpha) {
  _num = alpha;
  if (_back) _back->setAlpha(alpha);
  if (_info) _info->setAlpha(alpha);
}

}  // namespace shell
