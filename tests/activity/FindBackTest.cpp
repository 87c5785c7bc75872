/*
 * Checks the window that lets a player buy back rewards of missed days, from the price formulas to
 * the frames on the wire. The first two tests work on plain items. The others connect a client to
 * the scripted server: open() takes list request 178 off the wire, push() sends list 179 and waits
 * until the model has told its listeners, and a confirmed purchase leaves as request 180. An
 * accepted push replaces both lists of the model, and an open window shows the new rows.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "activity/ActivitiesView.h"
#include "activity/FindBack.h"
#include "activity/FindBackBox.h"
#include "activity/FindBackController.h"
#include "activity/FindBackData.h"
#include "activity/FindBackView.h"
#include "activity/Mod_FindBack.h"
#include "core/mvc/connection/DataListener.h"
#include "core/utils/LangManager.h"
#include "hud/FunctionType.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/BodyWriter.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/DialogBox.h"
#include "ui/Image.h"
#include "ui/Symbol.h"
#include "ui/TxtComponent.h"

namespace activity {
namespace {

// A missed day as push 179 carries it.
struct Row {
  // The day as decimal digits yyyymmdd: 20130214 is shown as 2013年02月14日.
  std::uint32_t date;
  // What this figure means depends on the kind: a character level, a VIP level or a number of
  // tower floors.
  std::int32_t value;
  std::int32_t award;
};

// Push 179's body: eight groups of rows, kinds 0 to 7.
class ListBody : public support::BodyWriter<ListBody> {
 public:
  // Kinds left out at the end become empty groups, so of({}) still yields the eight counts, 32
  // bytes of zeros.
  static ListBody of(const std::vector<std::vector<Row>>& kinds) {
    ListBody body;
    for (std::size_t kind = 0; kind < FindBackData::EM_RETRIEVE_NUMBER; ++kind) {
      const std::vector<Row> rows = kind < kinds.size() ? kinds[kind] : std::vector<Row>{};
      body.i32(static_cast<std::int32_t>(rows.size()));
      for (const Row& row : rows) {
        body.i32(static_cast<std::int32_t>(row.date)).i32(row.value).i32(row.award).i32(1);
      }
    }
    return body;
  }
};

FindBackItemInfo item(int kind, std::int32_t award, std::uint32_t date = 20130214) {
  FindBackItemInfo info(kind);
  info.award = award;
  info.date = date;
  return info;
}

TEST(FindBackItemInfoTest, PricesAreTheAwardTimesTheRateOfTheCurrencyAndTypeIn64Bits) {
  struct Case {
    int kind;
    std::int32_t award;
    std::int64_t silver;
    std::int64_t ingots;
  };
  // Reputation works out at 100 silver or a tenth of an ingot per point, experience at half a
  // silver or 1/10000 ingot, with fractions cut off: 7 experience give 3.5, so 3 silver, and 9999
  // give 0 ingots. The last row passes the int32 limit of 2147483647, as 21474837 * 100 =
  // 2147483700.
  const Case cases[] = {
      {FindBackData::EM_RETRIEVE_ARENA_REP, 7, 700, 0},
      {FindBackData::EM_RETRIEVE_SIT_EXP, 7, 3, 0},
      {FindBackData::EM_RETRIEVE_PATA_EXP, 9999, 4999, 0},
      {FindBackData::EM_RETRIEVE_NIGHTMARE_EXP, 250000, 125000, 25},
      {FindBackData::EM_RETRIEVE_BURNJOSS_REP, 21474837, 2147483700, 2147483},
  };
  for (const Case& c : cases) {
    const FindBackItemInfo info = item(c.kind, c.award);
    EXPECT_EQ(info.getFindBackCost(FindBackData::MONEY_FIND_BACK_FLAG), c.silver) << c.kind;
    EXPECT_EQ(info.getFindBackCost(FindBackData::GOLD_FIND_BACK_FLAG), c.ingots) << c.kind;
  }
}

TEST(FindBackItemInfoTest, TextsNameTheDayTheKindsFigureAndTheLoss) {
  FindBackItemInfo rep = item(FindBackData::EM_RETRIEVE_QUJING_REP, 120);
  rep.value = 3;
  EXPECT_EQ(rep.type, FindBackData::TYPE_REPUTATION);
  EXPECT_EQ(rep.dateStr(), "2013年02月14日");
  EXPECT_EQ(rep.valueStr(), "当日VIP等级：3");
  EXPECT_EQ(rep.awardStr(), "丢失声望：120");
  EXPECT_EQ(rep.name(), "");
  EXPECT_EQ(rep.moneyFindBackBtnLabel(), "银币找回70%");
  EXPECT_EQ(rep.goldFindBackBtnLabel(), "元宝找回100%");
  EXPECT_TRUE(rep.icon().ends_with("icons/findback/6.jpg")) << rep.icon();
  FindBackItemInfo exp = item(FindBackData::EM_RETRIEVE_PATA_EXP, 50, 20261231);
  exp.value = 42;
  EXPECT_EQ(exp.type, FindBackData::TYPE_EXP);
  EXPECT_EQ(exp.dateStr(), "2026年12月31日");
  EXPECT_EQ(exp.valueStr(), "昊天塔层数：42");
  EXPECT_EQ(exp.awardStr(), "丢失经验：50");
}

// The find-back window over its built stand-in movie, module 30 on a loopback connection to
// the scripted server.
class FindBackTest : public shell::testing::WindowFixture {
 protected:
  static constexpr const char* kLang =
      "<Language><Langs>"
      "<Lang id=\"17\"><text>确定</text></Lang><Lang id=\"18\"><text>取消</text></Lang>"
      "<Lang id=\"715\"><text>元宝不足</text></Lang><Lang id=\"718\"><text>银币不足</text></Lang>"
      "</Langs></Language>";
  // Frame sizes of the list request and of the buy-back.
  static constexpr std::size_t kList = 7;
  // The body is three 32-bit values, date, kind and currency flag, after the 7 bytes that a
  // request without a body also has.
  static constexpr std::size_t kBuy = 7 + 12;

  FindBackTest() {
    packMovie("find_back");
    view->init(&model, &ctrl);
    model.DataBase::init(view.get(), &ctrl);
    ctrl.playerCtrl()->ownData = model.player();
    core::LangManager::init(platform::Xml::parse(kLang));
    // The handlers and the counting listener are in place before connectClient, the last step, so
    // no push can arrive unheard.
    Mod_FindBack::registerHandlers(model);
    // The lambda captures this and reads the two members at each call, so a test changes the purse
    // by plain assignment.
    useAmounts([this] { return core::View::PlayerAmounts{silver, gold, 0}; });
    model.patch(Mod_FindBack::UPDATE_ALL_LIST, core::DataListener([this] { ++m_pushes; }));
    EXPECT_TRUE(loadResources({"ToolBar"}));
    model.onConnect([] {});
    EXPECT_TRUE(support::connectClient(loop, model, game));
  }
  ~FindBackTest() override {
    window()->clear();
    view.reset();
  }

  std::shared_ptr<FindBackView> window() { return view->findBack(); }
  std::shared_ptr<FindBack> layout() { return window()->layoutObject(); }
  std::shared_ptr<FindBackData> model_() { return model.findBack(); }

  // Opens the window and takes the list request off the wire.
  void open() {
    window()->show();
    ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
    EXPECT_EQ(requests(kList), (std::vector<Sent>{{178, {}}}));
  }
  void push(const std::vector<std::vector<Row>>& kinds) {
    // The count is taken before sending, so the listener run caused by this push cannot be missed.
    // A body the model rejects runs no listener and would fail the wait, so such a body has to go
    // through game.send() directly.
    const std::size_t before = m_pushes;
    game.send(support::replyFrame(179, ListBody::of(kinds).bytes()));
    ASSERT_TRUE(waitFor([&] { return m_pushes > before; }));
  }
  using Sent = support::SentInts;
  std::vector<Sent> requests(std::size_t bytes) { return support::sentInts(loop, game, bytes); }
  void expectNothingSent() { support::expectNothingSent(loop, game); }
  // The texts of the rows shown, "date|value|award" each.
  std::vector<std::string> shown() {
    std::vector<std::string> rows;
    for (const auto& row : layout()->rows()) {
      // Row objects are kept when a page needs fewer of them and are then only hidden, so counting
      // them all would report rows the player does not see.
      if (!row->Instance()->visible()) continue;
      rows.push_back(text(*row, "_txtTime") + "|" + text(*row, "_txtValue") + "|" +
                     text(*row, "_txtAward"));
    }
    return rows;
  }
  static std::string text(const FindBackBox& row, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(row.getChild(name))->text();
  }
  int frameOf(const char* tab) {
    return std::dynamic_pointer_cast<platform::MovieClip>(layout()->getChild(tab))->currentFrame();
  }
  std::shared_ptr<FindBackBox> firstRow() { return layout()->rows().at(0); }

  support::FakeGameServer game;
  core::Data& model = core::Data::getInstance(loop);
  std::uint32_t silver = 1'000'000;
  std::uint32_t gold = 1000;
  std::size_t m_pushes = 0;
};

TEST_F(FindBackTest, APushSplitsTheKindsIntoTheTwoListsAndABadCountDropsItWhole) {
  ctrl.init(&model);
  EXPECT_EQ(ctrl.findBackCtrl()->ownData, model_());
  // Groups 0 and 3 land in the experience list, 4 and 7 in the reputation list. The order on the
  // wire is kept, so experience index 1 is the first row of group 3 and index 2 its second, with
  // award 300.
  push({{{20130101, 30, 100}},
        {},
        {},
        {{20130102, 7, 200}, {20130103, 8, 300}},
        {{20130104, 30, 5}},
        {},
        {},
        {{20130105, 2, 9}}});
  ASSERT_EQ(model_()->expFindBackList.size(), 3u);
  ASSERT_EQ(model_()->reputationFindBackList.size(), 2u);
  EXPECT_EQ(model_()->expFindBackList[1]->em, FindBackData::EM_RETRIEVE_PATA_EXP);
  EXPECT_EQ(model_()->expFindBackList[2]->award, 300);
  EXPECT_EQ(model_()->reputationFindBackList[1]->em, FindBackData::EM_RETRIEVE_BURNJOSS_REP);
  EXPECT_EQ(model_()->reputationFindBackList[0]->times, 1);

  // The last group claims a row its body does not hold: nothing changes, no listener runs.
  ListBody bad = ListBody::of({});
  std::vector<std::uint8_t> bytes = bad.bytes();
  // Seven empty groups take 7 * 4 = 28 bytes, so byte 28 begins the eighth count. Counts are
  // little-endian, hence a 1 here makes that group claim one row, with no bytes left after it.
  bytes[28] = 1;
  auto buffer = ListBody::of({}).buffer();
  buffer.setPosition(28);
  buffer.writeInt(1);
  EXPECT_THROW(model_()->updateExpList(buffer), platform::EndOfDataError);
  // The throw leaves the three earlier rows in place: a body has to be read to its end before the
  // lists are exchanged.
  EXPECT_EQ(model_()->expFindBackList.size(), 3u);
  const std::size_t before = m_pushes;
  game.send(support::replyFrame(179, bytes));
  // This good push works as a fence: frames arrive in order, so once it is in, the bad one has
  // been dealt with, and a total of just one more listener run shows that the bad one caused none.
  push({{{20130101, 30, 100}}});
  EXPECT_EQ(m_pushes, before + 1);
  EXPECT_EQ(model_()->expFindBackList.size(), 1u);
  EXPECT_TRUE(model_()->reputationFindBackList.empty());
}

TEST_F(FindBackTest, OpeningAsksForTheListAndStartsOnTheReputationTab) {
  open();
  EXPECT_EQ(frameOf("_btnReputation"), 2);
  EXPECT_EQ(frameOf("_btnExp"), 1);
  EXPECT_FALSE(layout()->grid());  // no list yet
  push({{{20130101, 30, 100}}, {}, {}, {}, {}, {}, {}, {}});
  // No reputation rows: no rows and no page buttons.
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(layout()->grid()->pageBtnLayer()->numChildren(), 0);
  tap(layout()->getChild("_btnExp"));
  EXPECT_EQ(frameOf("_btnExp"), 2);
  EXPECT_EQ(frameOf("_btnReputation"), 1);
  EXPECT_EQ(layout()->currTab(), FindBack::TAB_EXP);
  EXPECT_EQ(shown(), (std::vector<std::string>{"2013年01月01日|当日人物等级：30|丢失经验：100"}));
  EXPECT_EQ(text(*firstRow(), "_txtTitle"), "");
  EXPECT_EQ(std::dynamic_pointer_cast<ui::TxtComponent>(firstRow()->getChild("_BtnMoneyFindBack"))
                ->text(),
            "银币找回70%");
  EXPECT_FALSE(
      std::dynamic_pointer_cast<platform::InteractiveObject>(firstRow()->getChild("_McIcon"))
          ->mouseEnabled());
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::Image>(firstRow()->picture()));
  expectNothingSent();  // tabs ask for nothing

  // A tap on the strip's button while open only refreshes; a new opening asks again and
  // starts on the reputation tab.
  window()->show();
  expectNothingSent();
  window()->close();
  // Closing drops the layout, and the chosen tab with it, so the next opening starts from a new
  // one.
  EXPECT_FALSE(layout());
  open();
  EXPECT_EQ(layout()->currTab(), FindBack::TAB_REPUTATION);
}

TEST_F(FindBackTest, TabsKeepThePageClampedToTheOtherListsLastPageAndRowsKeepTheirPicture) {
  open();
  std::vector<Row> many;
  for (int day = 1; day <= 9; ++day)
    many.push_back({static_cast<std::uint32_t>(20130100 + day), day, day});
  // With three rows to a page, nine experience days fill three pages and four reputation days two.
  push({{many}, {}, {}, {}, {many[0], many[1], many[2], many[3]}});
  EXPECT_EQ(layout()->grid()->pageCount(), 2);
  tap(layout()->getChild("_btnExp"));
  layout()->grid()->setPageIndex(2);
  EXPECT_EQ(shown().front().substr(0, 17), "2013年01月07日");
  const auto picture = firstRow()->picture();
  layout()->grid()->setPageIndex(2);
  EXPECT_EQ(firstRow()->picture(), picture);  // the same kind keeps its picture
  tap(layout()->getChild("_btnReputation"));
  // Index 2, counted from 0, does not exist on the two-page list, so it is clamped to 1, which
  // holds the fourth day alone.
  EXPECT_EQ(layout()->grid()->pageIndex(), 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"2013年01月04日|当日人物等级：4|丢失声望：4"}));
  EXPECT_EQ(layout()->rows().size(), 3u);  // three rows serve every page and both tabs
  // Kind 4 has another picture than kind 0.
  EXPECT_NE(firstRow()->picture(), picture);
}

TEST_F(FindBackTest, ASilverBuyBackChecksAsksWithThePriceAndSendsTheRowsDateKindAndFlag) {
  open();
  push({{}, {}, {}, {}, {}, {{20130214, 12, 7}}, {}, {}});
  tap(firstRow()->getChild("_BtnMoneyFindBack"));
  EXPECT_EQ(alertText(), "确定花费700银币找回声望?");
  answerAlert("_no");
  expectNothingSent();
  tap(firstRow()->getChild("_BtnMoneyFindBack"));
  answerAlert("_yes");
  // The values after the date are the kind, which is the index of the group that held the row, and
  // the currency flag, 0 for silver and 1 for ingots.
  EXPECT_EQ(requests(kBuy), (std::vector<Sent>{{180, {20130214, 5, 0}}}));

  // Ingots: 7 reputation costs 0, which passes the check.
  loop.advance(250);
  // Even an empty purse is enough here, because 7 * 0.1 is cut to 0 and a price of 0 is not above
  // 0.
  gold = 0;
  tap(firstRow()->getChild("_BtnGoldFindBack"));
  EXPECT_EQ(alertText(), "确定花费0仙丹找回声望?");
  answerAlert("_yes");
  EXPECT_EQ(requests(kBuy), (std::vector<Sent>{{180, {20130214, 5, 1}}}));
}

TEST_F(FindBackTest, APriceAboveTheInt32RangeIsCheckedAndAskedAsOneValue) {
  open();
  push({{}, {}, {}, {}, {}, {}, {}, {{20130214, 3, 21474837}}});
  // One silver less than the price of 21474837 * 100 = 2147483700, a product that a signed 32-bit
  // value cannot hold. The tap ends in a tip and no box opens.
  silver = 2'147'483'699;
  tap(firstRow()->getChild("_BtnMoneyFindBack"));
  EXPECT_EQ(alertText(), "(no box)");
  EXPECT_FALSE(tips.empty());
  expectNothingSent();
  silver = 3'000'000'000U;
  tap(firstRow()->getChild("_BtnMoneyFindBack"));
  EXPECT_EQ(alertText(), "确定花费2147483700银币找回声望?");
}

TEST_F(FindBackTest, TheListRequestAndTheBuyBackShareOneRepeatGuard) {
  open();
  push({{{20130101, 30, 100}}, {}, {}, {}, {}, {}, {}, {}});
  tap(layout()->getChild("_btnExp"));
  tap(firstRow()->getChild("_BtnMoneyFindBack"));
  answerAlert("_yes");
  expectNothingSent();  // within 200 ms of the list request
  // A dropped purchase is not queued: the player has to tap and confirm again, and once the guard
  // has run out the frame leaves.
  tap(firstRow()->getChild("_BtnMoneyFindBack"));
  answerAlert("_yes");
  EXPECT_EQ(requests(kBuy), (std::vector<Sent>{{180, {20130101, 0, 0}}}));
}

TEST_F(FindBackTest, AnEmptyPushTakesTheButtonOffAndClosesTheWindow) {
  // The button is put in the strip first, since the empty push is checked for removing it as well
  // as for closing the window.
  view->activities()->openActivity(hud::FunctionType::FindBack);
  ASSERT_TRUE(view->activities()->hasActivity(hud::FunctionType::FindBack));
  open();
  push({{{20130101, 30, 100}}});
  push({});
  EXPECT_FALSE(window()->inStage());
  EXPECT_FALSE(layout());
  EXPECT_FALSE(view->activities()->hasActivity(hud::FunctionType::FindBack));
}

TEST_F(FindBackTest, ClosingBeforeTheFirstListLeavesNothingAndLaterPushesFindNoWindow) {
  open();
  tap(std::static_pointer_cast<platform::DisplayObject>(
      std::dynamic_pointer_cast<ui::DialogBox>(layout()->getChild("_Win"))->closeSymbol()));
  EXPECT_FALSE(window()->inStage());
  // push() waits for the fixture's own listener, which runs without a window. The model still
  // takes the row, as the size at the end shows.
  push({{{20130101, 30, 100}}});
  EXPECT_FALSE(window()->inStage());
  EXPECT_EQ(model_()->expFindBackList.size(), 1u);
}

}  // namespace
}  // namespace activity
