/*
 * Runs the formation window from opening to teardown. show() asks for the formation list, its
 * reply leads through getDeployListCallback() and the asset load to render(), and render() builds
 * the layout, wires its gestures and puts it on stage. Gestures become server requests that name
 * the formation being viewed; the replies come back through the listeners of makeListeners(),
 * which redraw from the model rather than from the gesture. _deploy marks whether a layout exists,
 * and the refresh methods return early without one, so a reply arriving after close() draws
 * nothing.
 */
#include "formation/DeployView.h"

#include <algorithm>
#include <cstdlib>

#include "character/ExpType.h"
#include "character/PlayerController.h"
#include "character/RoleStunt.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "formation/Deploy.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "formation/DeployLang.h"
#include "formation/DeployViewLang.h"
#include "formation/Mod_Deploy.h"
#include "hud/guide/GuideView.h"
#include "items/ItemType.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "progress/QiShuView.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"

namespace formation {

namespace {

// A tap-to-add whose slot reply never comes stops blocking the next one after this long.
constexpr std::int64_t kRequestTimeoutMs = 5000;

// Reads one configured field of a skill as text; skillNumber() turns the same text into a number.
std::string skillField(int skillId, const char* name) {
  return core::CustomObject::field(character::RoleStunt::getSkillById(skillId), name);
}

// Text that does not begin with a number yields 0, so an empty price field counts as no cost.
std::int64_t skillNumber(int skillId, const char* name) {
  return std::atoll(skillField(skillId, name).c_str());
}

}  // namespace

DeployView::DeployView() = default;
DeployView::~DeployView() = default;

// Made at the first opening, once the view root holds this window, so that they stop with it.
void DeployView::makeListeners() {
  // The listeners are built once and kept, because the one handed to call() or patch() is handed
  // again to cancelPatch() later.
  if (m_listStep) return;
  const auto listener = [this](void (DeployView::*step)()) {
    return core::DataListener(platform::whileAlive(this, [step](DeployView& self) {
      (self.*step)();
    }));
  };
  m_listStep = listener(&DeployView::getDeployListCallback);
  m_listRefresh = listener(&DeployView::updateDeployData);
  m_slotRefresh = listener(&DeployView::setDeployCallback);
  m_exchangeRefresh = listener(&DeployView::exchangeDeployCallback);
  m_skillRefresh = listener(&DeployView::getSkillListCallback);
  m_activeRefresh = listener(&DeployView::activeCallback);
}

DeployData& DeployView::model() const { return *_ctrl->deployCtrl()->ownData; }

bool DeployView::hasOpen() const { return _ctrl->deployCtrl()->hasOpen(); }

// --- Opening and closing

void DeployView::show() {
  makeListeners();
  // Access is checked before anything is requested, and again in getDeployListCallback(), which
  // also runs as the reply to the list request.
  if (!hasOpen()) {
    _view->showTip(DeployViewLang::NoOpen(), std::string());
    return;
  }
  if (inStage()) return;
  // Without a layout the list is requested first and opening continues in the reply; a layout that
  // exists but is off stage goes straight on to the asset step.
  if (!_deploy) {
    _data->call(Mod_Deploy::Deploy_List, m_listStep);
    return;
  }
  getDeployListCallback();
}

void DeployView::getDeployListCallback() {
  if (!hasOpen()) {
    _view->showTip(DeployLang::NOT_OPEN());
    // The opening step is withdrawn here too, so that a later list reply does not try to open the
    // window after this refusal.
    _data->cancelPatch(Mod_Deploy::Deploy_List, m_listStep);
    return;
  }
  loadAssets(ASSET, [this] { render(); }, DeployViewLang::LoadAssets());
}

void DeployView::render() {
  // Creation, wiring and the patches happen once per layout; clear() drops the layout, so the next
  // opening runs this block again.
  if (!_deploy) {
    _deploy = core::Layout::getInstance().createLayoutObject<Deploy>(false);
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_deploy);
    _deploy->setTip(&_view->tipV()->tip());
    _deploy->setOnClose([this] { close(); });
    _deploy->setOnActive([this] { active(); });
    _deploy->setOnTakeOff([this] { takeOff(); });
    _deploy->setOnUpgrade([this] { upgrade(); });
    _deploy->setOnChangeDeploy([this](const std::string& fromUid, int fromIndex,
                                      const std::string& toUid, int toIndex, int flag) {
      changeDeploy(fromUid, fromIndex, toUid, toIndex, flag);
    });
    _deploy->setOnSelectDeploy([this](int index) { selectDeploy(index); });
    _deploy->setOnTakeOffMainRole([this] { takeOffMainRole(); });
    _deploy->setOnAddToDeploy(
        [this](const std::string& uid, bool isPlayer) { addToDeploy(uid, isPlayer); });
    _deploy->setOnCheckHighlight([this](bool isPlayer) { checkHighlight(isPlayer); });
    _deploy->setOnOperateSkill([this](int flag, int skillId) { operateSkill(flag, skillId); });
    _data->call(Mod_Deploy::GET_SKILL_LIST, m_skillRefresh);
    // From here on a list reply must refresh the open window instead of opening it, so m_listStep
    // gives way to m_listRefresh.
    _data->cancelPatch(Mod_Deploy::Deploy_List, m_listStep);
    _data->patch(Mod_Deploy::Deploy_List, m_listRefresh);
    _data->patch(Mod_Deploy::SET_SKILL, m_slotRefresh);
  }
  if (!inStage()) {
    _popupLayer->addView(self(), _deploy->content());
    // The window opens on the active formation, whichever one was viewed before; selectDeploy()
    // fills the slots and both lists.
    selectDeploy(model().activedDeployIndex());
    _deploy->updateDeployList(model().getTypeList());
  }
  updateTakeInfo(false);
  // Applied last, once the window is filled, and reset at once so that it affects one opening
  // only.
  if (defautShowSkillTab) {
    _deploy->setCurrTab(Deploy::SKILL_DEPLOY);
    defautShowSkillTab = false;
  }
}

void DeployView::close() {
  // The popup layer lets go of the window first, while the layout still exists; clear() then
  // destroys it.
  if (inStage()) _popupLayer->closeView(*this);
  clear();
}

void DeployView::clear() {
  // A tap still waiting for its reply must not block the first tap of the next opening.
  _requested = false;
  if (_deploy) {
    _deploy->clear();
    _deploy.reset();
    _ui = std::monostate{};
  }
  // The flag falls together with the resource removed below, so it never claims an asset that has
  // been unloaded.
  _assetsLoaded = false;
  _view->removeResource(ASSET);
}

// --- The window's gestures

void DeployView::active() {
  // The id is remembered because the viewed formation may change before the reply;
  // activeCallback() compares it with the formation the model then reports as active.
  m_activating = model().currentDeployId();
  _data->call(Mod_Deploy::Active_Deploy, m_activeRefresh, {m_activating});
}

void DeployView::takeOff() {
  _data->call(Mod_Deploy::TAKE_OFF_ALL_SKILL, {}, {model().currentDeployId()});
}

void DeployView::upgrade() { _view->qishu()->show(); }

// Turns a drag into one of two kinds of request. An index of -1 means the list side, so the drag
// adds or removes; two real slots mean an exchange. The flag picks the unit or the skill version
// of each, and skill ids travel as text until they are converted here.
void DeployView::changeDeploy(const std::string& fromUid, int fromIndex, const std::string& toUid,
                              int toIndex, int flag) {
  const int formation = model().currentDeployId();
  const bool unit = flag == Deploy::PLAYER_DEPLOY;
  if (fromIndex == -1 || toIndex == -1) {
    // The request's slot is the target when adding and -1 when removing: dragging from the list to
    // slot 3 sends 3, dragging from slot 3 to the list sends -1.
    const int slot = fromIndex == -1 ? toIndex : -1;
    if (unit) {
      _data->call(Mod_Deploy::Set_Deploy, m_slotRefresh, {formation, slot, fromUid}, false);
    } else {
      _data->call(Mod_Deploy::SET_SKILL, m_slotRefresh,
                  {formation, slot, std::atoi(fromUid.c_str())}, false);
    }
    if (fromIndex == -1) {
      // Filling a slot ends the guide tip attached to it, for example "playerIcon3" for a unit
      // dropped on slot 3.
      _view->guide()->closeUiTipWithName(
          *this, (unit ? "playerIcon" : "skillIcon") + std::to_string(toIndex));
    }
    return;
  }
  if (unit) {
    _data->call(Mod_Deploy::Exchange_Deploy, m_exchangeRefresh,
                {formation, fromIndex, fromUid, toIndex,
                 toUid.empty() ? std::string(core::DataUtils::GUID_INVALID) : toUid},
                false);
    return;
  }
  _data->call(Mod_Deploy::EXCHANGE_SKILL, m_exchangeRefresh,
              {formation, fromIndex, std::atoi(fromUid.c_str()), toIndex, std::atoi(toUid.c_str())},
              false);
}

// Redraws slots, units and skills for the formation at this list position, then counts the carried
// pets over the viewed formation instead of the active one.
void DeployView::selectDeploy(int index) {
  if (!_deploy) return;
  _deploy->updateDeployInfo(model().getGridInfoByIndex(index));
  _deploy->updatePlayerList(model().getCurrentPlayerList(false));
  _deploy->updateSkillList(model().getCurrentSkillList());
  _view->guide()->showDelayTip(*this);
  updateTakeInfo(true);
}

void DeployView::takeOffMainRole() { _view->showTip(DeployLang::ROLE_CAN_NOT_OFF()); }

void DeployView::addToDeploy(const std::string& uid, bool isPlayer) {
  // One tap at a time: until the reply updates the model, a second tap would find the same empty
  // slot.
  if (_requested) return;
  const int slot = model().getEmptyIndex(isPlayer);
  if (slot == -1) return;
  // Set only after a free slot was found, so a tap on a full formation blocks nothing.
  // setDeployCallback(), clear() or the timeout releases it.
  _requested = true;
  _data->loop().setTimeout(platform::whileAlive(this, [](DeployView& self) {
                             self._requested = false;
                           }),
                           kRequestTimeoutMs);
  const int formation = model().currentDeployId();
  if (isPlayer) {
    _data->call(Mod_Deploy::Set_Deploy, m_slotRefresh, {formation, slot, uid}, false);
  } else {
    _data->call(Mod_Deploy::SET_SKILL, m_slotRefresh, {formation, slot, std::atoi(uid.c_str())},
                false);
  }
}

// Marks the slot that addToDeploy() would fill at this moment; a full formation marks none.
void DeployView::checkHighlight(bool isPlayer) {
  const int slot = model().getEmptyIndex(isPlayer);
  if (slot != -1 && _deploy) _deploy->hightlightGrid(slot, isPlayer);
}

// --- Learning and upgrading skills

void DeployView::operateSkill(int flag, int skillId) {
  if (flag != 0 && flag != 1) return;
  // The price is that of the skill to be gained. Learning skill 40 (flag 0) reads row 40;
  // upgrading it (flag 1) reads row 41, the next level's id.
  const int priced = skillId + flag;
  const auto& role = _ctrl->playerCtrl()->ownData->roleInfo;
  if (role.currentReputation < skillNumber(priced, "shengwang")) {
    _view->showTip("声望不足");
    return;
  }
  if (!_view->coinEnough(skillNumber(priced, "money"))) return;
  if (flag == 0) {
    confirmSkill(skillId, skillId, "银币学习", skillField(skillId, "name"));
    return;
  }
  // A skill that no glyph teaches has no level to go past.
  const auto* glyph = items::ItemType::getGlyphItemBySkillId(skillId);
  // The level belongs to the present skill, not the priced one: a glyph of level 9 may still be
  // upgraded, one of level 10 stops here.
  if (glyph == nullptr || items::ItemType::intField(*glyph, "level") >= GLYPH_LEVEL_MAX) return;
  // The request carries the next level's id, while the question names the skill the player already
  // has.
  confirmSkill(priced, priced, "银币升级", skillField(skillId, "name"));
}

// Asks before spending. With a price of 500 the question reads "是否花费500银币学习" followed by the name
// and "?". Only the Yes button sends the request, and sentId is captured by value because the
// answer comes after this method has returned.
void DeployView::confirmSkill(int pricedId, int sentId, const char* verb,
                              const std::string& name) {
  const std::string question =
      std::string("是否花费") + skillField(pricedId, "money") + verb + name + "?";
  _view->alert()->confirmYesOrNo(
      question, shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      platform::whileAlive(this, [sentId](DeployView& self, unsigned button) {
        if (button == shell::AlertButtonType::Yes)
          self._data->call(Mod_Deploy::OPERATE_SKILL, {}, {sentId}, false);
      }));
}

// --- Refresh paths

void DeployView::updateDeployData() {
  if (!_deploy || !inStage()) return;
  _deploy->updateDeployInfo(model().getCurrentGridInfo());
  _deploy->updatePlayerList(model().getCurrentPlayerList());
  updateTakeInfo(false);
}

// Runs for set and remove replies of units and skills alike, so it redraws both lists as well as
// the slots, and frees addToDeploy() for the next tap.
void DeployView::setDeployCallback() {
  if (!_deploy || !inStage()) return;
  _requested = false;
  _deploy->updateDeployInfo(model().getCurrentGridInfo());
  _deploy->updatePlayerList(model().getCurrentPlayerList(false));
  _deploy->updateSkillList(model().getCurrentSkillList());
  _view->guide()->showDelayTip(*this);
  updateTakeInfo(false);
}

// An exchange moves entries between two slots of the formation, so only the slots are drawn again.
void DeployView::exchangeDeployCallback() {
  if (!_deploy || !inStage()) return;
  _deploy->updateDeployInfo(model().getCurrentGridInfo());
}

void DeployView::getSkillListCallback() {
  // Being on stage is not required here, since render() requests the skills before it adds the
  // window to the popup layer.
  if (!_deploy) return;
  _deploy->updateSkillList(model().getCurrentSkillList());
  _view->guide()->showDelayTip(*this);
}

// The floating text waits for the server's word that this formation is now the active one.
void DeployView::activeCallback() {
  if (!_deploy || !inStage()) return;
  if (model().result() != DeployData::DEPLOY_ACTIVE_SUCCESS) return;
  _deploy->updateDeployList(model().getTypeList());
  // The text appears only if the active formation is the one asked for; resetting to -1 keeps a
  // further reply from showing it again.
  if (m_activating != -1 && model().activedDeployId() == m_activating) {
    _deploy->showActiveSuccess();
    m_activating = -1;
  }
}

void DeployView::updateTakeInfo(bool viewed) {
  if (!_deploy) return;
  // Starting at -1 leaves one taken entry out of the count: four taken entries show as 3. With
  // none taken the result would be -1, which the max below raises to 0.
  int count = -1;
  for (const auto& entry : model().getCurrentPlayerList(!viewed)) count += entry.take ? 1 : 0;
  const int level = static_cast<int>(_ctrl->playerCtrl()->level());
  const auto& table = character::ExpType::USER_CONFIG();
  const auto row = table.find(level);
  // A level without a configuration row gives a cap of 0.
  const int cap = row == table.end() ? 0 : row->second.petBattleNum;
  _deploy->updateTakeNum(std::max(count, 0), cap);
  // Looks for the first higher level whose cap exceeds the present one, stopping at the first
  // level missing from the table. With a cap of 3 at level 20 and 4 from level 25, the tip gets 25
  // and 4.
  for (int next = level + 1; table.count(next) != 0; ++next) {
    if (table.at(next).petBattleNum > cap) {
      _deploy->updateTakeTip(core::Lang::sprintf(DeployViewLang::TakeMoreTip(), next, cap + 1));
      _deploy->updateTakeInfo(DeployViewLang::TakeInfo());
      return;
    }
  }
  // No higher level raises the cap, so the hover tip is removed and the maximum text shown.
  _deploy->updateTakeTip(std::nullopt);
  _deploy->updateTakeInfo(DeployViewLang::TakeMax());
}

}  // namespace formation

namespace core {

std::shared_ptr<formation::DeployView> View::deploy() {
  return createObject<formation::DeployView>();
}

}  // namespace core
