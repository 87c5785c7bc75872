/*
 * Pointer input updates state on the stage and in this router, then goes out as events. A move,
 * press or release first stores the pointer position and moves the dragged sprite, then hit tests,
 * brings the hover up to date, sends its own event and last sets button states. The later steps
 * read what the earlier ones stored, so their order matters. Objects are remembered through weak
 * pointers, so hovering, pressing or dragging does not keep a removed object alive.
 */
#include "platform/display/InputRouter.h"

#include <algorithm>

#include "platform/core/Loop.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"

namespace platform {

namespace {

// Content means a drawing was hit that cannot take the pointer itself, so an enclosing container
// has to claim it.
enum class HitKind { None, Content, Target };

struct Hit {
  HitKind kind = HitKind::None;
  InteractiveObjectPtr target;
};

// The cast is unchecked: callers must already know that the object is an InteractiveObject.
Hit targetHit(const std::shared_ptr<DisplayObject>& object) {
  return {HitKind::Target, std::static_pointer_cast<InteractiveObject>(object)};
}

// What takes the pointer at `global` (and `local`, the same point in the object's space)
// within the object's subtree; `exclude` and its subtree are looked through.
Hit find(const DisplayObjectPtr& object, const Point& local, const Point& global,
         const DisplayObject* exclude) {
  if (object.get() == exclude || !object->visible() || object->maskOwner()) return {};
  // The mask is tested at the global point because local is in the space of the masked object, not
  // of the mask.
  if (const auto mask = object->mask(); mask && !mask->hitTestPoint(global.x, global.y, true)) {
    return {};
  }
  const auto* interactive = dynamic_cast<const InteractiveObject*>(object.get());
  if (!interactive) {
    return object->hitTestLocal(local.x, local.y, true) ? Hit{HitKind::Content, nullptr} : Hit{};
  }
  const bool enabled = interactive->mouseEnabled();
  const auto* container = dynamic_cast<const DisplayObjectContainer*>(object.get());
  if (!container) {
    return enabled && object->hitTestLocal(local.x, local.y, true) ? targetHit(object) : Hit{};
  }
  // Children are walked from last to first, since the last one is drawn on top.
  const std::vector<DisplayObjectPtr> children = container->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Undoes the child's own matrix: with a child moved to x = 10, a point at 15 here is 5 in the
    // child.
    const Point childLocal = (*it)->matrix().inverted().transformPoint(local);
    Hit hit = find(*it, childLocal, global, exclude);
    if (hit.kind == HitKind::None) continue;
    // With mouseChildren false a hit of either kind ends the search. If the container is disabled
    // too, the result is None, so the caller goes on to what lies beneath.
    if (!container->mouseChildren()) return enabled ? targetHit(object) : Hit{};
    if (hit.kind == HitKind::Target) return hit;
    // A disabled container does not stop at a Content hit: the loop goes on, so an interactive
    // child below that shape can still be found.
    if (enabled) return targetHit(object);
  }
  // A hit area replaces the test of the sprite's own drawing, but its children have been tried
  // before this.
  const auto* sprite = dynamic_cast<const Sprite*>(object.get());
  const bool own = sprite && sprite->hitArea()
                       ? sprite->hitArea()->hitTestPoint(global.x, global.y, true)
                       : container->hitTestContent(local.x, local.y, true);
  return own && enabled ? targetHit(object) : Hit{};
}

// Runs from the object itself up to its topmost ancestor; empty for null.
std::vector<InteractiveObjectPtr> chainOf(const InteractiveObjectPtr& object) {
  std::vector<InteractiveObjectPtr> chain;
  if (!object) return chain;
  chain.push_back(object);
  for (auto p = object->parent(); p; p = p->parent()) chain.push_back(p);
  return chain;
}

bool holds(const std::vector<InteractiveObjectPtr>& chain, const InteractiveObjectPtr& object) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

InputRouter::InputRouter(Stage& stage) : m_stage(stage) {}

InteractiveObjectPtr InputRouter::targetAt(double stageX, double stageY) const {
  // The lock gives null when no shared_ptr owns the stage; the null target returned then is
  // ignored by send.
  const auto stage = std::static_pointer_cast<InteractiveObject>(m_stage.weak_from_this().lock());
  if (!stage) return nullptr;
  const Point p{stageX, stageY};
  Hit hit = find(stage, p, p, nullptr);
  return hit.kind == HitKind::Target ? hit.target : stage;
}

bool InputRouter::handCursor() const {
  for (const auto& object : chainOf(m_hover.lock())) {
    if (object->showsHandCursor()) return true;
  }
  return false;
}

void InputRouter::setPointer(double stageX, double stageY) {
  // Stored before updateDrag, which reads the pointer back from the stage, as fill does later.
  m_stage.m_pointer = {stageX, stageY};
  updateDrag();
}

void InputRouter::pointerMove(double stageX, double stageY, KeyModifiers mods) {
  setPointer(stageX, stageY);
  const InteractiveObjectPtr target = targetAt(stageX, stageY);
  updateHover(target, mods);
  send(MouseEvent::MOUSE_MOVE, target, mods);
  updateButtons();
}

void InputRouter::pointerDown(double stageX, double stageY, KeyModifiers mods) {
  setPointer(stageX, stageY);
  const InteractiveObjectPtr target = targetAt(stageX, stageY);
  updateHover(target, mods);
  // Set after updateHover, so out and over events caused by this press still report the button as
  // up, while MOUSE_DOWN reports it as down.
  m_buttonDown = true;
  m_pressTarget = target;

  InteractiveObjectPtr focus;
  for (const auto& object : chainOf(target)) {
    if (object->takesFocusOnPress()) {
      focus = object;
      break;
    }
  }
  if (!focus && target && target.get() != &m_stage && target->tabEnabled()) focus = target;
  m_stage.setFocus(focus);

  send(MouseEvent::MOUSE_DOWN, target, mods);
  updateButtons();
}

void InputRouter::pointerUp(double stageX, double stageY, KeyModifiers mods) {
  setPointer(stageX, stageY);
  const InteractiveObjectPtr target = targetAt(stageX, stageY);
  updateHover(target, mods);
  m_buttonDown = false;
  send(MouseEvent::MOUSE_UP, target, mods);
  const InteractiveObjectPtr pressed = m_pressTarget.lock();
  m_pressTarget.reset();
  // The null check matters: without it, a missing target would equal an expired press target.
  if (target && pressed == target) {
    const std::int64_t now = m_stage.loop().getTimer();
    // With clicks at 1000, 1400 and 1700 ms on one object, the second is a DOUBLE_CLICK (400 <
    // 500). It clears m_lastClick, so the third is a plain CLICK again. A gap of exactly 500 also
    // gives CLICK.
    if (target->doubleClickEnabled() && m_lastClick.lock() == target &&
        now - m_lastClickTime < doubleClickMs) {
      m_lastClick.reset();
      send(MouseEvent::DOUBLE_CLICK, target, mods);
    } else {
      m_lastClick = target;
      m_lastClickTime = now;
      send(MouseEvent::CLICK, target, mods);
    }
  }
  updateButtons();
}

// The button and press target are left as they are, so a press can still become a click if the
// pointer comes back before the release.
void InputRouter::pointerLeave(KeyModifiers mods) {
  updateHover(nullptr, mods);
  updateButtons();
}

void InputRouter::wheel(int delta, KeyModifiers mods) {
  const Point p = m_stage.pointer();
  send(MouseEvent::MOUSE_WHEEL, targetAt(p.x, p.y), mods, delta);
}

namespace {

bool sendKey(Stage& stage, const char* type, int keyCode, std::uint32_t charCode,
             KeyModifiers mods) {
  KeyboardEvent event(type, charCode, keyCode, true, true);
  event.ctrlKey = mods.ctrl;
  event.shiftKey = mods.shift;
  event.altKey = mods.alt;
  const InteractiveObjectPtr focus = stage.focus();
  // A focus object that is no longer on this stage is passed over, and the stage gets the key
  // instead.
  if (focus && focus->stage() == &stage) return focus->dispatchEvent(event);
  return stage.dispatchEvent(event);
}

}  // namespace

bool InputRouter::keyDown(int keyCode, std::uint32_t charCode, KeyModifiers mods) {
  return sendKey(m_stage, KeyboardEvent::KEY_DOWN, keyCode, charCode, mods);
}

bool InputRouter::keyUp(int keyCode, std::uint32_t charCode, KeyModifiers mods) {
  return sendKey(m_stage, KeyboardEvent::KEY_UP, keyCode, charCode, mods);
}

bool InputRouter::textInput(const std::string& text) {
  const InteractiveObjectPtr focus = m_stage.focus();
  // Unlike keys, text without a focus object is dropped; true says that no listener prevented it.
  if (!focus || focus->stage() != &m_stage) return true;
  TextEvent event(TextEvent::TEXT_INPUT, text, true, true);
  return focus->dispatchEvent(event);
}

void InputRouter::startDrag(const SpritePtr& sprite, bool lockCenter,
                            const std::optional<Rectangle>& bounds) {
  const auto parent = sprite->parent();
  const Point p = parent ? parent->globalToLocal(m_stage.pointer()) : m_stage.pointer();
  // The offset is in the parent's space: a sprite at x = 100 grabbed at 130 keeps -30, so a
  // pointer at 150 puts it at 120. A zero offset puts the sprite's origin on the pointer.
  m_dragOffset = lockCenter ? Point{} : Point{sprite->x() - p.x, sprite->y() - p.y};
  m_dragSprite = sprite;
  m_dragBounds = bounds;
  updateDrag();
}

void InputRouter::stopDrag(Sprite& sprite) {
  if (m_dragSprite.lock().get() != &sprite) return;
  m_dragSprite.reset();
  const auto stage = std::static_pointer_cast<InteractiveObject>(m_stage.weak_from_this().lock());
  const Point p = m_stage.pointer();
  // The sprite is excluded because it usually lies under the pointer and would hide what it was
  // dropped on. There is no fallback to the stage here, so the drop target may be null.
  const Hit hit = stage ? find(stage, p, p, &sprite) : Hit{};
  sprite.m_dropTarget = hit.target;
}

bool InputRouter::isDragging(const Sprite& sprite) const {
  return m_dragSprite.lock().get() == &sprite;
}

void InputRouter::updateDrag() {
  const SpritePtr sprite = m_dragSprite.lock();
  if (!sprite) return;
  const auto parent = sprite->parent();
  const Point p = parent ? parent->globalToLocal(m_stage.pointer()) : m_stage.pointer();
  double x = p.x + m_dragOffset.x;
  double y = p.y + m_dragOffset.y;
  if (m_dragBounds) {
    const Rectangle& b = *m_dragBounds;
    // std::clamp needs its low limit first, so edges are sorted: left 50 and right 30 give the
    // range 30 to 50.
    x = std::clamp(x, std::min(b.left(), b.right()), std::max(b.left(), b.right()));
    y = std::clamp(y, std::min(b.top(), b.bottom()), std::max(b.top(), b.bottom()));
  }
  sprite->setX(x);
  sprite->setY(y);
}

void InputRouter::updateHover(const InteractiveObjectPtr& target, KeyModifiers mods) {
  const InteractiveObjectPtr old = m_hover.lock();
  if (old == target) return;
  // Hover state is replaced before any event goes out, so a listener that calls back into the
  // router sees the new target.
  m_hover = target;
  std::vector<InteractiveObjectPtr> oldChain;
  for (const auto& weak : m_hoverChain) {
    if (auto object = weak.lock()) oldChain.push_back(std::move(object));
  }
  const auto newChain = chainOf(target);
  m_hoverChain.assign(newChain.begin(), newChain.end());
  auto notify = [&](const InteractiveObjectPtr& to, const char* type, bool bubbles,
                    const InteractiveObjectPtr& related) {
    // An earlier listener may have taken the object off the stage, so this is checked for each
    // event.
    if (to->stage() != &m_stage) return;
    MouseEvent event(type, bubbles);
    fill(event, to, mods);
    event.relatedObject = related;
    to->dispatchEvent(event);
  };
  if (old) notify(old, MouseEvent::MOUSE_OUT, true, target);
  for (const auto& object : oldChain) {
    // Only objects missing from the other chain are told. Moving from B to its sibling C in P
    // sends B out and roll-out, then C roll-over and over; P gets no roll event. Roll-outs run
    // from the inside outwards, roll-overs from the outside inwards.
    if (!holds(newChain, object)) notify(object, MouseEvent::ROLL_OUT, false, target);
  }
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (!holds(oldChain, *it)) notify(*it, MouseEvent::ROLL_OVER, false, old);
  }
  if (target) notify(target, MouseEvent::MOUSE_OVER, true, old);
}

// Runs after the events, so it sees what their listeners changed. While the button is held, a
// hovered button that was not the one pressed stays up.
void InputRouter::updateButtons() {
  const auto button = std::dynamic_pointer_cast<SimpleButton>(m_hover.lock());
  const auto shown = m_shownButton.lock();
  if (shown && shown != button) shown->setState(SimpleButton::State::Up);
  m_shownButton = button;
  if (!button) return;
  const bool pressedHere = m_pressTarget.lock() == button;
  if (!m_buttonDown) {
    button->setState(SimpleButton::State::Over);
  } else {
    button->setState(pressedHere ? SimpleButton::State::Down : SimpleButton::State::Up);
  }
}

void InputRouter::fill(MouseEvent& event, const InteractiveObjectPtr& target,
                       KeyModifiers mods) const {
  const Point p = m_stage.pointer();
  // Worked out per target, so one pointer position gives different local coordinates to each
  // object notified.
  const Point local = target->globalToLocal(p);
  event.localX = local.x;
  event.localY = local.y;
  event.stageX = p.x;
  event.stageY = p.y;
  event.buttonDown = m_buttonDown;
  event.ctrlKey = mods.ctrl;
  event.shiftKey = mods.shift;
  event.altKey = mods.alt;
}

void InputRouter::send(const std::string& type, const InteractiveObjectPtr& target,
                       KeyModifiers mods, int delta) {
  if (!target) return;
  MouseEvent event(type, true);
  fill(event, target, mods);
  event.delta = delta;
  target->dispatchEvent(event);
}

}  // namespace platform
