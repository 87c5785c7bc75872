/*
 * Keeps the guide's entries and brings their counts up to date from two sources. The server reply
 * writes numUsed and numMax by table id, while listing a category writes a local text for the
 * entries counted on the client. Callers receive raw pointers into m_entries, so that vector must
 * not grow or shrink once it is built.
 */
#include "progress/guide/MiJiData.h"

#include <algorithm>
#include <string>

#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "commerce/MarketData.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "platform/core/ByteArray.h"
#include "progress/MiJiType.h"

namespace progress {

namespace {

std::string usedOf(int used, int allowed) {
  return std::to_string(used) + "/" + std::to_string(allowed);
}

}  // namespace

// The index is the position in the server reply. Position 4 maps to {9, false}, the used count of
// entry 9, and position 5 to {9, true}, its allowance.
const std::array<MiJiData::TableID, MiJiData::NUM_PARAM_COUNT>& MiJiData::MenuToTableID() {
  static const std::array<TableID, NUM_PARAM_COUNT> table = {{
      {18, false}, {18, true}, {17, false}, {17, true}, {9, false}, {9, true},
      {8, false}, {8, true}, {7, false}, {7, true}, {20, false}, {20, true},
  }};
  return table;
}

std::vector<MiJiInfo>& MiJiData::allMiJiArray() {
  if (m_built) return m_entries;
  // A flag rather than a test for emptiness, so an empty catalogue is not read again at each call.
  m_built = true;
  for (const auto* row : MiJiType::getAllMiJi()) {
    m_entries.emplace_back(core::NumberText::readInt(core::CustomObject::field(*row, "id")),
                           data());
  }
  return m_entries;
}

std::vector<MiJiInfo*> MiJiData::getMiJiListByType(int type) {
  const std::string wanted = std::to_string(type);
  std::vector<MiJiInfo*> out;
  for (MiJiInfo& entry : allMiJiArray()) {
    // Categories are kept as text, so the number is compared as text. An entry of types "1" and
    // "3" is listed under both.
    if (std::find(entry.type.begin(), entry.type.end(), wanted) == entry.type.end()) continue;
    refreshLocalNum(entry);
    out.push_back(&entry);
  }
  return out;
}

MiJiInfo* MiJiData::getMiJiByTableId(int tableId) {
  for (MiJiInfo& entry : allMiJiArray()) {
    if (entry.id == tableId) return &entry;
  }
  return nullptr;
}

void MiJiData::refreshLocalNum(MiJiInfo& entry) {
  if (data() == nullptr) return;
  const auto player = data()->player();
  const character::VIPType::Vip& vip = character::VIPType::getVip(static_cast<int>(player->vipLevel));
  if (entry.targetUi == "ZhaoCai") {
    entry.num(usedOf(static_cast<int>(player->roleInfo.usedDrawMoneyTimes),
                     vip.number("buyMoneyTimes")));
  } else if (entry.targetUi == "market") {
    entry.num(usedOf(data()->market()->goldDayTradeCount, vip.number("buyResourcesTimesAddition")));
  } else if (entry.targetUi == "clifford") {
    const auto family = family::Family::hasFamily() ? family::Family::SelfFamily() : nullptr;
    // Without an own family the entry keeps the text it had.
    if (!family) return;
    // The family gives what is left, so the used count is derived: a maximum of 10 with 7 left
    // reads "3/10".
    entry.num(usedOf(family->cliffordNumMax() - family->cliffordNumLeft(), family->cliffordNumMax()));
  }
}

bool MiJiData::updateNumByServer(platform::ByteArray& body) {
  constexpr std::size_t kIntBytes = 4;
  // Twelve ints of 4 bytes make 48. The length is tested before the first read, so a short body
  // can't leave the entries half updated.
  if (body.bytesAvailable() < NUM_PARAM_COUNT * kIntBytes) return false;
  std::array<std::int32_t, NUM_PARAM_COUNT> values{};
  for (std::int32_t& value : values) value = body.readInt();
  for (int position = 0; position < NUM_PARAM_COUNT; ++position) {
    const TableID& to = MenuToTableID()[static_cast<std::size_t>(position)];
    MiJiInfo* entry = getMiJiByTableId(to.tableId);
    // An id absent from the catalogue is skipped; the values were all read beforehand, so the
    // later positions still match.
    if (entry == nullptr) continue;
    (to.isMax ? entry->numMax : entry->numUsed) = values[static_cast<std::size_t>(position)];
  }
  return true;
}

}  // namespace progress

namespace core {

std::shared_ptr<progress::MiJiData> Data::miJi() { return createObject<progress::MiJiData>(); }

}  // namespace core
