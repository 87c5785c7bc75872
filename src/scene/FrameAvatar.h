#pragma once

#include <memory>
#include <optional>
#include <string>

#include "scene/AvatarBase.h"
#include "scene/FrameSprite.h"
#include "scene/PaoPao.h"

namespace scene {

// A scene object with an animated body, a walking speed, turning toward its motion and a
// speech bubble.
class FrameAvatar : public AvatarBase {
 public:
  static constexpr int SPEED = 200;

  FrameAvatar();
  ~FrameAvatar() override;

  void dispose() override;
  // Points the body at the strip of (pSign, action); without an action the current one stays.
  virtual void updateBodyUrl(std::optional<std::string> action = std::nullopt, bool cache = true);
  int direction() const { return body->direction(); }
  virtual void setDirection(int direction) { body->setDirection(direction); }
  // Shows the message for 3500 + 150 × length ms before it fades; errors show no bubble.
  void say(const PaoPao::Message& message, int length);
  void moveTo(double x, double y, int speed = 0) override;
  void pass(int ms) override;
  // Called when a move arrives.
  virtual void moveToEnd() {}
  static void clearContainer(platform::DisplayObjectContainer& container);
  const platform::SpritePtr& bodyLayer() const { return body->bodyLayer; }
  const platform::SpritePtr& nameLayer() const { return body->nameLayer; }
  const std::unique_ptr<PaoPao>& paopao() const { return _paopao; }

  // Pixels per second.
  int speed = SPEED;
  const FrameSpritePtr body;
  std::string pSign;
  std::string pName;
  std::string action;

 protected:
  std::unique_ptr<PaoPao> _paopao;
};

}  // namespace scene
