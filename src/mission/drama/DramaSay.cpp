/*
 * Types a dialogue line into one of two shared boxes as the drama clock advances. The constructor
 * spreads the step's time over the text; addtoStage claims a side, starts the icon load and takes
 * that side's earlier line off. updateTimeLine then works out the visible text from the clock
 * alone and keeps no typing progress. The boxes and each side's current line live in the run
 * context, so setBoxes must run before a line can show text, and clear empties that state for all
 * lines at once.
 */
#include "mission/drama/DramaSay.h"

#include "core/RunContext.h"
#include "launcher/URI.h"
#include "mission/drama/DramaSteps.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "scene/AssetPath.h"
#include "scene/MapStatic.h"

namespace mission {

namespace {

struct Shared {
  platform::Stage* stage = nullptr;
  platform::SpritePtr left;
  platform::SpritePtr right;
  // Each box's first child when the boxes were set; the player lays it under the box.
  platform::DisplayObjectPtr leftBack;
  platform::DisplayObjectPtr rightBack;
  // Non-owning; a line resets its own entry when it is destroyed.
  DramaSay* nowL = nullptr;
  DramaSay* nowR = nullptr;
};

Shared& shared() { return core::RunContext::current().get<Shared>(); }

// Returns the slot itself, so that addtoStage can assign through it.
DramaSay*& nowOf(const std::string& type) {
  return type == DramaSay::LEFT ? shared().nowL : shared().nowR;
}

// Text fields count code points; a line's timing counts 16-bit text units.
int unitsOf(char32_t c) { return c > 0xFFFF ? 2 : 1; }

int unitsOf(const std::u32string& text) {
  int units = 0;
  for (const char32_t c : text) units += unitsOf(c);
  return units;
}

// The code points that fit in the first `units` 16-bit units.
std::u32string firstUnits(const std::u32string& text, int units) {
  // A two-unit character is taken whole or not at all: for "a", such a character and "b", a limit
  // of 2 gives only "a", and a limit of 3 gives the first two. A negative limit gives an empty
  // text.
  std::size_t end = 0;
  for (int used = 0; end < text.size() && used + unitsOf(text[end]) <= units; ++end)
    used += unitsOf(text[end]);
  return text.substr(0, end);
}

int piceTimeOf(const DramaSay::Step& step, int units) {
  if (units == 0) return 0;
  // Rounded to the nearest millisecond: from 1000 to 3100 with 10 units, 2000 / 10 gives 200 per
  // unit. A step shorter than 100 ms can give zero or less, which updateTimeLine handles.
  return int(0.5 + double(step.t2 - step.t1 - 100) / units);
}

template <class T>
std::shared_ptr<T> childOf(const platform::SpritePtr& box, const char* name) {
  return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}

void takeOffParent(const platform::DisplayObjectPtr& object) {
  if (const auto parent = object->parent()) parent->removeChild(object);
}

}  // namespace

// The units are counted from step.msg because m_text is initialised after the timing fields. With
// t1 1000, 10 units and 200 ms each, tp is 1000 + 2000 + 50 = 3050 and te 3150; te follows from
// tp, not from t2.
DramaSay::DramaSay(const Step& step)
    : type(step.dir == 1 ? LEFT : RIGHT),
      msg(step.msg),
      ts(step.t1),
      piceTime(piceTimeOf(step, unitsOf(platform::toUtf32(step.msg)))),
      tp(unitsOf(platform::toUtf32(step.msg)) * piceTime + 50 + ts),
      te(tp + 100),
      iconScale(step.scale == 1 ? -1 : 1),
      url(scene::AssetPath::join(scene::MapStatic::FolderDrama() + HEAD_ICON_DIR, step.sign,
                                 launcher::URI::MOVIE_SUFFIX)),
      name(step.name),
      nameColor(step.nameColor),
      m_text(platform::toUtf32(step.msg)),
      m_units(unitsOf(m_text)),
      m_holder(std::make_shared<platform::Sprite>()) {}

DramaSay::~DramaSay() {
  for (DramaSay** side : {&shared().nowL, &shared().nowR})
    if (*side == this) *side = nullptr;
  dropIcon();
}

void DramaSay::setBoxes(platform::Stage* stage, platform::SpritePtr left,
                        platform::SpritePtr right) {
  shared().stage = stage;
  const auto first = [](const platform::SpritePtr& box) {
    return box && box->numChildren() > 0 ? box->getChildAt(0) : nullptr;
  };
  // Looked up before the boxes are moved from, and remembered because a box's first child changes
  // once its background is taken out of it.
  shared().leftBack = first(left);
  shared().rightBack = first(right);
  shared().left = std::move(left);
  shared().right = std::move(right);
}

platform::SpritePtr DramaSay::box(const std::string& type) {
  return type == LEFT ? shared().left : shared().right;
}

platform::DisplayObjectPtr DramaSay::background(const std::string& type) {
  return type == LEFT ? shared().leftBack : shared().rightBack;
}

DramaSay* DramaSay::now(const std::string& type) { return nowOf(type); }

void DramaSay::addtoStage() {
  showed = true;
  reposition();
  const auto clip = box(type);
  if (const auto wait = childOf<platform::DisplayObject>(clip, "MCWait")) wait->setVisible(false);
  if (const auto field = childOf<platform::TextField>(clip, "TFname")) {
    field->setTextColor(drama::colourOf(nameColor));
    field->setText(name);
  }
  if (const auto field = childOf<platform::TextField>(clip, "TFmsg")) field->setText("");
  dropIcon();
  m_icon = ui::Image::create(std::nullopt, false);
  // Set before initUrl so that an icon which is ready at once is placed too. The captured this
  // stays valid because dropIcon, which the destructor also calls, clears the callback.
  m_icon->onComplete = [this](ui::Image& image) { placeIcon(image); };
  m_icon->initUrl(url);
  m_holder->addChild(m_icon);
  DramaSay*& current = nowOf(type);
  // The check against this keeps a line that is shown again from removing its own holder.
  if (current && current != this && current->m_holder->stage()) current->takeOff();
  current = this;
}

void DramaSay::placeIcon(ui::Image& image) {
  image.setScaleX(iconScale);
  // The icon's lower edge rests on the holder's origin, whatever its height.
  image.setY(-image.height());
  const bool mirrored = iconScale < 0;
  const double width = image.width();
  if (type == LEFT)
    image.setX(mirrored ? width : -60);
  else
    image.setX(mirrored ? 40 : width);
}

void DramaSay::reposition() {
  const auto clip = box(type);
  if (!clip || !shared().stage) return;
  clip->setX(type == LEFT ? -2 : shared().stage->stageWidth());
  clip->setY(shared().stage->stageHeight());
  // Moved separately, since the background no longer follows the box once it lies outside it.
  if (const auto back = background(type)) {
    back->setX(clip->x());
    back->setY(clip->y());
  }
  m_holder->setX(clip->x());
  m_holder->setY(clip->y() - 20);
}

void DramaSay::updateTimeLine(int clock, int) {
  const auto clip = box(type);
  const auto field = childOf<platform::TextField>(clip, "TFmsg");
  if (!field) return;
  // Also guards the division below; an empty message has a piceTime of 0.
  if (piceTime <= 0) {
    field->setText("");
    return;
  }
  // At 200 ms per unit, 500 ms after ts gives n = 2. The whole text already shows at n == m_units;
  // the wait mark comes one interval later.
  const int n = (clock - ts) / piceTime;
  if (n > m_units) {
    field->setText(msg);
    if (const auto wait = childOf<platform::DisplayObject>(clip, "MCWait")) wait->setVisible(true);
    return;
  }
  field->setText(platform::toUtf8(firstUnits(m_text, n)));
}

void DramaSay::clear() {
  for (DramaSay** side : {&shared().nowL, &shared().nowR}) {
    if (*side) {
      (*side)->takeOff();
      (*side)->dropIcon();
    }
    *side = nullptr;
  }
  dropIcon();
  // From here box() returns null and updateTimeLine does nothing until setBoxes is called again.
  shared() = Shared{};
}

void DramaSay::takeOff() { takeOffParent(m_holder); }

void DramaSay::dropIcon() {
  if (!m_icon) return;
  // Cleared first so that a late load cannot call back into this line.
  m_icon->onComplete = nullptr;
  m_icon->destroy();
  takeOffParent(m_icon);
  m_icon.reset();
}

}  // namespace mission
