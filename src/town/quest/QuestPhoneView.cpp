/*
 * Opens, fills and drops the phone quest panel. show() loads the assets if needed, and open()
 * builds the window and chooses its current tab, whose report leads to update() and the rows from
 * TaskData. A row's button either starts way finding through the quest log's view and closes the
 * panel, or asks to give the quest up and fills the list again on success.
 */
#include "town/quest/QuestPhoneView.h"

#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/core/WhileAlive.h"
#include "town/Mod_Task.h"
#include "town/quest/QuestPhone.h"
#include "town/quest/QuestView.h"

namespace town {

QuestPhoneView::QuestPhoneView() = default;
QuestPhoneView::~QuestPhoneView() = default;

void QuestPhoneView::show() {
  if (_view->hasResource(ASSET)) {
    open();
  } else {
    loadAssets(
        ASSET, [this] { open(); }, LOAD_TEXT);
  }
}

void QuestPhoneView::open() {
  if (!m_phone) {
    m_phone = core::Layout::getInstance().createLayoutObject<QuestPhone>();
    m_phone->setOnClose([this] { close(); });
    m_phone->setOnTypeChange([this](int) { update(); });
    m_phone->setOnFindWay(
        [this](const TaskData::PhoneEntry& row, const std::string&) { findWay(row); });
    m_phone->setOnOperate(
        [this](const TaskData::PhoneEntry& row, const std::string&) { operate(row); });
  }
  // The view must be on stage before the tab is chosen below, because update() returns early
  // otherwise and the list would stay empty.
  if (!inStage()) _popupLayer->addView(self(), m_phone->content());
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_phone);
  // Choosing the current tab again still reports it, so this one call lights the tab and fills the
  // list, on a new window as on an open one.
  m_phone->setCurrQuestType(m_phone->currQuestType());
}

void QuestPhoneView::update() {
  // The answer to a give-up can come after the panel has closed; it is then ignored.
  if (!m_phone || !inStage()) return;
  const int kind = m_phone->currQuestType();
  const auto rows = TaskData::getTaskPhoneData(kind);
  if (kind == QuestPhone::QUEST_TYPE_ACCEPTED) {
    m_phone->renderAccepted(rows);
  } else {
    m_phone->renderAcceptable(rows);
  }
}

void QuestPhoneView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void QuestPhoneView::clear() {
  // m_phone still holds the window after the layout lets go of it, so its own clear() runs on a
  // live object.
  core::Layout::getInstance().delLayoutObject<QuestPhone>();
  _ui = std::monostate{};
  if (m_phone) {
    m_phone->clear();
    m_phone.reset();
  }
}

void QuestPhoneView::findWay(const TaskData::PhoneEntry& row) {
  if (row.target.empty()) return;
  const std::string target = row.target;  // the row goes with the panel
  _view->Quest()->WayFinding(target);
  close();
}

void QuestPhoneView::operate(const TaskData::PhoneEntry& row) {
  // The row's own type decides, not the current tab.
  if (row.type != QuestPhone::QUEST_TYPE_ACCEPTED) {
    findWay(row);
    return;
  }
  // The listener is registered at the first give-up and reused, so later ones don't add a second
  // refresh.
  if (!m_abandoned) {
    m_abandoned =
        core::DataListener(platform::whileAlive(this, [](QuestPhoneView& self) { self.update(); }));
    core::OperatorResult::patchOperation(core::OperatorResult::QUEST_ABANDON_SUCCESS, m_abandoned);
  }
  _data->call(Mod_Task::CanceledTask, {}, {row.tableId});
}

}  // namespace town

namespace core {

std::shared_ptr<town::QuestPhoneView> View::questPhone() {
  return createObject<town::QuestPhoneView>();
}

}  // namespace core
