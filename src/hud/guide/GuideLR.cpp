/*
 * Lays out the bubble with the horizontal arrow by measuring the text first, then fixing the
 * field's size and placing it against the arrow.
 */
#include "hud/guide/GuideLR.h"

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace hud {

GuideLR::GuideLR() : Guide("GuideLR") { placeArrow("Arrow_LR"); }

void GuideLR::setText(const std::string& text) {
  m_text = text;
  if (!_Info) return;
  platform::TextFormat format = infoFormat();
  _Info->setMouseEnabled(false);
  _Info->setMultiline(false);
  _Info->setWordWrap(false);
  // Sizing to a single line first gives the text's natural width, which is then compared with 139.
  // The automatic size must go off again before the fixed width and height are set.
  _Info->setAutoSize(platform::TextFieldAutoSize::Center);
  _Info->setDefaultTextFormat(format);
  _Info->setText(text);
  const bool breaks = text.find_first_of("\r\n") != std::string::npos;
  const bool wraps = breaks || _Info->width() > TEXT_WIDTH;
  _Info->setAutoSize(platform::TextFieldAutoSize::None);
  if (wraps) {
    _Info->setMultiline(true);
    _Info->setWordWrap(true);
    _Info->setHeight(60);
    if (!breaks) format.align = platform::TextFormatAlign::Left;
  } else {
    _Info->setHeight(40);
  }
  _Info->setWidth(TEXT_WIDTH);
  _Info->setDefaultTextFormat(format);
  _Info->setTextFormat(format);
  // The text's y depends on the field's height, now 60 or 40, so the direction is applied again.
  if (!m_dir.empty()) setDir(m_dir);
}

void GuideLR::setDir(const std::string& dir) {
  m_dir = dir;
  if (!m_arrow || !_Info) return;
  if (dir == Left) {
    m_arrow->setScaleX(-1);
    // Mirrored, the picture extends leftwards from its x, so it needs a positive one.
    m_arrow->setX(std::floor(m_arrow->width() - 10));
    m_arrow->setY(-33);
    _Info->setX(20);
  } else if (dir == Right) {
    m_arrow->setScaleX(1);
    m_arrow->setX(-186);
    m_arrow->setY(-33);
    _Info->setX(m_arrow->x() + 10);
  }
  _Info->setY(m_arrow->y() + std::floor((m_arrow->height() - _Info->height()) / 2) + 5);
}

}  // namespace hud
