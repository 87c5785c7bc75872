// The own player's fate-card hand, as the player model and its controller give it.
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "fatecard/hand/MingPaiData.h"

namespace character {

std::shared_ptr<fatecard::MingPaiData> PlayerData::getMingPai() const {
  return fatecard::MingPaiData::GetMingPaiByOwnerGUID(playerId);
}

std::shared_ptr<fatecard::MingPaiData> PlayerController::MingPai() const {
  return ownData ? ownData->getMingPai() : nullptr;
}

}  // namespace character
