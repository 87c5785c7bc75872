/*
 * Shows the inherited text field and fits it to the control.
 */
#include "ui/Label.h"

#include "ui/SkinUtils.h"

namespace ui {

void Label::init() {
  _txt->setText("Label");
  _txt->setSelectable(false);
  addChild(_txt);
  TxtComponent::init();
}

void Label::setSize(double width, double height) {
  TxtComponent::setSize(width, height);
  _txt->setX(0);
  _txt->setY(SkinUtils::textPosY(height, _fontSize));
  _txt->setWidth(width);
  // Follows the font, not the control: size 14 gives 24.
  _txt->setHeight(_fontSize + 10);
}

}  // namespace ui
