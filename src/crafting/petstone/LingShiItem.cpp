/*
 * Shows one stone as a clickable cell with icon, name and count, and passes its mouse events to
 * callbacks that receive the cell itself. configBaseUI builds the box that setData fills, so it
 * has to run first.
 */
#include "crafting/petstone/LingShiItem.h"

#include "crafting/ItemBox.h"
#include "items/BoxIconCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace crafting {

// m_asset must be set before configBaseUI runs, which creates the box from it.
LingShiItem::LingShiItem(const std::string& asset) : m_asset(asset) {
  setSpriteInstance("LingShiItem", asset);
}

LingShiItem::~LingShiItem() { m_listeners.clear(); }

void LingShiItem::configBaseUI() {
  m_box = std::make_shared<ItemBox>(m_asset);
  m_box->setLock(false);
  ui::placeInstead(*this, "_McIcon", m_box->content(), ui::PlaceDepth::Placeholder);
  const auto light = ui::requirePart(*this, "_Light");
  light->setVisible(false);
  // With its children out of mouse handling, the whole cell acts as one target.
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { raise(m_onClick); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::MOUSE_DOWN,
                     [this](platform::Event&) { raise(m_onDown); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OVER,
                     [this, light](platform::Event&) {
                       raise(m_onOver);
                       light->setVisible(true);
                     });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OUT,
                     [this, light](platform::Event&) {
                       raise(m_onOut);
                       light->setVisible(false);
                     });
}

// Runs a copy, so a callback that calls clear() or sets a new callback does not destroy the
// function being executed. An empty callback is skipped.
void LingShiItem::raise(const Callback& callback) {
  if (const auto run = callback) run(*this);
}

// Without a stone the cell is only hidden; its old name, icon and count stay until the next stone
// overwrites them.
void LingShiItem::setData(Datum datum) {
  m_data = std::move(datum);
  const StoneEntry* stone = entry();
  setVisible(stone != nullptr);
  if (!stone) return;
  ui::requirePart<platform::TextField>(*this, "_TxtName")->setText(stone->name);
  m_box->setIcon(items::BoxIconCache::getOut(stone->icon, true));
  m_box->setNum(stone->num);
}

platform::SpritePtr LingShiItem::icon() const { return m_box->icon(); }

// The listeners go first, so no mouse event arrives during the rest. m_box itself is kept, because
// icon() dereferences it.
void LingShiItem::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  m_onOver = nullptr;
  m_onOut = nullptr;
  m_onDown = nullptr;
  if (m_box) m_box->clear();
}

}  // namespace crafting
