#include "loot/dragon/DragonView.h"

#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "loot/DragonData.h"
#include "loot/DragonViewLang.h"
#include "loot/Mod_Dragon.h"
#include "loot/dragon/Dragon.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"

namespace loot {

namespace {

core::DataListener listener(DragonView* view, void (DragonView::*handler)()) {
  return core::DataListener(
      platform::whileAlive(view, [handler](DragonView& self) { (self.*handler)(); }));
}

}  // namespace

DragonView::DragonView() = default;

DragonView::~DragonView() = default;

std::shared_ptr<DragonData> DragonView::model() { return _data->dragon(); }

void DragonView::send(const std::vector<int>& values) {
  core::ValueList ints(values.begin(), values.end());
  _data->call(Mod_Dragon::COMMON_ACTION, {}, {core::Value(std::move(ints))}, false);
}

void DragonView::show() {
  if (inStage()) {
    update();
    return;
  }
  send({DragonData::DRAGON_OPER_ASK_DRAGONDATA});
  if (!m_onCaveList) m_onCaveList = listener(this, &DragonView::onCaveList);
  _data->patch(Mod_Dragon::UPDATE_CAVE_LIST, m_onCaveList);
  loadAssets(Dragon::ASSET, [this] { render(); }, DragonViewLang::LoadAssets());
}

void DragonView::render() {
  if (!m_layout) {
    model()->onMaxKill = platform::whileAlive(this, [](DragonView& self) { self.playeMaxKill(); });
    m_layout = core::Layout::getInstance().createLayoutObject<Dragon>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->init(Dragon::MODE_LITTLE_BIG);
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnInToCave([this](const DragonCaveInfoPtr& cave) { onInToCave(cave); });
    m_layout->setOnAttack(
        [this](const DragonAttackInfoPtr& attack, int slot) { onAttack(attack, slot); });
    m_layout->setOnPickUp([this](int tableId, int slot) { onPickUp(tableId, slot); });
    m_layout->setOnAutoPickUp([this] { onAutoPickUp(); });
    m_layout->setOnMaxKillPlayCom([this] { update(); });
    m_onDropList = listener(this, &DragonView::updateItemList);
    m_onDropMsg = listener(this, &DragonView::updateDropMsg);
    m_onOperResult = listener(this, &DragonView::update);
    _data->patch(Mod_Dragon::UPDATE_DROP_LIST, m_onDropList);
    _data->patch(Mod_Dragon::UPDATE_DROP_MSG, m_onDropMsg);
    _data->patch(Mod_Dragon::OPER_RESULT, m_onOperResult);
    renderMoney();
    auto& events = character::PlayerData::eventDispatcher;
    for (const char* event : {core::GameEvent::Player_Money_Change, core::GameEvent::Player_Gold_Change}) {
      m_money.listen(events, event, [this](platform::Event&) { renderMoney(); });
    }
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  if (m_answered) update();
}

void DragonView::renderMoney() {
  if (!m_layout) return;
  m_layout->renderCoins(_ctrl->playerCtrl()->coins());
  m_layout->renderIngot(_ctrl->playerCtrl()->ingot());
}

void DragonView::onCaveList() {
  if (!m_onFightResult) {
    m_onFightResult = listener(this, &DragonView::onFightResult);
    _data->patch(Mod_Dragon::FIGHT_RESULT, m_onFightResult);
  }
  const auto dragon = model();
  send({DragonData::DRAGON_OPER_ENTER_DRAGONCAVE, dragon->currCaveLevel()});
  dragon->clearDorpList();
}

void DragonView::onFightResult() {
  m_answered = true;
  if (m_layout && inStage()) update();
}

void DragonView::update() {
  if (!m_layout || m_layout->bMaxKillPlaying()) return;
  const auto dragon = model();
  m_layout->updateCaveList(dragon->caveList());
  m_layout->setCurrCave(dragon->currCave());
  updateItemList();
  m_layout->updateHeadInfo(dragon->currCave());
  if (dragon->currCaveIsChange()) m_layout->playRoleJumpIn();
}

void DragonView::updateItemList() {
  if (!m_layout) return;
  m_layout->updateItemList(model()->dropList());
  updateDropMsg();
}

void DragonView::updateDropMsg() {
  // The window has no place for the messages; reading the new drops marks them as seen.
  if (m_layout) model()->getNewDropList();
}

void DragonView::playeMaxKill() {
  if (m_layout) m_layout->playMaxKill();
}

void DragonView::onInToCave(const DragonCaveInfoPtr& cave) {
  if (!cave || cave->level == model()->currCaveLevel()) return;
  if (cave->open) {
    send({DragonData::DRAGON_OPER_ENTER_DRAGONCAVE, cave->level});
    return;
  }
  if (!cave->checkCanOpen()) return;
  const int level = cave->level;
  if (cave->openCostTypeName() == DragonCaveInfo::FREE_COST_NAME) {
    send({DragonData::DRAGON_OPER_OPEN_DRAGONCAVE, level});
    return;
  }
  // An ingot price is checked against the ingots the spending checks know.
  if (cave->config().costtype == DragonCaveInfo::OPEN_COST_TYPE_GOLD &&
      !_view->ingotEnough(cave->openCostValue())) {
    return;
  }
  _view->alert()->confirmYesOrNo(
      cave->openConfirm(), shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      platform::whileAlive(this, [level](DragonView& self, unsigned button) {
        if (button == shell::AlertButtonType::Yes && self.m_layout) {
          self.send({DragonData::DRAGON_OPER_OPEN_DRAGONCAVE, level});
        }
      }));
}

void DragonView::onAttack(const DragonAttackInfoPtr& attack, int slot) {
  if (!attack || !attack->checkCanAttack()) return;
  if (attack->config().consumetype == DragonAttackInfo::ATTA_COST_TYPE_GOLD &&
      !_view->ingotEnough(attack->costValue())) {
    return;
  }
  const int style = attack->style();
  _view->alert()->confirmYesOrNo(
      attack->attackConfirm(), shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      platform::whileAlive(this, [style, slot](DragonView& self, unsigned button) {
        if (button != shell::AlertButtonType::Yes || !self.m_layout) return;
        self.m_layout->playAttack(slot);
        self.m_attacks.delay(
            self._view->stage()->loop(),
            [&self, style] { self.send({DragonData::DRAGON_OPER_COMBAT, style}); },
            ATTACK_DELAY_MS);
      }));
}

void DragonView::onPickUp(int tableId, int slot) {
  send({DragonData::DRAGON_OPER_PICK_DROPITEM, tableId, slot});
}

void DragonView::onAutoPickUp() {
  const auto& drops = model()->dropList();
  for (int slot = static_cast<int>(drops.size()) - 1; slot >= 0; --slot) {
    const auto& item = drops[static_cast<std::size_t>(slot)];
    if (item) send({DragonData::DRAGON_OPER_PICK_DROPITEM, item->tableId(), slot});
  }
}

void DragonView::close() {
  leaveWindowLayer();
  clear();
}

void DragonView::clear() {
  m_attacks.clear();
  m_money.clear();
  const std::pair<const core::ActionRecord*, core::DataListener*> heard[] = {
      {&Mod_Dragon::UPDATE_DROP_LIST, &m_onDropList},
      {&Mod_Dragon::UPDATE_DROP_MSG, &m_onDropMsg},
      {&Mod_Dragon::OPER_RESULT, &m_onOperResult},
      {&Mod_Dragon::UPDATE_CAVE_LIST, &m_onCaveList}};
  for (const auto& [record, listener] : heard) {
    // An empty listener would cancel every window's.
    if (*listener) _data->cancelPatch(*record, *listener);
  }
  dropLayout(m_layout);
}

}  // namespace loot

namespace core {

std::shared_ptr<loot::DragonView> View::dragon() { return createObject<loot::DragonView>(); }

}  // namespace core
