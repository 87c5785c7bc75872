/*
 * Runs the farm window: asks the server for a farm, draws the farm model through the layout and
 * turns clicks into requests. show() sends the enter request without waiting for the pictures, so
 * the farm push and render() may come in either order; update() does nothing until a layout
 * exists, and render() draws whatever the model then holds. Clicks do not change the fields here;
 * a new farm push brings the redraw. Closing drops the layout and the chosen field but keeps the
 * listeners.
 */
#include "home/FarmView.h"

#include <array>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "home/Farm.h"
#include "home/FarmData.h"
#include "home/FarmType.h"
#include "home/FarmViewLang.h"
#include "home/MsgWinView.h"
#include "home/tree/Tree.h"
#include "home/tree/TreeData.h"
#include "home/tree/TreeView.h"
#include "hud/guide/GuideView.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace home {

namespace {

using character::Mod_Home;
using core::OperatorResult;

// The farm actions the window sends: parameter count and whether the send records the
// repeat guard.
struct Operation {
  int operation;
  std::size_t parameters;
  bool guarded;
};
constexpr std::array<Operation, 4> kOperations = {{{FarmView::GAME_REQUEST_UNLOCK_FIELD, 1, false},
                                                   {FarmView::GAME_REQUEST_PLANT_CROP, 2, true},
                                                   {FarmView::GAME_REQUEST_REAP_ALL, 0, true},
                                                   {FarmView::GAME_REQUEST_STEAL_ALL, 0, true}}};

// The results that carry a yield.
constexpr std::array<std::int32_t, 5> kYieldResults = {
    OperatorResult::CLEAR_EXCEPTION_SUCCESS, OperatorResult::REAP_SINGLE_SUCCESS,
    OperatorResult::REAP_ALL_SUCCESS, OperatorResult::FORCE_REAP_SINGLE_SUCCESS,
    OperatorResult::FARM_STEAL_CROP_SUCCESS};

// The friend and tree records that refill the friend panel.
const std::array<const core::ActionRecord*, 6> kFriendRecords = {
    &chat::Mod_Friend::GET_FRIEND_LIST,
    &chat::Mod_Friend::FRINED_A_UPDATE,
    &chat::Mod_Friend::RECOMMAND_FRINED,
    &chat::Mod_Friend::FRINED_ONLINE_STATE,
    &Mod_Home::TREE_UPDATE,
    &Mod_Home::UPDATE_FRIEND_CAN_FRAM_TREE};

}  // namespace

FarmView::FarmView() : m_ownerGuid(core::DataUtils::GUID_INVALID) {}

FarmView::~FarmView() = default;

void FarmView::requestEnterFarm(const std::string& guid) {
  m_ownerGuid = guid;
  show();
}

void FarmView::show() {
  // Patched before the enter request goes out, so its push finds a listener; the test keeps later
  // openings from patching twice.
  if (!m_onFarm) {
    m_onFarm =
        core::DataListener(platform::whileAlive(this, [](FarmView& self) { self.update(); }));
    _data->patch(Mod_Home::GET_FARM_INFO, m_onFarm);
  }
  // Blank fields stand in until the push arrives, so the farm seen before is not taken for the new
  // one.
  if (m_layout) m_layout->setFieldData(_data->farm()->nullFarm()->fieldList);
  // With the window already open, changing farms needs only the request below.
  if (!inStage()) {
    loadAssets(
        std::vector<std::string>{Farm::ASSET, Tree::ASSET}, [this] { render(); },
        FarmViewLang::LoadingNow());
  }
  // GUID_INVALID means that no owner was asked for, which selects the player's own farm.
  const std::string owner =
      m_ownerGuid == core::DataUtils::GUID_INVALID ? _ctrl->playerCtrl()->playerId() : m_ownerGuid;
  _data->call(Mod_Home::ENTER_HOME, {}, {core::Value(owner)}, false);
  // The owner serves one request; a later plain show() goes to the own farm, not back to the last
  // friend.
  m_ownerGuid = core::DataUtils::GUID_INVALID;
}

void FarmView::render() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Farm>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnFieldClik([this](const FieldInfoPtr& field) { onFieldClik(field); });
    m_layout->setOnSeedItemClick(
        [this](const FarmController::SeedEntry& entry) { onSeedItemClick(entry); });
    m_layout->setOnQuanTou([this] { sendAction(GAME_REQUEST_STEAL_ALL, {}); });
    m_layout->setOnQingChu([this] { onWater(); });
    m_layout->setOnQuanShou([this] { sendAction(GAME_REQUEST_REAP_ALL, {}); });
    m_layout->setOnMsg([this] { _view->msgWin()->switchSelf(); });
    m_layout->setOnSelectedFriend(
        [this](const chat::FriendInfoPtr& entry) { onSelectedFriend(entry); });
    m_layout->setOnBack([this] { onBack(); });
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->init();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    // m_onYield stands for all three listeners made here. They outlive the layout, so a second
    // opening builds a new layout without patching again.
    if (!m_onYield) {
      m_onYield =
          core::DataListener(platform::whileAlive(this, [](FarmView& self) { self.onYield(); }));
      for (const std::int32_t code : kYieldResults) OperatorResult::patchOperation(code, m_onYield);
      m_onFriends = core::DataListener(
          platform::whileAlive(this, [](FarmView& self) { self.upateFriend(); }));
      for (const auto* record : kFriendRecords) _data->patch(*record, m_onFriends);
      m_onDetail = core::DataListener(platform::whileAlive(this, [](FarmView& self) {
        // Details can change while the window is closed; render() refreshes the beads on opening.
        if (self.inStage()) self.refreshBeads();
      }));
      _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetail);
    }
    m_layout->setFieldData(_data->farm()->nullFarm()->fieldList);
    // The flag may have been set while there was no layout.
    m_layout->isCanTree(m_canTree);
    _view->tree()->show();
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  m_layout->setVisibleFrient(false);
  update();
  upateFriend();
  refreshBeads();
}

void FarmView::update() {
  if (!m_layout) return;
  const auto model = _data->farm();
  m_layout->update(model->currFarmInfo());
  m_layout->setFriendSelectItem(_data->friend_()->currFarmFriend);
  upateFriend();
  // The farm is null before the first push, and the steal state is passed on only for a friend's
  // farm.
  if (const auto& farm = model->currFarmInfo(); farm && !farm->isMine) {
    m_layout->isCanFarm(farm->isCanSteal());
  }
  _view->guide()->showDelayTip(*this);
}

void FarmView::upateFriend() {
  if (m_layout) m_layout->updateFriend(_data->friend_()->friendList);
}

void FarmView::isCanTree(bool flag) {
  m_canTree = flag;
  if (m_layout) m_layout->isCanTree(flag);
}

void FarmView::refreshBeads() {
  if (!m_layout) return;
  // The resource list is indexed by crop kind here, 4 being earth; an absent amount is shown as 0.
  const auto& beads = _data->player()->roleInfo.resourcesList[FarmData::CROP_TYPE_TU];
  m_layout->updateTLZ(beads.value_or(0));
}

void FarmView::sendAction(int operation, const std::vector<int>& parameters) {
  // An operation outside the table, or one with another parameter count, is dropped without a
  // word, so a new action needs its row in kOperations.
  for (const Operation& known : kOperations) {
    if (known.operation != operation || known.parameters != parameters.size()) continue;
    core::ValueList values;
    values.reserve(2 + parameters.size());
    // The list is operation, count, parameters: planting crop 7 in field 3 sends 2, 2, 3, 7.
    values.emplace_back(operation);
    values.emplace_back(static_cast<int>(parameters.size()));
    for (const int parameter : parameters) values.emplace_back(parameter);
    // The whole list travels as a single value, so the body has one element.
    const core::ValueList body(1, core::Value(std::move(values)));
    _data->call(Mod_Home::FARM_ACTION, {}, body, known.guarded);
    return;
  }
}

void FarmView::onFieldClik(const FieldInfoPtr& field) {
  const auto& farm = _data->farm()->currFarmInfo();
  // Clicks on a friend's fields do nothing.
  if (!field || !farm || !farm->isMine) return;
  if (field->state == FarmData::FIELD_CAN_UNLOCK) {
    requestUnlock(field->id);
  } else if (field->state == FarmData::FIELD_CAN_PLAN && m_layout) {
    m_layout->showSeedWin(_ctrl->farmCtrl()->getSeedData());
    // clear() cancels this delay, so the guide is not called for a window closed within the 200
    // ms.
    m_delays.delay(
        _view->stage()->loop(), [this] { _view->guide()->showDelayTip(*this); }, GUIDE_DELAY_MS);
    // A seed click brings only the crop, so the field is remembered for the plant request.
    m_seedField = field->id;
  }
}

void FarmView::requestUnlock(int fieldId) {
  const int price = FarmType::getField(fieldId).costMoney;
  // A field without a configuration row has price 0 as well and is requested without a question.
  if (price <= 0) {
    sendAction(GAME_REQUEST_UNLOCK_FIELD, {fieldId});
    return;
  }
  if (!_view->ingotEnough(price)) return;
  // The answer comes later, when this view may be gone: whileAlive guards the view, and the field
  // id is captured by value.
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(FarmViewLang::UnLockConfirm(), price), FarmViewLang::Yes(),
      FarmViewLang::No(), platform::whileAlive(this, [fieldId](FarmView& self, unsigned button) {
        if (button == shell::AlertButtonType::Yes) {
          self.sendAction(GAME_REQUEST_UNLOCK_FIELD, {fieldId});
        }
      }));
}

void FarmView::onSeedItemClick(const FarmController::SeedEntry& entry) {
  if (m_seedField < 0) return;
  sendAction(GAME_REQUEST_PLANT_CROP, {m_seedField, entry.cropId});
  // One field click allows one planting; further seed clicks send nothing until a plantable field
  // is clicked again.
  m_seedField = -1;
}

void FarmView::onWater() {
  // Watering concerns the tree, not the fields: the tree's state decides between the request and
  // the tip.
  if (_data->tree()->currTreeInfo()->statue == TreeData::TREE_STATUS_CAN_WATERING) {
    _view->tree()->requestTreeWatering();
    return;
  }
  _view->showTip(FarmViewLang::CanNoWater(), FarmViewLang::AutoBack());
}

void FarmView::onYield() {
  if (!m_layout || !inStage()) return;
  std::string text;
  // The amounts come from the player model's last net result, one line per entry: type 4 with 20
  // starts with "土" and ends in " X 20<br/>".
  for (const auto& entry : _data->player()->netResult.data) {
    text += FarmType::elementName(entry.type) + FarmViewLang::LingZhu() + " X " +
            std::to_string(entry.num) + "<br/>";
  }
  m_layout->showTextTip(text);
}

void FarmView::onSelectedFriend(const chat::FriendInfoPtr& entry) {
  if (!entry) return;
  // Stored in the friend model because update() takes the marked row from there at every redraw.
  _data->friend_()->currFarmFriend = entry;
  if (m_layout) {
    m_layout->setFriendSelectItem(entry);
    m_layout->setVisibleFrient(false);
  }
  requestEnterFarm(entry->guid);
}

void FarmView::onBack() {
  // Cleared before entering, or the next update() would mark the friend's row again.
  _data->friend_()->currFarmFriend = nullptr;
  if (m_layout) {
    m_layout->setFriendSelectItem(nullptr);
    m_layout->setVisibleFrient(false);
  }
  requestEnterFarm(_ctrl->playerCtrl()->playerId());
}

void FarmView::close() {
  // Leaves the layer first, while the layout whose content was added to it still exists.
  leaveWindowLayer();
  clear();
}

void FarmView::clear() {
  m_delays.clear();
  // Forgets the field, so a seed choice cannot carry over into the next opening. m_canTree stays,
  // since the next layout starts from it.
  m_seedField = -1;
  dropLayout(m_layout);
}

}  // namespace home

namespace core {

std::shared_ptr<home::FarmView> View::farm() { return createObject<home::FarmView>(); }

}  // namespace core
