#pragma once

#include <memory>
#include <string>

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

  // --- What the window asks of the features (game/SettingViewFeatures.cpp)
  static std::string loadingText();
  // The toolbar's sound switch, which keeps the setting on the server.
  void muteToolbar(bool mute);
  void showOtherPlayers(bool visible);

  std::shared_ptr<Setting> m_setting;
};

}  // namespace shell
