/*
 * Takes a new family name through the local checks, a priced question and the send, then waits for
 * the outcome. A refused check leaves the dialog open for another try. The result listener lives
 * in m_results, whose being non-empty is also the sign that a rename is pending.
 */
#include "family/FamilyNameView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "family/ApplyCreateFamily.h"
#include "family/Family.h"
#include "family/FamilyCreateLang.h"
#include "family/FamilyEnum.h"
#include "family/FamilyLang.h"
#include "family/FamilyName.h"
#include "platform/text/HtmlEscape.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"

namespace family {

FamilyNameView::FamilyNameView() : m_onResult([this] { onResult(); }) {}
FamilyNameView::~FamilyNameView() = default;

void FamilyNameView::show() {
  if (inStage()) return;
  loadAssets(
      FamilyName::ASSET, [this] { open(); }, FamilyCreateLang::NameLoadAssets());
}

void FamilyNameView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyName>();
    m_layout->onClose = [this] { close(); };
    m_layout->Cancel = [this] { close(); };
    m_layout->Ok = [this](const std::string& name) { onNameFamily(name); };
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
}

void FamilyNameView::onNameFamily(const std::string& name) {
  if (ApplyCreateFamily::hasIllegalWord(name)) {
    _view->showTip(ApplyCreateFamily::ILLEGAL_NAME);
    return;
  }
  if (!ApplyCreateFamily::isNameLengthVaild(name)) {
    _view->showTip(FamilyLang::NAME_LEGTH_ERROR());
    return;
  }
  if (!Family::HasPermissions(Family::RENAMED_FAMILY)) {
    _view->showTip(FamilyLang::NO_PERMISSION());
    return;
  }
  // A rename the player cannot pay is not sent.
  const int cost = ApplyCreateFamily::configNumber("renamecost");
  if (!_view->ingotEnough(cost)) return;
  // The name is escaped only for the message, where markup characters would otherwise be read as
  // HTML; the callback keeps the name as typed for the server.
  _view->alert()->showYesNoMsg(
      core::Lang::sprintf(FamilyLang::RENAME_SURE(), cost, platform::escapeHtml(name)), "", "",
      [this, name](unsigned button) {
        if (button == shell::AlertButtonType::Yes) send(name);
      });
}

void FamilyNameView::send(const std::string& name) {
  // A second send while one is pending reuses the listener instead of adding it twice. It is added
  // before the request goes out, so the result cannot be missed.
  if (m_results.empty()) {
    Family::AddOperatorPatch(m_onResult);
    m_results.add([this] { Family::CancelOperatorPatch(m_onResult); });
  }
  Family::Rename(name);
}

void FamilyNameView::onResult() {
  const int code = Family::OPERATOR_RESULT();
  // Results of other operations may come first; only the rename's end the wait.
  if (code < FamilyEnum::FAMILY_RENAME_SUCCESS || code > FamilyEnum::FAMILY_RENAME_FAIL) return;
  // Runs the cancel step that send() stored. By the codes in the FamilyLang table, 60 (a donation)
  // keeps the wait going, while 45 ends it and leaves the dialog open.
  m_results.clear();
  if (code == FamilyEnum::FAMILY_RENAME_SUCCESS) close();
}

void FamilyNameView::close() {
  leaveWindowLayer();
  clear();
}

// The wait is not ended here, so a pending rename still gets its result after the dialog closes.
void FamilyNameView::clear() {
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyNameView> View::familyName() {
  return createObject<family::FamilyNameView>();
}

}  // namespace core
