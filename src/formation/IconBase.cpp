/*
 * Builds a slot icon from a named symbol and keeps its picture in a holder beneath the light.
 * setIconUrl() stores the address and calls the virtual replacePicture(), so a subclass can change
 * how a picture is shown without touching the address check.
 */
#include "formation/IconBase.h"

#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace formation {

namespace {

// Where a unit picture sits in the slot's holder.
constexpr double UNIT_PICTURE_X = -20;
constexpr double UNIT_PICTURE_Y = -37;

}  // namespace

IconBase::IconBase(std::string symbol) : m_symbol(std::move(symbol)) {}

void IconBase::build() { setSpriteInstance(m_symbol, ASSET); }

void IconBase::configBaseUI() {
  _Shine = ui::requirePart(*this, "_Shine");
  _Icon = std::make_shared<platform::Sprite>();
  _spriteInstance->addChild(_Icon);
  // The holder was added last and would cover the light, so the light is moved back to the top.
  _spriteInstance->setChildIndex(_Shine, _spriteInstance->numChildren() - 1);
  _Shine->setVisible(false);
  // With its children out of the way, the icon itself is the target of every click.
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  _spriteInstance->setDoubleClickEnabled(true);
}

void IconBase::setShine(bool on) {
  if (_Shine) _Shine->setVisible(on);
}

bool IconBase::shining() const { return _Shine && _Shine->visible(); }

void IconBase::setIconUrl(const std::string& url) {
  // Comes before the comparison, so that setting the same address again still puts the light out.
  setShine(false);
  if (url == _iconUrl || !_Icon) return;
  _iconUrl = url;
  replacePicture();
}

void IconBase::replacePicture() {
  // The old image is cleared before the holder gets its successor or nothing.
  if (const auto held = ui::heldImage(*_Icon)) held->clearThis();
  if (_iconUrl.empty()) {
    ui::holdPicture(*_Icon, nullptr);
    return;
  }
  const auto picture = ui::Image::create(_iconUrl);
  picture->setX(UNIT_PICTURE_X);
  picture->setY(UNIT_PICTURE_Y);
  ui::holdPicture(*_Icon, picture);
}

platform::DisplayObjectPtr IconBase::image() const {
  return _Icon ? ui::heldPicture(*_Icon) : nullptr;
}

void IconBase::setImage(const platform::DisplayObjectPtr& picture) {
  if (_Icon) ui::holdPicture(*_Icon, picture);
}

void IconBase::clear() {
  if (!_spriteInstance) return;
  // Must run while _Icon still exists, since the picture is released through it.
  setIconUrl("");
  _spriteInstance->removeChildren();
  _Shine.reset();
  _Icon.reset();
  baseClear();
  _spriteInstance.reset();
}

}  // namespace formation
