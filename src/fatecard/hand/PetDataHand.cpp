// A pet record's fate-card part: the soul list kept as bytes, then the pet's hand.
#include "character/PetData.h"
#include "core/protocols/DataUtils.h"
#include "fatecard/hand/MingPaiData.h"
#include "platform/core/ByteArray.h"

namespace character {

// Finds the length of the list by parsing it once and discarding the result, then rewinds and
// copies the same span. With a start at 40 and an end at 68, it returns 28 bytes.
std::vector<std::uint8_t> PetData::readHandSouls(platform::ByteArray& buffer) {
  const std::size_t start = buffer.position();
  fatecard::MingPaiData::readSouls(buffer);
  const std::size_t end = buffer.position();
  buffer.setPosition(start);
  return buffer.readBytes(end - start);
}

void PetData::buildHand(const PetValues& pet) {
  if (pet.guid == core::DataUtils::GUID_INVALID) return;
  // An id of -1 means the pet has no card, so the hand stored for it is dropped.
  if (pet.mingpaiId == -1) {
    fatecard::MingPaiData::RemoveMingPaiByOwnerGUID(pet.guid);
    return;
  }
  const auto hand = fatecard::MingPaiData::CreateMingPai(pet.mingpaiId);
  hand->mingpaiLevel(pet.mingpaiLevel);
  hand->SetOwner(pet.guid);
  platform::ByteArray souls(pet.mingpaiSouls);
  // The souls were kept as raw bytes, so the byte order must be set before FillMingMingHun reads
  // them.
  souls.setEndian(platform::Endian::Little);
  hand->FillMingMingHun(souls);
}

}  // namespace character
