/*
 * Takes the creation of a family from the window to the server's answer. show loads the assets and
 * open builds the window; a confirmed name then passes the checks and a price question before send
 * registers for operation results and makes the request. onResult ends that wait on a creation
 * result, and success closes the window and switches to the player's own family.
 */
#include "family/FamilyCreateView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "family/ApplyCreateFamily.h"
#include "family/Family.h"
#include "family/FamilyCreate.h"
#include "family/FamilyCreateLang.h"
#include "family/FamilyEnum.h"
#include "family/FamilyLang.h"
#include "family/FamilySignSelectView.h"
#include "family/MyFamilyView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"

namespace family {

FamilyCreateView::FamilyCreateView() : m_onResult([this] { onResult(); }) {}
FamilyCreateView::~FamilyCreateView() = default;

void FamilyCreateView::show() {
  if (inStage()) return;
  loadAssets(
      FamilyCreate::ASSET, [this] { open(); }, FamilyCreateLang::LoadAssets());
}

void FamilyCreateView::open() {
  // show may be called again while the assets load, so open can run twice; this test keeps the
  // second run from building another window and another timer.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyCreate>();
    m_layout->onClose = [this] { close(); };
    m_layout->Cancel = [this] { close(); };
    m_layout->Ok = [this](const std::string& name, int logo) { onCreateFamily(name, logo); };
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    // The picker follows the window after SIGN_DELAY_MS. The timer belongs to m_timers, which
    // clear empties when the window closes.
    m_timers.delay(
        _data->loop(),
        [this] {
          const auto picker = _view->familysign();
          picker->viewCreate = true;
          picker->show();
        },
        SIGN_DELAY_MS);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
}

void FamilyCreateView::onCreateFamily(const std::string& name, int logo) {
  if (ApplyCreateFamily::hasIllegalWord(name)) {
    _view->showTip(ApplyCreateFamily::ILLEGAL_NAME);
    return;
  }
  // The checks run in order and the first failure shows its tip alone, so a name that is too long
  // is reported only once the creation conditions hold.
  const int code = ApplyCreateFamily::checkCreateCondition();
  if (code != ApplyCreateFamily::CHECK_PASSED) {
    _view->showTip(ApplyCreateFamily::getCreateConditionFailedDes(code));
    return;
  }
  if (!ApplyCreateFamily::isNameLengthVaild(name)) {
    _view->showTip(FamilyLang::NAME_LEGTH_ERROR());
    return;
  }
  // The price is asked for before anything is spent.
  const int cost = ApplyCreateFamily::configNumber("costgold");
  _view->alert()->showYesNoMsg(core::Lang::sprintf(FamilyLang::FAMILY_CREATE_COST(), cost), "", "",
                               [this, name, logo](unsigned button) {
                                 if (button == shell::AlertButtonType::Yes) send(name, logo);
                               });
}

void FamilyCreateView::send(const std::string& name, int logo) {
  // A filled m_results means the listener is already registered, so a second send during the wait
  // does not add it twice.
  if (m_results.empty()) {
    Family::AddOperatorPatch(m_onResult);
    m_results.add([this] { Family::CancelOperatorPatch(m_onResult); });
  }
  Family::Create(name, logo);
}

void FamilyCreateView::onResult() {
  const int code = Family::OPERATOR_RESULT();
  // Results of other operations may come first; only the creation's end the wait.
  if (code < FamilyEnum::FAMILY_CREATE_SUCCESS || code > FamilyEnum::FAMILY_CREATE_FAIL) return;
  // Ends the wait through the cancel step stored by send. After a failure the window stays open,
  // and the next send registers again.
  m_results.clear();
  if (code != FamilyEnum::FAMILY_CREATE_SUCCESS) return;
  close();
  _view->myFamily()->switchSelf();
}

void FamilyCreateView::onSelect(int logo) {
  if (m_layout) m_layout->SelectSign(logo);
}

void FamilyCreateView::addSignLayer(const platform::DisplayObjectPtr& content) {
  if (m_layout) m_layout->signLayer()->addChild(content);
}

void FamilyCreateView::close() {
  leaveWindowLayer();
  clear();
}

// The picker is closed only if a window was built, so this test must come before dropLayout.
// m_results is left alone, so a creation result arriving after the window closes is still handled.
void FamilyCreateView::clear() {
  m_timers.clear();
  if (m_layout) _view->familysign()->close();
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyCreateView> View::familycreate() {
  return createObject<family::FamilyCreateView>();
}

}  // namespace core
