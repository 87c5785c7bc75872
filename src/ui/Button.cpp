/*
 * Puts a centred label over up to three nine-slice pictures and shows or hides two of them as
 * mouse events arrive. The pictures take child indices 0 to 2, so the text added in init stays
 * above them. A style name selects a row of picture and point names, which the skin resolves when
 * the layers are built; a style change destroys the old layers and builds new ones. The light and
 * down flags live apart from the layers, so changeStyle can carry the current look over to the new
 * pictures.
 */
#include "ui/Button.h"

#include <array>

#include "platform/core/WhileAlive.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "ui/ButtonSkin.h"
#include "ui/Skin.h"
#include "ui/SkinUtils.h"
#include "ui/Slice9Img.h"

namespace ui {

namespace {

// One row per style. Body and layers have separate point pairs because the red style cuts its
// light and down pictures at other points than its body.
struct StyleLook {
  const char* name;
  const char* body;
  const char* light;  // null: no light and down layers
  const char* down;
  const char* p1;
  const char* p2;
  // Null wherever `light` is null, so they may be read only after `light` has been tested.
  const char* layerP1;
  const char* layerP2;
};

constexpr std::array<StyleLook, 5> kStyles{{
    {"normal", "NormalButtonBg", "NormalButtonBgLight", "NormalButtonBgDown", "NormalButtonP1",
     "NormalButtonP2", "NormalButtonP1", "NormalButtonP2"},
    {"table", "TableButtonBg", "TableButtonBgLight", "TableButtonBgDown", "SpecialButtonP1",
     "SpecialButtonP2", "SpecialButtonP1", "SpecialButtonP2"},
    {"unable", "UnableButtonBg", nullptr, nullptr, "SpecialButtonP1", "SpecialButtonP2", nullptr,
     nullptr},
    {"red", "RedButtonBg", "RedButtonBgLight", "RedButtonBgDown", "SpecialButtonP1_Red",
     "SpecialButtonP2_Red", "SpecialButtonP1_Red_Light", "SpecialButtonP2_Red_Light"},
    {"gray", "GrayButtonBg", "GrayButtonBgLight", "GrayButtonBgDown", "SpecialButtonP1",
     "SpecialButtonP2", "SpecialButtonP1", "SpecialButtonP2"},
}};

// Names outside the table draw the normal pictures at the special points.
constexpr StyleLook kOtherStyle{"",
                                "NormalButtonBg",
                                "NormalButtonBgLight",
                                "NormalButtonBgDown",
                                "SpecialButtonP1",
                                "SpecialButtonP2",
                                "SpecialButtonP1",
                                "SpecialButtonP2"};

const StyleLook& lookOf(const std::string& style) {
  for (const auto& look : kStyles) {
    if (style == look.name) return look;
  }
  // The table and this fallback have static storage, so the returned reference stays valid.
  return kOtherStyle;
}

Slice9ImgPtr makeLayer(const Skin& skin, const char* image, const char* p1, const char* p2) {
  return std::make_shared<Slice9Img>(skin.getClass(image), skin.getPoint(p1), skin.getPoint(p2));
}

}  // namespace

// initSkin dereferences _skin, so the skin is created before anything else runs.
void Button::init() {
  _skin = std::make_shared<ButtonSkin>();
  TxtComponent::init();
  _format.align = platform::TextFormatAlign::Center;
  _txt->setFilters(
      {std::make_shared<platform::GlowFilter>(0x10414F, 1, 2, 2, 10, 1, false, false)});
  _txt->setText("Button");
  _txt->setSelectable(false);
  setButtonMode(true);
  // With mouse children off, events target the button itself and not the label or a picture.
  setMouseChildren(false);
  addChild(_txt);
  using platform::MouseEvent;
  using Handler = void (Button::*)(platform::Event&);
  // ROLL_OUT shares the release handler because a button let go outside sends no MOUSE_UP here;
  // without it the down layer would stay visible.
  const std::pair<const char*, Handler> listeners[] = {
      {MouseEvent::MOUSE_DOWN, &Button::onMouseDown},
      {MouseEvent::MOUSE_UP, &Button::onMouseUp},
      {MouseEvent::ROLL_OUT, &Button::onMouseUp},
      {MouseEvent::MOUSE_OVER, &Button::onMouseOver},
      {MouseEvent::MOUSE_OUT, &Button::onMouseOut},
  };
  for (const auto& [type, handler] : listeners) {
    addEventListener(type, platform::whileAlive(this, [handler](Button& b, platform::Event& e) {
                       (b.*handler)(e);
                     }));
  }
}

void Button::initSkin() {
  // The pointers are overwritten below, so any earlier pictures have to be destroyed first.
  removeLayers();
  _bg = makeLayer(*_skin, "NormalButtonBg", "NormalButtonP1", "NormalButtonP2");
  _bgLight = makeLayer(*_skin, "NormalButtonBgLight", "NormalButtonP1", "NormalButtonP2");
  _bgDown = makeLayer(*_skin, "NormalButtonBgDown", "NormalButtonP1", "NormalButtonP2");
  _bgLight->setVisible(false);
  _bgDown->setVisible(false);
  addChildAt(_bg, 0);
  addChildAt(_bgLight, 1);
  addChildAt(_bgDown, 2);
  // The skin's colour is taken only while the flag is unset; running initSkin again then leaves
  // _format.color alone.
  if (!_fontColorChanged) {
    _format.color = _skin->getColor("FontColor");
    _fontColorChanged = true;
  }
  TxtComponent::initSkin();
}

// Null layers are skipped, so this works before the first build and for a style without light and
// down. The loop goes over addresses so that the members themselves become null, which is what
// setSize, setLight and setDown test.
void Button::removeLayers() {
  for (auto* layer : {&_bg, &_bgLight, &_bgDown}) {
    if (*layer) (*layer)->destroy();
    layer->reset();
  }
}

void Button::changeStyle() {
  removeLayers();
  const StyleLook& look = lookOf(_style);
  _bg = makeLayer(*_skin, look.body, look.p1, look.p2);
  addChildAt(_bg, 0);
  // For "unable" both pointers stay null after removeLayers, and the setters then only record
  // their flags.
  if (look.light) {
    _bgLight = makeLayer(*_skin, look.light, look.layerP1, look.layerP2);
    _bgDown = makeLayer(*_skin, look.down, look.layerP1, look.layerP2);
    // The new layers start from the current flags, so a button that is hovered or pressed during
    // the change keeps that look.
    _bgLight->setVisible(_light);
    _bgDown->setVisible(_down);
    addChildAt(_bgLight, 1);
    addChildAt(_bgDown, 2);
  }
  // The new pictures have not been laid out yet; applying the current size again does that.
  setSize(_width, _height);
}

void Button::setSize(double width, double height) {
  if (_bg) {
    _bg->setWidth(width);
    _bg->setHeight(height);
    _bg->setX(0);
    _bg->setY(0);
  }
  // Both layers stick out by 2 on each side of the body: a 100 by 30 button gets 104 by 34 layers
  // at (-2, -2).
  for (const auto& layer : {_bgLight, _bgDown}) {
    if (!layer) continue;
    layer->setWidth(width + 4);
    layer->setHeight(height + 4);
    layer->setX(-2);
    layer->setY(-2);
  }
  // The text box runs from y down to the button's bottom edge: with height 30 and y 5 it is 25
  // high.
  const int y = SkinUtils::textPosY(height, _fontSize);
  _txt->setY(y);
  _txt->setHeight(height - y);
  _txt->setWidth(width);
  TxtComponent::setSize(width, height);
}

void Button::setStyle(const std::string& style) {
  // Naming the current style again keeps the existing layers. A new button already counts as
  // "normal", whose pictures initSkin builds.
  if (style == _style) return;
  _style = style;
  changeStyle();
}

void Button::setLight(bool on) {
  if (on == _light) return;
  // The flag is kept even when the style has no such layer, so a later style that has one shows it
  // at once.
  _light = on;
  if (_bgLight) _bgLight->setVisible(on);
}

void Button::setDown(bool on) {
  if (on == _down) return;
  _down = on;
  if (_bgDown) _bgDown->setVisible(on);
}

void Button::onMouseDown(platform::Event&) { setDown(true); }

void Button::onMouseUp(platform::Event&) { setDown(false); }

void Button::onMouseOver(platform::Event&) { setLight(true); }

void Button::onMouseOut(platform::Event&) { setLight(false); }

void Button::setDesignerParameter(const std::string& name, const std::string& value) {
  if (name == "style") {
    setStyle(value);
  } else if (name == "light") {
    setLight(parseBool(value));
  } else if (name == "down") {
    setDown(parseBool(value));
  } else {
    TxtComponent::setDesignerParameter(name, value);
  }
}

}  // namespace ui
