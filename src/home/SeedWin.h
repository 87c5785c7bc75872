#pragma once

#include <functional>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "home/FarmController.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class ITip;
}  // namespace shell

namespace home {

// The seed window, the symbol "SeedWin" of the farm movie: a frame whose close removes it and
// the seed box `_box1` (frame 1 idle, 2 under the pointer or picked) with its seed picture.
class SeedWin : public core::TitleWindow {
 public:
  using Picked = std::function<void(const FarmController::SeedEntry&)>;

  SeedWin(Picked picked, shell::ITip* tip);
  ~SeedWin() override;

  void setSeeds(const std::vector<FarmController::SeedEntry>& seeds);
  // Takes the window off its parent.
  void remove();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  Picked m_picked;
  shell::ITip* m_tip;
  std::vector<FarmController::SeedEntry> m_seeds;
  std::vector<std::shared_ptr<platform::MovieClip>> m_boxes;
  std::vector<bool> m_pictured;
  platform::ListenerScope m_listeners;
};

}  // namespace home
