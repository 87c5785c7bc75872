/*
 * Presents one of three state objects according to m_state and takes hits through a separate one.
 * Changes to the state or to a drawn object call invalidate. The state objects lie outside the
 * child list, so bounds and hit tests apply their matrices here.
 */
#include "platform/display/SimpleButton.h"

namespace platform {

SimpleButton::SimpleButton(DisplayObjectPtr upState, DisplayObjectPtr overState,
                           DisplayObjectPtr downState, DisplayObjectPtr hitTestState)
    : m_up(std::move(upState)),
      m_over(std::move(overState)),
      m_down(std::move(downState)),
      m_hit(std::move(hitTestState)) {
  setKind(Kind::Button);
}

void SimpleButton::setUpState(DisplayObjectPtr state) {
  m_up = std::move(state);
  invalidate();
}

void SimpleButton::setOverState(DisplayObjectPtr state) {
  m_over = std::move(state);
  invalidate();
}

void SimpleButton::setDownState(DisplayObjectPtr state) {
  m_down = std::move(state);
  invalidate();
}

void SimpleButton::setHitTestState(DisplayObjectPtr state) { m_hit = std::move(state); }

void SimpleButton::setEnabled(bool on) {
  m_enabled = on;
  // m_state goes back to Up here, so enabling again does not bring an old Over or Down back.
  if (!on) setState(State::Up);
}

void SimpleButton::setState(State state) {
  if (!m_enabled) state = State::Up;
  if (state == m_state) return;
  m_state = state;
  invalidate();
}

DisplayObjectPtr SimpleButton::currentState() const {
  switch (m_state) {
    case State::Over:
      return m_over;
    case State::Down:
      return m_down;
    case State::Up:
      break;
  }
  return m_up;
}

std::optional<Rectangle> SimpleButton::boundsThrough(const Matrix& toSpace,
                                                     bool withStrokes) const {
  const DisplayObjectPtr shown = currentState();
  if (!shown) return std::nullopt;
  // The state object's own matrix comes first, then the button's way to the target space.
  return shown->boundsThrough(shown->matrix() * toSpace, withStrokes);
}

bool SimpleButton::hitTestLocal(double localX, double localY, bool shapeFlag) const {
  // Falls back on the up state, not the shown one, so the active area does not change with
  // m_state.
  const DisplayObjectPtr area = m_hit ? m_hit : m_up;
  if (!area) return false;
  // Takes the point from the button's space into the area's: with the area shifted to x 10, 12
  // becomes 2.
  const Point p = area->matrix().inverted().transformPoint({localX, localY});
  return area->hitTestLocal(p.x, p.y, shapeFlag);
}

}  // namespace platform
