/*
 * Shows the equipment list with one selected piece, its next-level values, and either the
 * strengthen or the cooling button. configBaseUI must run before draw or setCoolTime, as both use
 * its buttons unchecked. The selection is kept as a GUID and not as a pointer, so it survives
 * updateEquipList replacing the entries. A cell click or new data leads to draw, which repaints
 * from selected(). Clicks on the buttons only go out through the callbacks; the result returns as
 * new data.
 */
#include "crafting/Strengthen.h"

#include <algorithm>

#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "crafting/EquipBox.h"
#include "crafting/EquipLang.h"
#include "crafting/ItemBox.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Point.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"
#include "ui/VBox.h"

namespace crafting {

namespace {

constexpr double kEffectScaleX = 0.9;
constexpr double kEffectScaleY = 0.6;

}  // namespace

Strengthen::Strengthen() { setSpriteInstance("Strengthen", "Equip"); }

// The listeners capture this, so they must not outlive the object.
Strengthen::~Strengthen() { m_listeners.clear(); }

void Strengthen::configBaseUI() {
  m_btnStrengthen = ui::requirePart(*this, "_BtnStrengthen2");
  m_btnCooling = ui::requirePart(*this, "_BtnCooling");
  m_listeners.listen(*m_btnStrengthen, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The entry is looked up at click time, so the callback gets the latest data of the selected
    // piece. Without a selection or a callback the click does nothing.
    if (const auto* entry = selected(); entry && m_onStrengthen) m_onStrengthen(*entry);
  });
  m_listeners.listen(*m_btnCooling, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto* entry = selected(); entry && m_onCoolTime) m_onCoolTime(*entry);
  });
  // Starts without a cooldown: the strengthen button shows and the cooling button is hidden.
  setCoolTime(0);
  setText("_txtInfo", "");
}

void Strengthen::init() {
  m_parts.build(
      *this, ATTR_SPACING,
      [this](EquipBox& box) {
        // The selection must change before draw, which lights the cells and fills the details from
        // it.
        if (const auto* entry = box.entry()) select(entry->guid);
        draw();
      },
      [this](const EquipBox& box) { return isSelected(box); }, [this] { draw(); });

  const auto iconPlace = ui::requirePart(*this, "_EquIcon");
  m_iconBox = std::make_shared<ItemBox>("Equip");
  m_iconBox->setNum(0);
  m_iconBox->setLock(false);
  // The icon box takes the place of the symbol's placeholder part.
  ui::placeInstead(*_spriteInstance, iconPlace, m_iconBox->content());
}

const StrengthenEntry* Strengthen::selected() const {
  if (!m_selected) return nullptr;
  for (const auto& entry : m_list) {
    // The GUID may belong to a piece that has left the list; the result is then null although
    // m_selected is set.
    if (entry->guid == *m_selected) return entry.get();
  }
  return nullptr;
}

bool Strengthen::isSelected(const EquipBox& cell) const {
  const EquipEntry* entry = cell.entry();
  return entry && m_selected && entry->guid == *m_selected;
}

void Strengthen::updateEquipList(const std::vector<StrengthenEntry>& list) {
  m_list.clear();
  std::vector<shell::PageGrid::Datum> data;
  for (const auto& entry : list) {
    auto kept = std::make_shared<const StrengthenEntry>(entry);
    m_list.push_back(kept);
    // The grid shares the kept object through its base type, so the cells and m_list show the same
    // data without a second copy.
    data.push_back(std::static_pointer_cast<const EquipEntry>(kept));
  }
  // With nothing selected yet, the piece with the fewest stars is chosen, the first of them on a
  // tie: stars 3, 1, 1 select the second entry.
  if (!m_selected && !m_list.empty()) {
    const auto lowest = std::min_element(
        m_list.begin(), m_list.end(), [](const auto& a, const auto& b) { return a->star < b->star; });
    m_selected = (*lowest)->guid;
  }
  // A selected piece that is gone gives way to the first in the list, not to the one with the
  // fewest stars. An empty list leaves no selection.
  if (!selected()) {
    m_selected.reset();
    if (!m_list.empty()) m_selected = m_list.front()->guid;
  }
  if (grid()) grid()->setDataProvide(std::move(data));
  draw();
}

void Strengthen::select(const std::string& guid) { m_selected = guid; }

void Strengthen::draw() {
  // The cells are lit before the early return below, so the old highlight also goes when nothing
  // is selected.
  m_parts.light();
  const StrengthenEntry* entry = selected();
  if (const auto noting = getChild("_TxtNoting")) noting->setVisible(entry == nullptr);
  ui::setGreyed(*m_btnStrengthen, entry == nullptr);
  // Besides the grey look, the mouse is switched off so that the button takes no clicks without a
  // selection.
  if (const auto button = std::dynamic_pointer_cast<platform::InteractiveObject>(m_btnStrengthen)) {
    button->setMouseEnabled(entry != nullptr);
  }
  if (!entry) {
    setText("_TxtEquName", "");
    setText("_TxtEquLevel", NO_VALUE);
    setText("_TxtEquStar", NO_VALUE);
    setText("_TxtCostMoney", NO_VALUE);
    if (attrBox()) attrBox()->removeAllRows();
    if (m_iconBox) m_iconBox->setIcon(nullptr);
    return;
  }
  setText("_TxtEquName", entry->name);
  if (const auto name = std::dynamic_pointer_cast<platform::TextField>(getChild("_TxtEquName"))) {
    name->setTextColor(entry->nameColor);
  }
  setText("_TxtEquLevel", entry->level);
  setText("_TxtEquStar", std::to_string(entry->star));
  setText("_TxtCostMoney", core::Lang::toText(entry->money));
  fillAttrRows(entry->attrs);
  if (m_iconBox) {
    // An image already in the box is given the new address; a new one is created only when there
    // is none.
    if (const auto image = ui::heldImage(*m_iconBox->icon())) {
      image->initUrl(entry->icon);
    } else {
      m_iconBox->setIcon(ui::Image::create(entry->icon));
    }
  }
}

void Strengthen::fillAttrRows(const std::vector<AttrRow>& rows) {
  const auto& box = attrBox();
  if (!box) return;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are found by name, ATTR_ROW plus the index, so a redraw refills the existing rows and
    // creates just those not there yet.
    const std::string name = ATTR_ROW + std::to_string(i);
    auto row = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(box->row(name));
    if (!row) {
      row = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
          core::View::getInstance().getAssetsObject("Equip", ATTR_ROW));
      // Without the row's asset this attribute is skipped and the next one tried.
      if (!row) continue;
      row->setName(name);
    }
    ui::requirePart<platform::TextField>(*row, "_TxtLabel")->setText(rows[i].label);
    ui::requirePart<platform::TextField>(*row, "_TxtValueCurr")
        ->setText(std::to_string(rows[i].valueCurr));
    ui::requirePart<platform::TextField>(*row, "_TxtValueNext")
        ->setText(std::to_string(rows[i].valueNext));
    box->append(row);
  }
}

void Strengthen::setText(const char* child, const std::string& text) {
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild(child))) {
    field->setText(text);
  }
}

void Strengthen::setCoolTime(int seconds) {
  // The two buttons swap on the same test, so one shows at a time; 0 and negative seconds both
  // mean no cooldown.
  m_btnStrengthen->setVisible(seconds <= 0);
  m_btnCooling->setVisible(seconds > 0);
  if (seconds <= 0) return;
  if (const auto button = std::dynamic_pointer_cast<ui::Button>(m_btnCooling)) {
    button->setText(EquipLang::Cooling() +
                    core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(seconds)));
  }
}

void Strengthen::showEffect() {
  // The effect is created at first use, scaled once, and reused for later plays until clear drops
  // it.
  if (!m_effect) {
    m_effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_UPGRADE);
    m_effect->setScaleX(kEffectScaleX);
    m_effect->setScaleY(kEffectScaleY);
  }
  _spriteInstance->addChild(m_effect);
  const platform::Point at{m_iconBox ? m_iconBox->x() : 0, m_iconBox ? m_iconBox->y() : 0};
  m_effect->setX(at.x);
  m_effect->setY(at.y);
  // Start and end are the same point, so the effect plays in place at the icon box, or at 0, 0
  // without one.
  m_effect->play(at, at, 1);
}

void Strengthen::clear() {
  baseClear();
  m_parts.clear(m_tip);
  m_listeners.clear();
  // The null and parent checks let clear run before configBaseUI, or twice, without touching a
  // detached button.
  if (m_btnStrengthen && m_btnStrengthen->parent()) m_btnStrengthen->parent()->removeChild(m_btnStrengthen);
  if (m_btnCooling && m_btnCooling->parent()) m_btnCooling->parent()->removeChild(m_btnCooling);
  m_onStrengthen = nullptr;
  m_onCoolTime = nullptr;
  if (m_iconBox) {
    if (m_tip) m_tip->removeTarget(m_iconBox->content());
    m_iconBox->clear();
  }
  if (m_effect) {
    m_effect->stop();
    m_effect->clear();
    // Dropped and not just stopped, so a later showEffect makes a new effect instead of playing a
    // cleared one.
    m_effect.reset();
  }
}

}  // namespace crafting
