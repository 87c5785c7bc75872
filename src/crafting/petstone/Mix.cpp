#include "crafting/petstone/Mix.h"

#include <algorithm>

#include "core/utils/FilterUtils.h"
#include "crafting/ItemBox.h"
#include "crafting/petstone/LingShiItem.h"
#include "items/ItemBase.h"
#include "items/ItemInfo.h"
#include "items/ItemType.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageGrid.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace crafting {

namespace {

// The goods icon of an item id, from an item that is not entered among the own items.
platform::DisplayObjectPtr iconOf(int tableId) {
  const auto item = items::ItemBase::CreateItem(tableId, false);
  if (!item) return nullptr;
  return ui::Image::create(item->icon(), true);
}

}  // namespace

Mix::Mix() { setSpriteInstance("Win", "Mix"); }

Mix::~Mix() { m_listeners.clear(); }

std::shared_ptr<ItemBox> Mix::placeBox(const std::string& placeholder) {
  const auto part = ui::requirePart(*this, placeholder);
  auto box = std::make_shared<ItemBox>("Mix");
  box->setLock(false);
  box->setNum(0);
  box->content()->setX(part->x());
  box->content()->setY(part->y());
  _spriteInstance->addChildAt(box->content(), _spriteInstance->getChildIndex(part));
  _spriteInstance->removeChild(part);
  m_listeners.listen(*box->content(), platform::MouseEvent::ROLL_OVER,
                     [raw = box.get()](platform::Event&) { raw->setLight(true); });
  m_listeners.listen(*box->content(), platform::MouseEvent::ROLL_OUT,
                     [raw = box.get()](platform::Event&) { raw->setLight(false); });
  return box;
}

void Mix::configBaseUI() {
  const auto gridPart = ui::requirePart(*this, "_item0");
  m_stoneGrid = shell::PageGrid::create(1, 4, 0, -6);
  m_stoneGrid->setX(gridPart->x());
  m_stoneGrid->setY(gridPart->y());
  _spriteInstance->removeChild(gridPart);
  m_itemInfo = std::make_shared<items::ItemInfo>();
  m_stoneGrid->setNewItemFunction([this] {
    auto cell = std::make_shared<LingShiItem>("Mix");
    cell->setOnOver([this](LingShiItem& item) {
      if (const auto* entry = item.entry()) m_itemInfo->parsePack(entry->tableId, 1, 0);
    });
    cell->setOnClick([this](LingShiItem& item) {
      if (const auto* entry = item.entry()) fillSlots(entry->tableId);
    });
    m_cells.push_back(cell);
    return cell;
  });
  _spriteInstance->addChild(m_stoneGrid);
  for (std::size_t i = 0; i < MAX_NEED_ITEM_COUNT; ++i) {
    m_slots[i].box = placeBox("_MixItem" + std::to_string(i));
    m_listeners.listen(*m_slots[i].box->content(), platform::MouseEvent::MOUSE_DOWN,
                       [this, i](platform::Event&) { startSlotDrag(i); });
  }
  m_result = placeBox("_McResultItem");
  const std::pair<const char*, std::function<void()> Mix::*> buttons[] = {
      {"_BtnAutoMix", &Mix::m_onAutoMix}, {"_BtnBuy", &Mix::m_onBuy}};
  for (const auto& [name, member] : buttons) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [this, member = member](platform::Event&) {
                         if (const auto callback = this->*member) callback();
                       });
  }
  ui::requirePart(*this, "_BtnBuy")->setVisible(false);
  m_listeners.listen(*ui::requirePart(*this, "_BtnMix"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (!ui::requirePart(*this, "_BtnMix")->filters().empty()) return;
                       if (const auto callback = m_onMix) callback(m_slots[0].item, m_resultId);
                     });
  redrawSlots();
}

std::array<int, Mix::MAX_NEED_ITEM_COUNT> Mix::slots() const {
  std::array<int, MAX_NEED_ITEM_COUNT> ids{};
  for (std::size_t i = 0; i < MAX_NEED_ITEM_COUNT; ++i) ids[i] = m_slots[i].item;
  return ids;
}

int Mix::held(int tableId) const {
  const auto found = std::find_if(m_list.begin(), m_list.end(),
                                  [tableId](const StoneEntry& e) { return e.tableId == tableId; });
  return found == m_list.end() ? 0 : found->num;
}

void Mix::fillSlots(int tableId) {
  int left = held(tableId);
  for (Slot& slot : m_slots) slot.item = left-- > 0 ? tableId : EMPTY;
  redrawSlots();
}

void Mix::updateItemList(std::vector<StoneEntry> stones) {
  m_list = std::move(stones);
  // Slots beyond what is still held of their kind are emptied.
  int left = -1;
  for (Slot& slot : m_slots) {
    if (slot.item == EMPTY) continue;
    if (left < 0) left = held(slot.item);
    if (left-- <= 0) slot.item = EMPTY;
  }
  redrawSlots();
}

void Mix::resetMixListItem() {
  for (Slot& slot : m_slots) slot.item = EMPTY;
  redrawSlots();
}

void Mix::redrawSlots() {
  int filled = 0;
  int last = EMPTY;
  for (Slot& slot : m_slots) {
    slot.box->setIcon(slot.item == EMPTY ? nullptr : iconOf(slot.item));
    if (slot.item == EMPTY) continue;
    ++filled;
    last = slot.item;
  }
  if (filled > 0) {
    m_resultId = items::ItemType::intField(items::ItemType::getItemInfoById(last), "result");
    m_result->setIcon(iconOf(m_resultId));
  } else {
    m_resultId = EMPTY;
    m_result->setIcon(nullptr);
  }
  std::vector<shell::PageGrid::Datum> shown;
  for (const StoneEntry& stone : m_list) {
    StoneEntry copy = stone;
    if (filled > 0 && copy.tableId == last) copy.num -= filled;
    if (copy.num <= 0) continue;
    shown.push_back(std::make_shared<const StoneEntry>(copy));
  }
  m_stoneGrid->setDataProvide(std::move(shown));
  const bool full = filled == static_cast<int>(MAX_NEED_ITEM_COUNT);
  ui::requirePart(*this, "_BtnMix")
      ->setFilters(full ? std::vector<platform::BitmapFilterPtr>{}
                        : core::FilterUtils::grayFilterArr());
}

void Mix::startSlotDrag(std::size_t index) {
  Slot& slot = m_slots[index];
  if (slot.item == EMPTY || m_drag.active()) return;
  const auto icon = slot.box->icon();
  if (!m_drag.start(_spriteInstance, *icon, [this, index](platform::Point) {
        m_slots[index].box->icon()->setFilters({});
        m_slots[index].item = EMPTY;
        redrawSlots();
      }))
    return;
  icon->setFilters(core::FilterUtils::grayFilterArr());
}

void Mix::clear() {
  m_drag.stop();
  m_listeners.clear();
  for (const auto& cell : m_cells) cell->clear();
  m_cells.clear();
  m_stoneGrid->clear();
  for (const auto& name : {"_BtnMix", "_BtnAutoMix", "_BtnBuy"}) {
    if (const auto button = getChild(name)) _spriteInstance->removeChild(button);
  }
  for (Slot& slot : m_slots) slot.box->clear();
  m_result->clear();
  m_onMix = nullptr;
  m_onAutoMix = nullptr;
  m_onBuy = nullptr;
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
