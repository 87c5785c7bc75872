#pragma once

#include "core/mvc/registry/SubData.h"

namespace challenge {

// The sweep model, as far as others read it: whether a sweep or an elite sweep is running.
class SaoDangData : public core::SubData {
 public:
  bool isSaoDanging = false;
  bool isHeroSaoDanging = false;
};

}  // namespace challenge
