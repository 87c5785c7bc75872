/*
 * Plays one step of a drama as either a timeline clip or a video, and settles which only once its
 * file has loaded. startLoad fetches the file; onLoaded picks the main clip, fixes the pause point
 * tp and reports completion; start, cancelPause and endVideo then act on that choice. Until then
 * start does nothing, because neither clip exists.
 */
#include "mission/drama/DramaMovie.h"

#include "launcher/File.h"
#include "launcher/URI.h"
#include "mission/MapLang.h"
#include "mission/drama/DramaSteps.h"
#include "platform/core/Event.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/MovieClip.h"
#include "scene/AssetPath.h"
#include "scene/MapStatic.h"

namespace mission {

// A t3 of 0 leaves tp at NEVER, though onLoaded may still replace tp. With sign "a", userSign "b"
// and a nonzero addjob the video is named "a_b", while the movie file is still looked up as "a".
DramaMovie::DramaMovie(platform::Loop& loop, platform::VideoHolder::Opener opener,
                       const Step& step)
    : ts(step.t1),
      te(step.t2),
      tp(step.t3 == 0 ? drama::NEVER : step.t3),
      top(step.top),
      hasSound(step.hasSound),
      m_loop(loop),
      m_opener(std::move(opener)),
      m_path(scene::AssetPath::join(
          scene::MapStatic::FolderDrama() + launcher::URI::MOVIE_DIR, step.sign)),
      m_sign(step.sign),
      m_jobSuffix(step.addjob != 0 ? "_" + step.userSign : "") {
  setX(step.x);
  setY(step.y);
}

DramaMovie::~DramaMovie() {
  if (m_file) m_file->release();
}

void DramaMovie::startLoad(std::function<void()> onComplete,
                           std::function<void(const std::string&)> onProgress,
                           std::function<void()> onError) {
  if (onProgress) onProgress(MapLang::PlotInMc());
  m_onComplete = std::move(onComplete);
  m_file = launcher::File::create();
  m_file->onComplete = platform::whileAlive(this, [](DramaMovie& self) { self.onLoaded(); });
  m_file->onError = std::move(onError);
  // A refused sign leaves the path empty, which the resource cache fails.
  m_file->load(m_path.empty() ? "" : m_path + launcher::URI::MOVIE_SUFFIX);
}

void DramaMovie::onLoaded() {
  m_loadComplete = true;
  if (m_file->hasDefinition(START_CLASS)) {
    m_main = std::dynamic_pointer_cast<platform::MovieClip>(m_file->getClassObject(START_CLASS));
    // A t3 given by the script is dropped here.
    tp = drama::NEVER;
  } else if (m_file->hasDefinition(PAUSE_CLASS)) {
    m_main = std::dynamic_pointer_cast<platform::MovieClip>(m_file->getClassObject(PAUSE_CLASS));
  } else {
    m_video = std::make_shared<platform::VideoHolder>(m_loop, m_opener);
    m_main = m_video;
    // With te at 8000 the pause falls at 7500, and endVideo later returns 7500 + 510 = 8010, just
    // past te.
    tp = te - PAUSE_BEFORE_END;
    m_video->addEventListener(
        platform::VideoHolder::MOVIE_COMPLETE,
        platform::whileAlive(this, [](DramaMovie& self, platform::Event&) {
          if (self.onVideoEnd) self.onVideoEnd();
        }));
    // The player's sign in the job suffix is checked like the movie's own sign.
    m_video->loadUrl(scene::AssetPath::join(
        scene::MapStatic::FolderDrama() + launcher::URI::MOVIE_DIR, m_sign + m_jobSuffix,
        launcher::URI::VIDEO_SUFFIX));
  }
  // Null when the class object is not a MovieClip; completion is reported all the same.
  if (m_main) {
    m_main->stop();
    addChild(m_main);
  }
  if (m_onComplete) m_onComplete();
}

void DramaMovie::start() {
  if (m_video)
    m_video->start();
  else if (m_main)
    m_main->gotoAndPlay(1);
}

void DramaMovie::cancelPause() {
  // A video keeps its tp, since endVideo still has to compute the clock from it.
  if (m_video) {
    m_video->cancelPause();
    return;
  }
  if (m_main) m_main->play();
  tp = drama::NEVER;
}

int DramaMovie::endVideo() {
  // Read before tp becomes NEVER, or the returned clock would lie far beyond the drama.
  const int clock = tp + VIDEO_END_GAP;
  tp = drama::NEVER;
  return clock;
}

int DramaMovie::d() const { return int(y()) - 2; }

}  // namespace mission
