/*
 * Keeps the chosen entry as an index into the tab's list and draws the tab around it. updateEquip,
 * cell clicks and selectEquBy all end in selecting, which sets the index; draw then reports the
 * entry through the select callback. The detail is filled separately by updateDetailed, for
 * whichever entry is selected at that moment, and its held counts are kept for the VIP click.
 * configBaseUI has to run before init, and clear ends the tab's use by dropping its listeners and
 * callbacks.
 */
#include "crafting/UpLevel.h"

#include <algorithm>

#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "crafting/EquipBox.h"
#include "crafting/EquipLang.h"
#include "crafting/ItemBox.h"
#include "crafting/UpgradeType.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Point.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"
#include "ui/VBox.h"

namespace crafting {

namespace {

int intOf(const std::string& text) { return core::NumberText::readInt(text); }

}  // namespace

UpLevel::UpLevel() { setSpriteInstance("UpLevel", "Equip"); }

// The listeners capture `this` and plain box pointers, so they go while the members are still
// alive.
UpLevel::~UpLevel() { m_listeners.clear(); }

void UpLevel::configBaseUI() {
  m_btnUpgrade = ui::requirePart(*this, "_BtnUpgrade2");
  m_btnVip = ui::requirePart(*this, "_BtnUpgradeVip");
}

// Puts a box in the place of a placeholder and wires its mouse events. The listeners hold a plain
// pointer and do not keep the box alive, so they must be dropped before the box is destroyed.
std::shared_ptr<ItemBox> UpLevel::makeBox(const platform::DisplayObjectPtr& place) {
  auto box = std::make_shared<ItemBox>("Equip");
  box->setNum(0);
  box->setLock(false);
  ui::placeInstead(*_spriteInstance, place, box->content(), ui::PlaceDepth::Placeholder);
  ItemBox* raw = box.get();
  m_listeners.listen(*box->content(), platform::MouseEvent::MOUSE_OVER,
                     [raw](platform::Event&) { raw->setLight(true); });
  m_listeners.listen(*box->content(), platform::MouseEvent::MOUSE_OUT,
                     [raw](platform::Event&) { raw->setLight(false); });
  m_listeners.listen(*box->content(), platform::MouseEvent::CLICK, [this, raw](platform::Event&) {
    // The id is read at the moment of the click, so one listener serves whatever the box shows by
    // then; an emptied box reports 0. The current and next boxes report through this callback too.
    if (m_onClickMaterial) m_onClickMaterial(raw->itemId);
  });
  return box;
}

// Builds the shared parts first, since drawEmpty at the end works on the attribute box, and makes
// the boxes before drawEmpty so that they start out empty.
void UpLevel::init() {
  m_parts.build(
      *this, ATTR_SPACING,
      [this](EquipBox& box) {
        // The grid holds this tab's entries, so a cell's entry is an upgrade entry.
        if (const auto* entry = static_cast<const UpLevelEntry*>(box.entry())) {
          selecting(entry->guid, entry->manu);
        }
      },
      [this](const EquipBox& box) { return isSelected(box); },
      [this] {
        if (const auto* entry = selected()) {
          selecting(entry->guid, entry->manu);
        } else {
          selecting(std::nullopt);
        }
      });

  // Both buttons look up the selection when clicked, so they need no rewiring when it changes, and
  // without a selection a click does nothing.
  m_listeners.listen(*m_btnUpgrade, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto* entry = selected(); entry && m_onUpgrade) m_onUpgrade(*entry);
  });
  m_listeners.listen(*m_btnVip, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (const auto* entry = selected(); entry && m_onUpgradeVip) m_onUpgradeVip(*entry, m_held);
  });

  // The placeholders are collected before the first makeBox, because makeBox swaps children of the
  // sprite that this loop walks by index.
  std::vector<platform::DisplayObjectPtr> materialPlaces;
  for (int i = 0; i < _spriteInstance->numChildren(); ++i) {
    const auto child = _spriteInstance->getChildAt(i);
    if (child->name().find(MATERIAL_PLACE) != std::string::npos) materialPlaces.push_back(child);
  }
  // Box k shows position k of the detail's cost lists, so the boxes must run from left to right:
  // places at x 120, 40 and 80 are taken as 40, 80, 120. Places with equal x keep their child
  // order.
  std::stable_sort(materialPlaces.begin(), materialPlaces.end(),
                   [](const auto& a, const auto& b) { return a->x() < b->x(); });
  m_current = makeBox(ui::requirePart(*this, "_EquIcon"));
  m_next = makeBox(ui::requirePart(*this, "_EquIconNext"));
  for (const auto& place : materialPlaces) m_materials.push_back(makeBox(place));
  // One effect per material box at the same index; each stays null until glow first needs it.
  m_materialGlows.resize(m_materials.size());
  drawEmpty();
}

// The pointer leads into m_list, so it must not be kept across updateEquip, which replaces the
// list.
const UpLevelEntry* UpLevel::selected() const {
  return m_selected && *m_selected < m_list.size() ? &m_list[*m_selected] : nullptr;
}

// Compares by piece and recipe, not by address, because the grid's cells hold copies of the
// entries. The GUID alone is not enough: a piece that several recipes accept can stand in the list
// once for each.
bool UpLevel::isSelected(const EquipBox& cell) const {
  const auto* entry = static_cast<const UpLevelEntry*>(cell.entry());
  const UpLevelEntry* chosen = selected();
  return entry && chosen && entry->guid == chosen->guid && entry->manu == chosen->manu;
}

// Keeps the selection across a refresh. GUID and recipe are taken out before m_list is replaced,
// since selected() points into the old list.
void UpLevel::updateEquip(const std::vector<UpLevelEntry>& list) {
  const std::optional<std::string> before =
      selected() ? std::optional<std::string>(selected()->guid) : std::nullopt;
  const Manufacture* recipe = selected() ? selected()->manu : nullptr;
  m_list = list;
  // The index belongs to the old list. Clearing it before the grid gets its data means that
  // isSelected cannot match a cell with whatever now stands at that index.
  m_selected.reset();
  std::vector<shell::PageGrid::Datum> data;
  for (const auto& entry : m_list) {
    data.push_back(
        std::static_pointer_cast<const EquipEntry>(std::make_shared<const UpLevelEntry>(entry)));
  }
  if (grid()) grid()->setDataProvide(std::move(data));
  std::optional<std::string> choice = before;
  // Only when nothing was selected before does the lowest level win, the first one on a tie.
  // Levels are compared as numbers: "5" comes before "30", which a text comparison would reverse.
  // A former piece that has left the list is handled by selecting.
  if (!choice && !m_list.empty()) {
    const auto lowest = std::min_element(
        m_list.begin(), m_list.end(),
        [](const auto& a, const auto& b) { return intOf(a.level) < intOf(b.level); });
    choice = lowest->guid;
    recipe = lowest->manu;
  }
  selecting(choice, recipe);
}

void UpLevel::selectEquBy(const std::string& guid) { selecting(guid); }

// With the list (A, r1), (A, r2), (B, r3), asking for A with r2 gives index 1, A without a recipe
// gives 0, and an unknown piece also gives 0. No GUID, or an empty list, leaves nothing selected.
// It draws even if the choice is unchanged, so the select callback runs again.
void UpLevel::selecting(std::optional<std::string> guid, const Manufacture* recipe) {
  m_selected.reset();
  if (guid) {
    const auto byGuid = [&](const UpLevelEntry& entry) { return entry.guid == *guid; };
    auto found = std::find_if(m_list.begin(), m_list.end(), [&](const UpLevelEntry& entry) {
      return byGuid(entry) && entry.manu == recipe;
    });
    if (found == m_list.end()) found = std::find_if(m_list.begin(), m_list.end(), byGuid);
    if (found != m_list.end()) {
      m_selected = static_cast<std::size_t>(found - m_list.begin());
    } else if (!m_list.empty()) {
      m_selected = 0;
    }
  }
  draw();
}

// Handles only what depends on having a selection. m_selected is already set when the callback
// runs, so updateDetailed may be called from inside it.
void UpLevel::draw() {
  m_parts.light();
  const UpLevelEntry* entry = selected();
  if (!entry) {
    drawEmpty();
    return;
  }
  setButton(m_btnVip, true);
  if (const auto noting = getChild("_TxtNoting")) noting->setVisible(false);
  if (m_onSelectEquip) m_onSelectEquip(*entry);
}

// Brings the tab to the state without a selection. Clearing m_held as well keeps the counts of an
// earlier detail from reaching a later VIP click.
void UpLevel::drawEmpty() {
  if (const auto noting = getChild("_TxtNoting")) noting->setVisible(true);
  for (const auto& box : {m_current, m_next}) {
    if (!box) continue;
    box->setIcon(nullptr);
    box->itemId = 0;
    box->itemStar = 0;
  }
  setButton(m_btnUpgrade, false);
  setButton(m_btnVip, false);
  for (std::size_t k = 0; k < m_materials.size(); ++k) {
    glow(m_materialGlows[k], *m_materials[k]->content(), false);
    m_materials[k]->setIcon(nullptr);
    m_materials[k]->setNum(0);
    m_materials[k]->setLock(true);
    m_materials[k]->itemId = 0;
  }
  if (m_btnUpgrade) glow(m_upgradeGlow, *m_btnUpgrade, false);
  // poolLines dereferences the attribute box, so it must exist.
  if (attrBox()) poolLines();
  for (const char* child : {"_TxtEquipName", "_TxtEquipNameNext", "_TxtLevel", "_TxtLevelNext",
                            "_TxtStar", "_TxtStarNext"}) {
    setText(child, NO_VALUE);
  }
  setText("_txtDropStarTip", "");
  m_held.clear();
}

// Reloads the image the box already holds and creates one only when there is none, as after
// setIcon(nullptr).
void UpLevel::showItem(ItemBox& box, const std::string& icon, int tableId, int star) {
  if (const auto image = ui::heldImage(*box.icon())) {
    image->initUrl(icon);
  } else {
    box.setIcon(ui::Image::create(icon));
  }
  box.itemId = tableId;
  box.itemStar = star;
}

// The current side comes from the selected entry and the next side from the detail, so the detail
// has to belong to that entry. Without a selection the call is ignored.
void UpLevel::updateDetailed(const UpLevelDetail& detail) {
  const UpLevelEntry* entry = selected();
  if (!entry) return;
  const NextEqu& next = detail.nextEqu;
  setText("_TxtEquipName", entry->name, entry->nameColor);
  setText("_TxtLevel", entry->level);
  setText("_TxtStar", std::to_string(entry->star) + EquipLang::Star());
  setText("_TxtEquipNameNext", next.name, next.nameColor);
  setText("_TxtLevelNext", next.level);
  setText("_TxtStarNext", std::to_string(next.star) + EquipLang::Star());
  if (m_current) showItem(*m_current, entry->icon, entry->tableId, entry->star);
  if (m_next) showItem(*m_next, next.icon, next.tableId, next.star);

  poolLines();
  for (const AttrRow& row : detail.attrs) {
    platform::DisplayObjectPtr line;
    // Pooled lines are used up before new ones are created: after a detail with 3 rows, one with 5
    // reuses 3 and creates 2. Which line is reused does not matter, since all four texts are set
    // again.
    if (!m_linePool.empty()) {
      line = m_linePool.back();
      m_linePool.pop_back();
    } else {
      line = core::View::getInstance().getAssetsObject("Equip", ATTR_LINE);
    }
    const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(line);
    if (!holder) continue;
    ui::requirePart<platform::TextField>(*holder, "_TxtLabel")->setText(row.label);
    ui::requirePart<platform::TextField>(*holder, "_TxtLabelNext")->setText(row.label);
    ui::requirePart<platform::TextField>(*holder, "_TxtValue")
        ->setText(std::to_string(row.valueCurr));
    ui::requirePart<platform::TextField>(*holder, "_TxtValueNext")
        ->setText(std::to_string(row.valueNext));
    attrBox()->append(holder);
  }

  m_held = detail.hasItemNum;
  for (std::size_t k = 0; k < m_materials.size(); ++k) {
    ItemBox& box = *m_materials[k];
    // Stopped first for every box, because a box that becomes empty or well supplied must lose its
    // glow.
    glow(m_materialGlows[k], *box.content(), false);
    // A box beyond the end of the cost list gets id 0 and is emptied and locked, like one whose id
    // is -1.
    const int tableId = k < detail.costItemId.size() ? intOf(detail.costItemId[k]) : 0;
    if (tableId == 0 || tableId == -1) {
      box.setIcon(nullptr);
      box.setNum(0);
      box.setLock(true);
      box.itemId = 0;
      continue;
    }
    const int held = k < detail.hasItemNum.size() ? detail.hasItemNum[k] : 0;
    const int needed = k < detail.costItemNum.size() ? intOf(detail.costItemNum[k]) : 0;
    showItem(box, k < detail.costItemIcon.size() ? detail.costItemIcon[k] : "", tableId, 0);
    box.setLock(false);
    box.setNum(held, needed);
    // The glow marks a shortage: 3 held of 5 needed glows, 5 of 5 does not.
    if (held < needed) glow(m_materialGlows[k], *box.content(), true);
  }
  setButton(m_btnUpgrade, detail.canUpLevel);
  const std::string reduce = entry->manu ? entry->manu->reduceLevel : "0";
  setText("_txtDropStarTip", core::Lang::sprintf(EquipLang::DropStarTip(), reduce));
  glow(m_upgradeGlow, *m_btnUpgrade, detail.canUpLevel);
}

// Needs an existing attribute box. Each line is stored in the pool before it is removed, so it
// keeps an owner.
void UpLevel::poolLines() {
  const auto& box = attrBox();
  while (box->numChildren() > 0) {
    m_linePool.push_back(box->getChildAt(0));
    box->removeChildAt(0);
  }
}

// A missing child, or one that is no text field, is skipped. Without a colour the field keeps the
// one it has.
void UpLevel::setText(const char* child, const std::string& text,
                      std::optional<std::uint32_t> colour) {
  const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild(child));
  if (!field) return;
  field->setText(text);
  if (colour) field->setTextColor(*colour);
}

void UpLevel::setButton(const platform::DisplayObjectPtr& button, bool usable) {
  if (!button) return;
  ui::setGreyed(*button, !usable);
  if (const auto interactive = std::dynamic_pointer_cast<platform::InteractiveObject>(button)) {
    interactive->setMouseEnabled(usable);
  }
}

// Each draw of a selected entry ungreys this button, so a call made before the next selection does
// not outlast it.
void UpLevel::enabledVipBtn(bool on) {
  if (m_btnVip) ui::setGreyed(*m_btnVip, !on);
}

// Creates the effect on first use and keeps it for later. Switching on an effect that is already
// playing changes nothing, so it does not start over.
void UpLevel::glow(std::shared_ptr<shell::MovieEffect>& effect, const platform::DisplayObject& over,
                   bool on) {
  if (!on) {
    if (effect) effect->stop();
    return;
  }
  if (!effect) {
    effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
    // The effect lies above the button or box it marks and would otherwise take its mouse events.
    effect->setMouseEnabled(false);
    effect->setMouseChildren(false);
  }
  if (effect->isPlaying()) return;
  _spriteInstance->addChild(effect);
  const platform::Point at{over.x(), over.y()};
  effect->play(at, at, -1);
}

bool UpLevel::materialGlows(std::size_t box) const {
  return box < m_materialGlows.size() && m_materialGlows[box] && m_materialGlows[box]->isPlaying();
}

bool UpLevel::upgradeGlows() const { return m_upgradeGlow && m_upgradeGlow->isPlaying(); }

void UpLevel::showEffect() {
  if (!m_effect) m_effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_UPGRADE);
  // Adding the effect again on every call brings it above children added since the last time.
  _spriteInstance->addChild(m_effect);
  const platform::Point at{m_current ? m_current->x() : 0, m_current ? m_current->y() : 0};
  m_effect->play(at, at, 1);
}

// The order matters: the shared parts and the current and next boxes still need m_tip, so it is
// nulled last, and the listeners go before the boxes they point to.
void UpLevel::clear() {
  for (auto* effect : {&m_upgradeGlow, &m_effect}) {
    if (*effect) {
      (*effect)->stop();
      (*effect)->clear();
      effect->reset();
    }
  }
  for (auto& effect : m_materialGlows) {
    if (effect) {
      effect->stop();
      effect->clear();
      effect.reset();
    }
  }
  baseClear();
  m_parts.clear(m_tip);
  m_linePool.clear();
  m_listeners.clear();
  for (const auto& button : {m_btnUpgrade, m_btnVip}) {
    if (button && button->parent()) button->parent()->removeChild(button);
  }
  for (const auto& box : m_materials) box->clear();
  for (const auto& box : {m_current, m_next}) {
    if (!box) continue;
    if (m_tip) m_tip->removeTarget(box->content());
    box->clear();
  }
  m_onSelectEquip = nullptr;
  m_onUpgrade = nullptr;
  m_onUpgradeVip = nullptr;
  m_onClickMaterial = nullptr;
  m_tip = nullptr;
}

}  // namespace crafting
