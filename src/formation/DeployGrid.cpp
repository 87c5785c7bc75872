/*
 * Builds a slot from its symbol, puts the two icons where the symbol's placeholders stand, and
 * switches what shows. Lock and open both act through showIcons, so whichever is set last decides
 * whether the icons and _back2 are visible; lock adds the greying and the pointer state. setLock,
 * setOpen and setOpenLevel work on parts taken in configBaseUI and dropped in clear, so they must
 * not run after clear.
 */
#include "formation/DeployGrid.h"

#include <initializer_list>
#include <string>

#include "core/utils/Lang.h"
#include "formation/DeployLang.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace formation {

DeployGrid::DeployGrid() { setSpriteInstance("DeployGrid", ASSET); }

void DeployGrid::configBaseUI() {
  _playerIcon = std::make_unique<PlayerIcon>();
  _skillIcon = std::make_unique<SkillIcon>();
  _back1 = ui::requirePart<platform::InteractiveObject>(*this, "_back1");
  _back2 = ui::requirePart<platform::InteractiveObject>(*this, "_back2");
  _typeMc = ui::requirePart<platform::MovieClip>(*this, "_typeMc");
  _McWhenOpen = ui::requirePart<platform::DisplayObjectContainer>(*this, "_McWhenOpen");
  _openText = ui::requirePart<platform::TextField>(*_McWhenOpen, "_Text");
  _McWhenOpen->setVisible(false);
  _typeMc->gotoAndStop(TYPE_FRAME_AT_START);
  // The placeholders only mark a position: the icon copies it, then the placeholder leaves the
  // sprite.
  const std::pair<IconBase*, const char*> places[] = {{_playerIcon.get(), "_playerInfo"},
                                                      {_skillIcon.get(), "_skillInfo"}};
  for (const auto& [icon, placeholder] : places) {
    const auto at = ui::requirePart(*this, placeholder);
    icon->setX(at->x());
    icon->setY(at->y());
    _spriteInstance->addChild(icon->content());
    _spriteInstance->removeChild(at);
  }
  _back1->setMouseEnabled(false);
  _back2->setMouseEnabled(false);
}

void DeployGrid::setIndex(int value) {
  _index = value;
  _playerIcon->setName("playerIcon" + std::to_string(value));
  _skillIcon->setName("skillIcon" + std::to_string(value));
}

void DeployGrid::showIcons(bool shown) {
  _playerIcon->content()->setVisible(shown);
  _skillIcon->content()->setVisible(shown);
  _back2->setVisible(shown);
}

void DeployGrid::greyParts(bool greyed) {
  for (const platform::DisplayObjectPtr& part : std::initializer_list<platform::DisplayObjectPtr>{
           _playerIcon->content(), _skillIcon->content(), _back2, _typeMc})
    ui::setGreyed(*part, greyed);
}

void DeployGrid::setLock(bool value) {
  // A repeated value must not reach showIcons, which would overwrite what setOpen chose.
  if (_lock == value) return;
  showIcons(!value);
  _spriteInstance->setMouseEnabled(!value);
  greyParts(value);
  _lock = value;
}

// No flag is kept: _back2 is switched together with the icons, so its visibility answers for all
// three, and setLock changes the answer too.
bool DeployGrid::open() const { return _back2->visible(); }

void DeployGrid::setOpen(bool value) { showIcons(value); }

void DeployGrid::setOpenLevel(int level) {
  _McWhenOpen->setVisible(level > 0);
  _openText->setText(core::Lang::sprintf(DeployLang::OPEN_LIMIT(), level));
  // The icons joined the sprite after the label, so the label is raised to the last child index to
  // lie above them.
  _spriteInstance->setChildIndex(_McWhenOpen, _spriteInstance->numChildren() - 1);
}

void DeployGrid::clear() {
  if (!_spriteInstance) return;
  _spriteInstance->removeChildren();
  // The held pointers still reach the parts after removeChildren, so the greying comes off before
  // they are reset.
  greyParts(false);
  _playerIcon->clear();
  _skillIcon->clear();
  _back1.reset();
  _back2.reset();
  _typeMc.reset();
  _McWhenOpen.reset();
  _openText.reset();
  baseClear();
  _spriteInstance.reset();
}

}  // namespace formation
