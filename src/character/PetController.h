#pragma once

#include <memory>

#include "character/PetData.h"
#include "core/mvc/registry/SubController.h"

namespace character {

// The pet feature's controller; callers use the static queries of PetData for the pets.
class PetController : public core::SubControllerWithOwnData<PetData> {
 public:
  std::shared_ptr<PetData> petData() const { return ownData; }
  // The attribute record of the pet model; null before the model exists.
  const PlayerRoleInfo* roleInfo() const { return ownData ? &ownData->info : nullptr; }
};

}  // namespace character
