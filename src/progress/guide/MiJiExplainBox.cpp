/*
 * Shows one entry as a clickable icon with name and picture. The box stays bound to the same
 * entry; a click hands that entry to the callback, and the selection mark changes only through
 * setSelected, not by the click itself.
 */
#include "progress/guide/MiJiExplainBox.h"

#include <string>

#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/guide/MiJiInfo.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace progress {

// The entry is bound before the symbol is set, because configBaseUI reads its name and id.
MiJiExplainBox::MiJiExplainBox(MiJiInfo& entry) : m_entry(&entry) {
  setSpriteInstance("MiJiExplainBox", "MiJi");
}

MiJiExplainBox::~MiJiExplainBox() { m_listeners.clear(); }

void MiJiExplainBox::configBaseUI() {
  const auto name = ui::requirePart<platform::TextField>(*this, "_TxtName");
  name->setMouseEnabled(false);
  name->setText(m_entry->name);
  const auto icon = ui::requirePart<platform::DisplayObjectContainer>(*this, "_McIcon");
  // The picture is found by the entry's id: entry 9 loads "icons/miji/9.jpg" under the assets URL.
  ui::holdPicture(*icon, ui::Image::create(launcher::URI::assetsUrl() + "icons/miji/" +
                                           std::to_string(m_entry->id) + ".jpg"));
  m_selected = ui::requirePart(*this, "_McSelected");
  m_selected->setVisible(false);
  _spriteInstance->setButtonMode(true);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto callback = m_onClick) callback(*m_entry);
  });
}

void MiJiExplainBox::setSelected(bool on) { m_selected->setVisible(on); }

// The mark's visibility is the only record of the selection.
bool MiJiExplainBox::selected() const { return m_selected->visible(); }

void MiJiExplainBox::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  baseClear();
}

}  // namespace progress
