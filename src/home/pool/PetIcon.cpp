/*
 * Fills a grid cell with one pet and reports clicks on it. setData drives the display: it stores
 * the datum, hides the cell when there is no pet, drops the highlight and swaps the head picture.
 * The click listener from configBaseUI asks pet() afresh each time, so it reports whichever pet is
 * shown at that moment.
 */
#include "home/pool/PetIcon.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace home {

PetIcon::PetIcon(const std::string& asset) { setSpriteInstance("PetIcon", asset); }

PetIcon::~PetIcon() { m_listeners.clear(); }

void PetIcon::configBaseUI() {
  ui::requirePart(*this, "_Shine")->setVisible(false);
  const auto state = ui::requirePart<platform::MovieClip>(*this, "_StateIcon");
  state->gotoAndStop(1);
  state->setVisible(false);
  _spriteInstance->setButtonMode(true);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    const character::PetPtr shown = pet();
    // Calls a copy of the callback, which stays alive even if the call replaces m_onSelect.
    if (const SelectCallback call = m_onSelect; shown && call) call(shown);
  });
}

character::PetPtr PetIcon::pet() const {
  // The cast is unchecked, so a non-null datum must really be a PetData.
  return std::const_pointer_cast<character::PetData>(
      std::static_pointer_cast<const character::PetData>(m_data));
}

void PetIcon::setData(Datum datum) {
  m_data = std::move(datum);
  const character::PetPtr shown = pet();
  setVisible(shown != nullptr);
  setSelected(false);
  const auto holder = ui::requirePart<platform::DisplayObjectContainer>(*this, "_Icon");
  if (!shown) {
    m_url.clear();
    ui::holdPicture(*holder, nullptr);
    return;
  }
  const std::string url = character::PetData::getRoleUrl(shown->avatarInfo.sign);
  // The same picture is still held, so no new image is created.
  if (url == m_url && ui::heldPicture(*holder)) return;
  m_url = url;
  ui::holdPicture(*holder, ui::Image::create(url));
}

void PetIcon::setSelected(bool on) { ui::requirePart(*this, "_Shine")->setVisible(on); }

bool PetIcon::selected() const { return ui::requirePart(*this, "_Shine")->visible(); }

void PetIcon::clear() {
  m_listeners.clear();
  m_onSelect = nullptr;
  m_data.reset();
  baseClear();
}

}  // namespace home
