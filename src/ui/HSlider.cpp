/*
 * Turns presses and drags into a value and a value into a knob position. init() builds the knob
 * and must come first, because the sizing and skin steps use m_knob unchecked. A press on the knob
 * starts a drag through listeners on the stage, while a press elsewhere on the slider jumps to
 * that spot. Both end in produce(), which snaps, stores the value and dispatches the change.
 */
#include "ui/HSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/WhileAlive.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "ui/HSliderSkin.h"
#include "ui/Skin.h"
#include "ui/Slice9Img.h"
#include "ui/Symbol.h"

namespace ui {

using platform::Event;
using platform::MouseEvent;

namespace {
double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

HSlider::~HSlider() = default;

void HSlider::init() {
  _defaultSkinClass = &HSliderSkin::skinClass();
  m_knob = CustomComponent::create<Symbol>();
  m_knob->setType(Symbol::CIRCLE);
  m_knob->setSize(36, 36);
  m_knob->setUseHandCursor(false);
  m_knob->setMouseChildren(false);
  addChild(m_knob);
  addEventListener(MouseEvent::MOUSE_DOWN,
                   platform::whileAlive(this, [](HSlider& self, Event& e) { self.onPress(e); }));
}

void HSlider::initSkin() {
  if (m_track) m_track->destroy();
  m_track = std::make_shared<Slice9Img>(_skin->getClass("HSlider_Track"),
                                        _skin->getPoint("HSlider_TrackP1"),
                                        _skin->getPoint("HSlider_TraceP2"));
  // Taking the knob's own index puts the track just beneath it, so a changed skin does not cover
  // the knob.
  addChildAt(m_track, getChildIndex(m_knob));
  BaseComponent::initSkin();
}

void HSlider::setSize(double width, double height) {
  if (m_track) {
    m_track->setWidth(width);
    m_track->setHeight(height);
  }
  m_knob->setY(static_cast<int>(height - m_knob->height()) >> 1);
  BaseComponent::setSize(width, height);
}

double HSlider::travel() const { return _width - m_knob->width(); }

void HSlider::setValue(double v) {
  // The optional is empty at first, so even a first write of 0 goes on to place the knob.
  if (m_value && *m_value == v) return;
  // std::clamp needs its bounds in order, so a minimum above the maximum is swapped for the check.
  v = std::clamp(v, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
  m_value = v;
  const double range = m_maximum - m_minimum;
  m_knob->setX(range != 0 && travel() > 0 ? (v - m_minimum) * travel() / range : 0);
}

void HSlider::onPress(Event& event) {
  if (event.target() == m_knob.get()) {
    auto* stage = this->stage();
    if (!stage) return;
    // Drops listeners left from a drag whose release never arrived; otherwise each move would be
    // handled twice.
    endDrag();
    m_dragListeners.listen(*stage, MouseEvent::MOUSE_MOVE,
                           platform::whileAlive(this, [](HSlider& slider, Event&) {
                             slider.produce(slider.mouseX());
                           }));
    m_dragListeners.listen(
        *stage, MouseEvent::MOUSE_UP,
        platform::whileAlive(this, [](HSlider& slider, Event&) { slider.endDrag(); }));
    return;
  }
  produce(mouseX());
}

void HSlider::produce(double x) {
  const double t = travel();
  const double range = m_maximum - m_minimum;
  if (t <= 0) {
    x = 0;
  } else {
    x = std::clamp(x, 0.0, t);
    if (m_snapInterval > 0) {
      const double steps = roundHalfUp(range / m_snapInterval);
      // With travel 200, range 100 and interval 25 there are 4 steps: x 60 gives 1.2, rounds to 1
      // and lands on 50, which is value 25.
      if (steps > 0) x = roundHalfUp(x * steps / t) * t / steps;
    }
  }
  m_knob->setX(x);
  m_value = t > 0 ? x * range / t + m_minimum : m_minimum;
  Event change(Event::CHANGE);
  dispatchEvent(change);
}

void HSlider::endDrag() { m_dragListeners.clear(); }

void HSlider::setDesignerParameter(const std::string& name, const std::string& value) {
  if (name == "minimum")
    setMinimum(parseNumber(value));
  else if (name == "maximum")
    setMaximum(parseNumber(value));
  else if (name == "snapInterval")
    setSnapInterval(parseNumber(value));
  else if (name == "value")
    setValue(parseNumber(value));
  else
    BaseComponent::setDesignerParameter(name, value);
}

}  // namespace ui
