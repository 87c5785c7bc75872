/*
 * Builds and lays out the window frame. init makes the parts that outlive a skin, initSkin makes
 * the two bodies, and setSize stretches both. repositionTitle then attaches the body and plate
 * that fit the title position, and runs again when the text or position changes. It reads the
 * bodies, so the text and position setters need initSkin to have run first.
 */
#include "ui/DialogBox.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/WhileAlive.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "ui/DataBus.h"
#include "ui/Skin.h"
#include "ui/Slice9Img.h"
#include "ui/Symbol.h"
#include "ui/WindowSkin.h"

namespace ui {

namespace {

constexpr std::uint32_t kTitleColor = 0xF4DFA6;
constexpr int kTitleSize = 27;

// Drops the fraction, then halves rounding down: 101.9 gives 50, and -3 gives -2 when the title is
// wider than its room.
int halfOf(double difference) { return static_cast<std::int32_t>(difference) >> 1; }

}  // namespace

DialogBox::DialogBox()
    : _topBg(std::make_shared<platform::Sprite>()),
      _close(CustomComponent::create<Symbol>()),
      _header(CustomComponent::create<Symbol>()),
      _headerCenter(CustomComponent::create<Symbol>()) {}

void DialogBox::init() {
  // Set in init because the construction sequence picks the default skin right after it.
  _defaultSkinClass = &WindowSkin::skinClass();
  _floor = getChildByName("_floor");
  title = std::dynamic_pointer_cast<platform::TextField>(getChildByName("title"));
  // A symbol without a text field of that name gets a new one, so the rest of the class can use
  // title without a null check.
  if (!title) {
    title = std::make_shared<platform::TextField>();
    title->setName("title");
  }
  _format = title->defaultTextFormat();
  _format.size = kTitleSize;
  _format.bold = true;
  _format.color = kTitleColor;

  _header->setType(Symbol::TITLE_FULL);
  _header->setSize(136, 49);
  _headerCenter->setType(Symbol::TITLE);
  _headerCenter->setSize(173, 48);

  title->setSelectable(false);
  title->setAutoSize(platform::TextFieldAutoSize::Left);
  addChild(title);

  _close->setType(Symbol::CLOSE_FULL);
  _close->setName("TitleWindowClose");
  _close->setSize(45, 45);
  addChild(_close);
  _close->addEventListener(
      platform::MouseEvent::CLICK,
      platform::whileAlive(this, [](DialogBox& box, platform::Event& e) { box.onClose(e); }));

  // Title and close symbol are children by now, so the index is 1. A "_floor" at 0 stays below the
  // strip; without one, a title at 0 is raised by repositionTitle later.
  addChildAt(_topBg, std::min(1, numChildren()));
}

void DialogBox::initSkin() {
  // The strip pictures are fetched once and kept, unlike the bodies, which are made anew on each
  // run.
  if (!_topBgBitmapData)
    _topBgBitmapData = DataBus::findBitmapData(_skin->getClass("DialogBoxTopBg"));
  if (!_topBgFullBitmapData) {
    _topBgFullBitmapData = DataBus::findBitmapData(_skin->getClass("DialogBoxTopBg_Full"));
  }
  // The layout code knows only the current pair of bodies, so the earlier pair has to go before
  // the pointers are replaced.
  if (_bg) _bg->destroy();
  if (_bg1) _bg1->destroy();
  const auto p1 = _skin->getPoint("DialogBoxBgP1");
  const auto p2 = _skin->getPoint("DialogBoxBgP2");
  _bg = std::make_shared<Slice9Img>(_skin->getClass("DialogBoxBg"), p1, p2);
  _bg1 = std::make_shared<Slice9Img>(_skin->getClass("DialogBoxBg1"), p1, p2);
  _format.font = "CTLiShuSJ";
  title->setDefaultTextFormat(_format);
  title->setEmbedFonts(true);
  // Comes last because it leads to setSize, which uses both bodies.
  BaseComponent::initSkin();
}

void DialogBox::setSize(double width, double height) {
  // Both bodies are sized though one at most is attached, so a change of title position needs no
  // new setSize.
  for (const auto& body : {_bg, _bg1}) {
    body->setWidth(width);
    body->setHeight(height);
  }
  title->setY(19);
  _close->setY(1);
  // Lasts only for a title position other than "left" and "center"; for those repositionTitle sets
  // x again.
  _close->setX(width - _close->width());
  repositionTitle();
  BaseComponent::setSize(width, height);
}

void DialogBox::repositionTitle() {
  // Valid in both positions, since _bg is kept at the same size even while _bg1 is the one shown.
  const double W = _bg->width();
  if (_titlePos == TITLE_POS_LEFT) {
    if (_showTitleBackground) {
      placeBelowTitle(_header);
      _header->setX(0);
      _header->setY(10);
    }
    removeIfChild(_headerCenter);
    // Centred on the plate at x 0, not on the window: a plate 136 wide and a title 60 wide give x
    // 38.
    title->setX(halfOf(_header->width() - title->width()));
    removeIfChild(_bg1);
    addChildAt(_bg, 0);
    _close->setX(W - _close->width());
  } else if (_titlePos == TITLE_POS_CENTER) {
    removeIfChild(_header);
    if (_showTitleBackground) {
      placeBelowTitle(_headerCenter);
      _headerCenter->setX(halfOf(W - _headerCenter->width()));
      _headerCenter->setY(12);
    }
    title->setX(halfOf(W - title->width()));
    _close->setX(W - _close->width() - 1);
    removeIfChild(_bg);
    addChildAt(_bg1, 0);
  }
  // Done after the plates and bodies are in place, so that none of them ends up over the title.
  setChildIndex(title, numChildren() - 1);
  if (_showTitleBackground) drawStrip();
}

void DialogBox::drawStrip() {
  const double W = _bg->width();
  const auto& picture = _titlePos == TITLE_POS_LEFT ? _topBgFullBitmapData : _topBgBitmapData;
  _topBg->setX(12);
  _topBg->setY(12);
  auto& g = _topBg->graphics();
  // Without this each layout would draw another strip over the last.
  g.clear();
  // With W 400 and a picture 200 wide, tx is 100 and the strip runs from 12 to 388; the repeating
  // fill covers what lies beside the picture.
  _matrix.tx = halfOf(W - picture->width());
  g.beginBitmapFill(picture, _matrix, true, false);
  g.drawRect(0, 0, W - 24, picture->height());
  g.endFill();
}

void DialogBox::placeBelowTitle(const platform::DisplayObjectPtr& plate) {
  // Taken out first, so that the indexes read below no longer count the plate.
  if (plate->parent().get() == this) removeChild(plate);
  // Below the close symbol too, which lies under the title after every layout, so the
  // order stays body, placeholder, strip, plate, close symbol, title.
  int index = numChildren();
  for (const platform::DisplayObjectPtr& above :
       {platform::DisplayObjectPtr(title), platform::DisplayObjectPtr(_close)}) {
    // With body 0, strip 1, close symbol 2 and title 3 the index is 2, and the plate pushes the
    // last two up.
    if (above->parent().get() == this) index = std::min(index, getChildIndex(above));
  }
  addChildAt(plate, index);
}

void DialogBox::removeIfChild(const platform::DisplayObjectPtr& child) {
  if (child->parent().get() == this) removeChild(child);
}

std::string DialogBox::text() const { return title->text(); }

void DialogBox::setText(const std::string& text) {
  title->setText(text);
  // The field sizes itself to its text, so a new text needs a new x.
  repositionTitle();
}

void DialogBox::setTitlePos(const std::string& pos) {
  if (pos == _titlePos) return;
  _titlePos = pos;
  repositionTitle();
}

void DialogBox::setShowClose(bool on) {
  if (on == _showClose) return;
  _showClose = on;
  // Only hidden: it stays a child, and the stacking order is unaffected.
  _close->setVisible(on);
}

void DialogBox::setShowTitleBackground(bool on) {
  if (on == _showTitleBackground) return;
  _topBg->setVisible(on);
  _showTitleBackground = on;
  (_titlePos == TITLE_POS_CENTER ? _headerCenter : _header)->setVisible(on);
}

void DialogBox::setShowBgInside(bool on) { _showBgInside = on; }

void DialogBox::setFontSize(double) {
  _fontSize = kTitleSize;
  _format.size = kTitleSize;
  title->setDefaultTextFormat(_format);
  // Assigned again so that the text already there takes on the new default format.
  title->setText(title->text());
}

void DialogBox::onClose(platform::Event&) {
  platform::Event close(platform::Event::CLOSE, true, false);
  dispatchEvent(close);
}

void DialogBox::onHelp(platform::Event&) {
  platform::Event help("HELP", true, false);
  dispatchEvent(help);
}

// Needs a constructed control, as "text" and "titlePos" lead to a layout. For the switches, a
// value other than "true" means off.
void DialogBox::setDesignerParameter(const std::string& name, const std::string& value) {
  if (name == "text") {
    setText(value);
  } else if (name == "titlePos") {
    setTitlePos(value);
  } else if (name == "showClose") {
    setShowClose(parseBool(value));
  } else if (name == "showTitleBackground") {
    setShowTitleBackground(parseBool(value));
  } else if (name == "showBgInside") {
    setShowBgInside(parseBool(value));
  } else if (name == "showHelp") {
    setShowHelp(parseBool(value));
  } else if (name == "fontSize") {
    setFontSize(parseNumber(value));
  } else {
    BaseComponent::setDesignerParameter(name, value);
  }
}

}  // namespace ui
