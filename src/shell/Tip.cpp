/*
 * Supplies the one Tip, built on the first getInstance() call. Its tip methods have empty bodies
 * and keep nothing of what they are given, except that clickToOpen() returns a new, empty sprite
 * on each call.
 */
#include "shell/Tip.h"

#include "platform/display/Sprite.h"

namespace shell {

Tip& Tip::getInstance() {
  static Tip tip;
  return tip;
}

void Tip::addTarget(const platform::DisplayObjectPtr&, TipContent) {}
void Tip::addTargetMoreTips(const platform::DisplayObjectPtr&, std::vector<TipContent>) {}
void Tip::addFixedTarget(const platform::DisplayObjectPtr&, TipContent, platform::Point, bool) {}
void Tip::removeTarget(const platform::DisplayObjectPtr&) {}
void Tip::updateTarget() {}
void Tip::hide() {}
platform::SpritePtr Tip::clickToOpen(TipContent) { return std::make_shared<platform::Sprite>(); }
void Tip::hideOpened() {}
void Tip::textTip(const platform::DisplayObjectPtr&, const std::string&, std::uint32_t) {}

}  // namespace shell
