/*
 * Gives a click item its box pictures, the skin that declares them and a default text.
 */
#include "ui/CheckBox.h"

#include "ui/ChessBosSkin.h"

namespace ui {

CheckBox::CheckBox() {
  m_untickedIcon = "CheckBox0";
  m_tickedIcon = "CheckBox1";
}

void CheckBox::init() {
  _skin = std::make_shared<ChessBosSkin>();
  _txt->setText("CheckBox");
  ClickItem::init();
}

}  // namespace ui
