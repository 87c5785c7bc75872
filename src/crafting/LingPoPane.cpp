/*
 * Runs the luck-stone tab: a click on a stone cell chooses a kind, fills the slots from the held
 * count and redraws the merge state. The held list comes in through updateItemList, and
 * selectStone counts from that list, so it must be set first. Both end in updateSlots, which gives
 * or takes the result box's tip. The grid and the result box share one ItemInfo. clear ends the
 * pane's use, as it drops the listeners, the tip and the merge callback.
 */
#include "crafting/LingPoPane.h"

#include "crafting/ItemBox.h"
#include "crafting/MixViewLang.h"
#include "crafting/petstone/LingShiItem.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "items/ItemType.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"

namespace crafting {

namespace {

constexpr int kNeeded = static_cast<int>(LingPoPane::MAX_NEED_ITEM_COUNT);

}  // namespace

LingPoPane::LingPoPane() { setSpriteInstance("LingPoPane", "Equip"); }

LingPoPane::~LingPoPane() { m_listeners.clear(); }

void LingPoPane::configBaseUI() {
  m_slots.fill(EMPTY);
  m_itemInfo = std::make_shared<items::ItemInfo>();
  m_stones.build(*this, "_item0", "Equip", {2, 5, 0, -1}, m_itemInfo, [this](LingShiItem& cell) {
    if (m_tip) {
      m_tip->addTarget(cell.content(),
                       platform::DisplayObjectPtr(m_itemInfo->getTipsSprite1("", "")));
    }
    cell.setOnClick([this](LingShiItem& item) {
      // A cell without a stone has no entry, and a click on it changes nothing.
      if (const auto* entry = item.entry()) selectStone(entry->tableId);
    });
  });

  m_result = StoneSlots::placeBox(*this, "_McResultItem", "Equip", m_listeners);
  m_listeners.listen(*m_result->content(), platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) {
                       // The shared ItemInfo may still describe a hovered stone, so it is filled
                       // with the result again each time the pointer enters the box.
                       if (m_resultId != EMPTY) m_itemInfo->parsePack(m_resultId, 1, 0);
                     });

  ui::requirePart(*this, "_BtnAutoMix")->setVisible(false);
  listenMix();
  for (std::size_t i = 0; i < MAX_NEED_ITEM_COUNT; ++i) {
    _spriteInstance->removeChild(ui::requirePart(*this, "_MixItem" + std::to_string(i)));
  }
  _spriteInstance->removeChild(ui::requirePart(*this, "_MixItem"));
  updateSlots();
}

void LingPoPane::setTip(shell::ITip* tip) {
  m_tip = tip;
  if (m_tip) m_tip->addTarget(ui::requirePart(*this, "_BtnMix"), MixViewLang::MixTip());
}

bool LingPoPane::mergeGreyed() const {
  // The greyed state is read from the button's filters, so any filter put on it counts as greyed.
  return !ui::requirePart(*this, "_BtnMix")->filters().empty();
}

void LingPoPane::setLine(const std::string& html) {
  ui::requirePart<platform::TextField>(*this, "_txtCurrItem")->setHtmlText(html);
}

void LingPoPane::updateItemList(std::vector<StoneEntry> stones) {
  ui::requirePart(*this, "_TxtNoting")->setVisible(stones.empty());
  m_list = std::move(stones);
  // The new list must be stored first, since the slots are checked against it.
  StoneSlots::keepHeld(m_slots, m_list);
  updateSlots();
}

void LingPoPane::selectStone(int tableId) {
  const int held = StoneSlots::held(m_list, tableId);
  if (held > 0) {
    m_current = tableId;
    const std::string colour =
        items::ItemType::field(items::ItemType::getItemInfoById(tableId), "color");
    setLine("<font color='#" + colour + "'>" + items::ItemType::getName(tableId) + "</font>" + " " +
            std::to_string(held) + "/" + std::to_string(kNeeded));
  } else {
    m_current = EMPTY;
    setLine("");
  }
  int left = held;
  // Fills from the front, one slot for each stone held. With 3 held, slots 0 to 2 get the kind and
  // the other five become EMPTY; with 12 held all eight are filled and the line reads 12/8. With
  // none held every slot is emptied.
  for (int& slot : m_slots) slot = left-- > 0 ? tableId : EMPTY;
  updateSlots();
}

void LingPoPane::updateSlots() {
  const bool filled = drawMerge();
  // drawMerge runs even without a tip, because the merge state has to be drawn either way.
  if (!m_tip) return;
  if (filled) {
    m_tip->addTarget(m_result->content(),
                     platform::DisplayObjectPtr(m_itemInfo->getTipsSprite1("", "")));
  } else {
    m_tip->removeTarget(m_result->content());
  }
}

void LingPoPane::resetMixListItem() {
  m_slots.fill(EMPTY);
  m_current = EMPTY;
  setLine("");
  updateSlots();
}

void LingPoPane::clear() {
  m_listeners.clear();
  // The grid and the removals below need m_tip to unregister their targets, so it is set to null
  // only after them.
  m_stones.clear(m_tip);
  for (const char* name : {"_BtnMix", "_BtnAutoMix"}) {
    const auto button = getChild(name);
    if (!button) continue;
    if (m_tip) m_tip->removeTarget(button);
    _spriteInstance->removeChild(button);
  }
  if (m_tip) m_tip->removeTarget(m_result->content());
  m_result->clear();
  m_itemInfo->dispose();
  m_onMix = nullptr;
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
