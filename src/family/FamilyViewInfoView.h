#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "core/protocols/DataUtils.h"

namespace family {

class FamilyViewInfo;

// The information window of one family: its figures, members and notice, and an application
// to it. Callers set `guid` before `show`; the window keeps only the GUID and looks the
// record up again at every redraw.
class FamilyViewInfoView : public core::SubView {
 public:
  FamilyViewInfoView();
  ~FamilyViewInfoView() override;

  // Asks for the family's detail and member list and opens the window; while open, only
  // redraws from the registry and sends nothing.
  void show() override;
  void update();
  // Applies to the shown family after the client's own checks.
  void Apply();
  void close() override;
  // Drops the layout and the two reply callbacks.
  void clear() override;

  const std::shared_ptr<FamilyViewInfo>& layoutObject() const { return m_layout; }

  std::string guid = core::DataUtils::GUID_INVALID;

 private:
  void open();
  void onServerBack();

  std::shared_ptr<FamilyViewInfo> m_layout;
  bool _serverback = false;
  core::DataListener m_onServerBack;  // on the detail and member-list replies while open
};

}  // namespace family
