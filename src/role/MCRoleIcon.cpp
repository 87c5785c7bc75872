/*
 * Binds the tile symbol and slips a picture holder between its first child and the marks. The
 * three marks start hidden and switch independently, while pictures go in and out through the
 * holder.
 */
#include "role/MCRoleIcon.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "ui/SymbolParts.h"

namespace role {

MCRoleIcon::MCRoleIcon(const std::string& assetName)
    : m_holder(std::make_shared<platform::Sprite>()) {
  // The holder already exists here, because configBaseUI inserts it at index 1, which needs a
  // symbol with at least one child.
  setSpriteInstance("MCRoleIcon", assetName);
}

MCRoleIcon::~MCRoleIcon() = default;

void MCRoleIcon::configBaseUI() {
  m_shine = ui::requirePart(*this, "_Shine");
  m_take = ui::requirePart(*this, "_take");
  m_hang = ui::requirePart(*this, "_hang");
  m_holder->setX(ICON_INSET);
  m_holder->setY(ICON_INSET);
  // Above the symbol's first child, below the marks.
  _spriteInstance->addChildAt(m_holder, 1);
  _spriteInstance->setMouseChildren(false);
  setFocus(false);
  setTook(false);
  setHang(false);
}

void MCRoleIcon::setFocus(bool on) { m_shine->setVisible(on); }
void MCRoleIcon::setTook(bool on) { m_take->setVisible(on); }
void MCRoleIcon::setHang(bool on) { m_hang->setVisible(on); }

void MCRoleIcon::setImage(const platform::DisplayObjectPtr& picture) {
  ui::holdPicture(*m_holder, picture);
}

platform::DisplayObjectPtr MCRoleIcon::image() const { return ui::heldPicture(*m_holder); }

}  // namespace role
