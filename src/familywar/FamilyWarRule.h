#pragma once

#include "core/mvc/window/TitleWindow.h"

namespace familywar {

// The bracket's rules panel, the symbol "FamilyWarRule": a title window whose text stands in
// the symbol. Its close takes it off its parent and goes no further, so the bracket stays.
class FamilyWarRule : public core::TitleWindow {
 public:
  FamilyWarRule();
  ~FamilyWarRule() override;

 protected:
  void onCloseHandler(platform::Event& event) override;
};

}  // namespace familywar
