/*
 * Creates the message box on first use and offers ready-made questions on top of it. Each question
 * gets the box through alert(), sets its labels and then calls show(), in that order because a
 * show puts the labels back to their defaults.
 */
#include "shell/alert/AlertView.h"

#include "core/Structure.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"

namespace shell {

std::shared_ptr<Alert> AlertView::alert() {
  if (!m_alert) {
    m_alert = core::Layout::getInstance().createLayoutObject<Alert>();
    // The box needs its layer before the first show, which otherwise puts nothing up.
    if (_structure != nullptr) m_alert->setOParent(_structure->alertLayer());
    if (_view != nullptr) m_alert->setTip(&_view->tipV()->tip());
    // The box is not up yet, so this just stores the size limits.
    reposition();
  }
  return m_alert;
}

bool AlertView::boxVisible() const { return m_alert && m_alert->visible(); }

void AlertView::confirm(const std::string& info, Callback callback) {
  const auto box = alert();
  box->setYesLabel(AlertViewLang::Confirm());
  box->show(info, AlertButtonType::Yes, std::move(callback));
}

void AlertView::confirmYesOrNo(const std::string& info, const std::string& yesLabel,
                               const std::string& noLabel, Callback callback) {
  const auto box = alert();
  box->setYesLabel(yesLabel.empty() ? AlertViewLang::Confirm() : yesLabel);
  // The cancel text sits on the No button, so the callback receives No here, not Cancel.
  box->setNoLabel(noLabel.empty() ? AlertViewLang::Cancel() : noLabel);
  box->show(info, AlertButtonType::Yes | AlertButtonType::No, std::move(callback));
}

void AlertView::ask(const std::string& info, std::function<void()> yes) {
  confirmYesOrNo(info, "", "", [yes = std::move(yes)](unsigned button) {
    if (button == AlertButtonType::Yes && yes) yes();
  });
}

void AlertView::socketClosed(const std::string& reason, const std::string&, Callback callback) {
  const auto box = alert();
  box->setYesLabel(AlertViewLang::Confirm());
  // A final box ignores hide(), so a disabled button left by an earlier setter call would keep it
  // up for good.
  box->setYesEnabled(true);
  box->show(reason.empty() ? AlertViewLang::Closed() : reason, AlertButtonType::Yes,
            std::move(callback));
  // Has to follow show(), as setFinal() marks only a box that is up. If a final box is up already,
  // that show is ignored and its callback dropped.
  box->setFinal();
}

void AlertView::reposition() {
  if (!m_alert) return;
  m_alert->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                      core::Structure::maxStageWidth, core::Structure::maxStageHeight);
}

// A final box stays up.
void AlertView::close() {
  if (m_alert) m_alert->hide();
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::AlertView> View::alert() { return createObject<shell::AlertView>(); }

}  // namespace core
