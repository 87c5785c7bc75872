/*
 * Drives the window that exchanges chips for souls: what it lists at a given number of chips,
 * which buttons are grey, and what a press sends. The chips are written into the player's role
 * info, the window is opened and waited for, and then rows are read or pressed by their position
 * in the list. Requests are read back from what the fixture's server received.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HandWindowFixture.h"
#include "character/PlayerData.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/hand/MingHunEnum.h"
#include "fatecard/room/MingHunExchangeInfo.h"
#include "fatecard/room/MingPaiDuiHuan.h"
#include "fatecard/room/MingPaiDuiHuanView.h"
#include "platform/text/TextField.h"
#include "support/ReplyFrame.h"

namespace fatecard {
namespace {

constexpr const char* kExchangeLang = R"(<Language><Langs>
  <Lang id="17"><text>确定</text></Lang><Lang id="18"><text>取消</text></Lang>
  <Lang id="2044"><text>命魂碎片不足</text></Lang>
</Langs></Language>)";

// The soul exchange window over the fate-card configuration: 白虎 for 30 chips (index 10),
// 玄武 for 50 (index 30); 朱雀's price 0 keeps it off the list.
class MingPaiDuiHuanViewTest : public test::HandWindowFixture {
 protected:
  MingPaiDuiHuanViewTest() {
    packMovie("mingpaiduihuan");
    core::LangManager::init(platform::Xml::parse(kExchangeLang));
  }
  std::shared_ptr<MingPaiDuiHuanView> exchange() { return view->mingpaiexchage(); }
  // The chips are set before show() so that the first layout already has them. A failed wait ends
  // only this helper, not the calling test, as ASSERT returns from the function it stands in.
  void openExchange(std::int64_t chips) {
    data.player()->roleInfo.mingHunBreak = chips;
    exchange()->show();
    ASSERT_TRUE(waitFor([this] { return exchange()->inStage(); }));
  }
  MingHunExchangeInfo& row(std::size_t i) { return exchange()->layout()->getInfoByIndex(i); }
  void pressRow(std::size_t i) {
    row(i).getChild("_exchangeBtn")->dispatchEvent(
        platform::Event(platform::MouseEvent::CLICK, true));
  }
};

TEST_F(MingPaiDuiHuanViewTest, ListsPricedSoulsStripedAndGreysButtonsAboveTheChips) {
  openExchange(30);
  auto& layout = *exchange()->layout();
  ASSERT_EQ(layout.rows()->numChildren(), 2) << "a soul priced 0 is not listed";
  EXPECT_EQ(layout.content()->height(), MingPaiDuiHuanWrapper::HEIGHT);
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(layout.getChild("_chipInfoTxt"))->text(),
            "命魂碎片:30");
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(row(0).getChild("_name"))->text(),
            "【白虎】");
  EXPECT_TRUE(row(0).getChild("_back")->visible());
  EXPECT_FALSE(row(1).getChild("_back")->visible());
  // Rows are stacked without a gap: the second starts where the first one's height ends.
  EXPECT_EQ(row(1).content()->y(), row(0).content()->height());
  EXPECT_TRUE(row(0).enabled()) << "chips equal to the price";
  EXPECT_FALSE(row(1).enabled());
  EXPECT_FALSE(row(1).getChild("_exchangeBtn")->filters().empty());

  // A detail push refreshes the chips while the window is open.
  data.player()->roleInfo.mingHunBreak = 50;
  // Writing the field alone announces nothing; this dispatch is what makes the open window compare
  // again. With 50 chips the row priced 50 becomes usable and loses its grey filter.
  data.dispatch(character::Mod_Player::Get_Player_Detail.module,
                character::Mod_Player::Get_Player_Detail.action);
  EXPECT_TRUE(row(1).enabled());
  EXPECT_TRUE(row(1).getChild("_exchangeBtn")->filters().empty());
}

TEST_F(MingPaiDuiHuanViewTest, AShortRowRefusesWithAMessageAndAnAffordableOneSendsTheExchange) {
  // One chip short of the second row's 50 and enough for the first row's 30, so one opening covers
  // both outcomes.
  openExchange(49);
  pressRow(1);
  EXPECT_EQ(alertText(), "命魂碎片不足");
  answerAlert("_yes");
  EXPECT_TRUE(requestsOf(Mod_SwapCard::OperatorItem, 0).empty());

  pressRow(0);
  const auto sent = requestsOf(Mod_SwapCard::OperatorItem, 1);
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray body = sent[0].body;
  EXPECT_EQ(body.readInt(), MingHunEnum::MINGHUN_REQUEST_DUIHUANMINGHUN);
  // The request carries the soul's own index, not its place in the list, where it is row 0.
  EXPECT_EQ(body.readInt(), 10) << "the soul row's index";
  EXPECT_EQ(body.readByte(), -1);
  EXPECT_EQ(body.readByte(), -1);

  exchange()->hide();
  EXPECT_FALSE(exchange()->inStage());
  exchange()->show();
  ASSERT_TRUE(waitFor([this] { return exchange()->inStage(); }));
  // Two after the second show, not four: hiding must not lead to a fresh set of rows.
  EXPECT_EQ(exchange()->layout()->pooled(), 2u) << "the rows are reused";
}

}  // namespace
}  // namespace fatecard
