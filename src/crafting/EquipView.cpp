/*
 * Connects the forge window to game data and server requests. show() loads the assets if needed,
 * open() builds the window, and its setState() comes back through onStateChange() to the show
 * method of the tab, which creates the pane on its first visit, puts it in the window and fills
 * it. Item pushes run update(), which refills just the tab shown. User actions are checked here
 * and sent with _data->call(); success listeners then play the effect or select the new item.
 * clear() cancels the data pushes and drops the window with two of its panes.
 */
#include "crafting/EquipView.h"

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "core/GameEvent.h"
#include "commerce/VipView.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "crafting/Equip.h"
#include "crafting/EquipController.h"
#include "crafting/EquipViewLang.h"
#include "crafting/LingPoPane.h"
#include "crafting/MixViewLang.h"
#include "crafting/PetStoneController.h"
#include "crafting/Strengthen.h"
#include "crafting/UpLevel.h"
#include "crafting/UpgradeType.h"
#include "hud/EventQueueData.h"
#include "hud/FunctionType.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "mission/ChooseMissionView.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"
#include "town/map/TownMapView.h"

namespace crafting {

namespace {

using character::Mod_Home;
using character::Mod_Player;
using hud::EventQueueData;
using items::ItemData;

// Marks that no equipment waits to be selected on the upgrade tab.
constexpr const char* kNoObject = "ffffffffffffffff";

int intOf(const std::string& text) { return core::NumberText::readInt(text); }

}  // namespace

// Maps a window state to its show and fill methods. An unknown state gives null, and the callers
// then do nothing for it.
const EquipView::Tab* EquipView::tab(int state) {
  static const Tab tabs[] = {
      {Equip::STATE_STRENGTHEN, &EquipView::showStrengthen, &EquipView::fillStrengthen},
      {Equip::STATE_UPLEVEL, &EquipView::showUpLevel, &EquipView::fillUpLevel},
      {Equip::STATE_LINGPO, &EquipView::showLingPo, &EquipView::fillLingPo},
  };
  for (const Tab& each : tabs) {
    if (each.state == state) return &each;
  }
  return nullptr;
}

EquipView::EquipView() = default;

EquipView::~EquipView() = default;

void EquipView::show() {
  if (_view->hasResource(ASSET)) {
    open();
  } else {
    loadAssets(
        ASSET, [this] { open(); }, EquipViewLang::LoadAssets());
  }
}

void EquipView::open() {
  // The window is built once and reused until clear() drops it; the callbacks must be in place
  // before the setState() below.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Equip>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnStateChange([this](int state) { onStateChange(state); });
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->visibleLingPoBtn(hud::FunctionType::enabled(hud::FunctionType::LingPoEnabled));
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_itemPush = core::DataListener(
        platform::whileAlive(this, [](EquipView& self) { self.update(); }));
    // Both pushes share one handle, which clear() needs again to cancel them.
    _data->patch(Mod_Player::NewItem, m_itemPush);
    _data->patch(Mod_Player::UseItem, m_itemPush);
  }
  // Calling show() on an open forge adds neither the view nor the timer again; it just sets the
  // tab anew.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    _view->addToTimerProcessList(sign(), [this] { coolDownTick(); });
  }
  // Last on purpose: this calls onStateChange() at once, and the coolDownTick() reached from there
  // removes the timer of a view that is not on stage.
  m_layout->setState(currState);
}

void EquipView::onStateChange(int state) {
  if (const Tab* row = tab(state)) (this->*row->show)();
  // Kept through clear(), so the next open() returns to the tab last shown.
  currState = state;
}

// Pushes can arrive after the window has left the stage; they are ignored then, since each tab is
// filled when it is shown.
void EquipView::update() {
  if (!m_layout || !inStage()) return;
  if (const Tab* row = tab(m_layout->state())) (this->*row->fill)();
}

void EquipView::showStrengthen() {
  if (!m_strengthen) {
    m_strengthen = std::make_shared<Strengthen>();
    m_strengthen->setOnStrengthen([this](const StrengthenEntry& entry) { onStrengthen(entry); });
    m_strengthen->setOnCoolTime([this](const StrengthenEntry& entry) { onCoolTime(entry); });
    m_strengthen->setTip(m_layout->tip());
    m_strengthen->init();
    // This listener stays through clear(), unlike the pane, so it tests for the pane at every
    // call. A rebuilt pane registers the same listener again.
    if (!m_strengthenSuccess) {
      m_strengthenSuccess = core::DataListener(platform::whileAlive(this, [](EquipView& self) {
        if (self.inStage() && self.m_strengthen) self.m_strengthen->showEffect();
      }));
    }
    core::OperatorResult::patchOperation(core::OperatorResult::STRENGTHEN_EQUIP_SUCCESS,
                                         m_strengthenSuccess);
  }
  m_layout->setContent(m_strengthen->content());
  fillStrengthen();
  // Sets the cool time now instead of leaving the old value until the next timer tick.
  coolDownTick();
  _view->guide()->showDelayTip(*this);
  m_layout->visibleUpLevelBtn(_ctrl->playerCtrl()->level() >= UPLEVEL_PLAYER_LEVEL);
}

void EquipView::fillStrengthen() {
  if (!m_strengthen) return;
  const auto list = _ctrl->equip()->getEquListForStrengthen();
  m_strengthen->updateEquipList(list);
  bool glow = false;
  if (_ctrl->playerCtrl()->level() >= UPLEVEL_PLAYER_LEVEL) {
    // The glow hints at outgrown equipment: with a limit of 40, a level 42 player wearing a level
    // 30 piece sees it, but not with level 40 pieces alone. Pieces at the top star are missing
    // from the list and do not count.
    for (const auto& entry : list) glow = glow || intOf(entry.level) < UPLEVEL_PLAYER_LEVEL;
  }
  m_layout->showBtnUplevelEff(glow);
}

void EquipView::showUpLevel() {
  if (!m_upLevel) {
    m_upLevel = std::make_shared<UpLevel>();
    m_upLevel->setOnSelectEquip([this](const UpLevelEntry& entry) {
      // Details are worked out on selection, one entry at a time, not for the whole list.
      if (m_upLevel) m_upLevel->updateDetailed(_ctrl->equip()->getUpLevelDetailed(entry));
    });
    m_upLevel->setOnUpgrade([this](const UpLevelEntry& entry) { onUpgrade(entry); });
    m_upLevel->setOnUpgradeVip([this](const UpLevelEntry& entry, const std::vector<int>& held) {
      onUpgradeVip(entry, held);
    });
    m_upLevel->setOnClickMaterial([this](int tableId) { onClickMaterial(tableId); });
    m_upLevel->setTip(m_layout->tip());
    m_upLevel->enabledVipBtn(true);
    m_upLevel->init();
    if (!m_upgradeSuccess) {
      m_upgradeSuccess = core::DataListener(
          platform::whileAlive(this, [](EquipView& self) { self.selectUpgraded(); }));
    }
    // 363 is the upgrade's own success, and selects the new item as 358 does.
    core::OperatorResult::patchOperation(core::OperatorResult::MAKE_EQUIP_SUCCESS,
                                         m_upgradeSuccess);
    core::OperatorResult::patchOperation(core::OperatorResult::LEVELUP_EQUIP_SUCCESS,
                                         m_upgradeSuccess);
    m_queuePush = core::DataListener(
        platform::whileAlive(this, [](EquipView& self) { self.coolDownTick(); }));
    _data->patch(Mod_Player::QueueUpdate, m_queuePush);
  }
  m_layout->setContent(m_upLevel->content());
  fillUpLevel();
  _view->guide()->showDelayTip(*this);
}

void EquipView::fillUpLevel() {
  if (!m_upLevel) return;
  // The hint has done its work once the upgrade tab is open; fillStrengthen() decides on it
  // afresh.
  m_layout->showBtnUplevelEff(false);
  m_upLevel->updateEquip(_ctrl->equip()->getEquListForUpLevel());
  if (defaultSelectUpLevelEqu != kNoObject) {
    // The wish is good for one fill: it is reset before selecting, so later item pushes do not
    // pull the selection back.
    const std::string guid = defaultSelectUpLevelEqu;
    defaultSelectUpLevelEqu = kNoObject;
    m_upLevel->selectEquBy(guid);
  }
}

void EquipView::showLingPo() {
  // clear() leaves this pane alive, so it is built, and its success event hooked, once for the
  // life of the view.
  if (!m_lingPo) {
    m_lingPo = std::make_shared<LingPoPane>();
    m_lingPo->setTip(&_view->tipV()->tip());
    m_lingPo->setOnMix([this](int tableId, int resultId) { onMix(tableId, resultId); });
    m_lingPoEvents.listen(character::PetData::eventDispatcher(),
                          core::GameEvent::EM_SPIRITLINGPO_SYNTHETIZE_SUCCESS,
                          [this](platform::Event&) { m_lingPo->resetMixListItem(); });
  }
  m_layout->setContent(m_lingPo->content());
  fillLingPo();
  m_lingPo->resetMixListItem();
}

void EquipView::fillLingPo() {
  if (m_lingPo) m_lingPo->updateItemList(_ctrl->petStoneCtrl()->getLingPoList(true));
}

void EquipView::onMix(int tableId, int resultId) {
  const auto& stone = items::ItemType::getItemInfoById(tableId);
  const auto& result = items::ItemType::getItemInfoById(resultId);
  const std::string text = core::Lang::sprintf(
      MixViewLang::MixConfit1(), items::ItemType::field(stone, "color"),
      items::ItemType::field(stone, "name"), items::ItemType::field(result, "color"),
      items::ItemType::field(result, "name"));
  _view->alert()->confirmYesOrNo(text, "", "", [this, tableId](int button) {
    if (button != shell::AlertButtonType::Yes) return;
    // The slots are emptied on every Yes, whether or not the stones turn out to be enough.
    if (m_lingPo) m_lingPo->resetMixListItem();
    // Counted after the answer, as the stock can change while the question is open. Worn equipment
    // is not counted here, unlike in EquipController::heldCount().
    const int held = ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, tableId) +
                     ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_STORAGE, tableId);
    if (held < static_cast<int>(LingPoPane::MAX_NEED_ITEM_COUNT)) {
      _view->showTip(MixViewLang::NotEnough());
      return;
    }
    _data->call(Mod_Player::MergeLingPo, {}, {tableId}, false);
  });
}

// Runs from the timer and from queue pushes. Off stage it takes itself off the timer; on the other
// tabs it does nothing, but stays registered.
void EquipView::coolDownTick() {
  if (!inStage()) {
    _view->removeFromTimerProcessList(sign());
    return;
  }
  if (!m_strengthen || !m_layout || m_layout->state() != Equip::STATE_STRENGTHEN) return;
  const int left = EventQueueData::getLeftTime(EventQueueData::EM_QUEUE_STRENGTHEN);
  const auto queue = EventQueueData::getMinLeftItemQueue(EventQueueData::EM_QUEUE_STRENGTHEN);
  // A queue still takes work while its remaining time is under its limit: with a limit of 600, 400
  // left shows 0, while 600 or 700 left is shown as it is.
  const bool open =
      left == 0 || (queue && queue->Config && left < queue->Config->timeupperlimit);
  m_strengthen->setCoolTime(open ? 0 : left);
}

void EquipView::onStrengthen(const StrengthenEntry& entry) {
  if (!_view->coinEnough(static_cast<std::int64_t>(entry.money))) return;
  // The -1 stands where sendUpgrade() puts the recipe id, as strengthening has no recipe. The
  // order of the values is shared by both requests.
  _data->call(Mod_Home::UPGRADE_ACTION, {},
              {EQUIP_MAKER_REQUEST_STRENGTHEN_EQUIP, -1, entry.vectorType, entry.guid,
               entry.tableId, entry.vectorPos});
}

// With a free queue the request goes out directly. Otherwise the toolbar handles the queue with
// the least time left, as if its button had been clicked, and nothing is strengthened yet; if no
// queue is found, the request is sent after all.
void EquipView::onCoolTime(const StrengthenEntry& entry) {
  if (EventQueueData::hasFreeQueue(EventQueueData::EM_QUEUE_STRENGTHEN)) {
    onStrengthen(entry);
  } else if (const auto queue =
                 EventQueueData::getMinLeftItemQueue(EventQueueData::EM_QUEUE_STRENGTHEN)) {
    _view->toolbar()->onQueueBtnClick(queue->EventId);
  } else {
    onStrengthen(entry);
  }
}

void EquipView::sendUpgrade(int oper, const UpLevelEntry& entry) {
  if (!entry.manu) return;
  // Remembered before the request, because selectUpgraded() needs the place of the piece when the
  // success arrives.
  m_lastUpgrade = entry;
  _data->call(Mod_Home::UPGRADE_ACTION, {},
              {oper, intOf(entry.manu->id), entry.vectorType, entry.guid, entry.tableId,
               entry.vectorPos});
}

void EquipView::onUpgrade(const UpLevelEntry& entry) {
  if (!entry.manu || !_view->coinEnough(intOf(entry.manu->costmoney))) return;
  sendUpgrade(EQUIP_MAKER_REQUEST_LEVELUP_EQUIP, entry);
}

// Goes through the VIP level, the ingot price of what is missing, the funds and a confirmation, in
// that order. A player below the level is offered the VIP window instead.
void EquipView::onUpgradeVip(const UpLevelEntry& entry, const std::vector<int>& held) {
  if (!entry.manu) return;
  if (_ctrl->playerCtrl()->vipLevel() < VIP_UPGRADE_LEVEL) {
    _view->alert()->confirmYesOrNo(EquipViewLang::VipUpgradeLimit(), shell::AlertViewLang::Confirm(),
                                   shell::AlertViewLang::Cancel(), [this](unsigned button) {
                                     if (button == shell::AlertButtonType::Yes) _view->vip()->show();
                                   });
    return;
  }
  const int price = UpgradeType::getVipUpgradeCose(*entry.manu, held);
  // Nothing has to be bought, so the ordinary upgrade is used, with its own coin check and no
  // question.
  if (price <= 0) {
    onUpgrade(entry);
    return;
  }
  if (!_view->coinEnough(intOf(entry.manu->costmoney)) || !_view->ingotEnough(price)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(EquipViewLang::VipUpgradeCost(), price) + "?",
      shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      [this, entry](unsigned button) {
        if (button == shell::AlertButtonType::Yes) {
          sendUpgrade(EQUIP_MAKER_REQUEST_MAKE_VIPEQUIP, entry);
        }
      });
}

void EquipView::onClickMaterial(int tableId) {
  // Other item classes have no drop place to go to, so the click is ignored.
  if (items::ItemBase::getItemClass(tableId) != items::ItemBase::COMMON_ITEM) return;
  if (!_view->townMap()->inStage()) {
    _view->showTip(EquipViewLang::BackToTown());
    return;
  }
  const auto& config = items::ItemType::getItemInfoById(tableId);
  const auto chooser = _view->chooseMission();
  // Set before directshow(), which opens the chooser at the town and scene where the material
  // drops.
  chooser->missionType = items::ItemType::intField(config, "scenetype");
  chooser->directshow(items::ItemType::intField(config, "droptown"),
                      items::ItemType::intField(config, "dropscene"));
}

void EquipView::selectUpgraded() {
  if (!inStage() || !m_upLevel || !m_lastUpgrade) return;
  // Looks in the container and position the old piece had, not for its guid, so whatever item now
  // stands there gets selected.
  if (const auto item = ItemData::getItem(m_lastUpgrade->vectorType, m_lastUpgrade->vectorPos)) {
    m_upLevel->selectEquBy(item->guid());
  }
}

void EquipView::lingPoVisible(bool on) {
  if (m_layout) m_layout->visibleLingPoBtn(on);
}

void EquipView::close() {
  // Leaves the popup layer first, while the window still exists; clear() then lets go of it.
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

// Can be called twice: each part is tested and then emptied. The pushes are cancelled before their
// handles are reset, since cancelPatch() needs the handles.
void EquipView::clear() {
  if (_data != nullptr) {
    if (m_itemPush) {
      _data->cancelPatch(Mod_Player::NewItem, m_itemPush);
      _data->cancelPatch(Mod_Player::UseItem, m_itemPush);
    }
    if (m_queuePush) _data->cancelPatch(Mod_Player::QueueUpdate, m_queuePush);
  }
  m_itemPush = {};
  m_queuePush = {};
  if (m_strengthen) {
    m_strengthen->clear();
    m_strengthen.reset();
  }
  if (m_upLevel) {
    m_upLevel->clear();
    m_upLevel.reset();
  }
  if (m_layout) {
    // The window empties its content layer and drops its callbacks before the last references go:
    // this one, the one in Layout and _ui.
    m_layout->clear();
    m_layout.reset();
    core::Layout::getInstance().delLayoutObject<Equip>();
  }
  _ui = std::monostate{};
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::EquipView> View::equip() { return createObject<crafting::EquipView>(); }

}  // namespace core
