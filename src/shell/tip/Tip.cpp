/*
 * Shows three kinds of tip: a hover box that follows the pointer, pinned boxes that a stage tap
 * closes, and a short rising text. Registered targets sit in m_targets with their contents and
 * listeners; entering a target puts the shared m_box on the layer m_parent, moving over it fills
 * and places the box, and leaving hides it. Pinned boxes each have their own container and stage
 * listeners in m_pinned. The instance and the edge offset belong to the current run context.
 */
#include "shell/tip/Tip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/RunContext.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/FontUtils.h"
#include "core/utils/HtmlText.h"
#include "platform/core/Event.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace shell {

namespace {

constexpr double kInset = 6;           // content inside its box
constexpr double kGap = 5;             // between boxes in a row
constexpr double kPointerOffset = 15;  // box beside the pointer
constexpr double kTurnGap = 10;        // box turned to the other side of the pointer
constexpr double kCorner = 8;
constexpr double kEmptyWidth = 100;
constexpr double kEmptyHeight = 50;
constexpr std::uint32_t kBoxFill = 0x19202B;
constexpr std::uint32_t kBoxLine = 0x7EC3A3;

// The angle grows by kRisingStep a frame and its sine is the text's alpha: 0 at the start, about 1
// near frame 11, about 0 again at 3.15. The angle passes kRisingEnd after 22 frames, and the text
// climbs roughly 6 pixels in the second half.
constexpr double kRisingStep = 0.15;
constexpr double kRisingStart = 1.5;  // angle from which the text moves up
constexpr double kRisingEnd = 3.2;
constexpr double kRisingSpeed = 0.5;  // pixels a frame
constexpr double kRisingAbove = 27;
constexpr std::uint32_t kRisingSize = 18;

struct State {
  std::unique_ptr<Tip> tip;
  platform::Point offset;
};

// Bound to the run context and not to a plain static, so another context gets its own tip and
// offset.
State& state() { return core::RunContext::current().get<State>(); }
platform::Point& staticOffset() { return state().offset; }

}  // namespace

Tip& Tip::getInstance() {
  State& s = state();
  if (!s.tip) s.tip.reset(new Tip());
  return *s.tip;
}

// The box itself takes no mouse input, so it does not draw the hover away from the target beneath
// it.
Tip::Tip() : m_box(std::make_shared<platform::Sprite>()) { m_box->setMouseEnabled(false); }

platform::Point Tip::offset() { return staticOffset(); }

// Later placements use the new margins. Only the newest pinned box is closed; older ones keep
// their places.
void Tip::setOffset(platform::Point offset) {
  staticOffset() = offset;
  getInstance().hideOpened();
}

// Children added here share the box with the tip contents, so hide() or the next refill in
// onMove() removes them too.
platform::DisplayObjectPtr Tip::addChild(platform::DisplayObjectPtr child) {
  return m_box->addChild(std::move(child));
}

platform::DisplayObjectPtr Tip::addChildAt(platform::DisplayObjectPtr child, int index) {
  return m_box->addChildAt(std::move(child), index);
}

// The html goes in as markup, so tags in it take effect and a colour of its own overrides the
// white. The field grows with its text, which lets boxWidth() and boxHeight() measure it.
platform::TextFieldPtr Tip::textContent(const std::string& html) {
  auto field = std::make_shared<platform::TextField>();
  field->setSelectable(false);
  field->setMultiline(true);
  field->setAutoSize(platform::TextFieldAutoSize::Left);
  field->setHtmlText("<font color=\"#ffffff\">" + html + "</font>");
  return field;
}

// Runs once per registration: a text becomes one field that is reused at every hover. Null stands
// for an empty box.
platform::DisplayObjectPtr Tip::toDisplay(const TipContent& content) {
  if (const auto* text = std::get_if<std::string>(&content)) return textContent(*text);
  if (const auto* display = std::get_if<platform::DisplayObjectPtr>(&content)) return *display;
  return nullptr;
}

// --- Registration

void Tip::addTarget(const platform::DisplayObjectPtr& target, TipContent content) {
  addTargetMoreTips(target, {std::move(content)});
}

void Tip::addTargetMoreTips(const platform::DisplayObjectPtr& target,
                            std::vector<TipContent> contents) {
  Record record;
  for (const auto& content : contents) record.contents.push_back(toDisplay(content));
  registerTarget(target, std::move(record));
}

void Tip::addFixedTarget(const platform::DisplayObjectPtr& target, TipContent content,
                         platform::Point position, bool topBase) {
  Record record;
  record.contents.push_back(toDisplay(content));
  record.pos = position;
  record.topBase = topBase;
  registerTarget(target, std::move(record));
}

void Tip::registerTarget(const platform::DisplayObjectPtr& target, Record record) {
  // Checked before anything changes, so a null target leaves the table as it was.
  if (!target) throw std::invalid_argument("target不能为null！");
  // Replacing a registration also hides the box and drops the old listeners with their record.
  removeTarget(target);
  // contents is never empty in the table; onMove() relies on that when it calls front().
  if (record.contents.empty()) record.contents.push_back(nullptr);
  // The target is held by the table; the listeners find it there through a weak link.
  std::weak_ptr<platform::DisplayObject> weak = target;
  record.hover.listen(*target, platform::MouseEvent::MOUSE_OVER, [this, weak](platform::Event&) {
    if (const auto t = weak.lock()) onOver(t);
  });
  record.hover.listen(*target, platform::MouseEvent::MOUSE_OUT, [this, weak](platform::Event&) {
    if (const auto t = weak.lock()) onOut(t);
  });
  m_targets[target] = std::move(record);
}

void Tip::removeTarget(const platform::DisplayObjectPtr& target) {
  const auto found = m_targets.find(target);
  if (found == m_targets.end()) return;
  // An unregistered target has returned above and leaves the box alone. For a registered one the
  // box is emptied before its record goes, whichever target it was showing.
  hide();
  m_targets.erase(found);
}

// --- Hover box

void Tip::onOver(const platform::DisplayObjectPtr& target) {
  const auto found = m_targets.find(target);
  if (found == m_targets.end()) return;
  if (m_parent) m_parent->addChild(m_box);
  // A box still at the origin, as a new one is, waits off screen until onMove() gives it a place.
  if (m_box->x() == 0 && m_box->y() == 0) {
    m_box->setX(10000);
    m_box->setY(10000);
  }
  auto& move = found->second.move;
  // A repeated over event would otherwise add a second move listener.
  move.clear();
  std::weak_ptr<platform::DisplayObject> weak = target;
  move.listen(*target, platform::MouseEvent::MOUSE_MOVE, [this, weak](platform::Event&) {
    if (const auto t = weak.lock()) onMove(t);
  });
}

void Tip::onOut(const platform::DisplayObjectPtr& target) {
  // Hiding comes before the lookup, so the box goes even if the target is no longer registered.
  hide();
  const auto found = m_targets.find(target);
  if (found != m_targets.end()) found->second.move.clear();
}

// The right limit for a box, with the offset taken off twice: a stage 1000 wide and an offset.x of
// 50 give 900.
double Tip::edgeWidth(const platform::DisplayObjectPtr& layer) {
  return layer->stage()->stageWidth() - 2 * offset().x;
}

double Tip::edgeHeight(const platform::DisplayObjectPtr& layer) {
  return layer->stage()->stageHeight() - 2 * offset().y;
}

void Tip::onMove(const platform::DisplayObjectPtr& target) {
  // After hide() the box is off the stage, so moves do nothing until the next over event puts it
  // back.
  if (m_box->stage() == nullptr || !m_parent) return;
  m_current = target;
  const auto found = m_targets.find(target);
  if (found == m_targets.end()) return;
  const Record& record = found->second;
  // The first content identifies what the box shows, so it is refilled only when that changes.
  // m_shownFirst is optional because a null first content, an empty box, must differ from nothing
  // shown yet.
  if (!m_shownFirst || *m_shownFirst != record.contents.front()) {
    m_box->removeChildren();
    for (const auto& content : record.contents) {
      if (content) m_box->addChild(content);
    }
    m_shownFirst = record.contents.front();
    // Drawn before the placement below, which needs the width and height of the new content.
    draw();
  }
  const double mouseX = m_parent->mouseX();
  const double mouseY = m_parent->mouseY();
  double px = mouseX + kPointerOffset;
  double py = mouseY + kPointerOffset;
  int side = RIGHT;
  // With the pointer at 900, a box 200 wide and a limit of 1000, 915 + 200 is too far, so the box
  // goes to 900 - 200 - 10 = 690 and the side becomes LEFT.
  if (px + m_box->width() > edgeWidth(m_parent)) {
    px = mouseX - m_box->width() - kTurnGap;
    side = LEFT;
  }
  if (py + m_box->height() > edgeHeight(m_parent)) py = mouseY - m_box->height() - kTurnGap;
  // A fixed position overrides the pointer. The y is the bottom edge: 300 with a box 80 high puts
  // the top at 220.
  if (record.pos) {
    m_box->setX(record.pos->x);
    m_box->setY(record.pos->y - m_box->height());
  } else {
    m_box->setX(std::floor(px));
    m_box->setY(std::floor(py));
  }
  // A turned row must be redrawn in the opposite order, which keeps the first content nearest the
  // pointer.
  if (side != m_side) {
    m_side = side;
    draw();
  }
}

// Content 90.7 wide gives 102.7 with both insets, cut to 102. Missing content gets the fixed empty
// size.
double Tip::boxWidth(const platform::DisplayObjectPtr& content) {
  return content ? std::trunc(content->width() + 2 * kInset) : kEmptyWidth;
}

double Tip::boxHeight(const platform::DisplayObjectPtr& content) {
  return content ? std::trunc(content->height() + 2 * kInset) : kEmptyHeight;
}

// Draws a shadow shifted by 2 pixels and the box over it. It adds to what is already drawn, so
// callers clear first and can then draw several boxes in a row.
void Tip::drawBox(platform::Sprite& sprite, double x, double w, double h) {
  auto& g = sprite.graphics();
  g.lineStyle(1, 0x000000, 0.3);
  g.beginFill(0x000000, 0.75);
  g.drawRoundRect(x + 2, 2, w, h, kCorner, kCorner);
  g.endFill();
  g.lineStyle(1, kBoxLine, 1);
  g.beginFill(kBoxFill, 1);
  g.drawRoundRect(x, 0, w, h, kCorner, kCorner);
  g.endFill();
}

void Tip::draw() {
  m_box->graphics().clear();
  if (!m_current) return;
  const auto found = m_targets.find(m_current);
  if (found == m_targets.end()) return;
  // A copy, so that reversing the row leaves the registered order intact.
  auto contents = found->second.contents;
  if (m_side == LEFT) std::reverse(contents.begin(), contents.end());
  double a = 0;
  for (const auto& content : contents) {
    const double w = boxWidth(content);
    const double h = boxHeight(content);
    drawBox(*m_box, a, w, h);
    if (content) {
      content->setX(a + kInset);
      content->setY(kInset);
    }
    // Boxes 100 and 60 wide start at 0 and 105, with their contents at 6 and 111.
    a += w + kGap;
  }
}

// For contents whose size has changed: redraws the hover box and the newest pinned box. The pinned
// one is placed again because its new size may cross an edge.
void Tip::updateTarget() {
  draw();
  if (m_pinned.empty()) return;
  drawPinned(m_pinned.back());
  placePinned(m_pinned.back());
}

void Tip::hide() {
  m_current = nullptr;
  // Forgetting the first content makes the next move refill the box, whose children are removed
  // below.
  m_shownFirst.reset();
  m_box->graphics().clear();
  if (const auto parent = m_box->parent()) parent->removeChild(m_box);
  m_box->removeChildren();
}

// --- Pinned boxes

platform::SpritePtr Tip::clickToOpen(TipContent content) {
  // An empty content becomes an empty text field here, so the pinned box shrinks around it, unlike
  // the hover box with its fixed empty size. A null display object still gets the fixed size.
  Pinned pinned;
  pinned.container = std::make_shared<platform::Sprite>();
  if (m_parent) m_parent->addChild(pinned.container);
  pinned.content = std::holds_alternative<platform::DisplayObjectPtr>(content)
                       ? std::get<platform::DisplayObjectPtr>(content)
                       : textContent(std::holds_alternative<std::string>(content)
                                         ? std::get<std::string>(content)
                                         : std::string());
  if (pinned.content) {
    pinned.container->addChild(pinned.content);
    pinned.content->setX(kInset);
    pinned.content->setY(kInset);
  }
  // Kept in the entry, so later placements start from where the pointer was at opening.
  if (m_parent) pinned.pointer = platform::Point{m_parent->mouseX(), m_parent->mouseY()};
  if (platform::Stage* stage = m_parent ? m_parent->stage() : nullptr) {
    std::weak_ptr<platform::Sprite> weak = pinned.container;
    const auto close = [this, weak](platform::Event&) {
      if (const auto container = weak.lock()) closePinned(container);
    };
    // The capture listener hears taps on anything inside the stage, even if a handler further down
    // stops the event. A tap on the stage itself has no capture phase and needs the second
    // listener.
    pinned.stageClicks.listen(*stage, platform::MouseEvent::CLICK, close, true);
    pinned.stageClicks.listen(*stage, platform::MouseEvent::CLICK, close);
  }
  // The frame is drawn first because placePinned() measures the container.
  drawPinned(pinned);
  placePinned(pinned);
  m_pinned.push_back(std::move(pinned));
  return m_pinned.back().container;
}

void Tip::drawPinned(Pinned& pinned) {
  pinned.container->graphics().clear();
  drawBox(*pinned.container, 0, boxWidth(pinned.content), boxHeight(pinned.content));
}

void Tip::placePinned(Pinned& pinned) {
  if (!m_parent || m_parent->stage() == nullptr) return;
  const auto& box = pinned.container;
  double x = pinned.pointer.x + kPointerOffset;
  // With the pointer at 950, a box 120 wide and a limit of 1000, 965 + 120 does not fit, so x
  // becomes 950 - 120 - 15 = 815.
  if (x + box->width() > edgeWidth(m_parent)) x = pinned.pointer.x - box->width() - kPointerOffset;
  double y = pinned.pointer.y + kPointerOffset;
  if (y + box->height() > edgeHeight(m_parent)) {
    y = pinned.pointer.y - box->height() - kPointerOffset;
  }
  box->setX(std::floor(x));
  box->setY(std::floor(y));
}

void Tip::closePinned(const platform::SpritePtr& container) {
  for (auto it = m_pinned.begin(); it != m_pinned.end(); ++it) {
    if (it->container != container) continue;
    // Erasing destroys the entry's own container pointer and stage listeners, so callers must pass
    // a pointer held elsewhere.
    m_pinned.erase(it);
    break;
  }
  if (const auto parent = container->parent()) parent->removeChild(container);
}

// Closes only the box opened last; with none open it does nothing.
void Tip::hideOpened() {
  if (m_pinned.empty()) return;
  const auto container = m_pinned.back().container;  // the entry goes in closePinned
  closePinned(container);
}

// --- Rising text

void Tip::textTip(const platform::DisplayObjectPtr& target, const std::string& text,
                  std::uint32_t color) {
  const auto parent = target ? target->parent() : nullptr;
  if (!parent) return;
  // One field serves all rising texts, so a new call takes over the one still in the air and
  // starts it again.
  if (!m_rising) {
    m_rising = std::make_shared<platform::TextField>();
    m_rising->setMouseEnabled(false);
    m_rising->setSelectable(false);
    m_rising->setAutoSize(platform::TextFieldAutoSize::Left);
    m_rising->setFilters({core::FilterUtils::filter2()});
  }
  m_rising->setHtmlText(
      core::HtmlText::format(text, kRisingSize, color, core::FontUtils::GAME_FONT, true));
  m_rising->setAlpha(0);
  // Centred on the target in their common parent's space: a target at 100, 60 wide, with a text
  // 100 wide gives 80. The text must be set first, as it decides the width.
  m_rising->setX(target->x() + (target->width() - m_rising->width()) / 2);
  m_rising->setY(target->y() - kRisingAbove);
  parent->addChild(m_rising);
  m_angle = 0;
  // A listener still running is reused; a second one would advance the angle twice a frame.
  if (m_frameListener.empty()) {
    m_frameListener.listen(*m_box, platform::Event::ENTER_FRAME,
                           [this](platform::Event&) { onRisingFrame(); });
  }
}

void Tip::onRisingFrame() {
  m_rising->setAlpha(std::sin(m_angle));
  m_angle += kRisingStep;
  if (m_angle >= kRisingStart) m_rising->setY(m_rising->y() - kRisingSpeed);
  if (m_angle < kRisingEnd) return;
  m_angle = 0;
  // Ends the frame work until the next textTip(), which finds the scope empty and listens again.
  m_frameListener.clear();
  if (const auto parent = m_rising->parent()) parent->removeChild(m_rising);
}

}  // namespace shell
