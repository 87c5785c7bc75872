#pragma once

#include "town/map/MapViewBase.h"

namespace familywar {

// The family war's scene view.
class FamilyWarMapView : public town::MapViewBase {
 public:
  void init() override;
};

}  // namespace familywar
