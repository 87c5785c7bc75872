/*
 * Draws a progress bar from two three-part images, a groove and a coloured body, with a text on
 * top that shows pos and total. init() sets the default skin and initSkin() builds both images
 * from it. The setters for pos, total and size end in refresh(), which derives the body's width
 * and the text from the current values.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "ui/ProgressBarSkin.h"
#include "ui/Skin.h"
#include "ui/SkinUtils.h"
#include "ui/Slice3Img.h"

namespace ui {

namespace {

const char* bodyImage(const std::string& color) {
  if (color == "蓝色") return "ProgressBarBody_Blue";
  if (color == "绿色") return "ProgressBarBody_Green";
  return "ProgressBarBody_Yellow";
}

}  // namespace

void ProgressBar::init() {
  addChild(_txt);
  _txt->setSelectable(false);
  _txt->setVisible(false);
  platform::TextFormat centred = _txt->defaultTextFormat();
  centred.align = platform::TextFormatAlign::Center;
  _txt->setDefaultTextFormat(centred);
  _skin = std::make_shared<ProgressBarSkin>();
  TxtComponent::init();
  _format.align = platform::TextFormatAlign::Center;
}

// Runs again when the colour changes, so the old images are destroyed before new ones are made
// from _skin, which must be set by then.
void ProgressBar::initSkin() {
  if (m_track) m_track->destroy();
  if (m_body) m_body->destroy();
  m_track = std::make_shared<Slice3Img>(_skin->getClass("ProgressBarBg"),
                                        int(_skin->getPoint("ProgressBarBgP1").x),
                                        int(_skin->getPoint("ProgressBarBgP2").x));
  m_body = std::make_shared<Slice3Img>(_skin->getClass(bodyImage(m_barColor)),
                                       int(_skin->getPoint("ProgressBarBodyP1").x),
                                       int(_skin->getPoint("ProgressBarBodyP2").x));
  m_body->setX(-1);
  m_body->setY(4);
  m_track->setVisible(m_showBorder);
  // Each image goes in at the text's current index: the groove lands just below the text, then the
  // body between the two.
  addChildAt(m_track, getChildIndex(_txt));
  addChildAt(m_body, getChildIndex(_txt));
  setChildIndex(_txt, numChildren() - 1);
  TxtComponent::initSkin();
}

void ProgressBar::setSize(double width, double height) {
  if (m_track) m_track->setWidth(width);
  _txt->setWidth(width);
  _txt->setHeight(_fontSize + 4);
  _txt->setY(SkinUtils::textPosY(height, _fontSize));
  // refresh() works from _width, so it follows the base call that receives the new size.
  TxtComponent::setSize(width, height);
  refresh();
}

void ProgressBar::setPos(double pos) {
  // std::clamp needs a lower bound no greater than the upper one, which holds because setTotal()
  // never stores a negative total.
  m_pos = std::clamp(pos, 0.0, m_total);
  refresh();
}

void ProgressBar::setTotal(double total) {
  m_total = std::max(total, 0.0);
  refresh();
}

void ProgressBar::setBarColor(const std::string& name) {
  if (name == m_barColor) return;
  m_barColor = name;
  initSkin();
}

void ProgressBar::setShowTxt(bool on) {
  m_showTxt = on;
  _txt->setVisible(on);
}

void ProgressBar::setShowBorder(bool on) {
  m_showBorder = on;
  if (m_track) m_track->setVisible(on);
}

// A total of 0 shows the minimum body instead of dividing by zero.
void ProgressBar::refresh() {
  if (!m_body) return;
  // With a width of 200, pos 55 of 100 gives a body of 110; pos 2 gives 4, which is raised to 10.
  const double fill = m_total > 0 ? _width * m_pos / m_total : 0;
  m_body->setWidth(std::max(fill, 10.0));
  setText(core::Lang::toText(m_pos) + "/" + core::Lang::toText(m_total));
}

void ProgressBar::setDesignerParameter(const std::string& name, const std::string& value) {
  if (name == "barColor")
    setBarColor(value);
  else if (name == "total")
    setTotal(parseNumber(value));
  else if (name == "pos")
    setPos(parseNumber(value));
  else if (name == "showTxt")
    setShowTxt(parseBool(value));
  else if (name == "showBorder")
    setShowBorder(parseBool(value));
  else
    TxtComponent::setDesignerParameter(name, value);
}

}  // namespace ui
