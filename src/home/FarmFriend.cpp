/*
 * Fills a paged column of friend rows in a fixed order and reports clicks on them. configBaseUI()
 * must run before update(), which uses the grid and the empty text unchecked. The grid gets its
 * cells from a factory, and the row inside each cell is also kept in m_rows, so marking and
 * teardown reach the rows without asking the grid.
 */
#include "home/FarmFriend.h"

#include <array>

#include "home/Farm.h"
#include "home/FriendBox.h"
#include "platform/display/Sprite.h"
#include "shell/paging/IPageGridItem.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"

namespace home {

namespace {

bool hasSomethingToDo(const chat::FriendInfo& entry) {
  return entry.canGoldTree == 1 || entry.canFarm == 1;
}

// A record with isGm or msgNum set is listed only while it has something to do.
bool idleListable(const chat::FriendInfo& entry) {
  return entry.isGm == 0 && entry.msgNum == 0 && !hasSomethingToDo(entry);
}

// A cell of the paged grid over one friend row.
class Cell : public shell::IPageGridItem {
 public:
  explicit Cell(std::shared_ptr<FriendBox> box) : m_box(std::move(box)) {}
  platform::DisplayObjectPtr content() const override { return m_box->Instance(); }
  Datum data() const override { return m_datum; }
  void setData(Datum datum) override {
    m_datum = std::move(datum);
    // The static cast holds because update() provides nothing but FriendInfo pointers.
    m_box->setRecord(std::const_pointer_cast<chat::FriendInfo>(
        std::static_pointer_cast<const chat::FriendInfo>(m_datum)));
  }
  void clear() override { m_box->clear(); }

 private:
  std::shared_ptr<FriendBox> m_box;
  Datum m_datum;
};

}  // namespace

FarmFriend::FarmFriend(std::function<void(const chat::FriendInfoPtr&)> chosen, shell::ITip* tip)
    : m_chosen(std::move(chosen)), m_tip(tip) {
  setSpriteInstance("Friend", Farm::ASSET);
}

FarmFriend::~FarmFriend() {
  m_listeners.clear();
  for (const auto& row : m_rows) {
    // The tip is held by raw pointer and must outlive this panel.
    if (m_tip != nullptr) m_tip->removeTarget(row->Instance());
    row->clear();
  }
}

void FarmFriend::configBaseUI() {
  const auto nullText = ui::requirePart<platform::InteractiveObject>(*this, "_NullText");
  nullText->setMouseEnabled(false);
  m_nullText = nullText;
  // `_item0` only lends its position; it is removed once the grid is placed.
  const auto place = ui::requirePart(*this, "_item0");
  m_grid = shell::PageGrid::create(1, ROWS, 0, 2);
  m_grid->setX(place->x());
  m_grid->setY(place->y());
  m_grid->setName("group0");
  m_grid->setShowPageBtnLayer(true);
  m_grid->setNewItemFunction([this] {
    auto row = std::make_shared<FriendBox>();
    FriendBox* raw = row.get();
    // The handler holds the row by raw pointer, as a shared one stored in the row itself would
    // keep it alive forever.
    row->onClick = [this, raw](int, bool) {
      if (const auto entry = raw->record(); entry && m_chosen) m_chosen(entry);
    };
    if (m_tip != nullptr) m_tip->addTarget(row->Instance(), std::string(HOVER_TIP));
    m_rows.push_back(row);
    return std::make_shared<Cell>(row);
  });
  _spriteInstance->removeChild(place);
  _spriteInstance->addChild(m_grid);
}

std::vector<chat::FriendInfoPtr> FarmFriend::ordered(
    const std::vector<chat::FriendInfoPtr>& friends) {
  std::vector<chat::FriendInfoPtr> busy;
  std::vector<chat::FriendInfoPtr> online;
  std::vector<chat::FriendInfoPtr> offline;
  for (const auto& entry : friends) {
    if (hasSomethingToDo(*entry)) busy.push_back(entry);
  }
  for (const auto& entry : friends) {
    if (!idleListable(*entry) || entry->onLine == 0) continue;
    // This writes to the shared record: with onLine 1 and tempOnLine 0 it becomes offline here,
    // and the next pass lists it last.
    if (entry->tempOnLine == 0) {
      entry->onLine = 0;
    } else {
      online.push_back(entry);
    }
  }
  for (const auto& entry : friends) {
    if (idleListable(*entry) && entry->onLine == 0) offline.push_back(entry);
  }
  busy.insert(busy.end(), online.begin(), online.end());
  busy.insert(busy.end(), offline.begin(), offline.end());
  return busy;
}

void FarmFriend::update(const std::vector<chat::FriendInfoPtr>& friends) {
  const std::vector<chat::FriendInfoPtr> list = ordered(friends);
  m_nullText->setVisible(list.empty());
  m_grid->setDataProvide({list.begin(), list.end()});
  // Rows may now hold other records, so the mark is set again.
  markSelected();
}

void FarmFriend::setSelected(const chat::FriendInfoPtr& record) {
  m_selected = record;
  markSelected();
}

void FarmFriend::markSelected() {
  // Records are compared by pointer; the null test keeps empty rows unmarked when nothing is
  // selected.
  for (const auto& row : m_rows) row->setChosen(m_selected && row->record() == m_selected);
}

}  // namespace home
