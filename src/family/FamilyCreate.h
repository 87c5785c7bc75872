#pragma once

#include "family/FamilyInputWindow.h"
#include "family/IFamilyCreate.h"

namespace family {

// The creation window, the symbol "familycreate": the name `_name`, the price line `_tip` and
// `_signLayer`, where the logo picker stands. It keeps the chosen logo, 1 at build.
class FamilyCreate : public FamilyInputWindow<IFamilyCreate> {
 public:
  static constexpr const char* ASSET = "FamilyCreate";

  FamilyCreate();

  void SelectSign(int logo) override { m_logo = logo; }
  platform::DisplayObjectContainerPtr signLayer() const override { return m_signLayer; }
  void clear() override;

  int logo() const { return m_logo; }

 protected:
  void configBaseUI() override;
  void okPressed() override;

 private:
  platform::DisplayObjectContainerPtr m_signLayer;
  int m_logo = 1;
};

}  // namespace family
