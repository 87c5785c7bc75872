/*
 * Drives one formation button, whose light follows both the pointer and the selection while the
 * in-use mark follows setActive. The parts are fetched in configBaseUI, so the setters need it to
 * have run and clear() not yet called.
 */
#include "formation/DeployButton.h"

#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace formation {

DeployButton::DeployButton() { setSpriteInstance("DeployButton", ASSET); }

void DeployButton::configBaseUI() {
  _Shine = ui::requirePart<platform::InteractiveObject>(*this, "_Shine");
  _mcUsed = ui::requirePart<platform::InteractiveObject>(*this, "_mcUsed");
  _Name = ui::requirePart<platform::TextField>(*this, "_Name");
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  // The parts take no mouse input, so the pointer acts on the button's sprite beneath them.
  for (const platform::InteractiveObjectPtr& part :
       {_Shine, _mcUsed, std::static_pointer_cast<platform::InteractiveObject>(_Name)})
    part->setMouseEnabled(false);
  _Shine->setVisible(false);
  _mcUsed->setVisible(false);
  m_pointer.listen(*_spriteInstance, platform::MouseEvent::ROLL_OVER,
                   [this](platform::Event&) { _Shine->setVisible(true); });
  m_pointer.listen(*_spriteInstance, platform::MouseEvent::ROLL_OUT, [this](platform::Event&) {
    // A selected button keeps its light when the pointer leaves.
    if (!_selected) _Shine->setVisible(false);
  });
}

void DeployButton::setText(const std::string& value) {
  _text = value;
  _Name->setText(value);
}

void DeployButton::setHtmlText(const std::string& value) { _Name->setHtmlText(value); }

void DeployButton::setSelected(bool value) {
  // Repeating the same value must not touch the light: setSelected(false) on an unselected button
  // leaves the pointer's light on.
  if (_selected == value) return;
  _selected = value;
  _Shine->setVisible(value);
}

void DeployButton::setActive(bool value) {
  _Name->setHtmlText(_text);
  _mcUsed->setVisible(value);
}

void DeployButton::clear() {
  _Shine.reset();
  _mcUsed.reset();
  _Name.reset();
  m_pointer.clear();
  baseClear();
  _spriteInstance.reset();
}

}  // namespace formation
