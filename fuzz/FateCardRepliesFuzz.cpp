#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "character/PetData.h"
#include "fatecard/hand/MingPaiData.h"
#include "fatecard/room/SwapcardData.h"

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

void readRoom() {
  using fatecard::SwapcardData;
  for (const auto& card : SwapcardData::GetCurRoomCardData()) {
    SwapcardData::getResultDes(card);
    SwapcardData::getResultIcon(card);
  }
  SwapcardData::GetCurRoomResultItem(nullptr);
  SwapcardData::GetCurRoomFlipCardNum();
  SwapcardData::IsOpenAll();
  SwapcardData::GetCurRoomMingHun();
}

}  // namespace

// The fate-card readers, picked by the first byte: the hand pushes 221, 220, 222 and 223 (on
// two seeded hands), the fate-card tail of a pet record (card id, level, soul list) and the
// card room's pushes 230, 231 and 232, each followed by the room's queries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using fatecard::MingPaiData;
  static const std::array<ReplyReader, 8> kReaders{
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
      [](core::Data& data, platform::ByteArray& body) {
        data.swapcard()->swapCardResult(body);
        readRoom();
      },
      [](core::Data& data, platform::ByteArray& body) {
        data.swapcard()->roomItemList(body);
        readRoom();
      },
      [](core::Data& data, platform::ByteArray& body) {
        const auto room = data.swapcard();
        while (body.bytesAvailable() >= 3) {
          const std::size_t at = body.position();
          platform::ByteArray update(body.readBytes(3));
          room->updataRoomItem(update);
          body.setPosition(at + 3);
        }
        readRoom();
      },
  };
  return readReply(kReaders, bytes, size);
}
