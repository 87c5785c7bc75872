/*
 * Keeps the state that unit and skill icons share and mirrors it onto the symbol's parts. A
 * subclass constructor calls build, and its configBaseUI extends the one here with the optional
 * parts its symbol has; the setters test for null because a subclass may leave some of them unset.
 * A picture comes in by address through setIconUrl, which hands the old one to the subclass's
 * dispose, or ready made through setImage. A subclass's clear runs the clear here first and
 * releaseSymbol last.
 */
#include "formation/DeployIconBase.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace formation {

namespace {

// Where the unit drag picture puts its picture.
constexpr double BIG_IMAGE_AT = -30;

}  // namespace

DeployIconBase::DeployIconBase(std::string symbol, int kind)
    : m_symbol(std::move(symbol)), m_kind(kind) {}

// Left to the subclass constructors, because virtual calls made while the base is under
// construction would not reach their overrides.
void DeployIconBase::build() { setSpriteInstance(m_symbol, ASSET); }

void DeployIconBase::configBaseUI() {
  _Icon = std::make_shared<platform::Sprite>();
  _spriteInstance->addChildAt(_Icon, 0);
  _border = ui::requirePart(*this, "_border");
  _back = ui::requirePart(*this, "_back");
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  m_press.listen(*_spriteInstance, platform::MouseEvent::MOUSE_DOWN,
                 [this](platform::Event&) { onDown(); });
  m_press.listen(*_spriteInstance, platform::MouseEvent::MOUSE_UP,
                 [this](platform::Event&) { onUp(); });
}

void DeployIconBase::onDown() {
  if (_Shine && !_lock) _Shine->setVisible(true);
}

void DeployIconBase::onUp() {
  if (_Shine && !_lock) _Shine->setVisible(false);
}

void DeployIconBase::setLock(bool value) {
  if (_lock == value) return;
  _lock = value;
  setTake(value);
}

void DeployIconBase::setShowBigImage(bool value) {
  _showBigImage = value;
  if (value && _Icon) {
    _Icon->setX(BIG_IMAGE_AT);
    _Icon->setY(BIG_IMAGE_AT);
  }
}

bool DeployIconBase::take() const { return _take && _take->visible(); }

void DeployIconBase::setTake(bool value) {
  // Stored apart from the mark, so updateGo has the state even where _take is null.
  _taken = value;
  if (_take) _take->setVisible(value);
  updateGo();
}

bool DeployIconBase::hang() const { return _hang && _hang->visible(); }

void DeployIconBase::setHang(bool value) {
  if (_hang) _hang->setVisible(value);
}

bool DeployIconBase::frameVisible() const { return _border && _border->visible(); }

void DeployIconBase::setFrameVisible(bool value) {
  _frameShown = value;
  if (_border) _border->setVisible(value);
  if (_back) _back->setVisible(value);
  updateGo();
}

void DeployIconBase::updateGo() {
  if (_go) _go->setVisible(_frameShown && !_taken);
}

void DeployIconBase::setIconUrl(const std::string& url) {
  // The same address returns before dispose, so the present picture stays and is not created
  // again.
  if (url == _iconUrl || !_Icon) return;
  _iconUrl = url;
  // The old image is let go while the holder can still name it; holdPicture then puts the new one
  // in.
  if (const auto held = ui::heldImage(*_Icon)) dispose(*held);
  ui::holdPicture(*_Icon, url.empty() ? nullptr : ui::Image::create(url));
}

platform::DisplayObjectPtr DeployIconBase::image() const {
  return _Icon ? ui::heldPicture(*_Icon) : nullptr;
}

void DeployIconBase::setImage(const platform::DisplayObjectPtr& picture) {
  if (_Icon) ui::holdPicture(*_Icon, picture);
}

void DeployIconBase::clear() {
  _take.reset();
  _hang.reset();
  _border.reset();
  _back.reset();
  m_press.clear();
}

void DeployIconBase::releaseSymbol() {
  // Has to come while _Icon exists: without a holder setIconUrl returns at once and the picture
  // would not be disposed.
  setIconUrl("");
  _spriteInstance->removeChildren();
  _go.reset();
  _Shine.reset();
  _Icon.reset();
  baseClear();
  _spriteInstance.reset();
}

}  // namespace formation
