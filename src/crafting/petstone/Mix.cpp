/*
 * Runs a pane of four slots that hold stone table ids, with EMPTY for none. A click on a listed
 * kind, a new stone list, a reset or a finished drag changes the slot array, and redrawSlots()
 * then brings the item boxes and the merge part into line with it. configBaseUI() has to build the
 * boxes before any of these run.
 */
#include "crafting/petstone/Mix.h"

#include "core/utils/FilterUtils.h"
#include "crafting/ItemBox.h"
#include "crafting/petstone/LingShiItem.h"
#include "items/ItemInfo.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageGrid.h"
#include "ui/SymbolParts.h"

namespace crafting {

Mix::Mix() { setSpriteInstance("Win", "Mix"); }

Mix::~Mix() { m_listeners.clear(); }

void Mix::configBaseUI() {
  m_itemInfo = std::make_shared<items::ItemInfo>();
  m_stones.build(*this, "_item0", "Mix", {1, 4, 0, -6}, m_itemInfo, [this](LingShiItem& cell) {
    cell.setOnClick([this](LingShiItem& item) {
      if (const auto* entry = item.entry()) fillSlots(entry->tableId);
    });
  });
  for (std::size_t i = 0; i < MAX_NEED_ITEM_COUNT; ++i) {
    m_boxes[i] = StoneSlots::placeBox(*this, "_MixItem" + std::to_string(i), "Mix", m_listeners);
    m_listeners.listen(*m_boxes[i]->content(), platform::MouseEvent::MOUSE_DOWN,
                       [this, i](platform::Event&) { startSlotDrag(i); });
  }
  m_result = StoneSlots::placeBox(*this, "_McResultItem", "Mix", m_listeners);
  const std::pair<const char*, std::function<void()> Mix::*> buttons[] = {
      {"_BtnAutoMix", &Mix::m_onAutoMix}, {"_BtnBuy", &Mix::m_onBuy}};
  for (const auto& [name, member] : buttons) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [this, member = member](platform::Event&) {
                         // The member is read at the click, not at setup, so a callback set after
                         // the pane was built still runs, and an unset one does nothing.
                         if (const auto callback = this->*member) callback();
                       });
  }
  ui::requirePart(*this, "_BtnBuy")->setVisible(false);
  listenMix();
  redrawSlots();
}

void Mix::fillSlots(int tableId) {
  int left = StoneSlots::held(m_list, tableId);
  // With 2 held, left reads 2, 1, 0, -1 over the four slots: two take the id and two become EMPTY.
  // Earlier contents are overwritten either way.
  for (int& item : m_slots) item = left-- > 0 ? tableId : EMPTY;
  redrawSlots();
}

void Mix::updateItemList(std::vector<StoneEntry> stones) {
  m_list = std::move(stones);
  StoneSlots::keepHeld(m_slots, m_list);
  redrawSlots();
}

void Mix::resetMixListItem() {
  m_slots.fill(EMPTY);
  redrawSlots();
}

void Mix::redrawSlots() {
  for (std::size_t i = 0; i < MAX_NEED_ITEM_COUNT; ++i) {
    m_boxes[i]->setIcon(m_slots[i] == EMPTY ? nullptr : StoneSlots::icon(m_slots[i]));
  }
  drawMerge();
}

void Mix::startSlotDrag(std::size_t index) {
  if (m_slots[index] == EMPTY || m_drag.active()) return;
  const auto icon = m_boxes[index]->icon();
  // The slot keeps its id until the drop, which empties it wherever the point lies. The grey
  // filter is taken off there too, or the next stone in this box would be drawn grey.
  if (!m_drag.start(_spriteInstance, *icon, [this, index](platform::Point) {
        m_boxes[index]->icon()->setFilters({});
        m_slots[index] = EMPTY;
        redrawSlots();
      }))
    return;
  icon->setFilters(core::FilterUtils::grayFilterArr());
}

void Mix::clear() {
  // The drag's callback writes to the boxes cleared below, so the drag ends first.
  m_drag.stop();
  m_listeners.clear();
  m_stones.clear();
  for (const auto& name : {"_BtnMix", "_BtnAutoMix", "_BtnBuy"}) {
    if (const auto button = getChild(name)) _spriteInstance->removeChild(button);
  }
  for (const auto& box : m_boxes) box->clear();
  m_result->clear();
  m_onMix = nullptr;
  m_onAutoMix = nullptr;
  m_onBuy = nullptr;
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
