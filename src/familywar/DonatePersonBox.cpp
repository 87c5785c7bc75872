/*
 * Fills one ranking row by writing each value into a text field looked up by its part name, and
 * shows a highlight while the pointer is over the row. The hover handlers hold a bare `this`, so
 * the listeners are removed both in clear() and in the destructor.
 */
#include "familywar/DonatePersonBox.h"

#include "familywar/Donate.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace familywar {

DonatePersonBox::DonatePersonBox() { setSpriteInstance("DonatePersonBox", Donate::ASSET); }

DonatePersonBox::~DonatePersonBox() { m_listeners.clear(); }

void DonatePersonBox::configBaseUI() {
  m_light = ui::requirePart(*this, "_McLight");
  m_light->setVisible(false);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) { m_light->setVisible(true); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::ROLL_OUT,
                     [this](platform::Event&) { m_light->setVisible(false); });
}

void DonatePersonBox::setField(const char* name, const std::string& text) {
  ui::requirePart<platform::TextField>(*this, name)->setText(text);
}

void DonatePersonBox::setName(const std::string& name) { setField("_TxtName", name); }

void DonatePersonBox::setRank(int rank) { setField("_TxtRank", std::to_string(rank)); }

void DonatePersonBox::setDonate(std::uint32_t donate) {
  setField("_TxtDonateCount", std::to_string(donate));
}

// The listeners go first, so no hover handler runs during the teardown. Detaching needs
// `_spriteInstance`, so it comes before baseClear(); a row without a parent skips the removal.
void DonatePersonBox::clear() {
  m_listeners.clear();
  if (_spriteInstance) {
    if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
  }
  baseClear();
}

}  // namespace familywar
