#pragma once

#include <functional>
#include <string>

#include "launcher/declarations.h"
#include "platform/display/declarations.h"
#include "platform/video/VideoHolder.h"
#include "scene/AvatarBase.h"

namespace mission {

// One movie step of a drama: a clip from the drama's movie folder, or a video played by a
// VideoHolder, shown from ts to te with a pause point tp (milliseconds of the drama clock).
// A movie whose file defines MCMovieStart never pauses; one that defines MCMoviePause
// pauses at tp; any other file stands for a video, which pauses PAUSE_BEFORE_END before te
// and goes on only when the video ends.
class DramaMovie : public scene::AvatarBase {
 public:
  static constexpr int PAUSE_BEFORE_END = 500;
  // The drama clock after a video's end lies this far past its pause point.
  static constexpr int VIDEO_END_GAP = 510;
  static constexpr const char* START_CLASS = "MCMovieStart";
  static constexpr const char* PAUSE_CLASS = "MCMoviePause";

  struct Step {
    std::string sign;
    std::string userSign;
    int x = 0;
    int y = 0;
    int t1 = 0;
    int t2 = 0;
    int t3 = 0;
    int top = 0;
    int hasSound = 0;
    int addjob = 0;
  };

  // `opener` turns a video path into frames for the video holder.
  DramaMovie(platform::Loop& loop, platform::VideoHolder::Opener opener, const Step& step);
  ~DramaMovie() override;

  // Loads the movie; onComplete once it has loaded, onError when it cannot be loaded.
  void startLoad(std::function<void()> onComplete, std::function<void(const std::string&)> onProgress,
                 std::function<void()> onError);
  void start();
  void cancelPause();
  // Ends the video pause: the pause point becomes never; returns the drama clock to go on at.
  int endVideo();
  int d() const override;

  bool isVideo() const { return m_video != nullptr; }
  bool loadComplete() const { return m_loadComplete; }
  const platform::MovieClipPtr& mainClip() const { return m_main; }
  const std::string& path() const { return m_path; }

  const int ts;
  const int te;
  int tp;
  const int top;
  const int hasSound;
  // The player's end-of-video step.
  std::function<void()> onVideoEnd;

 private:
  void onLoaded();

  platform::Loop& m_loop;
  platform::VideoHolder::Opener m_opener;
  std::string m_path;
  std::string m_sign;
  std::string m_jobSuffix;
  launcher::FilePtr m_file;
  platform::MovieClipPtr m_main;
  platform::VideoHolderPtr m_video;
  bool m_loadComplete = false;
  std::function<void()> m_onComplete;
};

}  // namespace mission
