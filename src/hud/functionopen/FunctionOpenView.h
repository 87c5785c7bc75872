#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "hud/functionopen/FunctionOpen.h"
#include "platform/core/ListenerScope.h"

namespace hud {

// The unlock announcement: keeps the pictures and ids of announced unlocks, shows them in the
// function-open window in town (deferred to the next town entry elsewhere) and switches every
// announced unlock on when the window closes. Unlocks are never lost: a showing that the
// window layer refuses is tried again at the next town entry, and a picture that arrives
// while the window is open joins it.
class FunctionOpenView : public core::SubView {
 public:
  // The delay before an activity button opened during play glows.
  static constexpr std::int64_t GLOW_DELAY_MS = 800;

  void show() override;
  void close() override;
  void clear() override;

  // Announces one unlock with its pictures' names; an unlock without a tip is switched on at
  // once.
  void openList(int id, const std::vector<std::string>& icons);
  // Switches one unlock on.
  void openFunc(int id);
  // Takes the window off the layer and drops its layout.
  void hide();
  // The window is done: closes it, then switches its unlocks on.
  void onStart();

  const std::shared_ptr<FunctionOpen>& layout() const { return m_layout; }
  const std::vector<int>& triggerIds() const { return _triggerIds; }
  std::size_t waitingPictures() const { return _openList.size(); }

 private:
  // The town scene is on the stage.
  bool inTown() const;
  void deferShowing();
  void showTriggerFunction();
  void open();
  void checkOpenFunc();
  void openActivity(const std::string& type, bool glowLater);

  std::vector<FunctionOpen::Picture> _openList;
  std::vector<int> _triggerIds;
  std::function<void()> onClose;
  std::shared_ptr<FunctionOpen> m_layout;
  platform::ListenerScope m_glows;
};

}  // namespace hud
