/*
 * Plays a story clip and reports its end through a callback. The last frame's script stops the
 * clip and dispatches FINISH on it, and the listener on the clip then runs m_onFinish. content()
 * supplies the scaled clip in its wrapper, and clear() drops both the listener and the callback.
 */
#include "shell/story/StoryPane.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"

namespace shell {

StoryPane::StoryPane(const char* asset) { setSpriteInstance("MC", asset); }

StoryPane::~StoryPane() { StoryPane::clear(); }

void StoryPane::configBaseUI() {
  m_clip = std::dynamic_pointer_cast<platform::MovieClip>(_spriteInstance);
  if (!m_clip) return;
  m_finishListener.listen(*m_clip, FINISH, [this](platform::Event&) {
    // The action may close the panel and so let this pane go.
    const auto action = m_onFinish;
    if (action) action();
  });
  // The clip holds this script, so a strong pointer here would make the clip keep itself alive.
  std::weak_ptr<platform::MovieClip> weak = m_clip;
  m_clip->addFrameScript(m_clip->totalFrames(), [weak] {
    const auto clip = weak.lock();
    if (!clip) return;
    clip->stop();
    platform::Event finish(FINISH);
    clip->dispatchEvent(finish);
  });
  // Playing starts last, once the listener and the end script are in place.
  m_clip->gotoAndPlay(STORY_START);
}

platform::DisplayObjectContainerPtr StoryPane::content() const {
  if (!m_content) {
    _spriteInstance->setScaleX(launcher::Config::MapScaleX());
    _spriteInstance->setScaleY(launcher::Config::MapScaleY());
    // The wrapper spans the whole screen.
    m_content = core::DisplayObjectWrapper::create(_spriteInstance, launcher::Config::ScreenRX(),
                                                   launcher::Config::ScreenRY());
  }
  return m_content;
}

void StoryPane::clear() {
  baseClear();
  m_finishListener.clear();
  m_onFinish = nullptr;
}

}  // namespace shell
