/*
 * Decodes the pool push into the model's four counters and answers questions about them. Capacity,
 * put-in price and the two fullness checks are worked out on each call from the counters, the
 * player's level and the configuration, so none of them can lag behind a push.
 */
#include "home/pool/ExpPoolData.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "home/PoolType.h"
#include "launcher/ServerConfig.h"
#include "platform/core/ByteArray.h"

namespace home {

namespace {

// The place in this table is the flag bit, so reordering it would put pushed values into the wrong
// fields: bit 0 is todayInputCount, bit 3 drugLevel.
constexpr std::array<std::int32_t ExpPoolData::*, 4> kFields = {
    &ExpPoolData::todayInputCount, &ExpPoolData::freeFreshCount, &ExpPoolData::poolExp,
    &ExpPoolData::drugLevel};

// A configuration number; one past 64 bits reads as the nearest 64-bit value.
std::int64_t configNumber(const core::CustomObject::Record& row, const char* name) {
  // A missing column and text that doesn't start with a number both read as 0.
  const auto found = row.find(name);
  return found == row.end() ? 0 : std::strtoll(found->second.c_str(), nullptr, 10);
}

}  // namespace

void ExpPoolData::updatePool(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  if (body.bytesAvailable() < 1) return;
  const auto flag = static_cast<std::uint8_t>(body.readByte());
  // Values wait here until every flagged one is read, so a short push changes nothing: flag 5
  // followed by only four bytes stops at bit 2 and leaves todayInputCount alone.
  std::array<std::optional<std::int32_t>, kFields.size()> values;
  for (std::size_t bit = 0; bit < kFields.size(); ++bit) {
    if ((flag & (1U << bit)) == 0) continue;
    if (body.bytesAvailable() < 4) return;
    values[bit] = body.readInt();
  }
  for (std::size_t bit = 0; bit < kFields.size(); ++bit) {
    if (values[bit]) this->*kFields[bit] = *values[bit];
  }
}

std::int64_t ExpPoolData::storageExpLimit() const {
  const std::int64_t level = _data == nullptr ? 0 : _data->player()->roleInfo.level;
  return configNumber(PoolType::getExperiencePoolLevel(static_cast<int>(level)), "storageExpLimit");
}

// The price climbs with each put-in of the day: with a first price of 100 and a step of 50, three
// earlier put-ins make it 250.
std::pair<int, std::int64_t> ExpPoolData::getPutInCost() const {
  using launcher::ServerConfig;
  return {ServerConfig::ExperiencePoolFillNeedResourceType,
          ServerConfig::ExperiencePoolFillNeedResourceFirstCount +
              static_cast<std::int64_t>(todayInputCount) *
                  ServerConfig::ExperiencePoolFillNeedResourceCount};
}

// Filling the pool exactly doesn't count: at 900 of 1000 a drug of 100 gives false, one of 101
// gives true.
bool ExpPoolData::poolWillFull() const {
  const std::int64_t drug = configNumber(PoolType::getDanYao(drugLevel), "provideexp");
  std::int64_t after = 0;
  // A sum past 64 bits overfills any pool, or empties it when the drug takes away.
  if (__builtin_add_overflow(drug, std::int64_t{poolExp}, &after)) return drug > 0;
  return after > storageExpLimit();
}

// With a capacity of 0 an empty pool already counts as full.
bool ExpPoolData::poolIsFull() const { return poolExp >= storageExpLimit(); }

}  // namespace home

namespace core {

std::shared_ptr<home::ExpPoolData> Data::expPool() { return createObject<home::ExpPoolData>(); }

}  // namespace core
