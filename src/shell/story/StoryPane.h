#pragma once

#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "shell/story/IStoryPane.h"

namespace shell {

// A full-screen story panel: the clip "MC" of a story movie, which waits on frame 1 and plays
// the story from frame 2. Movies carry no code, so the story's last frame stops the clip and
// tells its end with the event "finish".
class StoryPane : public core::BaseSpritePane, public virtual IStoryPane {
 public:
  static constexpr const char* FINISH = "finish";
  static constexpr int STORY_START = 2;

  // Makes the clip "MC" of the loaded asset movie `asset` and starts the story.
  explicit StoryPane(const char* asset);
  ~StoryPane() override;

  // The clip scaled by the screen scale, in a wrapper of the screen's size; made on first call.
  platform::DisplayObjectContainerPtr content() const override;
  void setOnFinish(std::function<void()> callback) override { m_onFinish = std::move(callback); }
  void clear() override;

  const platform::MovieClipPtr& clip() const { return m_clip; }

 protected:
  void configBaseUI() override;

 private:
  platform::MovieClipPtr m_clip;
  std::function<void()> m_onFinish;
  platform::ListenerScope m_finishListener;
  mutable platform::DisplayObjectContainerPtr m_content;
};

}  // namespace shell
