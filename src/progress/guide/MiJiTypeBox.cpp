/*
 * Shows a category's name and lights the row while the pointer is over it or while it is selected.
 * Setup reads the record given to the constructor, and the pointer handlers it installs share the
 * selected flag with setSelected().
 */
#include "progress/guide/MiJiTypeBox.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace progress {

MiJiTypeBox::MiJiTypeBox(const core::CustomObject::Record& row) : m_row(&row) {
  setSpriteInstance("MiJiTypeBox", "MiJi");
}

MiJiTypeBox::~MiJiTypeBox() { m_listeners.clear(); }

void MiJiTypeBox::configBaseUI() {
  const auto name = ui::requirePart<platform::TextField>(*this, "_TxtName");
  name->setMouseEnabled(false);
  name->setText(core::CustomObject::field(*m_row, "name"));
  m_light = ui::requirePart(*this, "_McLight");
  m_light->setVisible(false);
  _spriteInstance->setButtonMode(true);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) { m_light->setVisible(true); });
  // Leaving falls back to the selected flag, so a chosen row stays lit.
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OUT,
                     [this](platform::Event&) { m_light->setVisible(m_selected); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The handler runs from a copy, so it may call clear(), which empties m_onClick, without
    // destroying the function being executed.
    if (const auto callback = m_onClick) callback(*this);
  });
}

void MiJiTypeBox::setSelected(bool on) {
  m_selected = on;
  m_light->setVisible(on);
}

void MiJiTypeBox::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  baseClear();
}

}  // namespace progress
