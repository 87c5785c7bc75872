/*
 * Wraps one slot symbol, finds its named children once in the constructor and lets the setters
 * switch them. The lock, light and count children may be missing, in which case their setters do
 * nothing; the instance itself must not be null.
 */
#include "items/MCPageBox.h"

#include <string>

#include "core/utils/FilterUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace items {

namespace {

constexpr double kIconInset = 8;

}  // namespace

MCPageBox::MCPageBox(platform::DisplayObjectContainerPtr instance)
    : m_instance(std::move(instance)), m_iconHolder(std::make_shared<platform::Sprite>()) {
  if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(m_instance)) {
    sprite->setButtonMode(true);
    sprite->setUseHandCursor(true);
  }
  m_light = m_instance->getChildByName("MCLight");
  m_lockMark = m_instance->getChildByName("MCLock");
  m_num = std::dynamic_pointer_cast<platform::TextField>(m_instance->getChildByName("TFNum"));
  m_iconHolder->setX(kIconInset);
  m_iconHolder->setY(kIconInset);
  // Under the child just below the count text, so both stay above the picture.
  const int numIndex = m_num ? m_instance->getChildIndex(m_num) : m_instance->numChildren();
  // With the count text at index 4 the holder goes in at 3, pushing the former child 3 and the
  // text up by one. Without a count text the holder lands just below the topmost child.
  m_instance->addChildAt(m_iconHolder, numIndex > 0 ? numIndex - 1 : 0);
  if (m_light) m_light->setVisible(false);
  if (m_num) {
    m_num->setAutoSize(platform::TextFieldAutoSize::Right);
    m_num->setFilters({core::FilterUtils::filter2()});
  }
}

void MCPageBox::setIcon(const platform::SpritePtr& icon) {
  // Emptied first, so the slot shows one picture at most; a null icon just clears it.
  m_iconHolder->removeChildren();
  if (icon) m_iconHolder->addChild(icon);
}

void MCPageBox::setLock(bool on) {
  if (m_lockMark) m_lockMark->setVisible(on);
}

bool MCPageBox::lock() const { return m_lockMark && m_lockMark->visible(); }

void MCPageBox::setNum(int count) {
  // A single item, or none, shows no number.
  if (m_num) m_num->setText(count > 1 ? std::to_string(count) : std::string());
}

void MCPageBox::setLight(bool on) {
  if (m_light) m_light->setVisible(on);
}

}  // namespace items
