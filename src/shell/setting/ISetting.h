#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace shell {

// The settings window's layout as its view drives it.
class ISetting : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using ValueCallback = std::function<void(int value)>;
  using StateCallback = std::function<void(bool checked)>;

  // The slider's new value whenever the player moves it.
  virtual void setOnBgSoundChanged(ValueCallback callback) = 0;
  virtual void setOnGameSoundChanged(ValueCallback callback) = 0;
  // After a tap on the mute box that left it checked (onMute) or unchecked (onVolume).
  virtual void setOnMute(Callback callback) = 0;
  virtual void setOnVolume(Callback callback) = 0;
  // After a tap on the box, with its new state.
  virtual void setOnSetHideOther(StateCallback callback) = 0;
  virtual void setOnSet3G(StateCallback callback) = 0;
  virtual void setOnDefault(Callback callback) = 0;
  // The back button or the frame's close control.
  virtual void setOnClose(Callback callback) = 0;
  // Uncheck or check the mute box without calling back.
  virtual void openSound() = 0;
  virtual void closeSound() = 0;
  // Move the slider without calling back.
  virtual void setBgSound(int value) = 0;
  virtual void setGameSound(int value) = 0;
};

}  // namespace shell
