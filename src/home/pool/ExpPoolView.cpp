/*
 * Drives the pool window: it builds the layout once, feeds it from the model and turns button
 * presses into requests. A press goes through its checks, then usually a question by
 * checkBoxSelect, and ends in sendAction. The handlers don't change the pool's numbers themselves;
 * a push updates the model and redraw copies it to the layout. Pushes can arrive before the layout
 * exists or while the window is hidden, so the drawing methods test for both where it matters. The
 * actions behind questions are wrapped in whileAlive, since an answer may come after the view is
 * gone.
 */
#include "home/pool/ExpPoolView.h"

#include <any>

#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerRoleInfo.h"
#include "character/VIPType.h"
#include "commerce/VipView.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Value.h"
#include "core/structure/PopUp.h"
#include "home/FarmType.h"
#include "home/PoolType.h"
#include "home/pool/ExpPool.h"
#include "home/pool/ExpPoolController.h"
#include "home/pool/ExpPoolLang.h"
#include "home/pool/ExpPoolViewLang.h"
#include "hud/guide/GuideView.h"
#include "launcher/ServerConfig.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace home {

namespace {

using character::Mod_Home;
using launcher::ServerConfig;

// Index into resourcesList, used both for the balance on display and for the put-in price check.
constexpr int kEarthBead = 4;
// The lowest VIP level that refreshes to the top grade.
constexpr int kRefreshTopVip = 4;
// The pet of a refresh request.
constexpr const char* kNoPet = "0";

}  // namespace

ExpPoolView::ExpPoolView() = default;
ExpPoolView::~ExpPoolView() = default;

// Hooking and entering happen once; later calls go straight to loading and open.
void ExpPoolView::show() {
  if (!m_entered) {
    m_entered = true;
    m_onPool =
        core::DataListener(platform::whileAlive(this, [](ExpPoolView& self) { self.redraw(); }));
    // The listener is in place before the request goes out, so the push that follows entering
    // isn't missed.
    _data->patch(Mod_Home::POOL_UPDATE, m_onPool);
    _data->call(Mod_Home::ENTER_BUILDING, {},
                {core::Value(character::HomeConst::CAVE_BUILDING_CLASS_TYPE_EXPERIENCE_POOL),
                 core::Value(_ctrl->playerCtrl()->playerId())});
  }
  loadAssets(
      ExpPool::ASSET, [this] { open(); }, ExpPoolViewLang::Loading());
}

void ExpPoolView::open() {
  // Building and hooking share this guard, because patching the listeners again on each opening
  // would repeat their work for every push.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<ExpPool>();
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnConfirm([this](const character::PetPtr& pet, std::int64_t amount, int mode) {
      onConfirm(pet, amount, mode);
    });
    m_layout->setOnPutInt([this] { onPutIn(); });
    m_layout->setOnRefresh([this] { onRefresh(); });
    m_layout->setOnRefreshTop([this] { onRefreshTop(); });
    m_layout->updateDrugData(PoolType::getDanYaoList());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_onPets =
        core::DataListener(platform::whileAlive(this, [](ExpPoolView& self) { self.redraw(); }));
    _data->patch(character::Mod_Player::Update_Pet_Data, m_onPets);
    m_onDetail =
        core::DataListener(platform::whileAlive(this, [](ExpPoolView& self) { self.showBeads(); }));
    _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetail);
    m_events.listen(character::PetData::eventDispatcher(), core::GameEvent::Pet_Level_Change,
                    [this](platform::Event& event) {
                      const auto* game = dynamic_cast<core::GameEvent*>(&event);
                      // The pointer form of any_cast gives null for a payload of another type
                      // instead of throwing, so a foreign event is simply ignored.
                      const auto* pet =
                          game ? std::any_cast<character::PetPtr>(&game->data) : nullptr;
                      if (pet && *pet) onLevelUp(*pet);
                    });
  }
  // A window already on stage isn't added twice. Drawing comes after the adding because showBeads
  // does nothing off stage and redraw sets the focus only on stage.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    redraw();
    showBeads();
  }
}

void ExpPoolView::redraw() {
  // The pool listener is hooked before the assets load, so a push can get here before there is a
  // layout.
  if (!m_layout) return;
  const auto info = _ctrl->expPoolCtrl()->getExpPoolInfo();
  m_layout->updatePoolInfo(info);
  // Free refreshes are offered first; only at zero does the button's tip name the gold price.
  if (info.freeFreshCount > 0) {
    m_layout->setRefreshLabel(ExpPoolLang::BtnRefreshLabelFree(info.freeFreshCount),
                              ExpPoolLang::CanFreeFresh());
  } else {
    m_layout->setRefreshLabel(
        ExpPoolLang::BtnRefreshLabel(),
        ExpPoolLang::BtnRefreshTip(ServerConfig::ExperiencePoolFreshFirstGold));
  }
  // A hidden window is redrawn too, and must not pull the focus to its amount field.
  if (inStage()) m_layout->focusAmount();
  m_layout->updatePetData(character::PetData::getPetList(character::PetData::PET_VECTOR_LIST));
  m_layout->visiableBtnRefreshTop(true);
  // The price depends on the day's put-ins, which a push may just have changed, so the tip is
  // rebuilt each time.
  m_layout->updatePutInTip(ExpPoolViewLang::PutInTip(_data->expPool()->getPutInCost().second));
  _view->guide()->showDelayTip(*this);
}

void ExpPoolView::showBeads() {
  // Detail updates that come while the window is hidden are dropped; open catches up by calling
  // this after adding the view.
  if (!m_layout || !inStage()) return;
  const character::PlayerRoleInfo* info = _ctrl->playerCtrl()->roleInfo();
  // Missing role info and an empty slot both show as 0.
  m_layout->updateTLZ(info ? info->resourcesList[kEarthBead].value_or(0) : 0);
}

void ExpPoolView::onLevelUp(const character::PetPtr& pet) {
  if (!m_layout) return;
  m_layout->showTextTip(ExpPoolViewLang::LevelUp(pet->info.name, pet->info.level));
}

// The grade's row is compared by its index column as text; a row without that column counts as
// below the top, so refreshing stays possible.
bool ExpPoolView::topGrade() const {
  const auto& row = PoolType::getDanYao(_data->expPool()->drugLevel);
  const auto index = row.find("index");
  return index != row.end() && index->second == std::to_string(PoolType::MAX_DRUG_LEVEL);
}

// The action may run now or much later, so callers pass one that guards its own access to the
// view. The tick is a pointer to a model member, which lets each question keep its own.
void ExpPoolView::checkBoxSelect(const std::string& text, std::function<void()> action,
                                 bool ExpPoolData::*tick) {
  const auto model = _data->expPool();
  if ((*model).*tick) {
    action();
    return;
  }
  const auto alert = _view->alert();
  alert->alert()->setHasCheckbox(true);
  alert->confirmYesOrNo(text, "", "",
                        [model, alert, tick, action = std::move(action)](unsigned button) {
                          if (button != shell::AlertButtonType::Yes) return;
                          // The box is read when the answer arrives, and only after a yes: ticking
                          // it and answering no leaves the question in place for next time.
                          if (alert->alert()->checked()) (*model).*tick = true;
                          action();
                        });
}

// All pool operations share this one message, whose values are sent in the order operation,
// amount, position, pet. Operations without an amount or a slot pass -1 for them.
void ExpPoolView::sendAction(int operation, std::int64_t amount, int position,
                             const std::string& pet, bool checked) {
  _data->call(
      Mod_Home::POOL_ACTION, {},
      {core::Value(operation), core::Value(amount), core::Value(position), core::Value(pet)},
      checked);
}

// The checks run from refusal to question: a full pool, too few beads, a drug that would overfill,
// then the ordinary confirmation.
void ExpPoolView::onPutIn() {
  const auto model = _data->expPool();
  if (model->poolIsFull()) {
    _view->alert()->confirm(ExpPoolViewLang::PoolFull());
    return;
  }
  const auto [kind, price] = model->getPutInCost();
  const character::PlayerRoleInfo* info = _ctrl->playerCtrl()->roleInfo();
  // A balance equal to the price is enough: 250 beads pay a price of 250, 249 don't.
  if (price > (info ? info->resourcesList[kEarthBead].value_or(0) : 0)) {
    _view->showTip(ExpPoolViewLang::TLZLack(), ExpPoolViewLang::AutoBack());
    return;
  }
  const auto put = platform::whileAlive(this, [](ExpPoolView& self) { self.putIn(); });
  // The overfill warning has no do-not-ask-again box and comes before the tick is looked at, so it
  // appears even when put-ins are no longer confirmed. A yes puts in directly, without a second
  // question.
  if (model->poolWillFull()) {
    _view->alert()->confirmYesOrNo(ExpPoolViewLang::PoolWillFull(), ExpPoolViewLang::Yes(),
                                   ExpPoolViewLang::No(), [put](unsigned button) {
                                     if (button == shell::AlertButtonType::Yes) put();
                                   });
    return;
  }
  checkBoxSelect(ExpPoolViewLang::PutInConfirm(price, FarmType::elementName(kind)), put,
                 &ExpPoolData::unTipCheckedPutIn);
}

void ExpPoolView::putIn() {
  if (!m_layout) return;
  m_layout->playPutInEff();
  sendAction(ExpPoolData::EXPERIENCEPOOL_REQUEST_FILL, -1, -1, core::DataUtils::GUID_INVALID, true);
  m_layout->showRequestNote(IExpPool::Note::PutIn, ExpPoolLang::RequestPutIn());
}

// The top grade is refused first, so neither a free refresh nor ingots are spent where no better
// grade exists.
void ExpPoolView::onRefresh() {
  if (topGrade()) {
    _view->showTip(ExpPoolViewLang::DrugLevelLimit(), ExpPoolViewLang::AutoBack());
    return;
  }
  const auto fresh = platform::whileAlive(
      this, [](ExpPoolView& self) { self.refresh(ExpPoolData::EXPERIENCEPOOL_REQUEST_FRESH); });
  // Free and paid refreshes send the same operation; the count decides only the question, its tick
  // and whether ingots are checked.
  if (_data->expPool()->freeFreshCount > 0) {
    checkBoxSelect(ExpPoolViewLang::RefreshConfirmFree(), fresh,
                   &ExpPoolData::unTipCheckedFreshFree);
    return;
  }
  const int price = ServerConfig::ExperiencePoolFreshFirstGold;
  if (!_view->ingotEnough(price)) return;
  checkBoxSelect(ExpPoolViewLang::RefreshConfirm(price), fresh, &ExpPoolData::unTipCheckedFresh);
}

void ExpPoolView::onRefreshTop() {
  // VIP level 3 is offered the VIP window and 4 goes on. This comes before the grade check, so a
  // lower level gets the offer even at the top grade.
  if (_data->player()->vipLevel < kRefreshTopVip) {
    _view->alert()->confirmYesOrNo(
        ExpPoolViewLang::RefreshTopLimit(), "", "",
        platform::whileAlive(this, [](ExpPoolView& self, unsigned button) {
          if (button == shell::AlertButtonType::Yes) {
            self._view->vip()->show();
          }
        }));
    return;
  }
  if (topGrade()) {
    _view->showTip(ExpPoolViewLang::DrugLevelLimit(), ExpPoolViewLang::AutoBack());
    return;
  }
  // Free refreshes play no part here: the jump to the top has its own price and its own tick.
  const int price = ServerConfig::DurgRefreshToTopCost;
  if (!_view->ingotEnough(price)) return;
  checkBoxSelect(ExpPoolViewLang::RefreshConfirmTop(price),
                 platform::whileAlive(this,
                                      [](ExpPoolView& self) {
                                        self.refresh(ExpPoolData::EXPERIENCEPOOL_REQUEST_FRESH_VIP);
                                      }),
                 &ExpPoolData::unTipCheckedFreshToTop);
}

// Serves both kinds of refresh, but only the ordinary one raises a note.
void ExpPoolView::refresh(int operation) {
  sendAction(operation, -1, -1, kNoPet, false);
  if (!m_layout) return;
  if (operation == ExpPoolData::EXPERIENCEPOOL_REQUEST_FRESH) {
    m_layout->showRequestNote(IExpPool::Note::Refresh, ExpPoolLang::RequestRefresh());
  }
  // The model keeps the old grade until a push replaces it, so this greys the cell of the grade
  // being given up.
  m_layout->enabledDrugItem(_data->expPool()->drugLevel, false);
}

// A pet may outgrow the player by a configured margin plus the VIP addition. For a player at 50
// with a margin of 5 and an addition of 2 the cap is 57.
void ExpPoolView::onConfirm(const character::PetPtr& pet, std::int64_t amount, int mode) {
  if (!pet) return;
  const auto player = _data->player();
  const std::int64_t level = player->roleInfo.level;
  const std::int64_t cap =
      level + ServerConfig::PetLevelHightPlayerLevel +
      character::VIPType::getVip(static_cast<int>(player->vipLevel)).number("petLevelAddition");
  const character::PlayerRoleInfo& info = pet->info;
  // At the cap a pet still takes experience short of the next level: with 900 of 1000, an amount
  // of 99 passes and 100 is refused.
  if (info.level >= cap && amount >= info.expMax() - info.exp) {
    // The text gets the margin over the player's level, 7 in the example, rather than the cap
    // itself.
    _view->alert()->confirm(ExpPoolViewLang::PetLevelLimit(cap - level));
    return;
  }
  // At the highest level any amount is refused, even one too small for a level.
  if (info.level == ServerConfig::PetLevelMax) {
    _view->alert()->confirm(ExpPoolViewLang::PetLevelMax());
    return;
  }
  // Only the count mode names the amount in its question.
  const std::string text = mode == ExpPool::MODE_COUNT ? ExpPoolViewLang::UseExp1(amount, info.name)
                                                       : ExpPoolViewLang::UseExp2(info.name);
  // Slot and guid are copied before asking, so a pet update or a new selection while the question
  // is open can't redirect the gift.
  const std::string guid = pet->guid;
  const int position = pet->_vectorPos();
  checkBoxSelect(text,
                 platform::whileAlive(this,
                                      [mode, amount, position, guid](ExpPoolView& self) {
                                        if (!self.m_layout) return;
                                        self.m_layout->playUseExpEff();
                                        // The mode goes out as the operation, so the layout's mode
                                        // values must agree with the
                                        // EXPERIENCEPOOL_REQUEST_DISTRIBUTION codes.
                                        self.sendAction(mode, amount, position, guid, true);
                                        self.m_layout->showRequestNote(IExpPool::Note::Confirm,
                                                                       ExpPoolLang::ReqeustUse());
                                      }),
                 &ExpPoolData::unTipCheckedUseExp);
}

// Only the window leaves its layer; layout and listeners stay, which is why redraws go on while it
// is closed.
void ExpPoolView::close() { leaveWindowLayer(); }

}  // namespace home

namespace core {

std::shared_ptr<home::ExpPoolView> View::expPool() { return createObject<home::ExpPoolView>(); }

}  // namespace core
