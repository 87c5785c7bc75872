#pragma once

#include "battle/role/Role.h"

namespace battle {

// The base of the unit-shaped effects: a unit of one action that plays one strip of a battle
// library picture, facing as its class says.
class EffectRole : public Role {
 public:
  struct Spec {
    double frameRate;
    const char* face;
    const char* action;
    double cellWidth;
    double cellHeight;
    double stripWidth;
    double stripHeight;
    // The registration point unturned; turned, its x is negated.
    platform::Point regPoint;
  };

  // The facing text and flag, then the one format, turned when changed.
  void changeFace(bool changed) override;

 protected:
  EffectRole(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate,
             const Spec& spec);

 private:
  const Spec& m_spec;
};

}  // namespace battle
