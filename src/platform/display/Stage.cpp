/*
 * Ties the display list to a Loop, whose ENTER_FRAME events it passes to FramePulse::run. It also
 * keeps what a renderer needs to know, a change counter and a list of uncovered areas. Size and
 * focus changes are stored before their events go out, so listeners see the new values.
 */
#include "platform/display/Stage.h"

#include <utility>

#include "platform/core/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/FramePulse.h"

namespace platform {

Stage::Stage(Loop& loop, int stageWidth, int stageHeight)
    : m_loop(loop), m_stageWidth(stageWidth), m_stageHeight(stageHeight), m_input(*this) {
  setName("stage");
  setStage(this);
  // The listener captures this, so the destructor has to remove it.
  m_pulseListener =
      m_loop.frameEvents().addEventListener(Event::ENTER_FRAME, [this](Event&) { pulse(); });
}

Stage::~Stage() {
  m_loop.frameEvents().removeEventListener(m_pulseListener);
  // Children that outlive the stage must not point at it.
  setStage(nullptr);
}

// A sum, so growth of either counter shows as a new revision.
std::uint64_t Stage::revision() const { return m_revision + BitmapData::globalVersion(); }

void Stage::uncover(const Rectangle& area) const {
  constexpr std::size_t kMostAreas = 64;
  // With 64 areas stored, the next one is joined with them all, leaving a single entry.
  if (m_uncovered.size() == kMostAreas) {
    Rectangle all = area;
    for (const Rectangle& r : m_uncovered) all = all.unionWith(r);
    m_uncovered.assign(1, all);
    return;
  }
  m_uncovered.push_back(area);
}

std::vector<Rectangle> Stage::takeUncovered() const { return std::exchange(m_uncovered, {}); }

void Stage::setStageSize(int width, int height) {
  if (width == m_stageWidth && height == m_stageHeight) return;
  m_stageWidth = width;
  m_stageHeight = height;
  bumpRevision();
  Event resize(Event::RESIZE);
  dispatchEvent(resize);
}

double Stage::frameRate() const { return m_loop.frameRate(); }

void Stage::setFrameRate(double fps) { m_loop.setFrameRate(fps); }

InteractiveObjectPtr Stage::focus() const {
  InteractiveObjectPtr object = m_focus.lock();
  return object && object->stage() == this ? object : nullptr;
}

void Stage::setFocus(const InteractiveObjectPtr& object) {
  // Read through focus(), so an object that has left the stage counts as none and gets no
  // FOCUS_OUT.
  const InteractiveObjectPtr old = focus();
  if (old == object) return;
  m_focus = object;
  if (old) {
    FocusEvent out(FocusEvent::FOCUS_OUT, object);
    old->dispatchEvent(out);
  }
  // A FOCUS_OUT listener may have moved the focus on; object then gets no FOCUS_IN.
  if (object && m_focus.lock() == object) {
    FocusEvent in(FocusEvent::FOCUS_IN, old);
    object->dispatchEvent(in);
  }
}

void Stage::pulse() { FramePulse::run(); }

}  // namespace platform
