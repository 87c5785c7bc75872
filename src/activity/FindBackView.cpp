/*
 * Opens the find-back window, keeps it filled from the model and carries out a buy-back. show
 * requests the list and loads the assets, which may finish in either order: onList notes the
 * arrival in m_listArrived, and open draws at once only if that is set. The tab buttons and each
 * list push go through update, which reads the model afresh. close takes the window off its layer
 * and clears the listener and layout.
 */
#include "activity/FindBackView.h"

#include "activity/FindBack.h"
#include "activity/FindBackData.h"
#include "activity/Mod_FindBack.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Value.h"
#include "core/structure/PopUp.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"

namespace activity {

namespace {

constexpr const char* kLoading = "正在加载找回资源";

}  // namespace

FindBackView::FindBackView() = default;
FindBackView::~FindBackView() = default;

void FindBackView::show() {
  if (inStage()) {
    update();
    return;
  }
  _data->call(Mod_FindBack::REQUEST_ALL_LIST);
  // The listener is made once and kept, because cancelPatch needs the same object that patch was
  // given.
  if (!m_onList) {
    m_onList =
        core::DataListener(platform::whileAlive(this, [](FindBackView& self) { self.onList(); }));
  }
  // show can run again while the assets still load; cancelling first keeps the listener from being
  // registered twice.
  _data->cancelPatch(Mod_FindBack::UPDATE_ALL_LIST, m_onList);
  _data->patch(Mod_FindBack::UPDATE_ALL_LIST, m_onList);
  // Forgets the arrival from an earlier opening, so open doesn't draw an old list as if it were
  // the new one.
  m_listArrived = false;
  loadAssets(
      FindBack::ASSET, [this] { open(); }, kLoading);
}

void FindBackView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FindBack>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnShowReputationList([this] { update(); });
    m_layout->setOnShowExpList([this] { update(); });
    m_layout->setOnMoneyFindBack([this](const FindBackItemInfoPtr& row) {
      findBack(row, FindBackData::MONEY_FIND_BACK_FLAG);
    });
    m_layout->setOnGoldFindBack([this](const FindBackItemInfoPtr& row) {
      findBack(row, FindBackData::GOLD_FIND_BACK_FLAG);
    });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // Two show calls during one load can lead here twice; the window is added to the layer only
  // once.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  if (m_listArrived) update();
}

void FindBackView::onList() {
  m_listArrived = true;
  update();
}

void FindBackView::update() {
  // The list push can come before the assets, when there is no layout yet; open draws it later.
  if (!m_layout) return;
  const auto model = _data->findBack();
  m_layout->update(m_layout->currTab() == FindBack::TAB_EXP ? model->expFindBackList
                                                            : model->reputationFindBackList);
}

void FindBackView::findBack(const FindBackItemInfoPtr& row, int flag) {
  const bool silver = flag == FindBackData::MONEY_FIND_BACK_FLAG;
  // One price for the check and the question.
  const std::int64_t cost = row->getFindBackCost(flag);
  // When the money is short the purchase ends here, before the question is asked.
  if (!(silver ? _view->coinEnough(cost) : _view->ingotEnough(cost))) return;
  const std::string text = "确定花费" + std::to_string(cost) + (silver ? "银币找回" : "仙丹找回") +
                           FindBackData::TYPE_NAME(row->type) + "?";
  // The date, kind and currency are copied before the question, so a list push that arrives while
  // it is open can't change what Yes buys. The request takes them in this order.
  const core::ValueList values{core::Value(static_cast<std::int64_t>(row->date)),
                               core::Value(row->em), core::Value(flag)};
  _view->alert()->confirmYesOrNo(
      text, shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      platform::whileAlive(this, [values](FindBackView& self, unsigned button) {
        if (button == shell::AlertButtonType::Yes)
          self._data->call(Mod_FindBack::REQUEST_FIND_BACK_ONE, {}, values);
      }));
}

void FindBackView::close() {
  // The window leaves its layer while the layout is still held; clear then drops it.
  leaveWindowLayer();
  clear();
}

void FindBackView::clear() {
  // m_onList is empty until show has asked for a list, and then there is nothing to cancel.
  if (m_onList) _data->cancelPatch(Mod_FindBack::UPDATE_ALL_LIST, m_onList);
  dropLayout(m_layout);
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::FindBackView> View::findBack() {
  return createObject<activity::FindBackView>();
}

}  // namespace core
