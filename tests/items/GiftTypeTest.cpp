/*
 * Loads two gift packs from an inline configuration and checks that lookups hand out references to
 * shared records, with one common empty record for the unknown ids.
 */
#include <gtest/gtest.h>

#include "items/GiftType.h"
#include "launcher/Config.h"

namespace items {
namespace {

TEST(GiftTypeTest, PackRecordsAreSharedAndAMissingPackIsEmpty) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><GiftPacks>)"
      R"(<GiftPack id="1" name='"新手礼包"' icon="gift_1" type="2" items="12010001,12010002" nums="2,1" money="-1"/>)"
      R"(<GiftPack id="9" name="登录礼包" items="-1" nums="0"/>)"
      R"(</GiftPacks></Config>)");
  GiftType::init();
  auto& pack = GiftType::getGift(1);
  EXPECT_EQ(&GiftType::getGift(1), &pack);
  // The quotes inside the name attribute are stripped.
  EXPECT_EQ(pack.at("name"), "新手礼包");
  EXPECT_EQ(pack.at("items"), "12010001,12010002");
  EXPECT_EQ(pack.at("nums"), "2,1");
  EXPECT_EQ(pack.at("money"), "-1");
  // The row has no such attribute, yet the key exists with an empty text.
  EXPECT_EQ(pack.at("prestige"), "");
  EXPECT_EQ(pack.size(), GiftType::GiftPack_DATA_FORMAT.size());

  auto& missing = GiftType::getGift(5);
  EXPECT_TRUE(missing.empty());
  EXPECT_EQ(&GiftType::getGift(5), &missing);
  EXPECT_EQ(&GiftType::getGift(6), &missing);
}

}  // namespace
}  // namespace items
