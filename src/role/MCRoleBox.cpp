/*
 * Binds one slot symbol, puts an icon holder into it and forwards clicks on the upgrade button to
 * the stored callback. The highlight and the button start hidden and are shown by their setters.
 */
#include "role/MCRoleBox.h"

#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/SymbolParts.h"

namespace role {

// The holder is created before the symbol is bound, since configBaseUI positions it and adds it to
// the sprite.
MCRoleBox::MCRoleBox(const std::string& symbol) : m_icon(std::make_shared<platform::Sprite>()) {
  setSpriteInstance(symbol, ASSET);
}

MCRoleBox::~MCRoleBox() = default;

void MCRoleBox::configBaseUI() {
  m_light = ui::requirePart(*this, "MCLight");
  m_btnUpdate = ui::requirePart(*this, "BtnUpdate");
  m_bgType = getChild("BgType");
  m_icon->setX(ICON_INSET);
  m_icon->setY(ICON_INSET);
  // Below the highlight, so that it draws over the item picture.
  _spriteInstance->addChildAt(m_icon, _spriteInstance->getChildIndex(m_light));
  m_light->setVisible(false);
  m_btnUpdate->setVisible(false);
  m_listeners.listen(*m_btnUpdate, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The callback is copied before it runs, so it may replace m_onUpdateEquip during the call.
    if (const auto callback = m_onUpdateEquip) callback();
  });
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
}

void MCRoleBox::setIcon(const platform::SpritePtr& icon) {
  if (icon) {
    m_icon->addChild(icon);
  } else if (m_icon->numChildren() > 0) {
    m_icon->removeChildAt(0);
  }
}

void MCRoleBox::setLight(bool on) { m_light->setVisible(on); }

bool MCRoleBox::light() const { return m_light->visible(); }

void MCRoleBox::setUpdateVisible(bool on) { m_btnUpdate->setVisible(on); }

}  // namespace role
