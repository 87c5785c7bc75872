// A pet record's fate-card souls are item records.
#include "character/PetData.h"
#include "items/ItemBase.h"
#include "platform/core/ByteArray.h"

namespace character {

void PetData::skipSouls(platform::ByteArray& buffer) {
  const int souls = buffer.readByte();
  for (int i = 0; i < souls; ++i) {
    buffer.readByte();
    const std::int32_t id = buffer.readInt();
    if (!items::ItemBase::readRecord(items::ItemBase::getItemClass(id), buffer)) {
      throw platform::EndOfDataError();
    }
  }
}

}  // namespace character
