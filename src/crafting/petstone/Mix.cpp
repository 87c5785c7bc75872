#include "crafting/petstone/Mix.h"

#include "core/utils/FilterUtils.h"
#include "crafting/ItemBox.h"
#include "crafting/petstone/LingShiItem.h"
#include "items/ItemInfo.h"
#include "items/ItemType.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageGrid.h"
#include "ui/SymbolParts.h"

namespace crafting {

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
    m_boxes[i] = placeBox("_MixItem" + std::to_string(i));
    m_listeners.listen(*m_boxes[i]->content(), platform::MouseEvent::MOUSE_DOWN,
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
                       if (const auto callback = m_onMix) callback(m_items[0], m_resultId);
                     });
  redrawSlots();
}

void Mix::fillSlots(int tableId) {
  int left = StoneSlots::held(m_list, tableId);
  for (int& item : m_items) item = left-- > 0 ? tableId : EMPTY;
  redrawSlots();
}

void Mix::updateItemList(std::vector<StoneEntry> stones) {
  m_list = std::move(stones);
  StoneSlots::keepHeld(m_items, m_list);
  redrawSlots();
}

void Mix::resetMixListItem() {
  m_items.fill(EMPTY);
  redrawSlots();
}

void Mix::redrawSlots() {
  int filled = 0;
  int last = EMPTY;
  for (std::size_t i = 0; i < MAX_NEED_ITEM_COUNT; ++i) {
    m_boxes[i]->setIcon(m_items[i] == EMPTY ? nullptr : StoneSlots::icon(m_items[i]));
    if (m_items[i] == EMPTY) continue;
    ++filled;
    last = m_items[i];
  }
  if (filled > 0) {
    m_resultId = items::ItemType::intField(items::ItemType::getItemInfoById(last), "result");
    m_result->setIcon(StoneSlots::icon(m_resultId));
  } else {
    m_resultId = EMPTY;
    m_result->setIcon(nullptr);
  }
  m_stoneGrid->setDataProvide(StoneSlots::shown(m_list, m_items));
  const bool full = filled == static_cast<int>(MAX_NEED_ITEM_COUNT);
  ui::requirePart(*this, "_BtnMix")
      ->setFilters(full ? std::vector<platform::BitmapFilterPtr>{}
                        : core::FilterUtils::grayFilterArr());
}

void Mix::startSlotDrag(std::size_t index) {
  if (m_items[index] == EMPTY || m_drag.active()) return;
  const auto icon = m_boxes[index]->icon();
  if (!m_drag.start(_spriteInstance, *icon, [this, index](platform::Point) {
        m_boxes[index]->icon()->setFilters({});
        m_items[index] = EMPTY;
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
  for (const auto& box : m_boxes) box->clear();
  m_result->clear();
  m_onMix = nullptr;
  m_onAutoMix = nullptr;
  m_onBuy = nullptr;
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
