/*
 * Moves a playhead over a list of frames, matching the container's children to the frame's list on
 * each move and then running the frame's script. Gotos, single steps and pulses reach enterFrame,
 * which sets the playhead, marks the script pending, and calls applyFrame before
 * runPendingScripts. setTimeline applies frame 1 but leaves its script to a later advanceFrame or
 * goto. The flag m_applyingFrame lets childRemoved tell the timeline's own removals from those
 * made by code.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/FramePulse.h"

namespace platform {

namespace {

// Sets a flag for the life of the scope and puts back what it was.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : m_flag(flag), m_saved(flag) { flag = true; }
  ~FlagScope() { m_flag = m_saved; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& m_flag;
  bool m_saved;
};

}  // namespace

MovieClip::MovieClip() : m_frames(1) { FramePulse::clipMayAdvance(*this); }

MovieClip::~MovieClip() = default;

void MovieClip::setTimeline(std::vector<TimelineFrame> frames) {
  m_frames = std::move(frames);
  // m_timelineChildren is kept, so that applyFrame can take the old timeline's children off.
  m_released.clear();
  // applyFrame indexes m_frames with m_currentFrame - 1, so at least one frame must exist.
  if (m_frames.empty()) m_frames.resize(1);
  m_currentFrame = 1;
  m_scriptPending = true;
  FramePulse::clipMayAdvance(*this);
  // 0 is no frame number, so matrix and alpha are applied although the playhead may have been on
  // frame 1 already.
  applyFrame(0);
  invalidate();
}

void MovieClip::setLabels(std::vector<FrameLabel> labels) {
  m_labels = std::move(labels);
  // Labels sharing a frame keep their given order: currentLabel then yields the last of them,
  // currentFrameLabel the first.
  std::stable_sort(m_labels.begin(), m_labels.end(),
                   [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  if (script) {
    m_scripts[frame] = std::move(script);
  } else {
    m_scripts.erase(frame);
  }
}

std::string MovieClip::currentLabel() const {
  std::string label;
  // Relies on the sort: with labels at frames 1 and 5 and the playhead on 3, the loop breaks at 5
  // and keeps the label of 1.
  for (const FrameLabel& l : m_labels) {
    if (l.frame > m_currentFrame) break;
    label = l.name;
  }
  return label;
}

std::string MovieClip::currentFrameLabel() const {
  for (const FrameLabel& l : m_labels) {
    if (l.frame == m_currentFrame) return l.name;
  }
  return {};
}

void MovieClip::play() {
  m_playing = true;
  FramePulse::clipMayAdvance(*this);
}

void MovieClip::stop() { m_playing = false; }

void MovieClip::nextFrame() {
  m_playing = false;
  if (m_currentFrame < totalFrames()) enterFrame(m_currentFrame + 1);
}

void MovieClip::prevFrame() {
  m_playing = false;
  if (m_currentFrame > 1) enterFrame(m_currentFrame - 1);
}

void MovieClip::gotoAndPlay(int frame) {
  // Set before enterFrame, so that a stop() in the entered frame's script has the last word.
  m_playing = true;
  FramePulse::clipMayAdvance(*this);
  enterFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndPlay(std::string_view label) { gotoAndPlay(frameOfLabel(label)); }

void MovieClip::gotoAndStop(int frame) {
  m_playing = false;
  enterFrame(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::gotoAndStop(std::string_view label) { gotoAndStop(frameOfLabel(label)); }

void MovieClip::advanceFrame() {
  // A script may drop the last reference to the clip, and members are still read after it.
  const DisplayObjectPtr keepAlive = weak_from_this().lock();
  if (m_scriptPending) runPendingScripts();
  if (!m_playing || totalFrames() <= 1) return;
  enterFrame(m_currentFrame == totalFrames() ? 1 : m_currentFrame + 1);
}

int MovieClip::frameOfLabel(std::string_view label) const {
  for (const FrameLabel& l : m_labels) {
    if (l.name == label) return l.frame;
  }
  throw std::invalid_argument("FrameLabel " + std::string(label) + " not found in scene " +
                              m_sceneName + ".");
}

void MovieClip::enterFrame(int frame) {
  if (frame == m_currentFrame) return;
  const int previous = m_currentFrame;
  m_currentFrame = frame;
  m_scriptPending = true;
  FramePulse::clipMayAdvance(*this);
  applyFrame(previous);
  invalidate();
  runPendingScripts();
}

void MovieClip::applyFrame(int previousFrame) {
  // Copies: listeners of the added and removed events may change the timeline.
  const TimelineFrame frame = m_frames[static_cast<std::size_t>(m_currentFrame - 1)];
  const std::vector<DisplayObjectPtr> previous = m_timelineChildren;
  std::vector<DisplayObjectPtr> wanted;
  wanted.reserve(frame.size());
  for (const TimelineChild& entry : frame) {
    if (entry.object) wanted.push_back(entry.object);
  }
  const DisplayObject* self = this;
  const FlagScope applying(m_applyingFrame);
  auto released = [this](const DisplayObjectPtr& object) {
    return std::any_of(m_released.begin(), m_released.end(),
                       [&object](const auto& weak) { return weak.lock() == object; });
  };
  std::erase_if(wanted, released);
  for (const DisplayObjectPtr& old : previous) {
    // An object that now has another parent, or none, is not this clip's to remove.
    if (std::find(wanted.begin(), wanted.end(), old) == wanted.end() &&
        old->parent().get() == self) {
      removeChild(old);
    }
  }
  // Timeline children take the bottom indices in the frame's order, below code's children.
  int index = 0;
  for (const TimelineChild& entry : frame) {
    // Skipped entries do not raise index, so the placed children stay contiguous from 0.
    if (!entry.object || released(entry.object)) continue;
    const auto holder = entry.object->parent();
    if (holder.get() == self) {
      setChildIndex(entry.object, std::min(index, numChildren() - 1));
    } else if (!holder) {
      addChildAt(entry.object, std::min(index, numChildren()));
    } else {
      continue;
    }
    if (previousFrame != m_currentFrame) {
      if (entry.matrix) entry.object->setMatrix(*entry.matrix);
      if (entry.alpha) entry.object->setAlpha(*entry.alpha);
    }
    ++index;
  }
  m_timelineChildren = std::move(wanted);
}

// Runs for removals by code: a timeline child moves to m_released, which applyFrame consults to
// leave it alone; other children are ignored.
void MovieClip::childRemoved(const DisplayObjectPtr& child) {
  if (m_applyingFrame) return;
  const auto it = std::find(m_timelineChildren.begin(), m_timelineChildren.end(), child);
  if (it == m_timelineChildren.end()) return;
  m_timelineChildren.erase(it);
  m_released.push_back(child);
}

void MovieClip::runPendingScripts() {
  // A goto inside a script ends here; the outer loop sees m_scriptPending and runs the new frame's
  // script.
  if (m_runningScripts) return;
  // Declared before the flag scope, so that the clip is still alive when the flag is put back.
  const DisplayObjectPtr keepAlive = weak_from_this().lock();
  const FlagScope running(m_runningScripts);
  while (m_scriptPending) {
    // Cleared before the call, because a goto in the script sets it again.
    m_scriptPending = false;
    const auto it = m_scripts.find(m_currentFrame);
    if (it == m_scripts.end()) continue;
    // A copy, since the script may replace or erase its own entry through addFrameScript.
    const std::function<void()> script = it->second;
    script();
  }
}

}  // namespace platform
