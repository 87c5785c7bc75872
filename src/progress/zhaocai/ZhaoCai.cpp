/*
 * Binds the parts of the window's symbol to the callbacks of IZhaoCai. configBaseUI finds the
 * parts, puts the stepper in place of its placeholder and attaches the listeners; the setters that
 * touch the stepper, button or text need it to have run. Clicks and stepper changes read their
 * callback at the moment of the event, so callbacks may be set or replaced later, and an unset one
 * is skipped.
 */
#include "progress/zhaocai/ZhaoCai.h"

#include <algorithm>
#include <limits>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "shell/stepper/NumStepper.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace progress {

ZhaoCai::ZhaoCai() { setSpriteInstance("Win", ASSET); }

ZhaoCai::~ZhaoCai() = default;

void ZhaoCai::configBaseUI() {
  TitleWindow::configBaseUI();
  m_vip = ui::requirePart<ui::Button>(*this, "_BtnChongZhi");
  m_info = ui::requirePart<platform::TextField>(*this, "_TxtInfo");
  m_info->setMouseEnabled(false);
  m_stepper = std::make_shared<shell::NumStepper>(ASSET);
  ui::placeInstead(*this, "_NumStepper", m_stepper->content());

  m_listeners.listen(*ui::requirePart(*this, "_BtnZhaoCai"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // The copy keeps the running callback alive should it replace m_onZhaoCai
                       // itself.
                       if (const auto callback = m_onZhaoCai) callback(m_stepper->value());
                     });
  m_listeners.listen(*m_vip, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onChongZhi) callback();
  });
  m_listeners.listen(*m_stepper->content(), platform::Event::CHANGE, [this](platform::Event&) {
    if (const auto callback = m_onNumChange) callback(m_stepper->value());
  });
}

platform::DisplayObjectContainerPtr ZhaoCai::content() const {
  // Made at the first request and kept, so later calls return the same wrapper.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void ZhaoCai::updateLeftTimes(std::int64_t left) {
  // Clamped before narrowing: 5000000000 becomes 2147483647 and -2 becomes 0.
  const auto top = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
  const std::int32_t bottom = top > 0 ? 1 : 0;
  // The lower bound first, so that an upper bound below the old lower one is not refused.
  m_stepper->setMinnum(0);
  m_stepper->setMaxnum(top);
  m_stepper->setMinnum(bottom);
  // A count the player had chosen goes back to 1, or to 0 when no draw is left.
  m_stepper->setValue(bottom);
}

void ZhaoCai::setInfo(const std::string& html) { m_info->setHtmlText(html); }

void ZhaoCai::setChongZhiLabel(const std::string& text) { m_vip->setText(text); }

void ZhaoCai::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback takes the window off the layer.
  if (const auto callback = m_onClose) callback();
}

}  // namespace progress
