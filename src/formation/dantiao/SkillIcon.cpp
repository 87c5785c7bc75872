/*
 * Extends the base icon with a disc that setTake() shows and hides. The disc is added after the
 * base has placed its holder, so it lies over the picture.
 */
#include "formation/dantiao/SkillIcon.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace formation::dantiao {

namespace {

// Centre and radius are equal, so the disc touches both axes and covers 0 to 40 in x and y.
constexpr double MASKER_CENTRE = 20;
constexpr double MASKER_RADIUS = 20;

}  // namespace

SkillIcon::SkillIcon() : IconBase("SkillIcon") { build(); }

void SkillIcon::configBaseUI() {
  IconBase::configBaseUI();
  _masker = std::make_shared<platform::Shape>();
  _masker->graphics().beginFill(0xFF0000, 0.4);
  _masker->graphics().drawCircle(MASKER_CENTRE, MASKER_CENTRE, MASKER_RADIUS);
  _masker->graphics().endFill();
  _masker->setVisible(false);
  _spriteInstance->addChild(_masker);
}

void SkillIcon::setTake(bool on) {
  if (_masker) _masker->setVisible(on);
}

bool SkillIcon::take() const { return _masker && _masker->visible(); }

void SkillIcon::clear() {
  // From here on take() answers false and setTake() does nothing.
  _masker.reset();
  IconBase::clear();
}

}  // namespace formation::dantiao
