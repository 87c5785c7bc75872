/*
 * Fills picture-and-text slots from a queue, and ties a button effect and a shine clip to the
 * panel's presence on the stage. configBaseUI looks up the slot symbols once and sets stage
 * listeners, so adding or removing the sprite starts or stops both animations through shown and
 * hidden. The take button and the window's close handler both end in close, which empties the
 * slots for the next filling.
 */
#include "scene/ItemGetPanel.h"

#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "ui/Image.h"

namespace scene {

namespace {

// Where a slot's picture sits in its symbol.
constexpr double PICTURE_X = 13;
constexpr double PICTURE_Y = 14;

platform::TextField* slotText(const platform::SpritePtr& slot) {
  return slot ? dynamic_cast<platform::TextField*>(slot->getChildByName("_txt").get()) : nullptr;
}

// Detaches the picture before clearing it, then drops the slot's reference; an empty slot passes
// through, so repeated calls on one slot do no harm.
void release(std::shared_ptr<ui::Image>& image) {
  if (!image) return;
  if (const auto parent = image->parent()) parent->removeChild(image);
  image->clearThis();
  image.reset();
}

}  // namespace

ItemGetPanel::ItemGetPanel() { setSpriteInstance("ItemGetPanel", "Map"); }

ItemGetPanel::~ItemGetPanel() {
  for (Slot& slot : m_slots) release(slot.image);
  if (m_effect) m_effect->clear();
}

void ItemGetPanel::configBaseUI() {
  TitleWindow::configBaseUI();
  for (int i = 0; i < SLOTS; ++i)
    m_slots[i].symbol =
        std::dynamic_pointer_cast<platform::Sprite>(getChild("_item" + std::to_string(i)));
  m_effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
  m_effect->setScaleX(1.91);
  m_effect->setScaleY(0.7);
  // The effect is placed over the take button, so it must ignore the mouse for clicks to reach the
  // button below.
  m_effect->setMouseEnabled(false);
  m_effect->setMouseChildren(false);
  _spriteInstance->addChild(m_effect);
  if (const auto take = getChild("_btnGet"))
    m_listeners.listen(*take, platform::MouseEvent::CLICK, [this](platform::Event&) { close(); });
  m_listeners.listen(*_spriteInstance, platform::Event::ADDED_TO_STAGE, [this](platform::Event& e) {
    // Only the panel's own arrival counts, not an event whose target is one of its children.
    if (e.target() == _spriteInstance.get()) shown();
  });
  m_listeners.listen(*_spriteInstance, platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event& e) {
                       if (e.target() == _spriteInstance.get()) hidden();
                     });
}

platform::DisplayObjectContainerPtr ItemGetPanel::content() const { return _spriteInstance; }

platform::MovieClipPtr ItemGetPanel::shine() const {
  return std::dynamic_pointer_cast<platform::MovieClip>(getChild("_mc"));
}

void ItemGetPanel::shown() {
  if (const auto take = getChild("_btnGet")) {
    // A button at (100, 50) puts the effect at (88, 44).
    const platform::Point at{take->x() - 12, take->y() - 6};
    m_effect->play(at, at, -1);
  }
  if (const auto mc = shine()) mc->gotoAndPlay(2);
}

void ItemGetPanel::hidden() {
  m_effect->stop();
  if (const auto mc = shine()) mc->gotoAndStop(1);
}

void ItemGetPanel::updateItemList(std::deque<Entry>& list) {
  for (int i = 0; !list.empty(); ++i) {
    const Entry entry = std::move(list.front());
    list.pop_front();
    // The entry is already popped here, so skipping it for a missing slot or symbol still brings
    // the loop to an empty list.
    if (i >= SLOTS || !m_slots[i].symbol) continue;
    Slot& slot = m_slots[i];
    // A slot filled again lets its earlier picture go.
    release(slot.image);
    slot.image = ui::Image::create(entry.img);
    slot.image->setX(PICTURE_X);
    slot.image->setY(PICTURE_Y);
    slot.symbol->addChild(slot.image);
    if (auto* text = slotText(slot.symbol)) text->setHtmlText(entry.name);
  }
}

void ItemGetPanel::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  close();
}

void ItemGetPanel::close() {
  // A panel that is already detached skips the removal but still has its slots emptied and the
  // mask taken away.
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
  for (Slot& slot : m_slots) {
    if (auto* text = slotText(slot.symbol)) text->setHtmlText("");
    release(slot.image);
  }
  core::View::getInstance().structure()->popupLayer()->removeMask();
}

}  // namespace scene
