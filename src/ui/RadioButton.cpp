/*
 * Sets up ClickItem as a radio button with two icon names, the skin declaring them and a starting
 * caption.
 */
#include "ui/RadioButton.h"

#include "ui/RadioButtonSkin.h"

namespace ui {

RadioButton::RadioButton() {
  m_untickedIcon = "RadioButton0";
  m_tickedIcon = "RadioButton1";
  m_oneValue = true;
}

void RadioButton::init() {
  _skin = std::make_shared<RadioButtonSkin>();
  _txt->setText("RadioButton");
  ClickItem::init();
}

}  // namespace ui
