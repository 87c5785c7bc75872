/*
 * Adds a use-all button to the shared pack window, with a looked-up child that may be absent and
 * an effect that is made on first need and then reused.
 */
#include "items/Package.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "shell/effects/MovieEffect.h"

namespace items {

Package::Package() : PackBase("Pack", PAKET_PAGE_SIZE) { configPackage(); }

void Package::configPackage() {
  if (const auto useAll = getChild("_BtnUseAll")) {
    listeners().listen(*useAll, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (const Callback callback = m_onUseAll) callback();
    });
  }
}

void Package::visibleBtnUseAllEff(bool on) {
  const auto button = getChild("_BtnUseAll");
  if (!on) {
    if (m_useAllEffect) m_useAllEffect->stop();
    return;
  }
  if (!button) return;
  if (!m_useAllEffect) {
    m_useAllEffect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
    m_useAllEffect->setScaleX(2);
    m_useAllEffect->setScaleY(0.71);
    // The effect is added above the button, so it must not take the mouse or it would catch the
    // button's clicks.
    m_useAllEffect->setMouseEnabled(false);
    m_useAllEffect->setMouseChildren(false);
  }
  // Repeated calls leave a running effect as it is instead of restarting it.
  if (m_useAllEffect->isPlaying()) return;
  const platform::Point at{button->x() - 10, button->y() - 7};
  _spriteInstance->addChild(m_useAllEffect);
  m_useAllEffect->play(at, at, -1);
}

}  // namespace items
