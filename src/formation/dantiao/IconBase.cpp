/*
 * Puts a picture holder into a symbol's sprite and swaps the picture in it by address. Derived
 * constructors call build() themselves, since virtual calls made while the base is still under
 * construction do not reach their overrides. configBaseUI() needs _spriteInstance to be set, and
 * setIconUrl() does nothing until configBaseUI() has made the holder.
 */
#include "formation/dantiao/IconBase.h"

#include "ui/SymbolParts.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"

namespace formation::dantiao {

IconBase::IconBase(std::string symbol) : m_symbol(std::move(symbol)) {}

IconBase::~IconBase() = default;

void IconBase::build() { setSpriteInstance(m_symbol, ASSET); }

void IconBase::configBaseUI() {
  _border = ui::requirePart(*this, "_border");
  _back = ui::requirePart(*this, "_back");
  _Icon = std::make_shared<platform::Sprite>();
  _spriteInstance->addChild(_Icon);
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  _spriteInstance->setDoubleClickEnabled(true);
}

void IconBase::setIconUrl(const std::optional<std::string>& url) {
  if (url == _iconUrl || !_Icon) return;
  _iconUrl = url;
  // The old picture is cleared while the holder still has it, before a new one or null takes its
  // place.
  if (const auto held = ui::heldImage(*_Icon)) held->clearThis();
  if (!_iconUrl) {
    ui::holdPicture(*_Icon, nullptr);
    return;
  }
  const auto picture = ui::Image::create(*_iconUrl);
  ui::holdPicture(*_Icon, picture);
  pictureAdded(*picture);
}

void IconBase::setLock(bool on) {
  if (on == _lock || !_spriteInstance) return;
  _lock = on;
  ui::setGreyed(*_spriteInstance, on);
}

void IconBase::setFrameVisible(bool on) {
  if (_border) _border->setVisible(on);
  if (_back) _back->setVisible(on);
}

bool IconBase::frameVisible() const { return _back && _back->visible(); }

void IconBase::clear() {
  if (!_spriteInstance) return;
  // Must come before _Icon.reset(): without the holder setIconUrl() returns at once and the
  // picture would not be cleared.
  setIconUrl(std::nullopt);
  _spriteInstance->removeChildren();
  _Icon.reset();
  _border.reset();
  _back.reset();
  baseClear();
}

}  // namespace formation::dantiao
