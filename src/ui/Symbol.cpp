/*
 * Shows a main picture chosen by type from a table, plus hover and pressed pictures laid over it
 * for the types that have them. initSkin resets the states, fetches the bitmaps through the skin
 * and adds mouse listeners only when there are state pictures; setSize centres the bitmaps by the
 * main picture's size. The listeners only switch the visibility of the two overlays.
 */
#include "ui/Symbol.h"

#include <cmath>

#include "platform/core/WhileAlive.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "ui/DataBus.h"
#include "ui/Skin.h"
#include "ui/SymbolSkin.h"

namespace ui {

namespace {

struct TypePictures {
  const char* type;
  const char* main;
  const char* light;  // null: no states
  const char* down;
};

constexpr TypePictures kTypes[] = {
    {Symbol::TITLE, "SymbolTitle", nullptr, nullptr},
    {Symbol::TITLE_FULL, "SymbolTitle_Full", nullptr, nullptr},
    {Symbol::CLOSE_FULL, "SymbolClose_Full", "SymbolCloseDown_Full", "SymbolCloseDown_Full"},
    {Symbol::CIRCLE, "SymbolCircle", nullptr, nullptr},
    {Symbol::HELP, "SymbolHelp", "SymbolHelpLight", "SymbolHelpDown"},
};

// Any other type names the skin image "TITLE".
constexpr TypePictures kOtherType{"", "TITLE", nullptr, nullptr};

// CLOSE has no row in the table, so it gets kOtherType like an unknown name.
const TypePictures& picturesOf(const std::string& type) {
  for (const auto& pictures : kTypes) {
    if (type == pictures.type) return pictures;
  }
  return kOtherType;
}

}  // namespace

Symbol::Symbol()
    : img(std::make_shared<platform::Bitmap>()),
      imgLight(std::make_shared<platform::Bitmap>()),
      imgDown(std::make_shared<platform::Bitmap>()) {}

void Symbol::init() { _defaultSkinClass = &SymbolSkin::skinClass(); }

// Child order is drawing order: the pressed picture lies over the hover picture, and both over the
// main one.
void Symbol::constructed() {
  addChild(img);
  addChild(imgLight);
  addChild(imgDown);
  imgLight->setVisible(false);
  imgDown->setVisible(false);
  setButtonMode(true);
}

void Symbol::setType(const std::string& type) {
  _type = type;
  initSkin();
}

void Symbol::initSkin() {
  removeStateListeners();
  imgLight->setVisible(false);
  imgDown->setVisible(false);
  imgLight->setBitmapData(nullptr);
  imgDown->setBitmapData(nullptr);
  const TypePictures& pictures = picturesOf(_type);
  // Looked up before img is touched, so if the skin raises an error the previous main picture
  // stays.
  auto main = DataBus::findBitmapData(_skin->getClass(pictures.main));
  if (pictures.light) {
    imgLight->setBitmapData(DataBus::findBitmapData(_skin->getClass(pictures.light)));
    imgDown->setBitmapData(DataBus::findBitmapData(_skin->getClass(pictures.down)));
    addStateListeners();
  }
  img->setBitmapData(std::move(main));
  BaseComponent::initSkin();
}

void Symbol::setSize(double width, double height) {
  _width = width;
  _height = height;
  const auto& main = img->bitmapData();
  const double w = main ? main->width() : 0;
  const double h = main ? main->height() : 0;
  // Rounding down gives whole pixels: a 17-wide picture gets x = 6 in a 30-wide box and x = -4 in
  // a 10-wide one.
  const double x = std::floor((width - w) / 2);
  const double y = std::floor((height - h) / 2);
  for (const auto& bitmap : {img, imgLight, imgDown}) {
    bitmap->setX(x);
    bitmap->setY(y);
  }
  // The state pictures of CLOSE_FULL ignore the centring and sit at a fixed offset from the
  // symbol's origin.
  if (_type == CLOSE_FULL) {
    for (const auto& bitmap : {imgLight, imgDown}) {
      bitmap->setX(-0.5);
      bitmap->setY(-1);
    }
  }
  BaseComponent::setSize(width, height);
}

void Symbol::addStateListeners() {
  if (!m_stateListeners.empty()) return;
  auto show = [](platform::BitmapPtr Symbol::*bitmap, bool on) {
    return [bitmap, on](Symbol& s, platform::Event&) { (s.*bitmap)->setVisible(on); };
  };
  using platform::MouseEvent;
  // Leaving the symbol hides the pressed picture even with the button held, and coming back
  // doesn't show it until the next press.
  const std::pair<const char*, std::function<void(Symbol&, platform::Event&)>> listeners[] = {
      {MouseEvent::MOUSE_DOWN, show(&Symbol::imgDown, true)},
      {MouseEvent::MOUSE_UP, show(&Symbol::imgDown, false)},
      {MouseEvent::ROLL_OUT, show(&Symbol::imgDown, false)},
      {MouseEvent::MOUSE_OVER, show(&Symbol::imgLight, true)},
      {MouseEvent::MOUSE_OUT, show(&Symbol::imgLight, false)},
  };
  for (const auto& [type, fn] : listeners) {
    m_stateListeners.listen(*this, type, platform::whileAlive(this, fn));
  }
}

void Symbol::removeStateListeners() { m_stateListeners.clear(); }

}  // namespace ui
