#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"

// One item message body (the reply number comes from the build, VORN_ITEM_REPLY) routed to
// its parser after a listing has put a few items into the bag and the warehouse; each input
// starts from a fresh run and data root.
namespace {

void write(platform::ByteArray& body, const char* guid) {
  std::uint8_t field[20] = {};
  for (std::size_t i = 0; guid[i] != '\0' && i < sizeof field; ++i) field[i] = guid[i];
  body.writeBytes(field, sizeof field);
}

// 201: own items, size flag 1 with size 100, a stack at slot 0, equipment at 1 and a soul item
// at 2 of the given container.
void seed(core::Data& data, int container) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  write(body, "ffffffffffffffff");
  body.writeByte(container);
  body.writeInt(1);
  body.writeInt(100);
  body.writeByte(3);
  body.writeByte(0);
  body.writeInt(12040001);
  body.writeByte(0);
  write(body, "a");
  body.writeByte(3);
  body.writeByte(1);
  body.writeInt(10020001);
  body.writeByte(0);
  write(body, "b");
  body.writeByte(2);
  body.writeByte(1);
  body.writeInt(11010001);
  body.writeByte(2);
  body.writeInt(17010001);
  body.writeByte(0);
  write(body, "c");
  body.writeByte(1);
  body.setPosition(0);
  data.parseSocketData(body, 201);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return routeReply(VORN_ITEM_REPLY, bytes, size, [](core::Data& data) {
    data.registerTables();
    seed(data, 0);
    seed(data, 3);
  });
}
