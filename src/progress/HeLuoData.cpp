#include "progress/HeLuoData.h"

#include "platform/core/ByteArray.h"

namespace progress {

void HeLuoData::updateHeLuo(platform::ByteArray& body) {
  body.readInt();
  const std::int32_t index = body.readInt();
  const std::int32_t state = body.readInt();
  currentIndex = index;
  allDone = index == -1;
  canComplete = state == 1;
}

}  // namespace progress
