#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace shell {

class Setting;

// The settings window: music and game-sound volumes for the run, the mute switch kept on the
// server, and hiding the other players in town. A fresh layout at every opening.
class SettingView : public core::SubView {
 public:
  void show() override;
  // Removes the window; the layout stays until the next opening.
  void close() override;
  void clear() override {}

  // Brings the mute box into line with the server's sound setting, when a layout exists.
  void soundMute(bool mute);

  // Null until first shown.
  const std::shared_ptr<Setting>& layoutObject() const { return m_setting; }

 private:
  void open();
  void onDefault();

  std::shared_ptr<Setting> m_setting;
};

}  // namespace shell
