/*
 * Wraps the guide arrow's symbol, setting its label and flipping its graphic; a part the symbol
 * lacks is skipped.
 */
#include "mission/Arrow.h"

#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

namespace mission {

Arrow::Arrow() {
  setSpriteInstance("Arrow", "ChooseMission");
  setMouseChildren(false);
  if (_spriteInstance) _spriteInstance->setMouseEnabled(false);
}

Arrow::~Arrow() { baseClear(); }

void Arrow::setInfo(const std::string& text) {
  if (const auto info = std::dynamic_pointer_cast<platform::TextField>(getChild("_Info"))) {
    info->setText(text);
  }
}

void Arrow::setMirrored(bool on) {
  // Only the graphic is flipped, so the label's text stays readable and is just moved aside.
  // mirrored() reads the state back from this scale.
  if (const auto graphic = getChild("_Mc")) graphic->setScaleX(on ? -1 : 1);
  if (const auto info = getChild("_Info")) info->setX(on ? MIRRORED_INFO_X : 0);
}

bool Arrow::mirrored() const {
  const auto graphic = getChild("_Mc");
  return graphic && graphic->scaleX() < 0;
}

void Arrow::clear() {
  if (_spriteInstance) _spriteInstance->removeChildren();
  baseClear();
}

}  // namespace mission
