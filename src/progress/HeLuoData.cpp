#include "progress/HeLuoData.h"

#include "core/RunContext.h"
#include "platform/core/ByteArray.h"

namespace progress {

namespace {

struct Chain {
  bool complateAll = false;
};

Chain& chain() { return core::RunContext::current().get<Chain>(); }

}  // namespace

bool HeLuoData::complateAll() { return chain().complateAll; }

void HeLuoData::updateHeLuo(platform::ByteArray& body) {
  body.readInt();
  const std::int32_t index = body.readInt();
  const std::int32_t state = body.readInt();
  currentIndex = index;
  allDone = index == -1;
  chain().complateAll = allDone;
  canComplete = state == 1;
}

}  // namespace progress
