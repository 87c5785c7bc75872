/*
 * Fits the shared icon to the skill symbol, with the picture inside the symbol's own frame and
 * lock and use shown independently of each other.
 */
#include "formation/DeploySkillIcon.h"

#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace formation {

DeploySkillIcon::DeploySkillIcon() : DeployIconBase("DeploySkillIcon", KIND_SKILL) { build(); }

void DeploySkillIcon::configBaseUI() {
  DeployIconBase::configBaseUI();
  _mcUsed = ui::requirePart(*this, "_mcUsed");
  const auto frame = ui::requirePart<platform::DisplayObjectContainer>(*this, "_icon");
  _go = ui::requirePart(*this, "_go");
  _spriteInstance->removeChild(_go);
  // Moves the holder from the sprite, where the base put it, into the frame.
  frame->addChild(_Icon);
  _mcUsed->setVisible(false);
}

void DeploySkillIcon::setLock(bool value) {
  // Unlike the base, this leaves take alone, so a skill can be greyed without the in-use mark.
  _lock = value;
  ui::setGreyed(*_spriteInstance, value);
}

void DeploySkillIcon::setTake(bool value) {
  _taken = value;
  if (_mcUsed) _mcUsed->setVisible(value);
  updateGo();
}

void DeploySkillIcon::dispose(ui::Image& picture) const { picture.destroy(); }

void DeploySkillIcon::clear() {
  DeployIconBase::clear();
  _mcUsed.reset();
  // Needs the sprite, which releaseSymbol resets.
  ui::setGreyed(*_spriteInstance, false);
  releaseSymbol();
}

}  // namespace formation
