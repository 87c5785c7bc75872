#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace family {

class FamilyRecruit;

// The applicants window: accepts or refuses the own family's applicants, switches whether the
// family takes applications and opens the invite window. It redraws after every detail and
// member list reply while open, and waits for the results of its own requests.
class FamilyRecruitView : public core::SubView {
 public:
  FamilyRecruitView();
  ~FamilyRecruitView() override;

  // Redraws the open window; otherwise opens it.
  void show() override;
  void update();
  // Takes the window off the window layer, then clears it.
  void close() override;
  // Stops hearing the detail and member list replies and drops the window.
  void clear() override;

  // Accepts or refuses the applicant and waits for result 23 or 62.
  void onHanlde(bool accept, const std::string& guid);
  // Asks to refuse (true) or take applications and waits for results 65 to 67.
  void ModifySetting(bool refuse);
  void Iinvite();

  const std::shared_ptr<FamilyRecruit>& layoutObject() const { return m_layout; }

 private:
  core::DataListener listener(core::DataListener& slot, void (FamilyRecruitView::*fn)());
  void open();
  void callBackRecruitOrRefuse();
  void callBackSetting();

  std::shared_ptr<FamilyRecruit> m_layout;
  core::DataListener m_onDetailBack;
  core::DataListener m_onRecruitOrRefuse;
  core::DataListener m_onSetting;
};

}  // namespace family
