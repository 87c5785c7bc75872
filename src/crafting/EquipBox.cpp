/*
 * Fills one grid cell from an equipment entry and hands its mouse events on. configBaseUI() swaps
 * the icon placeholder for an ItemBox and must come before setData(), which writes into the parts
 * found there. Click, over and out go through raise() to the owner's callbacks, and those decide
 * on the highlight; the cell does not light itself.
 */
#include "crafting/EquipBox.h"

#include "crafting/EquipEntry.h"
#include "crafting/ItemBox.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace crafting {

EquipBox::EquipBox() { setSpriteInstance("EquipBox", "Equip"); }

EquipBox::~EquipBox() = default;

void EquipBox::configBaseUI() {
  m_light = ui::requirePart(*this, "_Light");
  ui::requirePart<platform::TextField>(*this, "_TxtStar");
  ui::requirePart<platform::TextField>(*this, "_TxtName");
  const auto place = ui::requirePart(*this, "_McIcon");
  _spriteInstance->setMouseChildren(false);
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  m_equBox = std::make_shared<ItemBox>("Equip");
  m_equBox->setNum(0);
  m_equBox->setLock(false);
  ui::placeInstead(*_spriteInstance, place, m_equBox->content(), ui::PlaceDepth::Placeholder);
  m_light->setVisible(false);
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { raise(m_onClick); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::MOUSE_OVER,
                     [this](platform::Event&) { raise(m_onOver); });
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::MOUSE_OUT,
                     [this](platform::Event&) { raise(m_onOut); });
}

// Runs a copy, so a handler may replace or drop the callback, for example through clear(), while
// it is running.
void EquipBox::raise(const Callback& callback) {
  if (const auto run = callback) run(*this);
}

// The cast checks nothing at run time: setData() must be given a datum that points to an
// EquipEntry.
const EquipEntry* EquipBox::entry() const { return static_cast<const EquipEntry*>(m_data.get()); }

void EquipBox::setData(Datum datum) {
  m_data = std::move(datum);
  const EquipEntry* shown = entry();
  _spriteInstance->setVisible(shown != nullptr);
  // A hidden cell keeps its old texts and icon until the next entry overwrites them.
  if (!shown) return;
  setEquName(shown->name, shown->nameColor);
  setStar(shown->star);
  // An image already in the slot is pointed at the new address; one is created just for a slot
  // that has none.
  if (const auto image = ui::heldImage(*m_equBox->icon())) {
    image->initUrl(shown->icon);
  } else {
    m_equBox->setIcon(ui::Image::create(shown->icon));
  }
}

void EquipBox::setLight(bool on) { m_light->setVisible(on); }

bool EquipBox::light() const { return m_light->visible(); }

void EquipBox::setEquName(const std::string& name, std::uint32_t colour) {
  const auto text = ui::requirePart<platform::TextField>(*this, "_TxtName");
  text->setText(name);
  text->setTextColor(colour);
}

void EquipBox::setStar(int star) {
  ui::requirePart<platform::TextField>(*this, "_TxtStar")->setText(std::to_string(star) + STAR_SUFFIX);
}

void EquipBox::clear() {
  m_listeners.clear();
  m_onClick = nullptr;
  m_onOver = nullptr;
  m_onOut = nullptr;
  if (m_equBox) m_equBox->clear();
  baseClear();
}

}  // namespace crafting
