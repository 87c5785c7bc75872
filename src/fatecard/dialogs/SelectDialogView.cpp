/*
 * Opens the pick-list for other windows and carries their title and callbacks to it. Showing loads
 * the movie and then renders, which builds the dialog, places it on the popup layer and hands over
 * the stored settings. Closing empties the list, leaves the layer and drops the dialog, so the
 * next show builds a new one.
 */
#include "fatecard/dialogs/SelectDialogView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "fatecard/dialogs/SelectDialog.h"
#include "fatecard/dialogs/SelectDialogViewLang.h"
#include "launcher/Config.h"

namespace fatecard {

SelectDialogView::SelectDialogView() = default;
SelectDialogView::~SelectDialogView() = default;

void SelectDialogView::show() {
  if (inStage()) return;
  loadAssets(
      SelectDialog::ASSET, [this] { render(); }, SelectDialogViewLang::Loading());
}

void SelectDialogView::render() {
  if (!_selDlg) {
    _selDlg = core::Layout::getInstance().createLayoutObject<SelectDialog>();
    _selDlg->onClose([this] { close(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_selDlg);
  }
  if (!inStage()) {
    const auto& content = _selDlg->content();
    content->setX(launcher::Config::TargetScreenRX - content->width());
    content->setY(launcher::Config::TargetScreenRY - content->height());
    _popupLayer->addView(self(), content);
  }
  // The settings are copied into the dialog here, so a callback set after this point takes effect
  // only at the next render.
  _selDlg->setTitle(_title);
  _selDlg->onOk(_callBackOnOk);
  _selDlg->onRemoveCallBack(_onRemoveCallBack);
}

bool SelectDialogView::pushDataItem(const std::string& name, const std::string& num, Object data) {
  // The checks run first, so the object is moved on only when the dialog can take it.
  return _selDlg && inStage() && _selDlg->pushData(name, num, std::move(data));
}

void SelectDialogView::close() {
  // Has to come before the dialog is dropped, so that the entries still listed reach the remove
  // callback.
  clear();
  leaveWindowLayer();
  dropLayout(_selDlg);
}

void SelectDialogView::clear() {
  if (_selDlg) _selDlg->clear();
}

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::SelectDialogView> View::selectdialog() {
  return createObject<fatecard::SelectDialogView>();
}

}  // namespace core
