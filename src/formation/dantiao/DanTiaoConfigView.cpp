/*
 * Puts the line-up window on the popup layer and keeps it in step with the duel model. show()
 * loads the icon asset when it is not there yet and ends in render(), which builds the layout on
 * the first opening and fills it on each one. A drag comes back through changePosition() as one
 * request, and the reply runs setDanTiaoCallback(), which redraws from the model and not from the
 * gesture. Replies can arrive without a layout, so the listener methods test _config before they
 * use it.
 */
#include "formation/dantiao/DanTiaoConfigView.h"

#include <cstdlib>
#include <vector>

#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "formation/DanTiaoController.h"
#include "formation/DanTiaoData.h"
#include "formation/DanTiaoEnum.h"
#include "formation/DeployData.h"
#include "formation/Mod_DanTiao.h"
#include "formation/Mod_Deploy.h"
#include "formation/dantiao/DanTiaoConfig.h"
#include "formation/dantiao/DanTiaoView.h"
#include "formation/dantiao/IconBase.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "role/AssetLoadLang.h"
#include "shell/tip/TipView.h"

namespace formation::dantiao {

namespace {

// What a line-up gesture sends: the request kind and whether the GUID field carries the
// source id (else "-1"); the skill field carries the source id only for an added skill.
struct Request {
  int kind;
  bool guidIsSource;
};

// By gesture kind (pet, skill), then put from the list, taken off, moved between slots.
constexpr Request REQUESTS[2][3] = {
    {{DanTiaoEnum::PET_DANTIAO_REQUEST_PUTPET, true},
     {DanTiaoEnum::PET_DANTIAO_REQUEST_REMOVE, true},
     {DanTiaoEnum::PET_DANTIAO_REQUEST_SWITCHPET, false}},
    {{DanTiaoEnum::PET_DANTIAO_REQUEST_ADDSPELL, false},
     {DanTiaoEnum::PET_DANTIAO_REQUEST_REMOVESPELL, true},
     {DanTiaoEnum::PET_DANTIAO_REQUEST_SWITCHSPELL, false}},
};

}  // namespace

DanTiaoConfigView::DanTiaoConfigView() = default;
DanTiaoConfigView::~DanTiaoConfigView() = default;

void DanTiaoConfigView::show() {
  if (!_view->dantiao()->inStage()) return;
  if (_view->hasResource(IconBase::ASSET)) {
    render();
    return;
  }
  _view->hideTip();
  loadAssets(IconBase::ASSET, [this] { render(); },
             role::AssetLoadLang::LOAD_DAN_TIAO_CONFIG());
}

void DanTiaoConfigView::render() {
  // close() leaves _config set, so this block runs once per view and OPEN_GRID is patched a single
  // time.
  if (!_config) {
    // Made here, not in the constructor: they hold this view weakly through its owner.
    m_lineUpListener =
        platform::whileAlive(this, [](DanTiaoConfigView& self) { self.setDanTiaoCallback(); });
    m_skillListener =
        platform::whileAlive(this, [](DanTiaoConfigView& self) { self.updateSkillList(); });
    m_openGridListener =
        platform::whileAlive(this, [](DanTiaoConfigView& self) { self.openGridCallback(); });
    _config = core::Layout::getInstance().createLayoutObject<DanTiaoConfig>();
    _config->setOnClose([this] { close(); });
    _config->setTip(&_view->tipV()->tip());
    // The target id is dropped here, because the request names its target by slot number alone.
    _config->setOnChangePosition(
        [this](const std::string& fromId, int from, const std::string&, int to, int kind) {
          changePosition(fromId, from, to, kind);
        });
    _data->patch(Mod_DanTiao::OPEN_GRID, m_openGridListener);
  }
  // A second show() while the window is open ends here, so the view is not added twice and the
  // skills are not asked for again.
  if (inStage()) return;
  _popupLayer->addView(self(), _config->content());
  // Has to follow addView(), as reposition() returns at once while the view is off stage.
  reposition(false);
  // Only this window's listener goes: the formation window keeps its own.
  _data->cancelPatch(Mod_Deploy::GET_SKILL_LIST, m_skillListener);
  _data->call(Mod_Deploy::GET_SKILL_LIST, m_skillListener);
  // Pets, slots and strength are drawn at once from the model; the skills follow when the reply
  // runs updateSkillList().
  updateConfig();
}

void DanTiaoConfigView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
}

void DanTiaoConfigView::reposition(bool all) {
  if (!inStage()) return;
  if (all) {
    _view->toolbar()->reposition();
    return;
  }
  _config->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                      core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                      core::Structure::stageClip());
}

void DanTiaoConfigView::updateConfig() {
  if (!_config) return;
  const auto model = _data->danTiao();
  _config->updatePetList(model->getCurrentPetList());
  _config->updateDanTiaoConfigInfo(model->getConfigInfo(), model->currentPetTotalStrength());
}

// The row comes from the kind, the column from the slots: from -1 is a put, else to -1 is a
// removal, else a move. A pet dragged from slot 2 to slot 5 picks REQUESTS[0][2] and sends
// SWITCHPET, 2, "-1", 5, -1. Skill 12 dropped from the list on slot 3 sends ADDSPELL, -1, "-1", 3,
// 12.
void DanTiaoConfigView::changePosition(const std::string& fromId, int from, int to, int kind) {
  const Request& request = REQUESTS[kind == DanTiaoConfig::SKILL_TYPE][from == -1 ? 0
                                                                       : to == -1 ? 1
                                                                                  : 2];
  const bool addsSkill = request.kind == DanTiaoEnum::PET_DANTIAO_REQUEST_ADDSPELL;
  _data->call(Mod_DanTiao::SET_POSOTION, m_lineUpListener,
              {request.kind, from, request.guidIsSource ? fromId : std::string("-1"), to,
               addsSkill ? std::atoi(fromId.c_str()) : -1},
              false);
}

// The duel window is redrawn too, with the same getConfigInfo() line-up, so both windows agree
// after a change made in this one.
void DanTiaoConfigView::setDanTiaoCallback() {
  if (!_config) return;
  const auto model = _data->danTiao();
  _config->updateDanTiaoConfigInfo(model->getConfigInfo(), model->currentPetTotalStrength());
  _view->dantiao()->updatePetGroupInfo(model->getConfigInfo(), model->currentPetTotalStrength());
  _config->updatePetList(model->getCurrentPetList());
  drawSkills();
}

void DanTiaoConfigView::updateSkillList() {
  if (_config) drawSkills();
}

// Needs _config, which both callers test first. Each skill starts with false in its second field,
// and the duel model's getCurrentSkillList() turns these entries into the list that is drawn.
void DanTiaoConfigView::drawSkills() {
  std::vector<DanTiaoData::SkillEntry> skills;
  for (const DeployData::SkillEntry& entry : _data->deploy()->getCurrentSkillList()) {
    skills.push_back({entry.id, false, entry.icon, entry.learned});
  }
  _config->updateSkillList(_data->danTiao()->getCurrentSkillList(skills));
}

// The patch outlives close(), so this also runs while the line-up window is off stage. Then only
// the duel window is told, and the next render() fills the slots from the model.
void DanTiaoConfigView::openGridCallback() {
  const int index = _ctrl->danTiaoCtrl()->openGridIndex();
  if (_config && inStage()) _config->setOpenGridIndex(index);
  _view->dantiao()->openGridIndex(index);
}

}  // namespace formation::dantiao

namespace core {

std::shared_ptr<formation::dantiao::DanTiaoConfigView> View::dantiaoConfig() {
  return createObject<formation::dantiao::DanTiaoConfigView>();
}

}  // namespace core
