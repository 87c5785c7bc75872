#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "character/PetData.h"
#include "fatecard/hand/MingPaiData.h"

namespace {

// Hands for the moves and levels to work on: the own one and a pet's, two souls each.
void seedHands() {
  for (const char* owner : {"owner-a", "owner-b"}) {
    const auto hand = fatecard::MingPaiData::CreateMingPai(18010001);
    hand->SetOwner(owner);
    for (const int cell : {0, 13}) {
      const auto soul = items::ItemBase::CreateItem(17000001);
      soul->applyRecord({0, "soul", 1, {}});
      hand->addMingHun(cell, soul, true);
    }
  }
}

// Each push, then what a window reads of the hands.
void readAll() {
  for (const auto& hand : fatecard::MingPaiData::_list()) {
    for (int group = 0; group < 5; ++group) hand->getBoxGroupAttrDesc(group);
    hand->getSelfActiveAttrDesc();
    hand->getCurrRoleAllMingPai();
  }
}

}  // namespace

// The fate-card readers, picked by the first byte: the hand pushes 221, 220, 222 and 223 (on
// two seeded hands) and the fate-card tail of a pet record (card id, level, soul list).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using fatecard::MingPaiData;
  static const std::array<ReplyReader, 5> kReaders{
      [](core::Data& data, platform::ByteArray& body) {
        const auto model = data.mingpai();
        seedHands();
        model->newMingPai(body);
        readAll();
      },
      [](core::Data& data, platform::ByteArray& body) {
        const auto model = data.mingpai();
        seedHands();
        model->updateMingHunAttr(body);
      },
      [](core::Data& data, platform::ByteArray& body) {
        const auto model = data.mingpai();
        seedHands();
        model->updateMingHunPos(body);
        readAll();
      },
      [](core::Data& data, platform::ByteArray& body) {
        const auto model = data.mingpai();
        seedHands();
        model->updateMingHunSwap(body);
        readAll();
      },
      [](core::Data&, platform::ByteArray& body) {
        character::PetValues pet;
        pet.guid = "pet";
        pet.mingpaiId = body.readInt();
        pet.mingpaiLevel = body.readByte();
        if (pet.mingpaiId != -1) pet.mingpaiSouls = character::PetData::readHandSouls(body);
        character::PetData::buildHand(pet);
      },
  };
  return readReply(kReaders, bytes, size);
}
