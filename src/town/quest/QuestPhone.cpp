/*
 * Runs the two tabs and the paged list of the phone quest panel. Choosing a tab lights it and
 * reports its kind; the owner answers with renderAccepted() or renderAcceptable(), which wrap the
 * rows for the grid, and the grid's cells show them. The owner's row callbacks must be set before
 * the grid makes its first cell, since cells copy them.
 */
#include "town/quest/QuestPhone.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"

namespace town {

namespace {

constexpr const char* kTabLabels[] = {"已接任务", "可接任务"};

}  // namespace

QuestPhone::QuestPhone() { setSpriteInstance("Win", "QuestPhone"); }

QuestPhone::~QuestPhone() { m_listeners.clear(); }

// The wrapper is made on the first request and kept, so every caller gets the same object.
platform::DisplayObjectContainerPtr QuestPhone::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

platform::DisplayObjectContainerPtr QuestPhone::tab(int kind) const {
  return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      getChild("_McTab" + std::to_string(kind)));
}

void QuestPhone::configBaseUI() {
  TitleWindow::configBaseUI();
  double x = 0;
  double y = 0;
  // The placeholder cell only gives the grid its position and is then removed; without it the grid
  // stands at 0, 0.
  if (const auto first = getChild("_item0")) {
    x = first->x();
    y = first->y();
    _spriteInstance->removeChild(first);
  }
  // The kind is both the digit in the tab's clip name and the index into kTabLabels, so the
  // constants must stay 0 and 1.
  for (const int kind : {QUEST_TYPE_ACCEPTED, QUEST_TYPE_ACCEPTABLE}) {
    const auto clip = tab(kind);
    if (!clip) continue;
    if (const auto light = clip->getChildByName("_light")) light->setVisible(false);
    if (const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(clip)) {
      sprite->setButtonMode(true);
    }
    if (const auto text =
            std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("_text"))) {
      text->setText(kTabLabels[kind]);
    }
    m_listeners.listen(*clip, platform::MouseEvent::CLICK,
                       [this, kind](platform::Event&) { setCurrQuestType(kind); });
  }
  m_grid = shell::PageGrid::create(1, ROWS, 0, ROW_GAP);
  m_grid->setX(x);
  m_grid->setY(y);
  // A cell takes the row callbacks as they are when it is made.
  m_grid->setNewItemFunction([this] {
    auto item = std::make_shared<QuestItem>();
    item->setOnFindWay(m_onFindWay);
    item->setOnOperate(m_onOperate);
    m_items.push_back(item);
    return item;
  });
  _spriteInstance->addChild(m_grid);
}

void QuestPhone::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The owner's reaction may run clear(), which empties m_onClose, and may let go of this window.
  // The local copy keeps the running function alive, and nothing is touched after the call.
  if (const auto callback = m_onClose) callback();
}

void QuestPhone::renderAccepted(const Entries& rows) { render(rows); }
void QuestPhone::renderAcceptable(const Entries& rows) { render(rows); }

void QuestPhone::render(const Entries& rows) {
  std::vector<shell::PageGrid::Datum> data;
  data.reserve(rows.size());
  // Each row is copied into an object of its own, so the caller's vector may go as soon as this
  // returns.
  for (const auto& row : rows) data.push_back(std::make_shared<const TaskData::PhoneEntry>(row));
  m_grid->setDataProvide(std::move(data));
}

void QuestPhone::setCurrQuestType(int kind) {
  for (const int each : {QUEST_TYPE_ACCEPTED, QUEST_TYPE_ACCEPTABLE}) {
    const auto clip = tab(each);
    if (!clip) continue;
    if (const auto light = clip->getChildByName("_light")) light->setVisible(each == kind);
  }
  // The kind is stored before the report because the listener reads currQuestType() to choose its
  // list.
  m_kind = kind;
  if (const auto callback = m_onTypeChange) callback(kind);
}

// The listeners go first, so no click reaches a half-cleared panel. m_items holds every cell made,
// which lets each be cleared here. The callbacks are emptied because they may refer to the owner.
void QuestPhone::clear() {
  m_listeners.clear();
  for (const auto& item : m_items) item->clear();
  m_items.clear();
  if (m_grid) m_grid->clear();
  m_onClose = nullptr;
  m_onTypeChange = nullptr;
  m_onFindWay = nullptr;
  m_onOperate = nullptr;
  baseClear();
}

}  // namespace town
