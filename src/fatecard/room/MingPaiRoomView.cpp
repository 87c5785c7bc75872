/*
 * Runs the card-flipping window: it sends room and flip requests, and redraws MingPaiRoom when
 * answers or player changes arrive. show() starts the movie load and the enter request together;
 * setUp() and CallBackEnterRoomUpdate() work in either order, and the later one draws. Clicks come
 * back as callbacks that check conditions and may ask for confirmation before sending. Automatic
 * flipping is a loop of AutoSwapCardOne() and swapAll(), one card a turn, held back by both a
 * timer and the card update. close() stops that loop and drops the window.
 */
#include "fatecard/room/MingPaiRoomView.h"

#include <cstdlib>
#include <string>

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "commerce/ShopEnum.h"
#include "core/CustomObject.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/PaiRandType.h"
#include "fatecard/dialogs/SelectDialogView.h"
#include "fatecard/hand/MingHunEnum.h"
#include "fatecard/hand/MingPaiChaKanView.h"
#include "fatecard/hand/MingPaiData.h"
#include "fatecard/room/MingPaiRoom.h"
#include "fatecard/room/MingPaiRoomViewLang.h"
#include "fatecard/room/SwapcardData.h"
#include "hud/EventQueueData.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "platform/core/Loop.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/Tip.h"
#include "town/NpcData.h"

namespace fatecard {

namespace {

using Lang = MingPaiRoomViewLang;
using commerce::ShopEnum;
using items::ItemData;

// The room's flip prices, in the order of the cards already open.
std::vector<int> flipPrices() {
  std::vector<int> prices;
  for (const std::string& entry : core::CustomObject::splitList(core::CustomObject::field(
           PaiRandType::getPaiRandType(SwapcardData::current_room_item()), "costmoney"))) {
    // An entry that isn't a number counts as 0, which makes that flip free in the sums below.
    prices.push_back(std::atoi(entry.c_str()));
  }
  return prices;
}

}  // namespace

MingPaiRoomView::MingPaiRoomView() = default;
MingPaiRoomView::~MingPaiRoomView() = default;

void MingPaiRoomView::show() {
  // Keeps a call made from within show() itself from starting a second load and request.
  if (m_processing) return;
  m_processing = true;
  if (inStage()) {
    m_processing = false;
    return;
  }
  loadAssets(
      MingPaiRoom::ASSET, [this] { setUp(); }, Lang::LoadAssets());
  // Listened to from here and not from setUp(), because the answer may arrive before the movie has
  // loaded. It is set up before the request goes out, so the answer can't be missed.
  if (!m_roomList) {
    m_roomList = core::DataListener([this] { CallBackEnterRoomUpdate(); });
    _data->patch(Mod_SwapCard::RoomItemList, m_roomList);
  }
  _data->call(Mod_SwapCard::EnterRoom, {},
              {_data->npc()->_npcId, SwapcardData::current_room_item()});
  m_processing = false;
}

// Builds the window and its listeners once; while the window exists, a later call only puts it
// back on the layer and redraws it.
void MingPaiRoomView::setUp() {
  if (!_mingpaiRoom) {
    _mingpaiRoom = core::Layout::getInstance().createLayoutObject<MingPaiRoom>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_mingpaiRoom);
    _mingpaiRoom->tip(&shell::Tip::getInstance());
    _mingpaiRoom->onClose([this] { close(); });
    _mingpaiRoom->onAutoSwapCard([this] { AutoSwapCard(); });
    _mingpaiRoom->onAutoPick([this] { AutoPick(); });
    _mingpaiRoom->onCickRoom([this](int room) { onCickRoom(room); });
    _mingpaiRoom->onCickCard([this](int position) { onCickCard(position); });
    _mingpaiRoom->onGotoMingPaiView([this] {
      // Closing drops the room window whose button is being handled. That works because the window
      // runs a copy of this callback, and the callback uses only the view.
      close();
      _view->mingpaichakan()->show();
    });
    // The listeners are kept in members because clear() needs the same ones to cancel them.
    m_result = core::DataListener([this] { CallBackSwapCardResult(); });
    m_cardUpdate = core::DataListener([this] { updateCardData(); });
    m_detail = core::DataListener([this] { updatePlayrAttrInfo(); });
    _data->patch(Mod_SwapCard::SwapCardResult, m_result);
    _data->patch(Mod_SwapCard::UpdateRoomItem, m_cardUpdate);
    _data->patch(character::Mod_Player::Get_Player_Detail, m_detail);
    for (const char* event :
         {core::GameEvent::Player_Gold_Change, core::GameEvent::Player_Money_Change,
          core::GameEvent::Player_HunLi_Change}) {
      m_events.listen(character::PlayerData::eventDispatcher, event,
                      [this](platform::Event&) { renderMoney(); });
    }
    // The events report changes only, so the first amounts and stone counts have to be drawn here.
    renderMoney();
    updateZhuanYunShiNum();
  }
  if (!inStage()) _popupLayer->addView(self(), _mingpaiRoom->content());
  // The room list came before the window existed, so CallBackEnterRoomUpdate() could only set its
  // flag; the drawing is made up for now.
  if (_serverCallBack) CallBackEnterRoomUpdate();
}

void MingPaiRoomView::renderMoney() {
  // Money events can't draw once the window has been dropped.
  if (!_mingpaiRoom) return;
  const auto player = _ctrl->playerCtrl();
  _mingpaiRoom->renderCoins(player->coins());
  _mingpaiRoom->renderIngot(player->ingot());
  _mingpaiRoom->renderHunLi(_data->player()->roleInfo.hunLi);
}

// --- Redraws

void MingPaiRoomView::CallBackEnterRoomUpdate() {
  // Set before the window test, so that setUp() learns of an answer that came too early to draw.
  _serverCallBack = true;
  if (!_mingpaiRoom) return;
  _mingpaiRoom->curroom(SwapcardData::current_room());
  updateFlipCostNum();
  updateResultItemData();
  if (inStage()) updateZhuanYunShiNum();
  updateFlipCostNum();
}

void MingPaiRoomView::CallBackSwapCardResult() { updateFlipCostNum(); }

void MingPaiRoomView::updateResultItemData() {
  if (!_mingpaiRoom) return;
  // The player may have no hand data yet; the prize list is then asked for with a null pointer in
  // place of the hand's boxes.
  const auto hand = MingPaiData::GetMingPaiByOwnerGUID(_ctrl->playerCtrl()->playerId());
  _mingpaiRoom->updateResultItemData(
      SwapcardData::GetCurRoomResultItem(hand ? &hand->_boxArry() : nullptr));
  // Must come after the prize lines: filling them resets the won marks, which the cards then set
  // again.
  updateCardData();
}

void MingPaiRoomView::updateCardData() {
  if (!_mingpaiRoom) return;
  _mingpaiRoom->updateCardData(SwapcardData::GetCurRoomCardData());
  // The number of open cards decides the next price, so the price is redrawn with the cards.
  updateFlipCostNum();
}

// The count of open cards is the index of the next price: with prices {0, 2, 5} and one card open
// it is 2. A negative count, or one past the end of the list, gives 0.
int MingPaiRoomView::nextPrice() const {
  const int open = SwapcardData::GetCurRoomFlipCardNum();
  if (open < 0) return 0;
  const std::vector<int> prices = flipPrices();
  return open < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(open)] : 0;
}

int MingPaiRoomView::remainingSum() const {
  const std::vector<int> prices = flipPrices();
  int sum = 0;
  // With prices {0, 2, 5} and one card open the sum is 7. A negative count is raised to 0 first,
  // as it would otherwise become a huge unsigned index and skip the whole list.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, SwapcardData::GetCurRoomFlipCardNum()));
       i < prices.size(); ++i) {
    sum += prices[i];
  }
  return sum;
}

// True only if the next flip really costs ingots; a free flip in an ingot room is false and needs
// no question.
bool MingPaiRoomView::ingotPriced() const {
  return SwapcardData::GetCurRoomFlipCardCostType() == ShopEnum::EM_SHOP_MONEY_GOLD &&
         nextPrice() > 0;
}

void MingPaiRoomView::updateFlipCostNum() {
  if (!_mingpaiRoom) return;
  const int open = SwapcardData::GetCurRoomFlipCardNum();
  // A negative count shows the "nothing" text. Once the prices are used up the currency is shown
  // with 0.
  _mingpaiRoom->updateFlipCost(
      open < 0 ? Lang::Nothing()
               : MingPaiRoomViewLang::CurrencyName(SwapcardData::GetCurRoomFlipCardCostType()) +
                     std::to_string(nextPrice()));
}

void MingPaiRoomView::updatePlayrAttrInfo() { updateZhuanYunShiNum(); }

void MingPaiRoomView::updateZhuanYunShiNum() {
  if (_mingpaiRoom) _mingpaiRoom->updateZhuanYunShiNum(_ctrl->playerCtrl()->getZhuanYunShiNum());
}

void MingPaiRoomView::room0FreshTime(int seconds) {
  if (_mingpaiRoom) _mingpaiRoom->room0FreshTime(seconds);
}

// --- Rooms

void MingPaiRoomView::UpdateCard(int autoFlag, int room) {
  // The request takes the room before the flag, the reverse of this method's own parameters.
  _data->call(Mod_SwapCard::UpdateRoom, {}, {_data->npc()->_npcId, room, autoFlag}, false);
}

void MingPaiRoomView::onCickRoom(int room) {
  if (room != 0) {
    enterPaidRoom(room);
    return;
  }
  // The queue is looked at when this runs, not when the player clicked, so a wait that starts or
  // ends while the question is open is still respected.
  const auto refresh = [this] {
    const auto queue = hud::EventQueueData::getQueue(hud::EventQueueData::MING_PAI_FRESH_QUEUE_ID);
    if (queue && queue->Status() == hud::EventQueueData::EM_QUEUE_BUSY) {
      // While the refresh is cooling down, the click is treated as one on the queue's toolbar
      // button and no room request is sent.
      _view->toolbar()->onQueueBtnClick(queue->EventId);
      return;
    }
    UpdateCard(0, 0);
  };
  // Already in room 0, so there is no other room to leave and no need to ask.
  if (SwapcardData::current_room_item() == 0) {
    refresh();
    return;
  }
  _view->alert()->confirmYesOrNo(Lang::SwitchRoom, Lang::Yes(), Lang::No(),
                                 [refresh](unsigned button) {
                                   if (button == shell::AlertButtonType::Yes) refresh();
                                 });
}

// Checks level first, then payment, then asks unless the player has turned the question off. Each
// failed check ends the attempt with nothing sent.
void MingPaiRoomView::enterPaidRoom(int room) {
  const auto& row = PaiRandType::getPaiRandType(room);
  const auto player = _ctrl->playerCtrl();
  if (player->level() < items::ItemType::intField(row, "level")) {
    _view->showTip(Lang::PlayerLevel(), Lang::AutoBack());
    return;
  }
  const int price = items::ItemType::intField(row, "costvalue");
  const int kind = items::ItemType::intField(row, "costtype");
  const int item = items::ItemType::intField(row, "costitemid");
  // The room's tip offers its item instead of the price: one held in bag or storage pays.
  const bool itemHeld =
      item != -1 &&
      ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, item) +
              ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_STORAGE, item) >
          0;
  // With the item in hand the currency checks are skipped altogether, so a player without money
  // can still enter.
  if (!itemHeld) {
    if (kind == ShopEnum::EM_SHOP_MONEY_GOLD) {
      // No tip is shown here on a shortage, unlike in the branch for the other currencies.
      if (!_view->ingotEnough(price)) return;
    } else {
      // Coins and reputation are looked up; any other currency counts as 0 held, so a price of 1
      // is refused and a price of 0 passes.
      const std::int64_t held = kind == ShopEnum::EM_SHOP_MONEY_COMMON ? player->coins()
                                : kind == ShopEnum::EM_SHOP_MONEY_SHENGWANG
                                    ? _data->player()->roleInfo.currentReputation
                                    : 0;
      if (price > held) {
        _view->showTip(MingPaiRoomViewLang::CurrencyName(kind) + Lang::Lack(), Lang::AutoBack());
        return;
      }
    }
  }
  // Comes after the checks on purpose: turning the question off doesn't skip the level or the
  // payment.
  if (SwapcardData::unTipCheckedEnterRoom()) {
    UpdateCard(0, room);
    return;
  }
  const auto alert = _view->alert();
  alert->alert()->setHasCheckbox(true);
  alert->confirmYesOrNo(
      core::Lang::sprintf(Lang::RefreshConfirm(),
                          std::to_string(price) + MingPaiRoomViewLang::CurrencyName(kind)),
      Lang::Yes(), Lang::No(), [this, alert, room](unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        // The box is read only after Yes, so ticking it and answering No changes nothing. One flag
        // serves all paid rooms.
        if (alert->alert()->checked()) SwapcardData::unTipCheckedEnterRoom() = true;
        UpdateCard(0, room);
      });
}

// --- Flips

void MingPaiRoomView::sendFlip(int position) {
  _data->call(Mod_SwapCard::FlipCard, {},
              {_data->npc()->_npcId, SwapcardData::current_room_item(), position}, false);
}

void MingPaiRoomView::onCickCard(int position) {
  // A click by hand ends an automatic run, even if the player then declines the question.
  stopAuto();
  const auto& cards = SwapcardData::room_card_itemIndex();
  // -1 marks a card still face down. The range is tested first, so a bad position never reaches
  // the index.
  const bool faceDown = position >= 0 && position < static_cast<int>(cards.size()) &&
                        cards[static_cast<std::size_t>(position)] == -1;
  // Only a face-down card whose flip costs ingots needs the question; other clicks go straight out
  // as a request.
  if (!faceDown || !ingotPriced()) {
    sendFlip(position);
    return;
  }
  const int price = nextPrice();
  if (!_view->ingotEnough(price)) return;
  _view->alert()->confirmYesOrNo(core::Lang::sprintf(Lang::FilpCardCost(), price), Lang::Yes(),
                                 Lang::No(), [this, position](unsigned button) {
                                   if (button == shell::AlertButtonType::Yes) sendFlip(position);
                                 });
}

void MingPaiRoomView::AutoSwapCard() {
  if (SwapcardData::IsOpenAll()) {
    _view->showTip(Lang::NoCart(), Lang::AutoBack());
    return;
  }
  // Both flags start true so that the first card goes at once; later cards have to wait for them.
  __AutoSwapCardIndex = 0;
  _autoOneBackOk = true;
  _autoOneTimeOk = true;
  AutoSwapCardOne();
}

void MingPaiRoomView::AutoSwapCardOne() {
  // A turn needs both the card update and the timer. Whichever comes first returns here, and the
  // second one goes on. Both flags are then taken back, so one pair starts one turn.
  if (!_autoOneBackOk || !_autoOneTimeOk) return;
  _autoOneBackOk = false;
  _autoOneTimeOk = false;
  // Checked on every turn, since the flips before may have used up the space.
  if (ItemData::getAvailableCount(ItemData::EM_ITEM_CONTAINER_MINGHUN) <= 0) {
    _view->showTip(Lang::PackFull(), Lang::AutoBack());
    stopAuto();
    return;
  }
  const bool ingot = ingotPriced();
  if (ingot && !_view->ingotEnough(nextPrice())) {
    stopAuto();
    return;
  }
  const int sum = remainingSum();
  // A paid room asks before each card, and so does any room whose flips cost ingots; a room
  // whose remaining flips cost nothing flips at once.
  const bool ask = (SwapcardData::current_room_item() > 1 && sum > 0) || ingot;
  const auto model = _data->mingpai();
  // The flag lives in the model, so once set it silences the question for the remaining cards and
  // for later runs too.
  if (!ask || model->unTipCheckedInstallAll) {
    swapAll();
    return;
  }
  const auto alert = _view->alert();
  alert->alert()->setHasCheckbox(true);
  // The question names the sum of all remaining flips, not the next price: with {0, 2, 5} and one
  // card open it says 7.
  alert->confirmYesOrNo(core::Lang::sprintf(Lang::FilpAllCost, sum),
                        shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
                        [this, alert, model](unsigned button) {
                          if (button != shell::AlertButtonType::Yes) {
                            // Declining ends the whole run, not just this card.
                            stopAuto();
                            return;
                          }
                          if (alert->alert()->checked()) model->unTipCheckedInstallAll = true;
                          swapAll();
                        });
}

// Despite its name it sends a single flip per call: the first face-down card from
// __AutoSwapCardIndex on. `cards` must hold at least twelve entries.
void MingPaiRoomView::swapAll() {
  const auto& cards = SwapcardData::room_card_itemIndex();
  for (int position = __AutoSwapCardIndex; position < MingPaiRoom::MAX_CARD_NUM; ++position) {
    if (cards[static_cast<std::size_t>(position)] != -1) continue;
    sendFlip(position);
    // Moves past the card just sent, so a run doesn't send it twice even if it is still marked -1.
    // After position 2 the search goes on from 3.
    __AutoSwapCardIndex = position + 1;
    platform::Loop& loop = _data->loop();
    // Only one timer may be pending, or an old one could open the gate too early.
    if (_setTimeOutId != 0) loop.clearTimeout(_setTimeOutId);
    _setTimeOutId = loop.setTimeout(
        [this] {
          // The timer has fired, so its id is forgotten before the next turn can set a new one or
          // stopAuto() tries to cancel it.
          _setTimeOutId = 0;
          _autoOneTimeOk = true;
          AutoSwapCardOne();
        },
        FLIP_PACE_MS);
    // Patched with the first flip of a run and kept until stopAuto(), so later turns don't add a
    // second listener.
    if (!m_autoBack) {
      m_autoBack = core::DataListener([this] {
        _autoOneBackOk = true;
        AutoSwapCardOne();
      });
      _data->patch(Mod_SwapCard::UpdateRoomItem, m_autoBack);
    }
    return;
  }
  // No face-down card is left from the index on: the run is over.
  stopAuto();
}

// Harmless when nothing is running. It leaves the index and the two flags as they are;
// AutoSwapCard() sets them before the next run.
void MingPaiRoomView::stopAuto() {
  if (m_autoBack) _data->cancelPatch(Mod_SwapCard::UpdateRoomItem, m_autoBack);
  m_autoBack = {};
  if (_setTimeOutId != 0) _data->loop().clearTimeout(_setTimeOutId);
  _setTimeOutId = 0;
}

void MingPaiRoomView::AutoPick() {
  _data->call(Mod_SwapCard::OperatorItem, {}, {MingHunEnum::MINGHUN_REQUEST_AUTO_PICK, -1, -1, 0});
}

// --- Closing

void MingPaiRoomView::close() {
  // The run ends first, so neither its timer nor its listener can send a flip for a window that is
  // going away.
  stopAuto();
  leaveWindowLayer();
  _popupLayer->closeAll();
  const auto dialog = _view->selectdialog();
  if (dialog->inStage()) dialog->close();
  clear();
}

void MingPaiRoomView::clear() {
  stopAuto();
  // Tested apart from the window, since show() sets this listener before the movie has loaded.
  // Emptying it afterwards lets the next show() patch it again.
  if (m_roomList) _data->cancelPatch(Mod_SwapCard::RoomItemList, m_roomList);
  m_roomList = {};
  if (m_result) _data->cancelPatch(Mod_SwapCard::SwapCardResult, m_result);
  if (m_cardUpdate) _data->cancelPatch(Mod_SwapCard::UpdateRoomItem, m_cardUpdate);
  if (m_detail) _data->cancelPatch(character::Mod_Player::Get_Player_Detail, m_detail);
  m_result = m_cardUpdate = m_detail = {};
  m_events.clear();
  // Dropped last, after the listeners that draw into it. A later setUp() then builds a new window.
  dropLayout(_mingpaiRoom);
}

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::MingPaiRoomView> View::mingpairoom() {
  // Asks for the view by type alone; its window isn't built until show() has loaded the movie.
  return createObject<fatecard::MingPaiRoomView>();
}

}  // namespace core
