/*
 * Assembles a slot from its symbol: a PetIcon and a SkillIcon replace two placeholders, with a
 * label and a lock overlay above them. The visible state follows from _lock through showLock(),
 * which both configBaseUI() and setLock() call. The slot starts locked.
 */
#include "formation/dantiao/PetGrid.h"

#include "ui/SymbolParts.h"
#include "formation/dantiao/PetGridLang.h"
#include "formation/dantiao/PetIcon.h"
#include "formation/dantiao/SkillIcon.h"
#include "ui/Label.h"

namespace formation::dantiao {

PetGrid::PetGrid(int index) : _index(index) { setSpriteInstance("PetGrid", IconBase::ASSET); }

PetGrid::~PetGrid() = default;

void PetGrid::configBaseUI() {
  _skillLabel = ui::requirePart<ui::Label>(*this, "_skillLabel");
  _locker = ui::requirePart(*this, "_locker");
  // The placeholder only lends its position: the icon takes its x and y, then replaces it among
  // the children.
  const auto putAt = [this](const char* name, const core::IContent& icon) {
    const auto place = ui::requirePart(*this, name);
    icon.content()->setX(place->x());
    icon.content()->setY(place->y());
    _spriteInstance->removeChild(place);
    _spriteInstance->addChild(icon.content());
  };
  _petIcon = std::make_shared<PetIcon>();
  _skillIcon = std::make_shared<SkillIcon>();
  putAt("_pet", *_petIcon);
  putAt("_skill", *_skillIcon);
  _skillLabel->setText(PetGridLang::Unopen());
  // putAt() has added the icons on top, so the label and then the overlay are raised above them.
  // With four children the label goes to 3, then _locker takes 3 and the label drops to 2.
  _spriteInstance->setChildIndex(_skillLabel, _spriteInstance->numChildren() - 1);
  _spriteInstance->setChildIndex(_locker, _spriteInstance->numChildren() - 1);
  _lock = true;
  showLock();
}

void PetGrid::setLock(bool on) {
  if (on == _lock) return;
  _lock = on;
  showLock();
}

void PetGrid::showLock() {
  if (!_locker) return;
  _locker->setVisible(_lock);
  _skillLabel->setVisible(_lock);
  _skillIcon->content()->setVisible(!_lock);
  for (const auto& place : {_petIcon->Instance(), _skillIcon->Instance()}) {
    place->setUseHandCursor(!_lock);
  }
}

// _petIcon and _skillIcon are cleared but not released, so references from petIcon() and
// skillIcon() stay valid.
void PetGrid::clear() {
  if (!_spriteInstance) return;
  _petIcon->clear();
  _skillIcon->clear();
  _spriteInstance->removeChildren();
  _skillLabel.reset();
  _locker.reset();
  baseClear();
}

}  // namespace formation::dantiao
