/*
 * Draws a pet's spirit-stone holes and turns pointer events on them into callbacks. configBaseUI
 * looks up the movie's parts, attaches the listeners and draws the holes as locked; setData then
 * redraws them from the entries. The setters only store what they are given, so tip and item info
 * must be set before setData for its drawing to register tips. One ItemInfo serves all the holes
 * and is refilled with the hovered stone. clear undoes the listeners, tips and buttons.
 */
#include "crafting/Holes.h"

#include "core/utils/Lang.h"
#include "crafting/PetStoneLang.h"
#include "items/BoxIconCache.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace crafting {

Holes::Holes(const std::string& assetName) { setSpriteInstance("McHoles", assetName); }

Holes::~Holes() = default;

void Holes::configBaseUI() {
  for (std::size_t i = 0; i < HOLD_COUNT; ++i) {
    Hole& hole = m_holes[i];
    hole.id = static_cast<int>(i);
    hole.hole =
        ui::requirePart<platform::DisplayObjectContainer>(*this, "hole" + std::to_string(i));
    hole.button = ui::requirePart(*this, "_BtnUpLevel" + std::to_string(i));
    hole.holder = std::make_shared<platform::Sprite>();
    hole.holder->setX(ICON_INSET);
    hole.holder->setY(ICON_INSET);
    hole.hole->addChild(hole.holder);
    const auto light = ui::requirePart(*hole.hole, "_light");
    light->setVisible(false);
    // The listeners capture the index, not the entry, so an event reads whatever setData last put
    // in that hole.
    m_listeners.listen(*hole.hole, platform::MouseEvent::ROLL_OVER,
                       [this, i, light](platform::Event&) {
                         light->setVisible(true);
                         fillStoneTip(m_holes[i]);
                       });
    m_listeners.listen(*hole.hole, platform::MouseEvent::ROLL_OUT,
                       [light](platform::Event&) { light->setVisible(false); });
    m_listeners.listen(*hole.hole, platform::MouseEvent::MOUSE_DOWN, [this, i](platform::Event&) {
      // The callback is called through a local copy, so a handler that calls clear or sets another
      // callback does not destroy the function while it runs.
      if (const auto callback = m_onHoleMouseDown) callback(m_holes[i]);
    });
    m_listeners.listen(*hole.button, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      if (const auto callback = m_onUpLevel) callback(m_holes[i]);
    });
    draw(hole, std::nullopt);
  }
}

void Holes::setData(const Entries& entries) {
  for (std::size_t i = 0; i < HOLD_COUNT; ++i) draw(m_holes[i], entries[i]);
}

void Holes::setEnabled(bool on) { _spriteInstance->setMouseChildren(on); }

void Holes::draw(Hole& hole, const std::optional<HoleEntry>& entry) {
  hole.entry = entry;
  // The holder is emptied and the button hidden before the cases split, so nothing of the previous
  // stone stays. Only an open hole with a stone whose canUpLevel is true shows the button again.
  hole.holder->removeChildren();
  const auto lockMark = ui::requirePart(*hole.hole, "_lock");
  hole.button->setVisible(false);
  if (!entry) {
    // A hole without a record counts as locked, so no stone is dropped on it.
    hole.lock = true;
    lockMark->setVisible(true);
    if (m_tip) m_tip->removeTarget(hole.hole);
    return;
  }
  hole.lock = entry->lock;
  lockMark->setVisible(entry->lock);
  if (entry->lock) {
    if (m_tip)
      m_tip->addTarget(hole.hole, core::Lang::sprintf(PetStoneLang::WhenOpen(), entry->whenOpen));
  } else if (entry->hasLingShi) {
    hole.holder->addChild(items::BoxIconCache::getOut(entry->icon, false));
    hole.button->setVisible(entry->canUpLevel);
    if (m_tip && m_info) {
      m_tip->addTarget(hole.hole, platform::DisplayObjectPtr(m_info->getTipsSprite1("", "")));
    }
  } else if (m_tip) {
    m_tip->addTarget(hole.hole, PetStoneLang::PutHere());
  }
}

void Holes::fillStoneTip(const Hole& hole) {
  // Holes without a stone keep their plain text tip, so they leave the shared ItemInfo untouched.
  if (!m_info || !hole.entry || hole.entry->lock || !hole.entry->hasLingShi) return;
  m_info->parsePack(hole.entry->tableId, 1, 0);
}

void Holes::clear() {
  m_listeners.clear();
  m_onUpLevel = nullptr;
  m_onHoleMouseDown = nullptr;
  for (Hole& hole : m_holes) {
    // Tips are taken off while m_tip is still set; the pointer is not owned and is dropped last.
    if (m_tip && hole.hole) m_tip->removeTarget(hole.hole);
    if (hole.button && hole.button->parent()) hole.button->parent()->removeChild(hole.button);
  }
  m_tip = nullptr;
}

}  // namespace crafting
