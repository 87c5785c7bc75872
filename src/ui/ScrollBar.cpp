/*
 * Scrolls a tall container behind a mask by moving an invisible handle, from whose y both the
 * container and the visible thumb are placed. setTarget() and the show-size setters call layout(),
 * which does nothing until target, width and height are all known. Dragging, arrows and wheel
 * change only the handle's y and then call reposition(). The handle runs with the content and
 * against the thumb: at m_travel the content shows its top, at 0 its bottom.
 */
#include "ui/ScrollBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/WhileAlive.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace ui {

using platform::DisplayObjectPtr;
using platform::Event;
using platform::MouseEvent;

namespace {

constexpr double kBarWidth = 16;
constexpr double kArrowHeight = 16;

platform::SpritePtr filledSprite(const char* name, double w, double h, std::uint32_t color) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->setName(name);
  sprite->graphics().beginFill(color, 1);
  sprite->graphics().drawRect(0, 0, w, h);
  sprite->graphics().endFill();
  return sprite;
}

}  // namespace

const std::array<double, 20>& ScrollBar::greyMatrix() {
  static const std::array<double, 20> m{0.2, 0.2, 0.2, 0, 0, 0.2, 0.2, 0.2, 0, 0,
                                        0.2, 0.2, 0.2, 0, 0, 0,   0,   0,   1, 1};
  return m;
}

// layout() and close() call shared_from_this(), which needs a shared_ptr to own the bar already,
// so construction goes through here and build() runs afterwards.
std::shared_ptr<ScrollBar> ScrollBar::create() {
  std::shared_ptr<ScrollBar> bar(new ScrollBar());
  bar->build();
  return bar;
}

ScrollBar::ScrollBar() = default;

ScrollBar::~ScrollBar() = default;

// The stand-in look: a grey track, arrow buttons above and below it, a thumb on it.
void ScrollBar::build() {
  auto up = filledSprite("_UpBtn", kBarWidth, kArrowHeight, 0x8A6A3A);
  // The up arrow sits at a negative y, so that y 0 of the bar is the top of the track.
  up->setY(-kArrowHeight);
  up->graphics().beginFill(0xF0E0B0, 1);
  up->graphics().moveTo(8, 4);
  up->graphics().lineTo(13, 12);
  up->graphics().lineTo(3, 12);
  up->graphics().endFill();
  auto down = filledSprite("_DownBtn", kBarWidth, kArrowHeight, 0x8A6A3A);
  down->graphics().beginFill(0xF0E0B0, 1);
  down->graphics().moveTo(3, 4);
  down->graphics().lineTo(13, 4);
  down->graphics().lineTo(8, 12);
  down->graphics().endFill();
  auto track = filledSprite("_ListBack", kBarWidth, 100, 0x3A2A1A);
  auto handle = filledSprite("_ScrollBtn", 12, 100, 0xFFFFFF);
  handle->setAlpha(0);
  auto thumb = std::make_shared<platform::MovieClip>();
  thumb->setName("_ScrollIcon");
  thumb->graphics().beginFill(0xD8B060, 1);
  thumb->graphics().drawRect(0, 0, 12, 100);
  thumb->graphics().endFill();
  thumb->stop();
  for (const auto& c : std::vector<DisplayObjectPtr>{track, up, down, handle, thumb}) addChild(c);

  handle->setY(0);
  // Centres the handle on the track: (16 - 12) >> 1 gives 2.
  handle->setX(static_cast<int>(track->width() - handle->width()) >> 1);
  thumb->setX(handle->x());
  // The thumb lies over the handle, which carries the MOUSE_DOWN listener, so the thumb must not
  // take the mouse itself.
  thumb->setMouseEnabled(false);
}

double ScrollBar::handleY() const { return child("_ScrollBtn")->y(); }

void ScrollBar::setTarget(const platform::DisplayObjectContainerPtr& target) {
  // Off before measuring: the hit layer would hold a refilled target at its old height.
  if (m_target) removeMaskAndHit(m_target);
  if (!target) endDrag();
  m_target = target;
  if (!target) {
    if (m_tookRestingY) close();
    return;
  }
  if (target->height() < 15) return;
  if (!m_mainHeightWritten) m_mainHeight = target->height();
  // The y is taken from the target only once, because scrolling moves the target and a later
  // reading would take a scrolled position for the resting one. close() allows a new reading.
  if (!m_targetYWritten && !m_maskY && !m_tookRestingY) {
    m_restingY = target->y();
    m_tookRestingY = true;
  }
  m_targetGiven = true;
  layout();
}

void ScrollBar::setShowWidth(double width) {
  m_showWidth = width;
  layout();
}

void ScrollBar::setShowHeight(double height) {
  m_showHeight = height;
  layout();
}

// Only stores the height, so call it before the setter that triggers layout(). From then on
// setTarget() no longer measures the target.
void ScrollBar::setMainHeight(double height) {
  m_mainHeight = height;
  m_mainHeightWritten = true;
}

// Takes effect at the next layout() or reposition(), and stops setTarget() from reading the
// target's own y.
void ScrollBar::setTargetY(double y) {
  m_restingY = y;
  m_targetYWritten = true;
}

void ScrollBar::setListBackAlpha(double alpha) { child("_ListBack")->setAlpha(alpha); }

// Here y is a handle position, not a content offset: 0 shows the end of the content and m_travel
// its start. The caller keeps it within that range.
void ScrollBar::setLiveY(int y) {
  child("_ScrollBtn")->setY(y);
  reposition();
}

void ScrollBar::layout() {
  // These test whether the optional sizes were given, so a size of 0 still counts as given.
  if (!m_showWidth || !m_showHeight || !m_targetGiven || !m_target) return;
  auto parent = m_target->parent();
  if (!parent) return;
  // The previous mask and hit layer go first, so that repeated layouts don't pile them up and the
  // old layer doesn't count in the target's width below.
  removeMaskAndHit(m_target);
  // Attaching once keeps later layouts from registering the same listeners again. The bar joins
  // the target's parent, which also brings it to the stage that reposition() requires.
  if (!m_attached) {
    parent->addChild(shared_from_this());
    attach();
  }
  auto up = child("_UpBtn");
  auto down = child("_DownBtn");
  auto track = child("_ListBack");
  auto handle = child("_ScrollBtn");
  auto thumb = child("_ScrollIcon");

  setX(m_scrollbarX ? double(*m_scrollbarX) : m_target->x() + *m_showWidth);
  // Adding the up arrow's height puts the top of that arrow level with the resting y.
  setY(m_scrollbarY ? double(*m_scrollbarY) : m_restingY + up->height());

  m_trackHeight = *m_showHeight - 2 * down->height();
  track->setHeight(m_trackHeight);
  down->setY(m_trackHeight);
  // Without a content height the ratio is infinite, which leads to the branch for content that
  // fits instead of a division by zero.
  const double ratio =
      m_mainHeight > 0 ? *m_showHeight / m_mainHeight : std::numeric_limits<double>::infinity();
  m_thumbLength = ratio >= 1 ? m_trackHeight : m_trackHeight * ratio;
  handle->setHeight(m_thumbLength);
  thumb->setHeight(m_thumbLength);
  m_travel = m_trackHeight - m_thumbLength;
  // Handle pixels per content pixel. Showing 232 of 400 gives a track of 200, a thumb of 116, a
  // travel of 84 and a rate of 84 / 168 = 0.5. m_moveNum lengthens the content's run and so lowers
  // the rate.
  m_rate = m_travel <= 0 ? 0 : m_travel / (m_mainHeight + m_moveNum - *m_showHeight);
  handle->setY(ratio >= 1 ? 0 : std::clamp(handle->y(), 0.0, std::max(0.0, m_travel)));
  reposition();

  // Content that fits needs no mask, hit layer or handle. The arrows turn grey, and
  // m_visibleScrollbar decides whether they and the track show at all.
  if (ratio >= 1) {
    handle->setY(0);
    reposition();
    handle->setVisible(false);
    thumb->setVisible(false);
    const std::vector<platform::BitmapFilterPtr> grey{
        std::make_shared<platform::ColorMatrixFilter>(greyMatrix())};
    up->setFilters(grey);
    down->setFilters(grey);
    for (const auto& c : {track, up, down}) c->setVisible(m_visibleScrollbar);
    return;
  }
  auto mask = std::make_shared<platform::Shape>();
  mask->graphics().beginFill(0x000000, 1);
  mask->graphics().drawRect(0, 0, *m_showWidth + 2, *m_showHeight);
  mask->graphics().endFill();
  mask->setX(m_maskX ? double(*m_maskX) : m_target->x());
  mask->setY(m_maskY ? double(*m_maskY) : m_restingY);
  // The mask belongs to the parent rather than the target, so it stays in place while the target
  // moves.
  parent->addChild(mask);
  m_target->setMask(mask);
  m_mask = mask;

  // A transparent layer behind the content, as tall as the full content, so that gaps between the
  // target's children also belong to the target for presses and the wheel.
  m_hitLayer = std::make_shared<platform::Sprite>();
  m_hitLayer->graphics().beginFill(0x000000, 1);
  m_hitLayer->graphics().drawRect(0, 0, m_target->width(), m_mainHeight);
  m_hitLayer->graphics().endFill();
  m_hitLayer->setAlpha(0);
  m_target->addChildAt(m_hitLayer, 0);

  handle->setVisible(true);
  thumb->setVisible(true);
  up->setFilters({});
  down->setFilters({});
  for (const auto& c : {track, up, down}) c->setVisible(true);
  // Each layout of scrolling content starts over at its top, or at its bottom with m_showBottom,
  // since the handle runs opposite to the thumb.
  handle->setY(m_showBottom ? 0 : m_travel);
  reposition();
}

// With the numbers in layout(), handle y 84 gives 84 / 0.5 - 168 = 0, the resting y, and thumb y
// 0. Handle y 0 puts the content 168 higher and the thumb at 84. A rate of 0 means nothing
// scrolls, so the target rests.
void ScrollBar::reposition() {
  if (!stage() || !m_target) return;
  const double hy = handleY();
  const double showHeight = m_showHeight.value_or(0);
  m_target->setY(m_rate == 0 ? m_restingY : hy / m_rate + m_restingY - (m_mainHeight - showHeight));
  const double room = m_trackHeight - m_thumbLength;
  const double thumbY = m_travel > 0 ? m_trackHeight - m_thumbLength - hy * room / m_travel : 0;
  child("_ScrollIcon")->setY(std::max(0.0, thumbY));
}

void ScrollBar::removeMaskAndHit(const platform::DisplayObjectContainerPtr& target) {
  if (m_mask) {
    // Clears the target's mask only if it is still this bar's own, leaving one set by other code
    // alone.
    if (target && target->mask() == m_mask) target->setMask(nullptr);
    if (auto p = m_mask->parent()) p->removeChild(m_mask);
    m_mask.reset();
  }
  if (m_hitLayer) {
    if (auto p = m_hitLayer->parent()) p->removeChild(m_hitLayer);
    m_hitLayer.reset();
  }
}

void ScrollBar::attach() {
  auto on = [this](auto fn) { return platform::whileAlive(this, fn); };
  m_attachListeners.listen(*child("_UpBtn"), MouseEvent::CLICK,
                           on([](ScrollBar& bar, Event&) { bar.scrollBy(-bar.m_speed); }));
  m_attachListeners.listen(*child("_DownBtn"), MouseEvent::CLICK,
                           on([](ScrollBar& bar, Event&) { bar.scrollBy(bar.m_speed); }));
  m_attachListeners.listen(*child("_ScrollBtn"), MouseEvent::MOUSE_DOWN,
                           on([](ScrollBar& bar, Event&) { bar.startDrag(); }));
  m_attachListeners.listen(*m_target, MouseEvent::MOUSE_DOWN,
                           on([](ScrollBar& bar, Event&) { bar.startDrag(); }));
  m_attachListeners.listen(*m_target, MouseEvent::MOUSE_WHEEL, on([](ScrollBar& bar, Event& e) {
    auto* wheel = dynamic_cast<MouseEvent*>(&e);
    bar.scrollBy(wheel && wheel->delta > 0 ? -bar.m_speed : bar.m_speed);
  }));
  m_attached = true;
}

void ScrollBar::detach() {
  if (!m_attached) return;
  m_attachListeners.clear();
  m_attached = false;
}

// Undoes layout() and attach(). The mask is removed while m_target is still held, because the
// target's reference to it has to be cleared.
void ScrollBar::close() {
  endDrag();
  m_tookRestingY = false;
  removeMaskAndHit(m_target);
  detach();
  if (auto p = parent()) p->removeChild(shared_from_this());
  m_target.reset();
  m_targetGiven = false;
}

void ScrollBar::startDrag() {
  if (!m_target || !stage()) return;
  // Ends a drag still in progress, so that a second press does not double the stage listeners.
  endDrag();
  m_dragging = true;
  // Keeps the distance between pointer and handle, so the handle does not jump on the first move:
  // pressed at 50 with the handle at 84, a move to 40 puts it at 74.
  m_dragOffset = mouseY() - handleY();
  m_dragListeners.listen(
      *stage(), MouseEvent::MOUSE_MOVE,
      platform::whileAlive(this, [](ScrollBar& bar, Event&) { bar.onDragMove(); }));
  m_dragListeners.listen(*stage(), MouseEvent::MOUSE_UP,
                         platform::whileAlive(this, [](ScrollBar& bar, Event&) { bar.endDrag(); }));
}

void ScrollBar::endDrag() {
  if (!m_dragging) return;
  m_dragListeners.clear();
  m_dragging = false;
}

void ScrollBar::onDragMove() {
  if (!m_target) return;
  child("_ScrollBtn")->setY(std::clamp(mouseY() - m_dragOffset, 0.0, std::max(0.0, m_travel)));
  reposition();
}

// The amount is in handle pixels, so the content moves by handlePixels / m_rate: 5 at a rate of
// 0.5 moves it by 10.
void ScrollBar::scrollBy(double handlePixels) {
  if (!m_target) return;
  auto handle = child("_ScrollBtn");
  handle->setY(std::clamp(handle->y() + handlePixels, 0.0, std::max(0.0, m_travel)));
  reposition();
}

}  // namespace ui
