/*
 * Shows one picture at a time inside `_Icon` and keeps it at the set size. getUrl() swaps the
 * picture, and both the size setters and the picture's completion lead to fit(), so size and load
 * may come in either order.
 */
#include "chat/friend/FIcon.h"

#include "chat/friend/FriendWin.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace chat {

FIcon::FIcon() { setSpriteInstance("IconBase", FriendWin::ASSET); }

void FIcon::configBaseUI() {
  m_icon = ui::requirePart<platform::DisplayObjectContainer>(*this, "_Icon");
}

void FIcon::getUrl(const std::optional<std::string>& url) {
  // The old picture goes first, so a call without a usable address leaves the icon blank.
  if (m_image) {
    m_icon->removeChild(m_image);
    m_image->clearThis();
    m_image.reset();
  }
  if (!url || url->size() <= 1) return;
  m_image = ui::Image::create(*url);
  m_image->onComplete = ui::ImageCallback([this] { fit(); });
  m_icon->addChild(m_image);
}

void FIcon::setIconWidth(double width) {
  m_iconWidth = width;
  fit();
}

void FIcon::setIconHeight(double height) {
  m_iconHeight = height;
  fit();
}

// A picture still loading has no size to scale; its completion fits it.
void FIcon::fit() {
  if (!m_image || m_image->width() <= 0) return;
  m_image->setWidth(m_iconWidth);
  m_image->setHeight(m_iconHeight);
}

}  // namespace chat
