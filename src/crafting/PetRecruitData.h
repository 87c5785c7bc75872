#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace crafting {

// The pet recruit offers' model; the recruit windows read the push it takes whole.
class PetRecruitData : public core::SubData {
 public:
  void updatePetRecruit(platform::ByteArray&) {}
};

}  // namespace crafting
