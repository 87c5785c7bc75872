/*
 * Builds the shared layout and turns its clicks into server requests. buildLayout() connects the
 * handlers, the three push listeners and the money events, and releaseLayout() undoes those
 * subscriptions. In between, pushes lead to redraws from the model, and clicks only send
 * operations, so nothing on the client changes the drops. Most redraw paths check m_layout first,
 * because a push or an event can come when no layout exists.
 */
#include "loot/dragon/DragonWindow.h"

#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "loot/DragonData.h"
#include "loot/Mod_Dragon.h"
#include "loot/dragon/Dragon.h"
#include "loot/dragon/DragonAttackInfo.h"
#include "platform/display/Stage.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"

namespace loot {

DragonWindow::DragonWindow(int combat) : m_combat(combat) {}

DragonWindow::~DragonWindow() = default;

std::shared_ptr<DragonData> DragonWindow::model() { return _data->dragon(); }

void DragonWindow::send(const std::vector<int>& values) {
  // The request travels as one list argument, operation first and parameters after it: picking
  // table id 12 from slot 3 sends {DRAGON_OPER_PICK_DROPITEM, 12, 3}.
  core::ValueList ints(values.begin(), values.end());
  _data->call(Mod_Dragon::COMMON_ACTION, {}, {core::Value(std::move(ints))}, false);
}

void DragonWindow::buildLayout(int mode, bool pooled) {
  m_layout = core::Layout::getInstance().createLayoutObject<Dragon>(pooled);
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  m_layout->init(mode);
  m_layout->setTip(&_view->tipV()->tip());
  m_layout->setOnClose([this] { close(); });
  m_layout->setOnAttack(
      [this](const DragonAttackInfoPtr& attack, int slot) { onAttack(attack, slot); });
  m_layout->setOnPickUp([this](int tableId, int slot) { onPickUp(tableId, slot); });
  m_layout->setOnAutoPickUp([this] { onAutoPickUp(); });
  // The listeners live in members because releaseLayout() must cancel these same objects.
  m_onDropList = heard<DragonWindow>(this, &DragonWindow::updateItemList);
  m_onDropMsg = heard<DragonWindow>(this, &DragonWindow::updateDropMsg);
  m_onOperResult = heard<DragonWindow>(this, &DragonWindow::update);
  _data->patch(Mod_Dragon::UPDATE_DROP_LIST, m_onDropList);
  _data->patch(Mod_Dragon::UPDATE_DROP_MSG, m_onDropMsg);
  _data->patch(Mod_Dragon::OPER_RESULT, m_onOperResult);
  // Drawn once by hand, since the events below report only later changes.
  renderMoney();
  auto& events = character::PlayerData::eventDispatcher;
  for (const char* event : {core::GameEvent::Player_Money_Change, core::GameEvent::Player_Gold_Change}) {
    m_money.listen(events, event, [this](platform::Event&) { renderMoney(); });
  }
}

void DragonWindow::renderMoney() {
  if (!m_layout) return;
  m_layout->renderCoins(_ctrl->playerCtrl()->coins());
  m_layout->renderIngot(_ctrl->playerCtrl()->ingot());
}

void DragonWindow::updateItemList() {
  if (!m_layout) return;
  m_layout->updateItemList(model()->dropList());
  updateDropMsg();
}

void DragonWindow::updateDropMsg() {
  if (m_layout) model()->getNewDropList();
}

void DragonWindow::onAttack(const DragonAttackInfoPtr& attack, int slot) {
  if (!attack || !attack->checkCanAttack()) return;
  // A gold price is checked before the question is asked, so the player is not asked to confirm an
  // attack the ingots cannot pay for.
  if (attack->config().consumetype == DragonAttackInfo::ATTA_COST_TYPE_GOLD &&
      !_view->ingotEnough(attack->costValue())) {
    return;
  }
  const int style = attack->style();
  _view->alert()->confirmYesOrNo(
      attack->attackConfirm(), shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      platform::whileAlive(this, [style, slot](DragonWindow& self, unsigned button) {
        if (button != shell::AlertButtonType::Yes || !self.m_layout) return;
        self.m_layout->playAttack(slot);
        // The figure starts at once and the request follows 800 ms later. It waits in m_attacks,
        // which releaseLayout() clears, so closing the window within that time drops the request.
        self.m_attacks.delay(
            self._view->stage()->loop(),
            [&self, style] { self.send({self.m_combat, style}); }, ATTACK_DELAY_MS);
      }));
}

void DragonWindow::onPickUp(int tableId, int slot) {
  send({DragonData::DRAGON_OPER_PICK_DROPITEM, tableId, slot});
}

void DragonWindow::onAutoPickUp() {
  const auto& drops = model()->dropList();
  // Runs from the last slot to the first: with drops in slots 0, 1 and 2 the requests name 2, 1,
  // 0, so a list that shrinks after a pick would not shift the slots still to come. The signed
  // index lets an empty list start at -1 and send nothing.
  for (int slot = static_cast<int>(drops.size()) - 1; slot >= 0; --slot) {
    const auto& item = drops[static_cast<std::size_t>(slot)];
    if (item) send({DragonData::DRAGON_OPER_PICK_DROPITEM, item->tableId(), slot});
  }
}

void DragonWindow::releaseLayout() {
  m_attacks.clear();
  m_money.clear();
  // Pairs each push with its listener, so one loop can apply the same check to all three; a
  // listener is empty if buildLayout() never ran.
  const std::pair<const core::ActionRecord*, core::DataListener*> heardPushes[] = {
      {&Mod_Dragon::UPDATE_DROP_LIST, &m_onDropList},
      {&Mod_Dragon::UPDATE_DROP_MSG, &m_onDropMsg},
      {&Mod_Dragon::OPER_RESULT, &m_onOperResult}};
  for (const auto& [record, listener] : heardPushes) {
    // An empty listener would cancel every window's.
    if (*listener) _data->cancelPatch(*record, *listener);
  }
  dropLayout(m_layout);
}

}  // namespace loot
