#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "town/MapData.h"

#ifndef VORN_TOWN_REPLY
#error "VORN_TOWN_REPLY names the reply: 104 or 122"
#endif

namespace {

// A reply 104 with the GUID and mask 0: an admitted player for the moves to find.
void admit(town::MapData& map, const std::string& guid) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  std::string field = guid;
  field.resize(20, '\0');
  body.writeUTFBytes(field);
  body.writeInt(0);
  body.setPosition(0);
  map.RequestBaseAttr(body);
}

}  // namespace

// One raw reader of the town module over a run of frames: each frame is a length byte and that
// many body bytes. A read past the end is the router's to catch and must leave the store as it
// was; the display count always matches the admitted list and stays within the cap but for the
// own player.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::RunContext run;
  core::Data data(loop);
  data.player()->playerId = "00000000000000a1";
  const auto map = data.map();
  town::MapData::maxCount() = 3;
  for (const char* guid : {"p1", "p2", "00000000000000a1"}) admit(*map, guid);
  std::size_t at = 0;
  while (at < size) {
    const std::size_t length = std::min<std::size_t>(bytes[at], size - at - 1);
    platform::ByteArray body(bytes + at + 1, length);
    at += 1 + length;
    const std::size_t before = map->allList.size() + map->updateList.size() + map->moveList.size();
    try {
#if VORN_TOWN_REPLY == 104
      map->RequestBaseAttr(body);
#else
      map->moveTo(body);
#endif
    } catch (const platform::EndOfDataError&) {
      const std::size_t after = map->allList.size() + map->updateList.size() + map->moveList.size();
      if (after != before) std::abort();
    }
    if (map->showCount != static_cast<int>(map->showList.size())) std::abort();
  }
  return 0;
}
