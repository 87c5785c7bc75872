#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace battle {

class Connector;

// The viewer of shared reports in a separate report player. Nothing opens it here: shared
// reports reach players as chat links and copied addresses. What stands is the bridge and
// the handling of its close.
class WarReportWarView : public core::SubView {
 public:
  static constexpr const char* CONNECTOR_NAME = "war_report_connector";

  WarReportWarView();
  ~WarReportWarView() override;

  void show() override {}
  void close() override {}
  void clear() override {}

  bool opened() const { return m_opened; }
  void opened(bool value) { m_opened = value; }
  const std::vector<std::string>& reportArgs() const { return m_reportArgs; }
  std::string reportUrl() const { return ""; }
  const std::shared_ptr<Connector>& connector() const { return m_connector; }

  std::string warType;
  std::string version;
  std::string nickName;
  std::string reportLabel;
  std::string reportData;
  int missionId = 0;
  platform::BitmapDataPtr background;
  std::function<void()> onClose;
  std::function<void()> onSendChat;
  std::function<void()> onWarClose;
  bool isServerWar = false;
  bool sameServer = false;

 private:
  // The player has closed with its code.
  void closeHandler(int code);

  std::shared_ptr<Connector> m_connector;
  bool m_opened = false;
  std::vector<std::string> m_reportArgs;
};

}  // namespace battle
