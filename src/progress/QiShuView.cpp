/*
 * Runs the research window: it opens the layout, redraws it after server pushes and turns clicks
 * on entries into requests. show() patches the data listeners once and loads the assets, after
 * which open() builds the layout and puts it on the popup layer. A click is not applied locally;
 * it sends a request, and a later push leads to redraw(), while a result code gives the buttons
 * back. The layout and the listeners outlive close(), so the handlers test for a layout or for
 * being on stage where they need it.
 */
#include "progress/QiShuView.h"

#include <array>

#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerRoleInfo.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Value.h"
#include "core/structure/PopUp.h"
#include "formation/DeployView.h"
#include "formation/Mod_Deploy.h"
#include "hud/EventQueueData.h"
#include "hud/QueueType.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "progress/QiShuData.h"
#include "progress/research/QiShu.h"
#include "progress/research/QiShuViewLang.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace progress {

namespace {

using character::Mod_Home;
using core::OperatorResult;
using hud::EventQueueData;

// Index into the player's resourcesList of the amount that showBeads() displays.
constexpr int kEarthBead = 4;

// The operation codes of the home table's research requests.
constexpr int TECH_LEARN = 0;
constexpr int TECH_UPGRADE = 1;
constexpr int TECH_SPEED_UP = 2;
// Formation codes are numbered apart from the technology codes: 0 upgrades a formation but learns
// a technology, so the two sets cannot be swapped.
constexpr int MATRIX_UPGRADE = 0;
constexpr int MATRIX_SPEED_UP = 1;

// The results of research requests; each gives every cell its button back.
constexpr std::array<std::int32_t, 17> kResults = {
    OperatorResult::TECH_LEVEL_UP_SUCCESS,          OperatorResult::TECH_LEVEL_UP_BEGIN,
    OperatorResult::TECH_LEVEL_UP_FULL_QUEQUE,      OperatorResult::TECH_LEVEL_UP_LACK_LINGZHU,
    OperatorResult::TECH_LEVEL_UP_LACK_BUILDING_LEVEL, OperatorResult::MATRIX_LEVEL_UP_SUCCESS,
    OperatorResult::MATRIX_LEVEL_UP_BEGIN,          OperatorResult::MATRIX_LEVEL_UP_FULL_QUEQUE,
    OperatorResult::MATRIX_LEVEL_UP_LACK_MONEY,     OperatorResult::MATRIX_LEVEL_UP_LEVEL_LIMIT,
    OperatorResult::MATRIX_LEVEL_UP_LEVEL_MAX,      OperatorResult::MATRIX_LEVEL_UP_TIME,
    OperatorResult::MATRIX_LEVEL_UP_NOMATRIX,       OperatorResult::TECH_LEVEL_UP_MAXLEVEL,
    OperatorResult::TECH_IN_LEVEL_UP,               OperatorResult::TECH_LEVEL_NOT_ENOUGH,
    OperatorResult::TECH_LEVEL_UP_LACK_PLAYERLEVEL};

// The pushes after which the window draws its entries again.
const std::array<const core::ActionRecord*, 3> kRedrawRecords = {
    &Mod_Home::TECHNOLOGY_UPDATE, &Mod_Home::DEPLOY_UPDATE, &formation::Mod_Deploy::Deploy_List};

}  // namespace

QiShuView::QiShuView() = default;
QiShuView::~QiShuView() = default;

void QiShuView::show() {
  if (inStage()) return;
  // Reopening the window must not patch the listeners a second time; the building request is also
  // sent on the first show only.
  if (!m_entered) {
    m_entered = true;
    m_onRedraw =
        core::DataListener(platform::whileAlive(this, [](QiShuView& self) { self.redraw(); }));
    // These are bound before the layout exists, so a push may arrive while the assets still load.
    // redraw() then returns early, and open() draws the state later.
    for (const auto* record : kRedrawRecords) _data->patch(*record, m_onRedraw);
    m_onDetail =
        core::DataListener(platform::whileAlive(this, [](QiShuView& self) { self.showBeads(); }));
    _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetail);
    requestOpen();
  }
  loadAssets(
      QiShu::ASSET, [this] { open(); }, QiShuViewLang::Loading());
}

void QiShuView::requestOpen() {
  // Names the science museum and the player's own id.
  _data->call(Mod_Home::ENTER_BUILDING, {},
              {core::Value(character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM),
               core::Value(_ctrl->playerCtrl()->playerId())},
              false);
}

void QiShuView::open() {
  // Built once and kept, so opening the window again reuses the layout and does not patch the
  // result and queue listeners twice.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<QiShu>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnItemClick([this](const QiShuController::Entry& entry) { onItemClick(entry); });
    m_layout->setOnGoto([this] { _view->deploy()->show(); });
    m_layout->setTip(&_view->tipV()->tip());
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    // Bound only after m_layout is set, and nothing here clears it, so this callback can use it
    // unchecked.
    m_onResult = core::DataListener(
        platform::whileAlive(this, [](QiShuView& self) { self.m_layout->showAllItemBtn(); }));
    for (const std::int32_t code : kResults) OperatorResult::patchOperation(code, m_onResult);
    m_onQueue = core::DataListener(
        platform::whileAlive(this, [](QiShuView& self) { self.onQueueUpdate(); }));
    _data->patch(character::Mod_Player::QueueUpdate, m_onQueue);
  }
  // Two calls of show() before the assets are ready can both end here; the second finds the window
  // on stage and only redraws.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    // Must follow addView(), since showBeads() does nothing off the stage.
    showBeads();
  }
  redraw();
}

void QiShuView::redraw() {
  // Only the layout is required, not the stage, so a push that arrives while the window is closed
  // still updates the entries.
  if (!m_layout) return;
  m_layout->update(_ctrl->qiShuCtrl()->getQiShuList());
  _view->guide()->showDelayTip(*this);
  // Queue pushes are ignored off the stage, so the flashing is worked out afresh with each redraw.
  onQueueUpdate();
}

void QiShuView::onQueueUpdate() {
  if (!m_layout || !inStage()) return;
  m_layout->flashBtn(EventQueueData::hasFreeQueue(EventQueueData::EM_QUEUE_SCICENCE));
}

void QiShuView::showBeads() {
  if (!m_layout || !inStage()) return;
  const character::PlayerRoleInfo* info = _ctrl->playerCtrl()->roleInfo();
  // Shows 0 while the player's record or its entry for this resource is absent; the player detail
  // listener calls again when data comes.
  m_layout->updateTLZ(info ? info->resourcesList[kEarthBead].value_or(0) : 0);
}

void QiShuView::updateCoolTime(int seconds) {
  if (m_layout && inStage()) m_layout->updateCoolTime(seconds);
}

void QiShuView::askSpeedUp(int secondsLeft, std::function<void()> speedUp) {
  // The same figure is tested against the player's ingots and shown in the prompt. If there are
  // too few, the method ends without asking, and speedUp runs on Yes alone.
  const int minutes = minutesUp(secondsLeft);
  if (!_view->ingotEnough(minutes)) return;
  _view->alert()->confirmYesOrNo(
      QiShuViewLang::SpeedUp(minutes), QiShuViewLang::Yes(), QiShuViewLang::No(),
      [speedUp = std::move(speedUp)](unsigned button) {
        if (button == shell::AlertButtonType::Yes) speedUp();
      });
}

void QiShuView::onItemClick(const QiShuController::Entry& entry) {
  // The free queue is tested before the entry itself, so with the queue busy no click sends a
  // request from here, not even for an entry that is still counting down.
  if (!EventQueueData::hasFreeQueue(EventQueueData::EM_QUEUE_SCICENCE)) {
    // Busy with at least its limit left: the queue's own speed-up prompt, and nothing sent.
    const auto queue = EventQueueData::getMinLeftItemQueue(EventQueueData::EM_QUEUE_SCICENCE);
    // With a limit of 600, a queue with 900 seconds left opens the prompt and one with 300 does
    // nothing. Without a configuration the limit is 0, so any queue found with no negative time
    // left opens it.
    const double limit = queue && queue->Config ? queue->Config->timeupperlimit : 0;
    if (queue && queue->leftSeconds() >= limit) _view->toolbar()->onQueueBtnClick(queue->EventId);
    return;
  }
  // Read from the model at the moment of the click, as the drawn entry may be older. Time left
  // turns the click into a speed-up; otherwise it learns or upgrades.
  const int left = _data->qiShu()->leftTimeOf(entry.typeId, entry.id);
  // Captured by value below, because the answer to the prompt can come after the entry reference
  // has ended.
  const int id = entry.id;
  if (entry.typeId == QiShuData::TYPE_TECH) {
    if (left > 0) {
      askSpeedUp(left, platform::whileAlive(this, [id](QiShuView& self) {
                   self._data->call(Mod_Home::TECHNOLOGY_ACTION, {},
                                    {core::Value(TECH_SPEED_UP), core::Value(id)});
                 }));
      return;
    }
    // Level 0 means not learned yet, so it sends code 0; from level 1 on it sends code 1.
    _data->call(Mod_Home::TECHNOLOGY_ACTION, {},
                {core::Value(entry.level == 0 ? TECH_LEARN : TECH_UPGRADE), core::Value(id)});
    return;
  }
  if (left > 0) {
    // Copied for the same reason as the id above: the prompt outlasts this call.
    const QiShuController::Entry copy = entry;
    askSpeedUp(left, platform::whileAlive(this, [copy](QiShuView& self) {
                 self.reqeustUpgradeMatrix(copy, MATRIX_SPEED_UP);
               }));
    return;
  }
  reqeustUpgradeMatrix(entry, MATRIX_UPGRADE);
}

void QiShuView::reqeustUpgradeMatrix(const QiShuController::Entry& entry, int operation) {
  // Carries the operation code first, then the formation id; no level is sent.
  _data->call(Mod_Home::DEPLOY_ACTION, {}, {core::Value(operation), core::Value(entry.id)});
}

// Keeps m_layout and the listeners, which the next show() relies on.
void QiShuView::close() { leaveWindowLayer(); }

}  // namespace progress

namespace core {

std::shared_ptr<progress::QiShuView> View::qishu() { return createObject<progress::QiShuView>(); }

}  // namespace core
