/*
 * Keeps a whole number in a text field and lets four buttons and typing change it between m_min
 * and m_max. The field's text is the only store of the value: value() parses it, and setValue()
 * writes it, announces the change and refreshes the buttons. Typed text is corrected by
 * onTextChange() instead. Both bounds start at 0, so setMaxnum() must raise the upper one before
 * the number can go up.
 */
#include "shell/stepper/NumStepper.h"

#include "core/utils/FilterUtils.h"
#include "core/utils/NumberText.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace shell {

using core::NumberText;

namespace {

// A disabled button takes no mouse input and is drawn grey. Enabling replaces its filter list with
// an empty one, so other filters set on the button are lost.
void setEnabled(const platform::InteractiveObjectPtr& button, bool enabled) {
  if (!button) return;
  button->setMouseEnabled(enabled);
  button->setFilters(enabled ? std::vector<platform::BitmapFilterPtr>{}
                             : core::FilterUtils::grayFilterArr());
}

}  // namespace

NumStepper::NumStepper(const std::string& assetName) { setSpriteInstance("NumStepper", assetName); }

void NumStepper::configBaseUI() {
  m_text = std::dynamic_pointer_cast<platform::TextField>(getChild("_Txt"));
  const auto button = [this](const char* name) {
    return std::dynamic_pointer_cast<platform::InteractiveObject>(getChild(name));
  };
  m_btnMin = button("_BtnMin");
  m_btnPrev = button("_BtnPrev");
  m_btnNext = button("_BtnNext");
  m_btnMax = button("_BtnMax");

  const auto onTap = [this](const platform::InteractiveObjectPtr& target, auto action) {
    if (target)
      m_listeners.listen(*target, platform::MouseEvent::CLICK,
                         [action](platform::Event&) { action(); });
  };
  onTap(m_btnMin, [this] { setValue(m_min); });
  // At the bound a tap writes nothing, so no change event goes out.
  onTap(m_btnPrev, [this] {
    if (value() > m_min) setValue(value() - 1);
  });
  onTap(m_btnNext, [this] {
    if (value() < m_max) setValue(value() + 1);
  });
  onTap(m_btnMax, [this] { setValue(m_max); });
  if (m_text) {
    m_text->setRestrict("0-9");
    // At the field itself, so the text is corrected before the change bubbles to content.
    m_listeners.listen(*m_text, platform::Event::CHANGE,
                       [this](platform::Event&) { onTextChange(); });
  }
}

void NumStepper::showBtnMinMax(bool shown) {
  if (m_btnMin) m_btnMin->setVisible(shown);
  if (m_btnMax) m_btnMax->setVisible(shown);
}

void NumStepper::setMinnum(std::int32_t bound) {
  m_min = bound;
  if (value() < m_min) {
    setValue(m_min);
  } else {
    updateButtons();
  }
}

void NumStepper::setMaxnum(std::int32_t bound) {
  // With m_min at 5, a bound of 3 leaves m_max as it was, so the order of the two setters matters.
  if (bound < 0 || bound < m_min) return;
  m_max = bound;
  if (value() > m_max) {
    setValue(m_max);
  } else {
    updateButtons();
  }
}

std::int32_t NumStepper::value() const { return m_text ? NumberText::readInt(m_text->text()) : 0; }

void NumStepper::setValue(std::int32_t number) {
  if (m_text) m_text->setText(std::to_string(number));
  // Listeners run before the buttons are refreshed. updateButtons() reads the field again, so a
  // value written by a listener is the one the buttons follow.
  _spriteInstance->dispatchEvent(platform::Event(platform::Event::CHANGE));
  updateButtons();
}

void NumStepper::clear() {
  baseClear();
  m_listeners.clear();
}

void NumStepper::onTextChange() {
  // With bounds 1 and 50, "73" becomes "50", and an empty field, read as 0, becomes "1".
  if (NumberText::readInt(m_text->text()) > m_max) m_text->setText(std::to_string(m_max));
  if (NumberText::readInt(m_text->text()) < m_min) m_text->setText(std::to_string(m_min));
  if (m_text->text().empty()) {
    m_text->setText(std::to_string(m_min));
    // The next digit typed follows the 0 and drops it below.
    if (m_min == 0) m_text->setSelection(1, 1);
  }
  // Drops leading zeros: "07" reads as 7 and is rewritten as "7".
  const std::string normal = std::to_string(NumberText::readInt(m_text->text()));
  if (m_text->text() != normal) m_text->setText(normal);
  updateButtons();
}

void NumStepper::updateButtons() {
  const std::int32_t number = value();
  setEnabled(m_btnMin, number > m_min);
  setEnabled(m_btnPrev, number > m_min);
  setEnabled(m_btnNext, number < m_max);
  setEnabled(m_btnMax, number < m_max);
}

}  // namespace shell
