/*
 * Hangs the picture holder in the symbol's frame during setup, so a later picture swap touches
 * just the holder.
 */
#include "formation/SkillIcon.h"

#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace formation {

SkillIcon::SkillIcon() : IconBase("SkillGrid") { build(); }

void SkillIcon::configBaseUI() {
  IconBase::configBaseUI();
  _mcIcon = ui::requirePart<platform::DisplayObjectContainer>(*this, "_icon");
  _mcIcon->addChild(_Icon);
}

void SkillIcon::clear() {
  IconBase::clear();
  _mcIcon.reset();
}

void SkillIcon::replacePicture() {
  // An empty URL passes null instead of creating an image.
  ui::holdPicture(*_Icon, _iconUrl.empty() ? nullptr : ui::Image::create(_iconUrl));
}

}  // namespace formation
