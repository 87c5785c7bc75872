#pragma once

#include "family/FamilyInputWindow.h"
#include "family/IFamilyName.h"

namespace family {

// The rename dialog, the symbol "familyname": the new name `_name`, the price line `_tip`.
class FamilyName : public FamilyInputWindow<IFamilyName> {
 public:
  static constexpr const char* ASSET = "FamilyName";

  FamilyName();

  void clear() override;

 protected:
  void configBaseUI() override;
  void okPressed() override;
};

}  // namespace family
