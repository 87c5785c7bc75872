/*
 * Owns the connector to the report player and cleans up when the player closes: the report's data
 * is dropped, the mask removed, the callbacks run, and a failure code becomes an alert.
 */
#include "battle/view/WarReportWarView.h"

#include "battle/view/Connector.h"
#include "battle/view/WarReportLang.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/URI.h"
#include "shell/alert/AlertView.h"

namespace battle {

WarReportWarView::WarReportWarView() : m_connector(std::make_shared<Connector>()) {
  m_connector->setName(CONNECTOR_NAME);
  m_connector->assetsUrl = launcher::URI::assetsUrl();
  m_connector->onClose = [this](int code) { closeHandler(code); };
}

// The connector is shared and may outlive this view; its handler captures this, so it must be cut
// here.
WarReportWarView::~WarReportWarView() { m_connector->onClose = nullptr; }

void WarReportWarView::closeHandler(int code) {
  m_connector->warData.clear();
  m_connector->background = nullptr;
  m_connector->reportUrl.clear();
  m_connector->onSendChat = nullptr;
  // Runs while opened() still holds its old value; onWarClose runs after the flags are reset.
  if (onClose) onClose();
  if (_popupLayer != nullptr) _popupLayer->removeMask();
  m_opened = false;
  isServerWar = false;
  if (onWarClose) onWarClose();
  // Code 2 gives the Exception text and 1 the HasNotMovie text; 0 leaves the message empty, so no
  // alert appears.
  const std::string message = code == Connector::Exception     ? WarReportLang::Exception()
                              : code == Connector::HasNotMovie ? WarReportLang::HasNotMovie()
                                                               : std::string();
  if (!message.empty() && _view != nullptr) _view->alert()->confirm(message);
}

}  // namespace battle

namespace core {

std::shared_ptr<battle::WarReportWarView> View::warReportWar() {
  return createObject<battle::WarReportWarView>();
}

}  // namespace core
