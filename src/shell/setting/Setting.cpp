/*
 * Looks up the sliders, check boxes and buttons of the settings symbol and turns their events into
 * the callbacks its owner sets. Slider changes go straight from a slider to its callback, while
 * taps bubble to one handler on the symbol that finds the control hit. The setters run the other
 * way and write outside state into the controls. A control missing from the symbol is skipped in
 * both directions.
 */
#include "shell/setting/Setting.h"

#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"
#include "ui/CheckBox.h"
#include "ui/HSlider.h"

namespace shell {

namespace {

// The target is the control or lies inside it: a tap on a check box's label toggles the box
// too, so it counts as a tap on the box.
bool within(const platform::DisplayObject* target, const platform::DisplayObjectPtr& control) {
  if (!control) return false;
  for (const platform::DisplayObject* at = target; at != nullptr; at = at->parent().get()) {
    if (at == control.get()) return true;
  }
  return false;
}

}  // namespace

Setting::Setting() { setSpriteInstance("Setting", ASSET); }

void Setting::configBaseUI() {
  TitleWindow::configBaseUI();
  _bgSound = std::dynamic_pointer_cast<ui::HSlider>(getChild("_bgSound"));
  _gameSound = std::dynamic_pointer_cast<ui::HSlider>(getChild("_gameSound"));
  _mute = std::dynamic_pointer_cast<ui::CheckBox>(getChild("_mute"));
  _hideOther = std::dynamic_pointer_cast<ui::CheckBox>(getChild("_hideOther"));
  _3g = std::dynamic_pointer_cast<ui::CheckBox>(getChild("_3g"));
  _default = getChild("_default");
  _back = getChild("_back");
  // The callbacks are held by address, since they may be set after this runs; the listener reads
  // the current one at each change. The raw slider pointer keeps a slider from owning itself
  // through its own listener.
  const std::pair<ui::HSlider*, ValueCallback*> sliders[] = {
      {_bgSound.get(), &m_onBgSoundChanged}, {_gameSound.get(), &m_onGameSoundChanged}};
  for (const auto& [slider, callback] : sliders) {
    if (slider == nullptr) continue;
    m_listeners.listen(*slider, platform::Event::CHANGE, [slider, callback](platform::Event&) {
      if (const ValueCallback call = *callback) call(valueOf(*slider));
    });
  }
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK,
                     [this](platform::Event& event) { onTap(event); });
}

int Setting::valueOf(const ui::HSlider& slider) {
  // trunc drops the fraction toward zero: 37.8 gives 37. A slider without a value counts as its
  // minimum.
  return static_cast<int>(std::trunc(slider.value().value_or(slider.minimum())));
}

void Setting::onTap(platform::Event& event) {
  // A target that is no display object becomes null here, and within() then matches nothing.
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  // Copies: a callback may close the window and release this layout.
  if (within(target, _mute)) {
    // The box's state picks the callback: checked runs m_onMute, unchecked m_onVolume.
    const Callback call = _mute->checked() ? m_onMute : m_onVolume;
    if (call) call();
  } else if (within(target, _hideOther)) {
    if (const StateCallback call = m_onSetHideOther) call(_hideOther->checked());
  } else if (within(target, _3g)) {
    if (const StateCallback call = m_onSet3G) call(_3g->checked());
  } else if (within(target, _default)) {
    if (const Callback call = m_onDefault) call();
  } else if (within(target, _back)) {
    if (const Callback call = m_onClose) call();
  }
}

void Setting::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const Callback call = m_onClose) call();
}

void Setting::openSound() {
  if (_mute) _mute->setChecked(false);
}

void Setting::closeSound() {
  if (_mute) _mute->setChecked(true);
}

void Setting::setBgSound(int value) {
  if (_bgSound) _bgSound->setValue(value);
}

void Setting::setGameSound(int value) {
  if (_gameSound) _gameSound->setValue(value);
}

}  // namespace shell
