/*
 * Drives an animated figure: the avatar holds sign, action and walking state, while a FrameSprite,
 * recycled or new, does the drawing. moveTo sets up the move through AvatarBase and turns the
 * body; pass then advances the animation, and the position too while leftTime has not run out. The
 * speech bubble is made at the first say and hangs in the body's name layer.
 */
#include "scene/FrameAvatar.h"

#include <exception>

#include "launcher/Log.h"
#include "scene/MapStatic.h"

namespace scene {

FrameAvatar::FrameAvatar() : body(FrameSprite::getInstance()), action(MapStatic::STAND) {
  addChild(body);
}

FrameAvatar::~FrameAvatar() = default;

void FrameAvatar::dispose() {
  AvatarBase::dispose();
  body->dispose();
  if (_paopao) {
    _paopao->clear();
    _paopao.reset();
  }
  pSign.clear();
  pName.clear();
}

void FrameAvatar::updateBodyUrl(std::optional<std::string> newAction, bool cache) {
  if (newAction) action = std::move(*newAction);
  body->initUrl(pSign, action, nullptr, cache);
}

void FrameAvatar::say(const PaoPao::Message& message, int length) {
  try {
    if (!_paopao) _paopao = std::make_unique<PaoPao>();
    body->nameLayer->addChild(_paopao->content());
    _paopao->say(message, 3500 + 150 * length);
  } catch (const std::exception& e) {
    launcher::Log::warn(0, "no speech bubble: ", e.what());
  }
}

void FrameAvatar::moveTo(double x, double y, int speed) {
  AvatarBase::moveTo(x, y, speed == 0 ? this->speed : speed);
  // A purely vertical move leaves the direction as it was.
  if (_addX > 0)
    setDirection(1);
  else if (_addX < 0)
    setDirection(-1);
}

void FrameAvatar::pass(int ms) {
  body->pass(ms);
  if (leftTime < 0) return;
  MapStatic::upZ() = true;
  if (ms > leftTime) {
    // Cleared before moveToEnd, so that a new move started by an override is not wiped out.
    leftTime = -1;
    placeOnTarget();
    moveToEnd();
    return;
  }
  stepBy(ms);
}

void FrameAvatar::clearContainer(platform::DisplayObjectContainer& container) {
  container.removeChildren();
}

}  // namespace scene
