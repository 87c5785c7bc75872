/*
 * Fits the shared icon to the unit symbol, where the border doubles as the press light and so
 * stays hidden until a press.
 */
#include "formation/DeployPlayerIcon.h"

#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace formation {

namespace {

constexpr int HOLDER_INDEX = 1;
constexpr double HOLDER_X = 2;

}  // namespace

DeployPlayerIcon::DeployPlayerIcon() : DeployIconBase("DeployPlayerIcon", KIND_UNIT) { build(); }

void DeployPlayerIcon::configBaseUI() {
  DeployIconBase::configBaseUI();
  _take = ui::requirePart(*this, "_take");
  _hang = ui::requirePart(*this, "_hang");
  _go = ui::requirePart(*this, "_go");
  _spriteInstance->removeChild(_go);
  _Shine = _border;
  _Shine->setVisible(false);
  // The base put the holder at the very bottom, index 0; here one child of the symbol stays
  // beneath the picture.
  _spriteInstance->setChildIndex(_Icon, HOLDER_INDEX);
  _Icon->setX(HOLDER_X);
  _Icon->setY(0);
  setHang(false);
  setTake(false);
}

void DeployPlayerIcon::setFrameVisible(bool value) {
  DeployIconBase::setFrameVisible(value);
  // The base has just set the border to the given value, and since _Shine is the same object, true
  // would leave the icon lit.
  _border->setVisible(false);
}

void DeployPlayerIcon::dispose(ui::Image& picture) const { picture.clearThis(); }

void DeployPlayerIcon::clear() {
  DeployIconBase::clear();
  releaseSymbol();
}

}  // namespace formation
