/*
 * Runs the caves window from server pushes. show() asks for the dragon data and loads the assets;
 * the cave list push answers with an enter request for the current cave, and the fight result push
 * marks the window as answered and redraws it. Assets and results can arrive in either order, so
 * render() draws only after an answer and onFightResult() only with a layout on stage.
 */
#include "loot/dragon/DragonView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "loot/DragonData.h"
#include "loot/DragonViewLang.h"
#include "loot/Mod_Dragon.h"
#include "loot/dragon/Dragon.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"

namespace loot {

DragonView::DragonView() : DragonWindow(DragonData::DRAGON_OPER_COMBAT) {}

DragonView::~DragonView() = default;

void DragonView::show() {
  if (inStage()) {
    update();
    return;
  }
  send({DragonData::DRAGON_OPER_ASK_DRAGONDATA});
  // Created once and kept in a member, because clear() has to cancel with the same listener that
  // was patched.
  if (!m_onCaveList) m_onCaveList = heard(this, &DragonView::onCaveList);
  _data->patch(Mod_Dragon::UPDATE_CAVE_LIST, m_onCaveList);
  loadAssets(Dragon::ASSET, [this] { render(); }, DragonViewLang::LoadAssets());
}

void DragonView::render() {
  if (!m_layout) {
    model()->onMaxKill = platform::whileAlive(this, [](DragonView& self) { self.playeMaxKill(); });
    buildLayout(Dragon::MODE_LITTLE_BIG, true);
    m_layout->setOnInToCave([this](const DragonCaveInfoPtr& cave) { onInToCave(cave); });
    m_layout->setOnMaxKillPlayCom([this] { update(); });
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // A result that came before the assets were loaded was only noted in m_answered; it is drawn
  // here.
  if (m_answered) update();
}

void DragonView::onCaveList() {
  // Listening starts before the enter request goes out, so a result that follows finds its
  // listener. The check keeps later cave lists from patching it again.
  if (!m_onFightResult) {
    m_onFightResult = heard(this, &DragonView::onFightResult);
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
  // A redraw asked for during the max-kill animation is dropped, not queued. The handler that
  // render() sets for the animation's end calls update() again and draws what the model holds by
  // then.
  if (!m_layout || m_layout->bMaxKillPlaying()) return;
  const auto dragon = model();
  m_layout->updateCaveList(dragon->caveList());
  m_layout->setCurrCave(dragon->currCave());
  updateItemList();
  m_layout->updateHeadInfo(dragon->currCave());
  if (dragon->currCaveIsChange()) m_layout->playRoleJumpIn();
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

void DragonView::close() {
  leaveWindowLayer();
  clear();
}

void DragonView::clear() {
  // An empty listener would cancel every window's.
  if (m_onCaveList) _data->cancelPatch(Mod_Dragon::UPDATE_CAVE_LIST, m_onCaveList);
  releaseLayout();
}

}  // namespace loot

namespace core {

std::shared_ptr<loot::DragonView> View::dragon() { return createObject<loot::DragonView>(); }

}  // namespace core
