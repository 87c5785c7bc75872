/*
 * Sets up a soul slot from its symbol and swaps the picture it holds. The lock and level marks
 * start hidden, and the symbol's own button is taken out. Pictures go into a separate holder, so
 * emptying it leaves the symbol's parts untouched.
 */
#include "fatecard/hand/MingHunBox.h"

#include "platform/display/Sprite.h"

namespace fatecard {

namespace {

constexpr double kHolderX = 2;
constexpr double kHolderY = 2;
constexpr double kRaise = 3;

}  // namespace

MingHunBox::MingHunBox() { setSpriteInstance("MingHunBox", ASSET); }

MingHunBox::~MingHunBox() = default;

void MingHunBox::configBaseUI() {
  // The size is taken once, before any picture is added, since a large icon would change the
  // sprite's width and height and shift later centring.
  m_width = _spriteInstance->width();
  m_height = _spriteInstance->height();
  m_lock = getChild("_McLock");
  if (m_lock) m_lock->setVisible(false);
  if (const auto level = getChild("_McLevel")) {
    level->setVisible(false);
    _spriteInstance->setChildIndex(level, _spriteInstance->numChildren() - 1);
  }
  if (const auto button = getChild("_levelUp")) _spriteInstance->removeChild(button);
  m_icon = std::make_shared<platform::Sprite>();
  m_icon->setX(kHolderX);
  m_icon->setY(kHolderY);
  _spriteInstance->addChild(m_icon);
}

void MingHunBox::setIcon(const platform::SpritePtr& icon) {
  m_icon->removeChildren();
  if (!icon) return;
  // Positions are relative to the holder: in a slot 60 wide and 80 high, an icon of 40 by 50 goes
  // to x 10 and y 15 - 3 = 12.
  icon->setX((m_width - icon->width()) * 0.5);
  icon->setY((m_height - icon->height()) * 0.5 - kRaise);
  m_icon->addChild(icon);
}

void MingHunBox::setLock(bool on) {
  if (m_lock) m_lock->setVisible(on);
}

bool MingHunBox::locked() const { return m_lock && m_lock->visible(); }

void MingHunBox::onMjLevelUp() {
  if (const auto callback = m_onLevelUp) callback();
}

void MingHunBox::clear() {
  m_icon->removeChildren();
  m_onLevelUp = nullptr;
  baseClear();
}

}  // namespace fatecard
