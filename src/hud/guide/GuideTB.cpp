/*
 * Lays out the bubble with the vertical arrow, whose text field sizes itself around its centre.
 */
#include "hud/guide/GuideTB.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace hud {

GuideTB::GuideTB() : Guide("GuideTB") {
  placeArrow("Arrow_TB");
  if (!_Info) return;
  _Info->setWidth(96);
  _Info->setAutoSize(platform::TextFieldAutoSize::Center);
  _Info->setMouseEnabled(false);
}

void GuideTB::setText(const std::string& text) {
  m_text = text;
  if (!_Info) return;
  const platform::TextFormat format = infoFormat();
  _Info->setDefaultTextFormat(format);
  _Info->setText(text);
  _Info->setTextFormat(format);
}

void GuideTB::setDir(const std::string& dir) {
  m_dir = dir;
  if (!m_arrow || !_Info) return;
  if (dir == Top) {
    m_arrow->setScaleY(-1);
    m_arrow->setX(-65);
    m_arrow->setY(75);
    _Info->setY((_spriteInstance->height() - _Info->height()) / 2);
  } else if (dir == Bottom) {
    m_arrow->setScaleY(1);
    m_arrow->setX(-65);
    m_arrow->setY(-75);
    _Info->setY(-65);
  }
  // Sets the stored text again before the field's width is read. The x then puts the field's
  // middle at 3: a field 96 wide starts at -45.
  setText(m_text);
  _Info->setX(3 - _Info->width() / 2);
}

}  // namespace hud
