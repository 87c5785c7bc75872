#include <cstddef>
#include <cstdint>

#include "character/PetData.h"
#include "core/RunContext.h"
#include "platform/core/ByteArray.h"

// The pet store's raw readers. The first byte picks the reply (210, 116, 211, 600, 763, 764,
// 766 in turn); the rest is a record list (210), then the picked reply's body from where the
// list ended (from the start when the list did not read), so deltas, moves and deletions find
// pets. Each input starts from a fresh run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  using Reader = void (character::PetData::*)(platform::ByteArray&);
  static constexpr Reader kReaders[] = {
      &character::PetData::newPet,           &character::PetData::updatePetData,
      &character::PetData::updatePetPos,     &character::PetData::freePet,
      &character::PetData::UpdataPetLingshi, &character::PetData::MergeLingshi,
      &character::PetData::MergeLingPo,
  };
  core::RunContext run;
  character::PetData store;
  const std::uint8_t* rest = bytes + 1;
  std::size_t restSize = size - 1;
  try {
    platform::ByteArray list(rest, restSize);
    store.newPet(list);
    rest += list.position();
    restSize -= list.position();
  } catch (const platform::EndOfDataError&) {
    // A list that ends early changes nothing.
  }
  platform::ByteArray body(rest, restSize);
  try {
    (store.*kReaders[bytes[0] % std::size(kReaders)])(body);
  } catch (const platform::EndOfDataError&) {
    // A body that ends early changes nothing; the next frame would be routed.
  }
  return 0;
}
