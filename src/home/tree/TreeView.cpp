/*
 * Connects the tree widget to the model and the server. show creates the widget once, puts it into
 * the farm's layout and subscribes to tree pushes, after which update redraws it from the current
 * record. The widget's callbacks come back here and go out as requests through sendAction. The
 * tree itself changes later, when a push arrives, not when the request is sent.
 */
#include "home/tree/TreeView.h"

#include "character/Mod_Home.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "home/Farm.h"
#include "home/FarmData.h"
#include "home/FarmView.h"
#include "home/FarmViewLang.h"
#include "home/WaterCountType.h"
#include "home/tree/Tree.h"
#include "home/tree/TreeData.h"
#include "hud/guide/GuideView.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace home {

using character::Mod_Home;

TreeView::TreeView() = default;

TreeView::~TreeView() = default;

void TreeView::show() {
  const auto farm = _view->farm();
  const auto& layout = farm->layoutObject();
  // Without a layout there is nothing to put the tree into, so a later show has to do the work.
  if (!layout) return;
  if (!m_tree) {
    m_tree = std::make_shared<Tree>();
    m_tree->setOnGain([this] { requestTreeGain(); });
    m_tree->setOnWatering([this] { requestTreeWatering(); });
    m_tree->setTip(&_view->tipV()->tip());
    // Passed as a function so that the widget reads the present count, not the one at creation.
    m_tree->setWaterNum([this] { return _data->player()->roleInfo.waterNum; });
    m_tree->setX(TREE_X);
    m_tree->setY(TREE_Y);
    m_tree->setName("_Icon");
  }
  layout->content()->addChild(m_tree->content());
  // Subscribes once, however often show runs; whileAlive ties the listener to this view's
  // lifetime.
  if (!m_onTree) {
    m_onTree =
        core::DataListener(platform::whileAlive(this, [](TreeView& self) { self.update(); }));
    _data->patch(Mod_Home::TREE_UPDATE, m_onTree);
  }
  update();
  _view->guide()->showDelayTip(*farm);
}

void TreeView::update() {
  if (!m_tree) return;
  const auto model = _data->tree();
  m_tree->update(model->currTreeInfo());
  // Tells the farm window whether the visited tree can be watered; skipped on the own farm or
  // without farm info.
  if (const auto& farm = _data->farm()->currFarmInfo(); farm && !farm->isMine) {
    _view->farm()->isCanTree(model->currTreeInfo()->statue == TreeData::TREE_STATUS_CAN_WATERING);
  }
}

void TreeView::sendAction(const std::string& owner, int operation) {
  _data->call(Mod_Home::TREE_ACTION, {}, {core::Value(owner), core::Value(operation)});
}

void TreeView::requestTreeWatering() {
  const auto& farm = _data->farm()->currFarmInfo();
  // Names the owner of the farm on show, or the player when no farm info is there yet.
  sendAction(farm ? farm->ownerGuid : _ctrl->playerCtrl()->playerId(),
             TreeData::GOLD_TREE_REQUEST_WATER);
}

void TreeView::requestTreeGain() {
  sendAction(_ctrl->playerCtrl()->playerId(), TreeData::GOLD_TREE_REQUEST_REAP);
}

// The argument is ignored; the message names the fixed TreeData::GainGold.
void TreeView::showTreeGainSuccessTip(int) {
  _view->alert()->confirm(core::Lang::sprintf(FarmViewLang::GainTip(), TreeData::GainGold));
}

void TreeView::showTreeWaterSucessTip(int id) {
  if (_data->tree()->isMine()) return;
  _view->showTip(FarmViewLang::WaterTip());
  if (!m_tree) return;
  const WaterCountType::WaterCount& row = WaterCountType::getWaterCouts(id);
  std::string text;
  for (std::size_t i = 0; i < row.value.size(); ++i) {
    // Awards of zero or less are left out. The index pairs each value with its name, so both lists
    // must keep the same order.
    if (row.value[i] <= 0) continue;
    text += WaterCountType::awardNames[i] + "×" + std::to_string(row.value[i]) + "<br/>";
  }
  m_tree->showTextTip(text);
}

bool TreeView::onGainResult(character::PlayerData&, core::View* view, std::int32_t parameter) {
  if (view != nullptr) view->tree()->showTreeGainSuccessTip(parameter);
  return true;
}

bool TreeView::onWaterResult(character::PlayerData& player, core::View* view,
                             std::int32_t parameter) {
  // Shows the tip while the player's count is at most 19; from 20 on it is left out, yet the
  // result still counts as handled.
  if (view != nullptr && player.roleInfo.waterNum <= Tree::WATER_LIMIT - 1) {
    view->tree()->showTreeWaterSucessTip(parameter);
  }
  return true;
}

}  // namespace home

namespace core {

std::shared_ptr<home::TreeView> View::tree() { return createObject<home::TreeView>(); }

}  // namespace core
