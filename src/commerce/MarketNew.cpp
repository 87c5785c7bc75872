/*
 * Turns clicks and stepper changes into the callbacks its controller sets, and shows the texts and
 * limits it is given. It decides nothing about prices or purchases; the buy callback just receives
 * the stepper's current value. configBaseUI finds the parts the setters write to, so it must come
 * before them.
 */
#include "commerce/MarketNew.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "shell/stepper/NumStepper.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace commerce {

MarketNew::MarketNew() { setSpriteInstance("Win", ASSET); }

MarketNew::~MarketNew() = default;

void MarketNew::configBaseUI() {
  TitleWindow::configBaseUI();
  m_buy = ui::requirePart<ui::Button>(*this, "_BtnZhaoCai");
  m_vip = ui::requirePart<ui::Button>(*this, "_BtnChongZhi");
  m_info = ui::requirePart<platform::TextField>(*this, "_TxtInfo");
  m_info->setMouseEnabled(false);
  m_stepper = std::make_shared<shell::NumStepper>(ASSET);
  ui::placeInstead(*this, "_NumStepper", m_stepper->content());

  m_listeners.listen(*m_buy, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The value can be 0 when no group is left, so the receiver has to handle it.
    if (const auto callback = m_onZhaoCai) callback(m_stepper->value());
  });
  m_listeners.listen(*m_vip, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onChongZhi) callback();
  });
  m_listeners.listen(*m_stepper->content(), platform::Event::CHANGE, [this](platform::Event&) {
    if (const auto callback = m_onNumChange) callback(m_stepper->value());
  });
}

platform::DisplayObjectContainerPtr MarketNew::content() const {
  // The wrapper is made once and kept, so adding the window and centring it work on the same
  // object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void MarketNew::setChongZhiLabel(const std::string& text) { m_vip->setText(text); }

void MarketNew::setInfo(const std::string& html) { m_info->setHtmlText(html); }

void MarketNew::updateLeftTimes(std::int32_t left) {
  // A repeated number must not reset the stepper, or a refresh would throw away the amount the
  // player has picked.
  if (m_left == left) return;
  m_left = left;
  if (left > 0) {
    m_stepper->setMinnum(1);
    m_stepper->setMaxnum(left);
    // A changed number starts the choice over: going from 5 left to 3 left puts the value back to
    // 1, which fits the new range.
    m_stepper->setValue(1);
  } else {
    m_stepper->setMinnum(0);
    m_stepper->setMaxnum(0);
    m_stepper->setValue(0);
  }
}

void MarketNew::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback takes the window off the layer.
  if (const auto callback = m_onClose) callback();
}

}  // namespace commerce
