/*
 * Wraps a prize slot symbol from a loaded movie and lets the wheel set its picture, count, lock
 * mark and light. The constructor only names the symbol; configBaseUI looks up the parts and puts
 * the picture holder among them. The setters write straight to those parts, so configBaseUI must
 * have run before any of them is called.
 */
#include "familywar/ItemBox.h"

#include <memory>

#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace familywar {

ItemBox::ItemBox(const std::string& asset) { setSpriteInstance("ItemBox", asset); }

ItemBox::~ItemBox() = default;

void ItemBox::configBaseUI() {
  m_light = ui::requirePart(*this, "MCLight");
  // Starts fully transparent: setLight only switches visibility, so a lit slot shows nothing until
  // the alpha is raised too.
  m_light->setAlpha(0);
  m_lock = ui::requirePart(*this, "MCLock");
  m_num = ui::requirePart<platform::TextField>(*this, "TFNum");
  m_num->setAutoSize(platform::TextFieldAutoSize::Right);
  m_num->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 2, 2, 4, 1)});
  m_icon = std::make_shared<platform::Sprite>();
  m_icon->setX(ICON_INSET);
  m_icon->setY(ICON_INSET);
  // Taking the count's own index pushes the count up by one, so the picture lies directly beneath
  // the number and never covers it.
  _spriteInstance->addChildAt(m_icon, _spriteInstance->getChildIndex(m_num));
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
}

// The old picture goes first, so a slot holds one at most; null leaves it empty.
void ItemBox::setIcon(const platform::SpritePtr& icon) {
  m_icon->removeChildren();
  if (icon) m_icon->addChild(icon);
}

bool ItemBox::lock() const { return m_lock->visible(); }

void ItemBox::setLock(bool on) { m_lock->setVisible(on); }

void ItemBox::setNum(int count) { m_num->setText(count >= 1 ? std::to_string(count) : ""); }

void ItemBox::setNum(int a, int b) { m_num->setText(std::to_string(a) + "/" + std::to_string(b)); }

std::string ItemBox::numText() const { return m_num->text(); }

void ItemBox::setLight(bool on) { m_light->setVisible(on); }

void ItemBox::clear() { baseClear(); }

}  // namespace familywar
