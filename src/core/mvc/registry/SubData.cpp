/*
 * Connects a feature model to its roots and supplies readers for fields that many replies share.
 */
#include "core/mvc/registry/SubData.h"

#include <limits>

#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"

namespace core {

namespace {
constexpr std::size_t kGuidLength = 20;
}

void SubData::settle(const std::string& className, View*, Controller* ctrl, Data* data,
                     SuperBase*) {
  if (_data) return;
  _instanceName = className;
  _ctrl = ctrl;
  _data = data;
  if (declaresOwnData() && _data)
    setOwnData(static_cast<SuperBase*>(_data)->callGetter(_instanceName));
}

void SubData::destroy() {
  if (_data) static_cast<SuperBase*>(_data)->destroyObject(_instanceName);
}

std::string SubData::readGuid(platform::ByteArray& buffer) {
  // All 20 bytes are consumed even when the text is shorter, which leaves the buffer at the next
  // field.
  const std::vector<std::uint8_t> bytes = buffer.readBytes(kGuidLength);
  std::string text(bytes.begin(), bytes.end());
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

std::size_t SubData::readCount(platform::ByteArray& buffer, std::size_t recordSize) {
  const std::size_t start = buffer.position();
  const std::int32_t count = buffer.readInt();
  // Dividing avoids the overflow a multiplication could have: with 100 bytes left and 30-byte
  // records, at most 3 pass. recordSize must not be zero. On refusal the position returns to
  // before the count.
  if (count < 0 || static_cast<std::size_t>(count) > buffer.bytesAvailable() / recordSize) {
    buffer.setPosition(start);
    throw platform::EndOfDataError();
  }
  return static_cast<std::size_t>(count);
}

std::int32_t SubData::shownRank(std::int32_t wireRank) {
  // Wire rank 0 shows as 1; adding 1 to the maximum would overflow.
  return wireRank == std::numeric_limits<std::int32_t>::max() ? wireRank : wireRank + 1;
}

}  // namespace core
