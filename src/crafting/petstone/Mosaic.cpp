/*
 * Shows a pet grid, the chosen pet's holes and a stone list, and turns clicks and drags into
 * callbacks. New pets, a page turn and a click on a pet all lead to selectByGuid(), which sets the
 * one selection that the set, remove and upgrade callbacks read. Both kinds of drag share one
 * StoneDrag, so one runs at a time: the start method greys the source, and the drop method
 * restores it and looks for a target.
 */
#include "crafting/petstone/Mosaic.h"

#include "core/utils/FilterUtils.h"
#include "crafting/petstone/LingShiItem.h"
#include "crafting/petstone/RoleIconItem.h"
#include "items/ItemInfo.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageGrid.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace crafting {

namespace {

// A GUID that no pet has: the selection falls to the first pet of the page.
constexpr const char* kNoPet = "2012";

}  // namespace

Mosaic::Mosaic() { setSpriteInstance("Win", "Mosaic"); }

Mosaic::~Mosaic() { m_listeners.clear(); }

void Mosaic::configBaseUI() {
  m_itemInfo = std::make_shared<items::ItemInfo>();
  m_petGrid = shell::PageGrid::create(2, 3, 2, 2);
  m_petGrid->setShowPageBtnLayer(false);
  m_petGrid->setNewItemFunction([this] {
    auto cell = std::make_shared<RoleIconItem>("Mosaic");
    cell->Instance()->setButtonMode(true);
    cell->setOnOver([](RoleIconItem& item) { item.setFocus(true); });
    cell->setOnOut([this](RoleIconItem& item) {
      // The selected pet keeps its highlight when the pointer leaves. The second test is for cells
      // with an empty guid: with nothing selected, selectedGuid() is empty as well and would match
      // them.
      if (item.guid() != selectedGuid() || item.guid().empty()) item.setFocus(false);
    });
    cell->setOnClick([this](RoleIconItem& item) { selectByGuid(item.guid()); });
    m_petCells.push_back(cell);
    return cell;
  });
  ui::placeInstead(*this, "_petItem0", m_petGrid);

  m_stones.build(*this, "_lingShiItem0", "Mosaic", {1, 4, 0, -6}, m_itemInfo,
                 [this](LingShiItem& cell) {
                   cell.setOnDown([this](LingShiItem& item) { startStoneDrag(item); });
                 });

  m_holes = std::make_shared<Holes>("Mosaic");
  m_holes->setItemInfo(m_itemInfo);
  m_holes->setOnUpLevel([this](const Holes::Hole& hole) {
    if (const auto callback = m_onUpLevel; callback && m_selected && hole.entry) {
      callback(m_selected->id, hole.id, hole.entry->tableId);
    }
  });
  m_holes->setOnHoleMouseDown([this](const Holes::Hole& hole) { startHoleDrag(hole); });
  ui::placeInstead(*this, "_McHoles", m_holes->content());

  m_bodyCanvas = std::make_shared<platform::Sprite>();
  m_bodyCanvas->setX(m_holes->content()->x() + BODY_X);
  m_bodyCanvas->setY(m_holes->content()->y() + BODY_Y);
  // The canvas lies over the holes, so it lets the mouse through to them.
  m_bodyCanvas->setMouseEnabled(false);
  m_bodyCanvas->setMouseChildren(false);
  _spriteInstance->addChild(m_bodyCanvas);

  const auto page = ui::requirePart(*this, "_BtnPage");
  m_listeners.listen(*page, platform::MouseEvent::CLICK, [this](platform::Event&) { onPageBtn(); });
  page->setVisible(false);
  m_holes->setData({});
}

void Mosaic::setTip(shell::ITip* tip) {
  m_tip = tip;
  m_holes->setTip(tip);
}

void Mosaic::upateRoleList(const std::vector<Pet>& pets) {
  std::vector<shell::PageGrid::Datum> data;
  data.reserve(pets.size());
  for (const Pet& pet : pets) data.push_back(std::make_shared<const Pet>(pet));
  m_petGrid->setDataProvide(std::move(data));
  if (!m_selected && !pets.empty()) m_selected = pets.front();
  pageCheck();
}

void Mosaic::updateItemList(const std::vector<StoneEntry>& stones) {
  std::vector<shell::PageGrid::Datum> data;
  data.reserve(stones.size());
  for (const StoneEntry& stone : stones) data.push_back(std::make_shared<const StoneEntry>(stone));
  m_stones.grid()->setDataProvide(std::move(data));
}

void Mosaic::pageCheck() {
  // Mixing a string and a char pointer makes the conditional yield a temporary string, so the id
  // outlives the reset of m_selected inside selectByGuid().
  selectByGuid(m_selected ? m_selected->id : kNoPet);
  const auto page = ui::requirePart<ui::Button>(*this, "_BtnPage");
  if (m_petGrid->pageCount() <= 1) {
    page->setVisible(false);
    return;
  }
  page->setVisible(true);
  // The label follows the same test as onPageBtn(): forward while there is a next page, otherwise
  // back.
  page->setText(m_petGrid->hasNextPage() ? NEXT_PAGE : PREV_PAGE);
}

void Mosaic::onPageBtn() {
  if (m_petGrid->hasNextPage()) {
    m_petGrid->nextPage();
  } else if (m_petGrid->hasPrevPage()) {
    m_petGrid->prevPage();
  }
  pageCheck();
}

// Searches the grid's current cells only. A guid that is not among them, as after a page turn,
// selects the first filled cell through one more call; with no filled cell the selection stays
// empty, the callback gets null and the holes are cleared.
void Mosaic::selectByGuid(const std::string& guid) {
  m_selected.reset();
  std::shared_ptr<RoleIconItem> first;
  for (const auto& item : m_petGrid->itemList()) {
    const auto cell = std::static_pointer_cast<RoleIconItem>(item);
    const auto entry = std::static_pointer_cast<const Pet>(cell->data());
    if (entry && !first) first = cell;
    const bool match = entry && entry->id == guid;
    if (match) m_selected = *entry;
    cell->setFocus(match);
  }
  if (!m_selected && first && !m_petGrid->dataProvide().empty()) {
    selectByGuid(first->guid());
    return;
  }
  if (const auto callback = m_onSelectRole) callback(m_selected ? &*m_selected : nullptr);
  if (!m_selected) {
    m_holes->setData({});
    return;
  }
  // A pet missing from the map is drawn with no entries, so the last pet's stones do not linger.
  const auto found = m_holeMap.find(m_selected->id);
  m_holes->setData(found == m_holeMap.end() ? Holes::Entries{} : found->second);
}

void Mosaic::startStoneDrag(LingShiItem& cell) {
  if (m_drag.active() || !cell.entry()) return;
  // Taken by value now, because the list may give the cell another stone before the drop.
  const int tableId = cell.entry()->tableId;
  const auto icon = cell.icon();
  if (!m_drag.start(_spriteInstance, *icon,
                    [this, tableId](platform::Point) { dropStone(tableId); }))
    return;
  icon->setFilters(core::FilterUtils::grayFilterArr());
  for (const auto& each : m_stones.cells()) {
    // Held weakly, so the drop restores the cell's picture only if the cell still exists.
    if (each.get() == &cell) m_dragCell = each;
  }
}

void Mosaic::dropStone(int tableId) {
  if (const auto cell = m_dragCell.lock()) cell->icon()->setFilters({});
  m_dragCell.reset();
  for (const Holes::Hole& hole : m_holes->holeList()) {
    // The target is the first unlocked hole whose `_light` shows; the drop point is not used. With
    // none lit, the drop only removes the grey.
    if (hole.lock || !ui::requirePart(*hole.hole, "_light")->visible()) continue;
    if (const auto callback = m_onMosaic; callback && m_selected) {
      callback(m_selected->id, tableId, hole.id);
    }
    return;
  }
}

void Mosaic::startHoleDrag(const Holes::Hole& hole) {
  if (m_drag.active() || !hole.entry || hole.entry->lock || !hole.entry->hasLingShi) return;
  const int index = hole.id;
  if (!m_drag.start(_spriteInstance, *hole.holder,
                    [this, index](platform::Point at) { dropHole(index, at); }))
    return;
  hole.holder->setFilters(core::FilterUtils::grayFilterArr());
}

void Mosaic::dropHole(int index, platform::Point at) {
  // The hole id doubles as the index into holeList(), so the two must stay in step.
  m_holes->holeList()[static_cast<std::size_t>(index)].holder->setFilters({});
  const auto& list = *m_stones.grid();
  const double left = list.x();
  const double top = list.y();
  // The edges count as outside: with left 100 and width 50, x must lie between 100 and 150, and
  // 100 itself fails. The point and the list's position have to be in the same coordinates.
  const bool inside = at.x > left && at.x < left + list.width() && at.y > top &&
                      at.y < top + list.height();
  if (!inside) return;
  if (const auto callback = m_onRemove; callback && m_selected) callback(m_selected->id, index);
}

void Mosaic::clear() {
  // The drop callbacks use the cells and holes cleared below, so the drag ends first.
  m_drag.stop();
  m_listeners.clear();
  for (const auto& cell : m_petCells) cell->clear();
  m_petCells.clear();
  m_petGrid->clear();
  m_stones.clear();
  m_holes->clear();
  m_onUpLevel = nullptr;
  m_onMosaic = nullptr;
  m_onRemove = nullptr;
  m_onSelectRole = nullptr;
  m_tip = nullptr;
  baseClear();
}

}  // namespace crafting
