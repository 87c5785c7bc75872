/*
 * Opens the settings window in the popup layer, loading its movie first when needed, and joins its
 * controls to the sound manager, the toolbar and the display of other players. Each opening builds
 * a new layout, wires its callbacks, fills it from the current sound state and only then shows it.
 * Closing takes the window away but keeps m_setting, which soundMute() can still write to.
 */
#include "shell/setting/SettingView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/SoundManager.h"
#include "shell/setting/Setting.h"

namespace shell {

namespace {
constexpr int kDefaultVolume = 100;
}

void SettingView::show() {
  if (inStage()) return;
  if (_view->hasResource(Setting::ASSET)) {
    open();
  } else {
    loadAssets(
        Setting::ASSET, [this] { open(); }, loadingText());
  }
}

void SettingView::open() {
  using launcher::SoundManager;
  m_setting = core::Layout::getInstance().createLayoutObject<Setting>(false);
  m_setting->setOnBgSoundChanged([](int value) { SoundManager::setBgVolume(value); });
  m_setting->setOnGameSoundChanged([](int value) { SoundManager::setGameVolume(value); });
  m_setting->setOnMute([this] { muteToolbar(true); });
  m_setting->setOnVolume([this] { muteToolbar(false); });
  // The box says "hide" and the call takes "visible", hence the negation: a ticked box passes
  // false.
  m_setting->setOnSetHideOther([this](bool hide) { showOtherPlayers(!hide); });
  m_setting->setOnSet3G([](bool) {});
  m_setting->setOnDefault([this] { onDefault(); });
  m_setting->setOnClose([this] { close(); });
  // A mute() of 0 ticks the mute box; other values clear it.
  if (SoundManager::mute() == 0) {
    m_setting->closeSound();
  } else {
    m_setting->openSound();
  }
  m_setting->setBgSound(SoundManager::bgVolume());
  m_setting->setGameSound(SoundManager::gameVolume());
  _popupLayer->addView(self(), m_setting->content());
}

void SettingView::onDefault() {
  using launcher::SoundManager;
  // The controls are reset along with the services, so the open window shows the values now in
  // force.
  m_setting->setBgSound(kDefaultVolume);
  m_setting->setGameSound(kDefaultVolume);
  m_setting->openSound();
  muteToolbar(false);
  SoundManager::setBgVolume(kDefaultVolume);
  SoundManager::setGameVolume(kDefaultVolume);
}

void SettingView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

void SettingView::soundMute(bool mute) {
  if (!m_setting) return;
  if (mute) {
    m_setting->closeSound();
  } else {
    m_setting->openSound();
  }
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::SettingView> View::setting() { return createObject<shell::SettingView>(); }

}  // namespace core
