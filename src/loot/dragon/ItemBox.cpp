/*
 * Shows one item slot by drawing its datum: setData() stores the item and derives both the count
 * and the icon from it, and item() reads the same datum back. Light and lock are separate switches
 * that setData() leaves as they were.
 */
#include "loot/dragon/ItemBox.h"

#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace loot {

ItemBox::ItemBox(const std::string& asset) { setSpriteInstance("ItemBox", asset); }

ItemBox::~ItemBox() = default;

void ItemBox::configBaseUI() {
  m_light = ui::requirePart(*this, "MCLight");
  m_light->setVisible(false);
  m_lock = ui::requirePart(*this, "MCLock");
  m_num = ui::requirePart<platform::TextField>(*this, "TFNum");
  m_num->setAutoSize(platform::TextFieldAutoSize::Right);
  m_num->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 2, 2, 4, 1)});
  m_icon = std::make_shared<platform::Sprite>();
  // Inserting at the count's own index pushes the count one place up, so the number is drawn over
  // the icon.
  _spriteInstance->addChildAt(m_icon, _spriteInstance->getChildIndex(m_num));
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
}

void ItemBox::setData(Datum datum) {
  m_data = std::move(datum);
  const items::ItemPtr shown = item();
  setNum(shown ? shown->num() : 0);
  setIcon(shown ? shown->icon() : std::string());
}

// The static cast is unchecked, so a datum given to setData() must be an ItemBase or null; null
// comes back as null.
items::ItemPtr ItemBox::item() const {
  return std::const_pointer_cast<items::ItemBase>(
      std::static_pointer_cast<const items::ItemBase>(m_data));
}

// A single item shows "1"; zero and negative counts show nothing.
void ItemBox::setNum(int count) { m_num->setText(count >= 1 ? std::to_string(count) : ""); }

std::string ItemBox::numText() const { return m_num->text(); }

void ItemBox::setIcon(const std::string& path) {
  // The old picture goes first, otherwise each new item would stack its icon on the last one.
  m_icon->removeChildren();
  if (!path.empty()) m_icon->addChild(ui::Image::create(path));
}

bool ItemBox::hasIcon() const { return m_icon->numChildren() > 0; }

bool ItemBox::lock() const { return m_lock->visible(); }

void ItemBox::setLock(bool on) { m_lock->setVisible(on); }

bool ItemBox::light() const { return m_light->visible(); }

void ItemBox::setLight(bool on) { m_light->setVisible(on); }

}  // namespace loot
