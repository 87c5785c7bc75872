#pragma once

#include <memory>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "shell/setting/ISetting.h"

namespace ui {
class CheckBox;
class HSlider;
}  // namespace ui

namespace shell {

// The settings window: the symbol "Setting" of the "Setting" movie with two volume sliders,
// three check boxes and the default and back buttons. One tap handler on the symbol routes
// the taps by their target.
class Setting : public core::TitleWindow, public ISetting {
 public:
  static constexpr const char* ASSET = "Setting";

  Setting();

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOnBgSoundChanged(ValueCallback callback) override {
    m_onBgSoundChanged = std::move(callback);
  }
  void setOnGameSoundChanged(ValueCallback callback) override {
    m_onGameSoundChanged = std::move(callback);
  }
  void setOnMute(Callback callback) override { m_onMute = std::move(callback); }
  void setOnVolume(Callback callback) override { m_onVolume = std::move(callback); }
  void setOnSetHideOther(StateCallback callback) override {
    m_onSetHideOther = std::move(callback);
  }
  void setOnSet3G(StateCallback callback) override { m_onSet3G = std::move(callback); }
  void setOnDefault(Callback callback) override { m_onDefault = std::move(callback); }
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void openSound() override;
  void closeSound() override;
  void setBgSound(int value) override;
  void setGameSound(int value) override;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void onTap(platform::Event& event);
  // The slider's value cut to a whole number.
  static int valueOf(const ui::HSlider& slider);

  std::shared_ptr<ui::HSlider> _bgSound;
  std::shared_ptr<ui::HSlider> _gameSound;
  std::shared_ptr<ui::CheckBox> _mute;
  std::shared_ptr<ui::CheckBox> _hideOther;
  std::shared_ptr<ui::CheckBox> _3g;
  platform::DisplayObjectPtr _default;
  platform::DisplayObjectPtr _back;
  ValueCallback m_onBgSoundChanged;
  ValueCallback m_onGameSoundChanged;
  Callback m_onMute;
  Callback m_onVolume;
  StateCallback m_onSetHideOther;
  StateCallback m_onSet3G;
  Callback m_onDefault;
  Callback m_onClose;
  platform::ListenerScope m_listeners;
};

}  // namespace shell
