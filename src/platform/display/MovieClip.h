#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

struct FrameLabel {
  std::string name;
  int frame;  // 1-based
};

// One timeline child on one frame. The same object listed on consecutive frames stays the
// same child; matrix and alpha, when given, are applied each time the playhead enters the
// frame.
struct TimelineChild {
  DisplayObjectPtr object;
  std::optional<Matrix> matrix;
  std::optional<double> alpha;
};
using TimelineFrame = std::vector<TimelineChild>;

// A sprite with a timeline of frames 1..totalFrames (a clip without a timeline has one empty
// frame). Timeline children sit below children added by code, in the frame's order; children
// added by code stay across frames. A timeline child that code removes from the clip leaves
// the timeline's control until the next setTimeline: the timeline neither re-adds nor moves
// it (so code may re-add it on top).
//
// Advancing: every playing clip that is alive advances one frame per frame pulse, on a stage
// or off it (a clip taken off the stage keeps playing until a script or a call stops it),
// looping from the last frame to the first. The stage drives it.
//
// Frame scripts (frames numbered from 1): a script runs once each time the playhead enters
// its frame, by playing or by a goto to another frame; a goto to the current frame enters
// nothing. A goto made inside a frame script takes effect at once, and the script of the
// frame it enters runs when the current script has returned.
//
// Errors: std::invalid_argument "FrameLabel <name> not found in scene <scene>." for an
// unknown label.
class MovieClip : public Sprite {
 public:
  MovieClip();
  ~MovieClip() override;

  // --- Timeline (set up by the asset loader)
  void setTimeline(std::vector<TimelineFrame> frames);
  void setLabels(std::vector<FrameLabel> labels);
  void addFrameScript(int frame, std::function<void()> script);
  const std::string& sceneName() const { return m_sceneName; }
  void setSceneName(std::string name) { m_sceneName = std::move(name); }

  // --- Playhead
  int currentFrame() const { return m_currentFrame; }
  int totalFrames() const { return static_cast<int>(m_frames.size()); }
  bool isPlaying() const { return m_playing; }
  // The current frame's script has yet to run (on the next pulse, unless a goto runs it).
  bool scriptPending() const { return m_scriptPending; }
  // The label of the nearest labelled frame at or before the playhead ("" if none).
  std::string currentLabel() const;
  // The label of the current frame itself ("" if none).
  std::string currentFrameLabel() const;
  const std::vector<FrameLabel>& labels() const { return m_labels; }

  void play();
  void stop();
  // Move one frame and stop (no wrap).
  void nextFrame();
  void prevFrame();
  // Frame numbers are clamped to 1..totalFrames.
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);

  // One frame pulse: runs a pending script of the current frame, then advances if playing.
  void advanceFrame();

 protected:
  void childRemoved(const DisplayObjectPtr& child) override;

 private:
  int frameOfLabel(std::string_view label) const;
  void enterFrame(int frame);
  void applyFrame(int previousFrame);
  void runPendingScripts();

  std::vector<TimelineFrame> m_frames;
  std::vector<FrameLabel> m_labels;
  std::map<int, std::function<void()>> m_scripts;
  std::string m_sceneName = "Scene 1";
  int m_currentFrame = 1;
  bool m_playing = true;
  bool m_scriptPending = true;  // the current frame's script has yet to run
  bool m_runningScripts = false;
  bool m_applyingFrame = false;
  std::vector<DisplayObjectPtr> m_timelineChildren;      // those shown now, bottom first
  std::vector<std::weak_ptr<DisplayObject>> m_released;  // taken off by code
};

}  // namespace platform
