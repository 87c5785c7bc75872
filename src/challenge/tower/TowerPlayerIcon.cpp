/*
 * Fills one line-up card from a CardEntry: configBaseUI finds the labels and adds the picture, and
 * setData writes into them, so the parts have to be in place before it is called.
 */
#include "challenge/tower/TowerPlayerIcon.h"

#include "challenge/tower/Record.h"
#include "core/utils/Lang.h"
#include "formation/DeployLang.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace challenge::tower {

TowerPlayerIcon::TowerPlayerIcon() { setSpriteInstance("TowerPlayerIcon", Record::ASSET); }
TowerPlayerIcon::~TowerPlayerIcon() = default;

void TowerPlayerIcon::configBaseUI() {
  _name = ui::requirePart<platform::TextField>(*this, "_name");
  _level = ui::requirePart<platform::TextField>(*this, "_level");
  _power = ui::requirePart<platform::TextField>(*this, "_power");
  m_icon = ui::Image::create();
  // Index 0 puts the picture beneath the movie's own parts, so the labels stay readable over it.
  _spriteInstance->addChildAt(m_icon, 0);
  _spriteInstance->setMouseEnabled(false);
  _spriteInstance->setMouseChildren(false);
}

// Replaces all four values, so a card can be filled again for another unit.
void TowerPlayerIcon::setData(const CardEntry& entry) {
  _name->setText(entry.name);
  _level->setText(core::Lang::sprintf(formation::DeployLang::LEVEL(), std::to_string(entry.level)));
  _power->setText(core::Lang::sprintf(formation::DeployLang::POWER(), std::to_string(entry.power)));
  m_icon->initUrl(entry.icon);
}

}  // namespace challenge::tower
