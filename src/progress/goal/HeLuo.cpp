/*
 * Lays out the goal window and keeps its list, award slots and claim button in step with one
 * selected goal. updateList() rebuilds the rows and picks the selection; a row click picks
 * another. Both go through select(), which refreshes the detail text, the row highlights, the
 * awards and the button together. Claiming and closing are only reported through callbacks, and
 * setClaimPending() feeds the waiting state back into the button. clear() undoes the hookups
 * before the base class cleans up.
 */
#include "progress/goal/HeLuo.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/FilterUtils.h"
#include "crafting/ItemBox.h"
#include "items/ItemBase.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/HeLuoData.h"
#include "progress/goal/HeLuoBox.h"
#include "progress/goal/HeLuoLang.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace progress {

HeLuo::HeLuo() { setSpriteInstance("Win", ASSET); }

HeLuo::~HeLuo() {
  m_listeners.clear();
  m_slotListeners.clear();
}

void HeLuo::configBaseUI() {
  TitleWindow::configBaseUI();
  m_get = ui::requirePart<ui::Button>(*this, "_btnGet");
  m_desc = ui::requirePart<platform::TextField>(*this, "_txtDesc");
  m_desc->setMouseEnabled(false);
  const auto place = ui::requirePart(*this, "_item0");
  // Measured before placeInstead() puts the row layer where `_item0` stood; the scroll bar takes
  // its width from it.
  m_listWidth = place->width();
  m_rowLayer = std::make_shared<platform::Sprite>();
  ui::placeInstead(*this, "_item0", m_rowLayer);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(m_listWidth);
  m_scroll->setShowHeight(SHOW_HEIGHT);
  m_scroll->setShowBottom(true);
  m_scroll->setVisibleScrollbar(false);
  m_itemInfo = std::make_shared<items::ItemInfo>();
  m_itemTip = m_itemInfo->getTipsSprite1("", "");
  for (std::size_t i = 0; i < MAX_AWARD_ITEM_COUNT; ++i) {
    auto slot = std::make_shared<crafting::ItemBox>(ASSET);
    ui::placeInstead(*this, "_box" + std::to_string(i), slot->content());
    slot->setLock(true);
    // The handlers capture the slot's index, not its item, so they stay valid while showAwards()
    // changes the contents. One tip serves all the slots: pointing at a filled slot loads that
    // slot's item into it, and an id of 0 leaves it alone.
    m_slotListeners.listen(*slot->content(), platform::MouseEvent::ROLL_OVER,
                           [this, i](platform::Event&) {
                             m_slots[i]->setLight(true);
                             if (m_slotItems[i] != 0) m_itemInfo->parsePack(m_slotItems[i], 1, 0);
                           });
    m_slotListeners.listen(*slot->content(), platform::MouseEvent::ROLL_OUT,
                           [this, i](platform::Event&) { m_slots[i]->setLight(false); });
    m_slots[i] = std::move(slot);
  }
  // No claim before the server names a claimable goal.
  updateGetButton();
  m_listeners.listen(*m_get, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // Called through a copy, so the function stays alive even if m_onGet is reset while it runs.
    if (const auto callback = m_onGet) callback();
  });
}

// The wrapper is made on the first call and kept, so callers get the same object each time; that
// is why m_content is mutable.
platform::DisplayObjectContainerPtr HeLuo::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

std::optional<int> HeLuo::selectedId() const {
  return m_selected ? std::optional<int>(m_selected->id) : std::nullopt;
}

void HeLuo::updateList(const std::vector<HeLuoInfo>& list) {
  // Rows are cleared before they are dropped, which cuts their listeners and their callback into
  // this window.
  for (const auto& row : m_rows) row->clear();
  m_rows.clear();
  while (m_rowLayer->numChildren() > 0) m_rowLayer->removeChildAt(0);
  double y = 0;
  for (const HeLuoInfo& goal : list) {
    if (goal.statue == HeLuoData::STATUS_UN_OPEN) continue;
    auto row = std::make_shared<HeLuoBox>();
    row->setData(goal);
    row->setOnClick([this](const HeLuoInfo& chosen) { select(chosen); });
    row->Instance()->setY(y);
    m_rowLayer->addChild(row->Instance());
    // Uses the row's real height, so rows may differ. With rows 60 high and an overlap of 10 they
    // stand at 0, 50 and 100.
    y += row->Instance()->height() - ROW_OVERLAP;
    // An unfinished or claimable goal takes the selection over from whatever was chosen before; if
    // several qualify, the last one wins. With none, the earlier selection stays.
    if (goal.statue == HeLuoData::STATUS_UN_COMPLATE ||
        goal.statue == HeLuoData::STATUS_CAN_COMPLATE) {
      m_selected = goal;
    }
    m_rows.push_back(std::move(row));
  }
  // A selected goal shows its fresh status; the current goal is selected above.
  if (m_selected) {
    for (const auto& row : m_rows) {
      if (row->data().id == m_selected->id) m_selected = row->data();
    }
    select(*m_selected);
  }
  m_scroll->setTarget(m_rowLayer);
}

void HeLuo::select(const HeLuoInfo& goal) {
  m_selected = goal;
  m_desc->setText(goal.targetInfoDetail);
  for (const auto& row : m_rows) row->setSelected(row->data().id == goal.id);
  showAwards(goal);
  updateGetButton();
}

// Fills the slots from the left and empties the rest: with two awards, slots 0 and 1 show items
// and slot 2 is locked with id 0. Awards beyond the last slot are not shown.
void HeLuo::showAwards(const HeLuoInfo& goal) {
  const auto awards = goal.awardList();
  for (std::size_t i = 0; i < MAX_AWARD_ITEM_COUNT; ++i) {
    const auto& slot = m_slots[i];
    // Unhooked first in every case, so an emptied slot keeps no tip from the previous goal.
    if (m_tip != nullptr) m_tip->removeTarget(slot->content());
    if (i >= awards.size()) {
      m_slotItems[i] = 0;
      slot->setIcon(nullptr);
      slot->setNum(0);
      slot->setLock(true);
      continue;
    }
    const auto& item = awards[i];
    m_slotItems[i] = item->tableId();
    slot->setIcon(ui::Image::create(item->icon()));
    slot->setNum(item->num());
    slot->setLock(false);
    if (m_tip != nullptr) m_tip->addTarget(slot->content(), platform::DisplayObjectPtr(m_itemTip));
  }
}

void HeLuo::setClaimPending(bool pending) {
  m_claimPending = pending;
  updateGetButton();
}

// The button is live only for a claimable goal with no claim pending. A claimed goal changes the
// label and greys it; with no selection it is greyed under the claim label.
void HeLuo::updateGetButton() {
  const int status = m_selected ? m_selected->statue : HeLuoData::STATUS_UN_OPEN;
  const bool live = status == HeLuoData::STATUS_CAN_COMPLATE && !m_claimPending;
  m_get->setText(status == HeLuoData::STATUS_COMPLATE ? HeLuoLang::Got() : HeLuoLang::GetAward());
  m_get->setFilters(live ? std::vector<platform::BitmapFilterPtr>{}
                         : core::FilterUtils::grayFilterArr());
  m_get->setMouseEnabled(live);
}

void HeLuo::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

void HeLuo::clear() {
  m_listeners.clear();
  m_slotListeners.clear();
  for (const auto& row : m_rows) row->clear();
  m_rows.clear();
  // The hover tip is not owned here, so each slot is taken off it before being cleared. Slots are
  // null until configBaseUI() has filled them.
  for (const auto& slot : m_slots) {
    if (!slot) continue;
    if (m_tip != nullptr) m_tip->removeTarget(slot->content());
    slot->clear();
  }
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_scroll.reset();
  if (m_itemInfo) m_itemInfo->dispose();
  m_onClose = nullptr;
  m_onGet = nullptr;
  baseClear();
}

}  // namespace progress
