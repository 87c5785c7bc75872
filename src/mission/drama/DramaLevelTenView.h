#pragma once

#include <functional>

#include "mission/drama/DramaLevelTen.h"
#include "shell/story/StoryView.h"

namespace mission {

// The level-ten story panel, a free window: plays the story movie once, then runs its finish
// action and closes. The mission scene sets the action (going on to the next monster) after
// `show`; the practice button opens the panel without one.
class DramaLevelTenView : public shell::StoryView<DramaLevelTen> {
 public:
  DramaLevelTenView();

  void setOnFinish(std::function<void()> action) { m_onFinish = std::move(action); }
  // Also forgets the finish action.
  void clear() override;

 protected:
  void finish() override;

 private:
  std::function<void()> m_onFinish;
};

}  // namespace mission
