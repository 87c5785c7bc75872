/*
 * Checks the names of the shop currencies and the records of the shop table. Currency names have
 * two sources, the fixed map ShopEnum::NAMES and the item texts behind shopSaleName, and they have
 * to agree wherever both know a kind. Shop records are built from the configuration on first
 * request and kept from then on.
 */
#include <string>

#include <gtest/gtest.h>

#include "commerce/ShopEnum.h"
#include "commerce/ShopTablesConfig.h"
#include "core/utils/LangManager.h"
#include "items/ItemBasicLang.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace commerce {
namespace {

TEST(ShopEnumTest, OnlySilverIngotsAndReputationHaveFixedNames) {
  // Only the first element spells out its type; the other braces are converted to it.
  for (const auto& [kind, name] : {std::pair{0, "银币"}, {1, "元宝"}, {2, "声望"}}) {
    // Asserted first because at() throws for a missing key.
    ASSERT_TRUE(ShopEnum::NAMES.contains(kind)) << kind;
    EXPECT_EQ(ShopEnum::NAMES.at(kind), name);
  }
  // These include the two bounds of the enum, which are no currencies, and three real ones whose
  // names come only from the item texts.
  for (const int kind : {ShopEnum::EM_SHOP_MONEY_TYPE_INVALID, ShopEnum::EM_SHOP_MONEY_HUNLI,
                         ShopEnum::EM_SHOP_MONEY_MINGHUN, ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE,
                         ShopEnum::EM_SHOP_MONEY_TYPE_NUMBER}) {
    EXPECT_FALSE(ShopEnum::NAMES.contains(kind)) << kind;
  }
}

TEST(ShopEnumTest, TheItemTextsNameEveryKindAndNoneOutside) {
  // The text ids are not the kinds: kind 0 reads text 1, kind 1 text 2 and kind 2 text 11. Adding
  // a kind to NAMES therefore also needs a matching item text, or the loop below fails.
  core::LangManager::init(platform::Xml::parse(
      "<Language><Langs><Lang id=\"1\"><text>银币</text></Lang><Lang id=\"2\"><text>元宝</text>"
      "</Lang><Lang id=\"11\"><text>声望</text></Lang><Lang id=\"28\"><text>牌魂</text></Lang>"
      "<Lang id=\"133\"><text>家族贡献</text></Lang></Langs></Language>"));
  // The kinds with fixed names carry the same names through the item texts.
  for (const auto& [kind, name] : ShopEnum::NAMES) {
    EXPECT_EQ(items::ItemBasicLang::shopSaleName(kind), name);
  }
  // Soul power and soul items share one text.
  EXPECT_EQ(items::ItemBasicLang::shopSaleName(ShopEnum::EM_SHOP_MONEY_HUNLI), "牌魂");
  EXPECT_EQ(items::ItemBasicLang::shopSaleName(ShopEnum::EM_SHOP_MONEY_MINGHUN), "牌魂");
  EXPECT_EQ(items::ItemBasicLang::shopSaleName(ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE), "家族贡献");
  // 11 is the id of a text in the table above but not a kind, so it must not be looked up
  // directly.
  for (const int kind : {-1, 10, 11}) EXPECT_EQ(items::ItemBasicLang::shopSaleName(kind), "");
}

TEST(ShopTablesConfigTest, AShopRowIsReadOnceAndAnUnknownShopIsOrdinary) {
  // Shop 201 has its name in quotation marks inside the attribute, and shop 209 appears twice with
  // different names and types.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      "<Config><ShopTables><ShopTable id=\"201\" name=\"&quot;阵法&quot;\" type=\"1\"/>"
      "<ShopTable id=\"209\" name=\"学习\" type=\"9\"/><ShopTable id=\"209\" name=\"重复\" "
      "type=\"0\"/></ShopTables></Config>");
  ShopTablesConfig::init();
  const auto& learn = ShopTablesConfig::getShop(201);
  EXPECT_EQ(learn.id, "201");
  // The quotation marks around the name are taken off on reading.
  EXPECT_EQ(learn.name, "阵法");
  EXPECT_EQ(learn.kind(), ShopTablesConfig::TYPE_LEARN_PRESTIGE);
  // Asked again after the document changed: the same record, the row not read again.
  launcher::Config::section("ShopTables")
      .find_child_by_attribute("ShopTable", "id", "201")
      .attribute("type")
      .set_value("9");
  // The same address shows that the record was not rebuilt, so the type stays 1 although the
  // document now says 9. References handed out earlier remain usable.
  EXPECT_EQ(&ShopTablesConfig::getShop(201), &learn);
  EXPECT_EQ(learn.kind(), ShopTablesConfig::TYPE_LEARN_PRESTIGE);
  // The first row of an id wins.
  EXPECT_EQ(ShopTablesConfig::getShop(209).kind(), ShopTablesConfig::TYPE_LEARN);
  EXPECT_EQ(ShopTablesConfig::getShop(209).name, "学习");

  const auto& unknown = ShopTablesConfig::getShop(ShopTablesConfig::SHOP_PACK);
  // An id without a row still gives a record, so callers need no check, and its missing type
  // counts as 0.
  EXPECT_EQ(unknown.id, "");
  EXPECT_EQ(unknown.type, "");
  EXPECT_EQ(unknown.kind(), 0);
}

}  // namespace
}  // namespace commerce
