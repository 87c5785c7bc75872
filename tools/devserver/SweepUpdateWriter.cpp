/*
 * Serializes a sweep update as the mode, a word of flags and then just the fields that are set.
 * Nothing in the body names a field, so a reader has to take them in the order of the flag bits,
 * and each bit number must stay matched to its field's place in the writing order.
 */
#include "devserver/SweepUpdateWriter.h"

#include "platform/core/ByteArray.h"

namespace devserver {

void SweepUpdateWriter::write(platform::ByteArray& body, const Update& update) {
  // With only stop and round set, flags becomes 1 + 512 = 513 and two values follow it.
  std::uint32_t flags = 0;
  const auto flag = [&flags](bool given, int bit) {
    if (given) flags |= 1u << bit;
  };
  flag(update.stop.has_value(), 0);
  flag(update.coolDown.has_value(), 1);
  flag(update.speedUp.has_value(), 2);
  flag(update.group.has_value(), 3);
  flag(update.autoSell.has_value(), 4);
  flag(update.remainTime.has_value(), 5);
  flag(update.modeField.has_value(), 6);
  flag(update.missionId.has_value(), 7);
  flag(update.remainCount.has_value(), 8);
  flag(update.round.has_value(), 9);
  flag(update.award.has_value(), 10);
  body.writeInt(update.mode);
  body.writeUnsignedInt(flags);
  const auto field = [&body](const std::optional<std::int32_t>& value) {
    if (value) body.writeInt(*value);
  };
  field(update.stop);
  if (update.coolDown) body.writeUnsignedInt(*update.coolDown);
  field(update.speedUp);
  field(update.group);
  field(update.autoSell);
  if (update.remainTime) body.writeUnsignedInt(*update.remainTime);
  field(update.modeField);
  field(update.missionId);
  field(update.remainCount);
  field(update.round);
  if (!update.award) return;
  body.writeInt(static_cast<std::int32_t>(update.award->exp.size()));
  for (const Exp& exp : update.award->exp) {
    std::string guid = exp.guid;
    // Gives the guid a fixed width: a shorter one is padded with zero bytes, a longer one cut at
    // 20.
    guid.resize(20, '\0');
    body.writeBytes(guid.data(), guid.size());
    body.writeInt(exp.exp);
  }
  // This count takes one byte, while the exp count above takes an int.
  body.writeByte(static_cast<int>(update.award->rewards.size()));
  for (const Reward& reward : update.award->rewards) {
    body.writeInt(reward.type);
    body.writeInt(reward.count);
  }
}

}  // namespace devserver
