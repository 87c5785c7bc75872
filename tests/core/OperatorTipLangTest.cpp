/*
 * Checks which tip text belongs to an operation code, which codes are on the two exception lists,
 * and that the named texts are read from the language table at the time of the call. The fixture
 * loads a table before each test, because the texts come from the shared LangManager.
 */
#include <gtest/gtest.h>

#include "core/OperatorResult.h"
#include "core/OperatorTipLang.h"
#include "utils/LangTable.h"

namespace core {
namespace {

using R = OperatorResult;

std::string tip(std::int32_t code) {
  // A null pointer means the code has no tip; the marker keeps that apart from a tip whose text is
  // empty.
  const std::string* text = OperatorTipLang::tipOf(code);
  return text ? *text : "<none>";
}

class OperatorTipLangTest : public ::testing::Test {
 protected:
  // Id 1 gets a real text here; the other ids tested read as T followed by their number, such as
  // T2320.
  void SetUp() override { test::loadLangTable({{1, "银币"}}); }
};

TEST_F(OperatorTipLangTest, TextsByCode) {
  const struct {
    std::int32_t code;
    const char* text;
  } cases[] = {
      {R::PET_OPERATOR_FAIL_INVALID, "T2320"},  // -1002: the later of its two names wins
      {R::BUY_ACTION_POINT_FINISH_VIP_TIMES, "T2320"},
      {R::FAMILY_PARY_MAX, "T2468"},
      {R::FAMILY_PARY_NOT_ENOUGH_CONTRIBUTION, "T2469"},
      {R::MINGHUNLEVELUP_MONEY_ISNOT_ENOUGH, "银币"},
      {R::RELATION_TARGET_NOT_OPEN, "对方未开启好友功能"},
      {R::CAVE_OPEN_SUCCESS, "T2325"},
      {R::PET_WRONG_STATUS, "T2333"},
      {R::MAKE_EQUIP_SUCCESS, "T2343"},
      {R::LEVELUP_EQUIP_SUCCESS, "T2343"},
      {R::STRENGTHEN_EQUIP_SUCCESS, "<none>"},
      {R::ENTER_CAVE_BUILDING_SUCCESS, "<none>"},
      {R::GAME_OPERATOR_RETURN_SUCCESS, "<none>"},
      {R::FARM_STEAL_CROP_SUCCESS, "<none>"},
      {R::SHOP_BUY_LEVEL_FAIL, "T700"},
      {R::PACK_FULL, "T708"},
      {R::CHESS_GMAE_OVER, "T2482"},
      {R::CAVE_BUILDING_LEVEL_UP_PERMIT, "T2325"},
  };
  for (const auto& c : cases) EXPECT_EQ(tip(c.code), c.text) << c.code;
  // The total catches an entry added to or lost from the map outside the codes listed above.
  EXPECT_EQ(OperatorTipLang::Tips.size(), 265u);
}

TEST_F(OperatorTipLangTest, Lists) {
  EXPECT_EQ(OperatorTipLang::UnTipList, std::vector<std::int32_t>{390});
  EXPECT_EQ(OperatorTipLang::UnExcuteList,
            (std::vector<std::int32_t>{334, 340, 336, 338, 300, 344}));
  EXPECT_TRUE(OperatorTipLang::isUnTip(R::ENTER_CAVE_BUILDING_SUCCESS));
  // FORCE_REAP_SUCCESS is 340, the second entry of the list above.
  EXPECT_TRUE(OperatorTipLang::isUnExcute(R::FORCE_REAP_SUCCESS));
  EXPECT_FALSE(OperatorTipLang::isUnExcute(R::ENTER_CAVE_BUILDING_SUCCESS));
}

TEST_F(OperatorTipLangTest, NamedTextsFollowTheCurrentTable) {
  EXPECT_EQ(OperatorTipLang::AutoBack(), "T1009");
  EXPECT_EQ(OperatorTipLang::COIN_NOT_ENOUGH(), "T718");
  EXPECT_EQ(OperatorTipLang::EM_PET_STATUS_STORE(), "T2325");
  EXPECT_EQ(OperatorTipLang::UnKnowTip(), "T2323");
  // A new table: the named texts follow it at once.
  LangManager::reset();
  LangManager::init(platform::Xml::parse(test::langDocument({{1009, "new"}})));
  EXPECT_EQ(OperatorTipLang::AutoBack(), "new");
  // The new table holds id 1009 alone, so a text that read T718 a moment ago is now empty rather
  // than left over.
  EXPECT_EQ(OperatorTipLang::COIN_NOT_ENOUGH(), "");
}

}  // namespace
}  // namespace core
