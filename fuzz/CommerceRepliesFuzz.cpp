#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "commerce/MarketData.h"
#include "commerce/ShopTablesConfig.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "town/NpcData.h"

namespace {

// The buy-back list as the shop window reads it: every slot with its price and name.
void readBuyBack(core::Data& data, platform::ByteArray& body) {
  data.Item()->Repurchase(body);
  for (int slot = 0; slot < town::NpcData::SHOP_REC_ITEM_SIZE; ++slot) {
    if (const auto item = town::NpcData::getRecycleItem(slot)) {
      item->ShopSaleValue();
      item->name();
    }
  }
}

// The rest of the input as the game configuration: each shop row's kind, and a shop id
// without a row.
void readShopTables(platform::ByteArray& body) {
  const std::vector<std::uint8_t> bytes = body.readBytes(body.bytesAvailable());
  if (!useAsGameConfig(bytes.data(), bytes.size())) return;
  commerce::ShopTablesConfig::init();
  for (const pugi::xml_node row : launcher::Config::section("ShopTables").children("ShopTable")) {
    commerce::ShopTablesConfig::getShop(row.attribute("id").as_int()).kind();
  }
  commerce::ShopTablesConfig::getShop(-1).kind();
}

// A ranking as the ranking window reads it: the list of its kind and the own rows.
void readRanking(core::Data& data, platform::ByteArray& body) {
  data.rank()->RankDetail(body);
  for (int kind = 0; kind < commerce::RankData::EM_TYPE_RANK_NUM; ++kind) {
    commerce::RankInfo::self(kind);
  }
  commerce::RankInfo::selfFamily();
}

}  // namespace

// The commerce models' raw readers, one row each, picked by the first byte (a new row goes at
// the end, so the seeds keep their readers).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const auto kReaders = std::to_array<ReplyReader>({
      // 143: the NPC shop's buy-back list.
      readBuyBack,
      // The shop table rows of the configuration.
      [](core::Data&, platform::ByteArray& body) { readShopTables(body); },
      // 1013: a ranking, with the own rows the ranking window looks up.
      readRanking,
      // 616: the home market's push, then the prices and groups left it leads to.
      [](core::Data& data, platform::ByteArray& body) {
        const auto market = data.market();
        market->updateMarket(body);
        market->getMarketInfo();
        market->costOfMore(market->goldDayTradeCount);
      },
  });
  return readReply(kReaders, bytes, size);
}
