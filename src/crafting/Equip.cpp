/*
 * Runs the forge window: three tab buttons, a layer for the pane of the tab shown, and a glow over
 * the upgrade button. A click on a tab ends in setState(), which turns the buttons to their
 * frames, stores the tab and reports it; EquipView answers with setContent(). configBaseUI()
 * creates the layer and hooks the clicks, so it has to run before a pane is set. clear() takes
 * down glow, listeners, pane and callbacks before it releases the base.
 */
#include "crafting/Equip.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "shell/effects/MovieEffect.h"

namespace crafting {

namespace {

// Indexed by the STATE_ constants of Equip, so the order here must follow theirs.
constexpr const char* kTabButtons[] = {"_BtnStrengthen1", "_BtnUpLevel1", "_BtnLingPo"};
constexpr int kFrameShown = 2;
constexpr int kFrameHidden = 1;
constexpr double kGlowScaleX = 1.5;
constexpr double kGlowScaleY = 0.65;
constexpr double kGlowOffsetX = -12;
constexpr double kGlowOffsetY = -8;

}  // namespace

Equip::Equip() { setSpriteInstance("Win", "Equip"); }

Equip::~Equip() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr Equip::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

platform::DisplayObjectPtr Equip::tabButton(int tab) const {
  return tab >= 0 && tab < 3 ? getChild(kTabButtons[tab]) : nullptr;
}

void Equip::configBaseUI() {
  TitleWindow::configBaseUI();
  for (int tab = 0; tab < 3; ++tab) {
    const auto button = tabButton(tab);
    if (!button) continue;
    if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(button)) {
      clip->gotoAndStop(kFrameHidden);
      clip->setButtonMode(true);
    }
    m_listeners.listen(*button, platform::MouseEvent::CLICK,
                       [this, tab](platform::Event&) { setState(tab); });
  }
  m_contentLayer = std::make_shared<platform::Sprite>();
  _spriteInstance->addChild(m_contentLayer);
}

void Equip::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // Runs a copy: EquipView's callback reaches clear(), which empties m_onClose while the call is
  // still going on.
  if (const auto callback = m_onClose) callback();
}

void Equip::setContent(const platform::DisplayObjectPtr& pane) {
  while (m_contentLayer->numChildren() > 0) m_contentLayer->removeChildAt(0);
  if (pane) m_contentLayer->addChild(pane);
}

void Equip::setState(int tab) {
  for (int each = 0; each < 3; ++each) {
    if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(tabButton(each))) {
      clip->gotoAndStop(each == tab ? kFrameShown : kFrameHidden);
    }
  }
  // Stored before the callback runs, so state() already gives the new tab inside it.
  m_state = tab;
  if (const auto callback = m_onStateChange) callback(tab);
}

void Equip::visibleUpLevelBtn(bool on) {
  if (const auto button = tabButton(STATE_UPLEVEL)) button->setVisible(on);
}

void Equip::visibleLingPoBtn(bool on) {
  if (const auto button = tabButton(STATE_LINGPO)) button->setVisible(on);
}

void Equip::showBtnUplevelEff(bool on) {
  const auto button = tabButton(STATE_UPLEVEL);
  if (!on || !button) {
    if (m_glow) m_glow->stop();
    return;
  }
  if (!m_glow) {
    m_glow = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
    m_glow->setMouseEnabled(false);
    m_glow->setMouseChildren(false);
    m_glow->setScaleX(kGlowScaleX);
    m_glow->setScaleY(kGlowScaleY);
  }
  // A running glow is left alone and keeps the place it started at.
  if (m_glow->isPlaying()) return;
  _spriteInstance->addChild(m_glow);
  // A button at (100, 50) gets its glow at (88, 42); start and end are the same point, so it does
  // not travel.
  const platform::Point at{button->x() + kGlowOffsetX, button->y() + kGlowOffsetY};
  m_glow->play(at, at, -1);
}

void Equip::clear() {
  if (m_glow) {
    m_glow->stop();
    m_glow->clear();
    m_glow.reset();
  }
  m_listeners.clear();
  if (m_contentLayer) setContent(nullptr);
  m_onClose = nullptr;
  m_onStateChange = nullptr;
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
