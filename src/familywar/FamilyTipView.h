#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace familywar {

class FamilyWarTip;

// The family war tip: where the war stands, as the war model's activity state and seconds
// left give it when the window opens, with the one operation that fits.
class FamilyTipView : public core::SubView {
 public:
  FamilyTipView();
  ~FamilyTipView() override;

  // Opens the window; nothing while it is open.
  void show() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilyWarTip>& layoutObject() const { return m_layout; }

 private:
  void open();
  void operate(int flag);

  std::shared_ptr<FamilyWarTip> m_layout;
};

}  // namespace familywar
