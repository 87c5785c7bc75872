// The HUD view's part in the function unlocks: the first unlock pass after login and the queue
// of bar buttons that fly into the function bar one at a time.
#include <algorithm>

#include "activity/ActivitiesView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "formation/DeployController.h"
#include "formation/Mod_Deploy.h"
#include "hud/FcuntionOpenType.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/IToolbar.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"

namespace hud {

namespace {

constexpr const char* kToolbarAsset = "ToolBar";
constexpr int kFamilyWarLevel = 20;

}  // namespace

// Level 0 returns before the flag is set, so a later call with a real level still makes the pass.
// The ids are then split in two: those with a bar name go to the opened list, the rest to the
// function-open view.
void ToolbarView::updateFunctionOpen(int level) {
  if (m_functionOpenSwept || level == 0) return;
  m_functionOpenSwept = true;
  auto ids = FcuntionOpenType::getFuncIdsByLevel(level);
  std::vector<std::string> barNames;
  // The names are gathered before the erase below, which drops these same ids; walking backwards
  // puts them in the reverse of the id order.
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    if (const auto name = FunctionType::barNameOf(*id)) barNames.push_back(*name);
  }
  std::erase_if(ids, [](int id) { return FunctionType::barNameOf(id).has_value(); });
  FunctionType::updateOpenedList(barNames);
  // Tested only in this one pass: a first level of 20 opens the activity here, while 19 does not,
  // and a later rise to 20 does not come back to this line.
  if (level >= kFamilyWarLevel) _view->activities()->openActivity(FunctionType::FamilyWar);

  // Only this pass's own wait goes when the list comes: other listeners of the list stay.
  m_deployListWaiter = core::DataListener(platform::whileAlive(this, [](ToolbarView& self) {
    // The wait ends before the formation check, so a list without a formation also uses it up.
    self._data->cancelPatch(formation::Mod_Deploy::Deploy_List, self.m_deployListWaiter);
    if (!self._ctrl->deployCtrl()->hasOpen()) return;
    std::vector<std::string> deploy{FunctionType::Deploy};
    FunctionType::updateOpenedList(deploy);
    self.newFunctionBar(FunctionType::DefaultList(), FunctionType::DefaultList());
  }));
  // The member is filled before it is registered because the callback cancels by that same member.
  _data->patch(formation::Mod_Deploy::Deploy_List, m_deployListWaiter);

  const auto announcements = _view->functionOpen();
  for (const int id : ids) announcements->openFunc(id);
  newFunctionBar(FunctionType::DefaultList(), FunctionType::DefaultList());
}

// One link of a chain: the bar's end callback calls this again, until takeOpen has no name left.
void ToolbarView::triggerOpenFunction() {
  const auto name = FunctionType::takeOpen();
  if (!name) return;
  const auto [shown, added] = FunctionType::renderOpenList(*name);
  newFunctionBar(shown, added);
}

void ToolbarView::newFunctionBar(const std::vector<std::string>& shown,
                                 const std::vector<std::string>& added) {
  if (const auto& bar = functionBar()) bar->show(shown, added);
}

// Made on demand: until the movie resource is there the returned pointer is null, and
// newFunctionBar then draws nothing.
const std::shared_ptr<FunctionBar>& ToolbarView::functionBar() {
  if (m_functionBar || !_view->hasResource(kToolbarAsset)) return m_functionBar;
  m_functionBar = std::make_shared<FunctionBar>();
  // The callback reaches the bar through the view instead of capturing its shared pointer, which
  // would make the bar keep itself alive. The next unlock is started last, after the marks and
  // bubbles have been applied again for the animation that just ended.
  m_functionBar->onEnd(platform::whileAlive(this, [](ToolbarView& self) {
    self.m_functionBar->updatePackMsgXY();
    self.m_functionBar->updateCropMatureXY();
    self.switchBubble(self.m_bubbleCount);
    if (self.m_layout) self.m_layout->setFactionBubble(self.m_factionBubbleOn);
    self.triggerOpenFunction();
  }));
  content()->addChild(m_functionBar->content());
  if (m_layout) m_layout->attach(m_functionBar, functionLinkLayer());
  return m_functionBar;
}

}  // namespace hud
