#pragma once

#include "core/mvc/SubView.h"

namespace town {

// The town scene.
class TownMapView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace town
