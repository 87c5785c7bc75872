/*
 * Implements the forge's slot widget on top of a movie symbol. The constructor makes the picture
 * holder first, and configBaseUI then finds the symbol's parts and places the holder among them.
 * The setters afterwards change only the picture, text or visibility of those parts.
 */
#include "crafting/ItemBox.h"

#include <memory>

#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace crafting {

ItemBox::ItemBox(const std::string& asset) : m_icon(std::make_shared<platform::Sprite>()) {
  setSpriteInstance("ItemBox", asset);
}

ItemBox::~ItemBox() = default;

void ItemBox::configBaseUI() {
  m_lightClip = ui::requirePart(*this, "MCLight");
  m_num = ui::requirePart<platform::TextField>(*this, "TFNum");
  m_lockClip = ui::requirePart(*this, "MCLock");
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  m_icon->setX(ICON_INSET);
  m_icon->setY(ICON_INSET);
  // Just below the count, so that the count is drawn over the picture.
  _spriteInstance->addChildAt(m_icon, _spriteInstance->getChildIndex(m_num));
  m_lightClip->setVisible(false);
  m_num->setAutoSize(platform::TextFieldAutoSize::Right);
  m_num->setFilters({std::make_shared<platform::GlowFilter>(0x000000, 1, 2, 2, 4, 1)});
  m_num->setCacheAsBitmap(false);
}

void ItemBox::setIcon(const platform::DisplayObjectPtr& picture) { ui::holdPicture(*m_icon, picture); }

// The mark's own visibility is the state. configBaseUI does not touch it, so until the first
// setLock this returns what the symbol has.
bool ItemBox::lock() const { return m_lockClip->visible(); }

void ItemBox::setLock(bool on) { m_lockClip->setVisible(on); }

void ItemBox::setNum(int count) {
  m_num->setText(count >= 1 ? std::to_string(count) : "");
}

void ItemBox::setNum(int held, int needed) {
  // Only this form sets the colour; the single-count form keeps the one set last. With 8 held of 8
  // needed the text is green, with 7 of 8 white.
  m_num->setTextColor(held >= needed ? ENOUGH_COLOUR : SHORT_COLOUR);
  m_num->setText(std::to_string(held) + "/" + std::to_string(needed));
}

std::string ItemBox::numText() const { return m_num->text(); }

void ItemBox::setLight(bool on) {
  m_light = on;
  m_lightClip->setVisible(on);
}

void ItemBox::clear() { baseClear(); }

}  // namespace crafting
