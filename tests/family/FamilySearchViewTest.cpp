/*
 * Drives the family list window and the information window that opens from it, with a scripted
 * server answering their requests. A test opens the list with chosen families and applications,
 * then taps, searches or scrolls, and checks the rows, the tips and the packets sent. Requests are
 * awaited by their total byte size, and reading them empties the record, so each check covers only
 * what went out since the last one. A request that repeats an earlier one goes out only after the
 * manual clock has passed the repeat guard, which is why some tests advance it first.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilySearchFixture.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "family/Family.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipView.h"
#include "support/Leftovers.h"
#include "support/ReplyOrders.h"
#include "ui/Button.h"
#include "ui/ClickItem.h"

namespace family {
namespace {

class FamilySearchViewTest : public testing::FamilySearchFixture {
 protected:
  // Looks the row up on each call, since a reply, the filter or a search can change which row
  // stands at an index; at() throws when there is none.
  std::shared_ptr<ui::Button> joinOf(std::size_t row) {
    return listWindow()->rows().at(row)->joinButton();
  }
  bool hasHoverTip(const std::shared_ptr<ui::Button>& button) {
    const auto& tips = dynamic_cast<shell::Tip&>(view->tipV()->tip()).targets();
    return tips.count(button) > 0;
  }
  void search(const std::string& name) {
    std::dynamic_pointer_cast<platform::TextField>(listWindow()->getChild("_serachName"))
        ->setText(name);
    tap(listWindow()->getChild("_searchBtn"));
  }
  // Counts every listener of the detail record, not only the search's, so tests compare it with a
  // count taken before the search.
  std::size_t searchListeners() { return net.listenerCount(Mod_Family::MODULE, 14); }
};

TEST_F(FamilySearchViewTest, TheListShowsEveryKnownFamilyInRankOrderTopToBottom) {
  // Sent in the order 2, 0, 1, so the list has to sort by rank.
  openList({{.guid = "f3", .name = "玄武", .rank = 2},
            {.guid = "f1", .name = "青龙", .rank = 0, .level = 4, .members = 12, .activity = 77},
            {.guid = "f2", .name = "白虎", .rank = 1}});
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"青龙", "白虎", "玄武"}));
  const auto& rows = listWindow()->rows();
  // The shown number is the rank plus one: rank 0 reads 1 and rank 2 reads 3.
  EXPECT_EQ(textOf(*rows[0], "_id"), "1");
  EXPECT_EQ(textOf(*rows[0], "_level"), "4");
  EXPECT_EQ(textOf(*rows[0], "_leadername"), "族长甲");
  EXPECT_EQ(textOf(*rows[0], "_num"), "12");
  EXPECT_EQ(textOf(*rows[0], "_activenum"), "77");
  EXPECT_EQ(textOf(*rows[2], "_id"), "3");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->x(), FamilySearch::ROW_X);
    EXPECT_EQ(rows[i]->y(), static_cast<double>(i) * rows[0]->height());
  }
  EXPECT_EQ(listWindow()->getChild("_mcScrollarea"), nullptr);
}

// Hiding full families among the first seven never makes two shown families share a row.
TEST_F(FamilySearchViewTest, TheNotFullFilterHidesFamiliesOfTwentyOrMoreEachShownOneInItsOwnRow) {
  // Fewer than 20 members is the limit for staying: the 19 of family 3 remains, while the 20s of
  // 0, 4 and 6 and the 25 of 2 go, leaving 1, 3, 5, 7 and 8.
  const int members[] = {20, 5, 25, 19, 20, 3, 20, 7, 1};
  std::vector<testing::Row> rows;
  for (int i = 0; i < 9; ++i) {
    rows.push_back({.guid = "f" + std::to_string(i),
                    .name = "家族" + std::to_string(i),
                    .rank = i,
                    .members = members[i]});
  }
  openList(rows);
  ASSERT_EQ(listWindow()->listed().size(), 9u);
  ASSERT_EQ(listWindow()->rows().size(), FamilySearch::PAGE_ROWS);
  tap(listWindow()->getChild("_checkfree"));
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"家族1", "家族3", "家族5", "家族7", "家族8"}));
  const auto& shown = listWindow()->rows();
  // A set drops repeated pointers, so five entries mean five separate row objects.
  EXPECT_EQ(std::set<std::shared_ptr<FamilyItem>>(shown.begin(), shown.end()).size(), 5u);
  // Family 3 is the second one shown and stands in the second place, not at its old index in the
  // full list.
  EXPECT_EQ(shown[1]->y(), shown[0]->height());
  tap(listWindow()->getChild("_checkfree"));
  EXPECT_EQ(listWindow()->listed().size(), 9u);
}

// A long list costs one page of rows: the scroll moves the pooled rows down the column and
// fills them with the families it brings into view.
TEST_F(FamilySearchViewTest, ALongListKeepsOnePageOfRowsThatTheScrollMovesDownTheList) {
  std::vector<testing::Row> rows;
  for (int i = 0; i < 5000; ++i) {
    rows.push_back(
        {.guid = "f" + std::to_string(i), .name = "家族" + std::to_string(i), .rank = i});
  }
  openList(rows);
  const auto window = listWindow();
  const auto& column = window->rowContainer();
  ASSERT_EQ(window->listed().size(), Family::MAX_LIST_NUM);
  ASSERT_EQ(window->rows().size(), FamilySearch::PAGE_ROWS);
  // Only pooled rows can be asked for by index; one past the page gives null although the list is
  // far longer.
  EXPECT_EQ(window->getInfoByIndex(FamilySearch::PAGE_ROWS), nullptr);
  // The row objects themselves, kept to prove that scrolling reuses them instead of making new
  // ones.
  const std::set<std::shared_ptr<FamilyItem>> page(window->rows().begin(), window->rows().end());
  const int children = column->numChildren();
  EXPECT_LE(children, static_cast<int>(FamilySearch::PAGE_ROWS) + 2);
  const double height = window->rows()[0]->height();
  // The column is as tall as the whole capped list, though only one page of rows exists in it.
  EXPECT_GE(column->height(), height * static_cast<double>(Family::MAX_LIST_NUM));

  const double top = column->y();
  const struct {
    double scrolled;  // in rows
    int first;        // the family of the top row
  } cases[] = {
      {500.5, 500}, {3.25, 3}, {1e6, Family::MAX_LIST_NUM - FamilySearch::PAGE_ROWS}, {0, 0}};
  for (const auto& c : cases) {
    // Scrolling down moves the column up, so its y falls below the resting position.
    column->setY(top - height * c.scrolled);
    stage->pulse();
    const auto& shown = window->rows();
    ASSERT_EQ(shown.size(), FamilySearch::PAGE_ROWS) << c.scrolled;
    EXPECT_EQ(std::set<std::shared_ptr<FamilyItem>>(shown.begin(), shown.end()), page);
    EXPECT_EQ(column->numChildren(), children);
    for (std::size_t slot = 0; slot < shown.size(); ++slot) {
      // A row is placed by its family's index, not its slot: scrolled by 3.25, slot 2 shows f5,
      // numbered 6, at five row heights.
      const std::size_t family = static_cast<std::size_t>(c.first) + slot;
      EXPECT_EQ(shown[slot]->guid(), "f" + std::to_string(family)) << c.scrolled;
      EXPECT_EQ(textOf(*shown[slot], "_id"), std::to_string(family + 1));
      EXPECT_EQ(shown[slot]->y(), height * static_cast<double>(family));
    }
  }
}

// Whatever the order of a list over the cap, the registry keeps the families of the best
// ranks, a row naming no family takes no place, and the list and the rankings start at rank 1.
TEST_F(FamilySearchViewTest, AListOverTheCapKeepsTheBestRanksInAnyReplyOrder) {
  const int sent = static_cast<int>(Family::MAX_LIST_NUM) + 100;
  // Only the first round opens the window, because openList expects the two requests of an
  // opening; later rounds replace the list of the open window.
  bool opened = false;
  for (const auto& order : support::replyOrders()) {
    // Its rank of -1 would sort ahead of the real families, so it would push one out if it were
    // counted.
    std::vector<testing::Row> rows{{.guid = "ffffffffffffffff", .name = "无", .rank = -1}};
    for (const int n : order.numbers(sent)) {
      rows.push_back(
          {.guid = "f" + std::to_string(n), .name = "家族" + std::to_string(n), .rank = n - 1});
    }
    if (opened) {
      reply(772, listBody(rows));
    } else {
      openList(rows);
      opened = true;
    }
    std::vector<std::string> best;
    // Family n has rank n - 1, so the best are f1 up to the cap, and the 100 after them are
    // dropped.
    for (std::size_t n = 1; n <= Family::MAX_LIST_NUM; ++n) best.push_back("f" + std::to_string(n));
    EXPECT_EQ(listWindow()->listed(), best) << order.name;
    std::vector<std::string> firstPage;
    for (std::size_t n = 1; n <= FamilySearch::PAGE_ROWS; ++n) {
      firstPage.push_back("家族" + std::to_string(n));
    }
    EXPECT_EQ(shownNames(), firstPage) << order.name;
    const auto& ranks = commerce::RankInfo::getRankList(commerce::RankData::EM_TYPE_RANK_FAMILY);
    ASSERT_EQ(ranks.size(), Family::MAX_LIST_NUM) << order.name;
    EXPECT_EQ(ranks.front().guid, "f1") << order.name;
    // The ranking counts from 1: the last family kept was sent with a rank one below the cap and
    // is listed at the cap.
    EXPECT_EQ(ranks.back().rank, static_cast<int>(Family::MAX_LIST_NUM)) << order.name;
  }
}

TEST_F(FamilySearchViewTest,
       TheApplyButtonShowsPendingApplicationsAndRefusalsAndAReusedRowForgetsThem) {
  openList({{.guid = "f1", .name = "青龙", .rank = 0, .refuse = 1},
            {.guid = "f2", .name = "白虎", .rank = 1},
            {.guid = "f3", .name = "玄武", .rank = 2}},
           {"f2"});
  EXPECT_FALSE(joinOf(0)->filters().empty());
  // A refusing family's button stays clickable so that a tap can show the refusal tip, unlike the
  // button of a pending application.
  EXPECT_TRUE(joinOf(0)->mouseEnabled());
  EXPECT_TRUE(hasHoverTip(joinOf(0)));
  EXPECT_EQ(joinOf(1)->text(), "已申请");
  EXPECT_FALSE(joinOf(1)->filters().empty());
  EXPECT_FALSE(joinOf(1)->mouseEnabled());
  EXPECT_EQ(joinOf(2)->text(), "申请");
  EXPECT_TRUE(joinOf(2)->filters().empty());
  EXPECT_FALSE(hasHoverTip(joinOf(2)));

  // Row 0 showed the refusing f1 before, so its filter and hover tip must go when f9 takes its
  // place.
  reply(772, listBody({{.guid = "f9", .name = "朱雀", .rank = 0}}));
  ASSERT_EQ(shownNames(), (std::vector<std::string>{"朱雀"}));
  EXPECT_TRUE(joinOf(0)->filters().empty());
  EXPECT_FALSE(hasHoverTip(joinOf(0)));
}

// The checks run in order and the first failure is the only tip; nothing goes out.
TEST_F(FamilySearchViewTest, ApplyingChecksRefusalThenFamilyThenLevelBeforeSendingTheApplication) {
  openList({{.guid = "f1", .name = "青龙", .rank = 0, .refuse = 1},
            {.guid = "f2", .name = "白虎", .rank = 1}});
  auto& role = ctrl.playerCtrl()->ownData->roleInfo;
  const struct {
    std::size_t row;
    const char* family;
    int level;
    const char* tip;
  } refused[] = {{0, "fam-own", 30, "该家族暂不接受申请"},
                 {0, "ffffffffffffffff", 1, "该家族暂不接受申请"},
                 {1, "fam-own", 1, "你已经加入了家族"},
                 {1, "ffffffffffffffff", 9, "等级不足，无法申请加入家族"}};
  for (const auto& [row, family, level, tip] : refused) {
    role.familyid = family;
    role.level = level;
    tips.clear();
    tap(joinOf(row));
    EXPECT_EQ(tips.size(), 1u) << tip;
    EXPECT_TRUE(lastTipIs(tip)) << tip;
    EXPECT_TRUE(nothingSent()) << tip;
  }

  role.familyid = "ffffffffffffffff";
  // Exactly the required level, which is enough.
  role.level = 10;
  tips.clear();
  // The application is followed by operation 25, which opening the list already sent, so the guard
  // has to run out first.
  pastGuard();
  tap(joinOf(1));
  const auto sent = support::splitRequests(takeSent(kApply + kShort));
  ASSERT_EQ(sent.size(), 2u);
  platform::ByteArray apply = sent[0].body;
  apply.setEndian(platform::Endian::Little);
  // Operation 0, the GUID in 20 bytes and a closing number make the 28 bytes of the body.
  EXPECT_EQ(apply.readInt(), 0);
  EXPECT_EQ(apply.readUTFBytes(20), "f2");
  EXPECT_EQ(apply.readInt(), 0);
  platform::ByteArray applications = sent[1].body;
  applications.setEndian(platform::Endian::Little);
  EXPECT_EQ(applications.readInt(), 25);
  EXPECT_TRUE(tips.empty());

  reply(784, applicationsBody({"f2"}));
  EXPECT_EQ(joinOf(1)->text(), "已申请");
  EXPECT_FALSE(joinOf(1)->mouseEnabled());
}

TEST_F(FamilySearchViewTest, ASearchShowsTheFoundFamilyAloneAndItsRowActsOnIt) {
  openList({{.guid = "f1", .name = "青龙", .rank = 0, .members = 20},
            {.guid = "f2", .name = "白虎", .rank = 1}});
  tap(listWindow()->getChild("_checkfree"));  // the first family hidden: row 0 stays free
  const std::size_t waiting = searchListeners();
  search("白虎");
  const auto sent = support::splitRequests(takeSent(kSearch));
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray body = sent[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(body.readInt(), 13);
  EXPECT_EQ(body.readUTFBytes(32), "白虎");
  EXPECT_EQ(searchListeners(), waiting + 1);

  reply(773, detailBody({.guid = "f2", .name = "白虎", .rank = 1}));
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"白虎"}));
  EXPECT_EQ(listWindow()->rows().front(), listWindow()->getInfoByIndex(0));
  EXPECT_EQ(listWindow()->rows().front()->y(), 0);
  // The answer ends the search, and its callback is removed with it.
  EXPECT_EQ(searchListeners(), waiting);

  pastGuard();
  tap(joinOf(0));
  EXPECT_EQ(operations(kApply + kShort), (std::vector<int>{0, 25}));
  tap(listWindow()->rows().front()->getChild("_view"));
  // The found row stands where f1 would be in the full list, so f2 here shows that the row acts on
  // the family it displays.
  EXPECT_EQ(info()->guid, "f2");
}

TEST_F(FamilySearchViewTest, AnEmptySearchSendsNothingAndANameDifferingInCaseFindsNoRow) {
  openList({{.guid = "f1", .name = "Dragon", .rank = 0}});
  search("");
  EXPECT_TRUE(lastTipIs("请输入要搜索的家族名称"));
  EXPECT_TRUE(nothingSent());
  // Names are compared with case, so the detail of Dragon does not answer a search for dragon and
  // no row is shown, even though that family is in the list.
  search("dragon");
  EXPECT_EQ(operations(kSearch), (std::vector<int>{13}));
  reply(773, detailBody({.guid = "f1", .name = "Dragon", .rank = 0}));
  EXPECT_TRUE(listWindow()->rows().empty());
}

// A name of no family gets result 58 instead of a detail: the search ends there, so a later
// detail reply (of a family that took that name since, say) is not taken for its answer.
TEST_F(FamilySearchViewTest, ResultFiftyEightShowsNoRowAndTheSearchWaitsNoLonger) {
  openList({{.guid = "f1", .name = "青龙", .rank = 0}});
  const std::size_t waiting = searchListeners();
  search("无名");
  EXPECT_EQ(operations(kSearch), (std::vector<int>{13}));
  reply(771, resultBody(58));
  EXPECT_TRUE(lastTipIs("没有找到该家族"));
  EXPECT_TRUE(listWindow()->rows().empty());
  EXPECT_EQ(searchListeners(), waiting);

  // Lists the families again, so there is a visible row that the late detail could wrongly
  // replace.
  tap(listWindow()->getChild("_checkfree"));
  reply(773, detailBody({.guid = "f5", .name = "无名", .rank = 3}));
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"青龙"}));
}

TEST_F(FamilySearchViewTest,
       ADetailRightAfterASearchGoesOutAndTheInformationWindowReplacesTheList) {
  openList({{.guid = "f1", .name = "青龙", .rank = 0}});
  search("白虎");
  tap(listWindow()->rows().front()->getChild("_view"));
  // The search and the two requests of the information window are different operations, so they go
  // out together without moving the clock.
  EXPECT_EQ(operations(kSearch + 2 * kGuid), (std::vector<int>{13, 14, 20}));
  ASSERT_TRUE(waitFor([&] { return info()->inStage(); }));
  EXPECT_FALSE(list()->inStage());
  EXPECT_EQ(listWindow(), nullptr);
  tap(infoWindow()->getChild("_CloseView"));
  EXPECT_FALSE(info()->inStage());
  // Closing the information window does not bring the list back.
  EXPECT_FALSE(list()->inStage());
}

TEST_F(FamilySearchViewTest, BeingRecruitedClosesTheListWindow) {
  openList({{.guid = "f1", .name = "青龙", .rank = 0}});
  reply(771, resultBody(64, "f1"));
  EXPECT_FALSE(list()->inStage());
  EXPECT_EQ(listWindow(), nullptr);
}

// The list and own-applications callbacks stay for the run; the search callback, the
// information window's callbacks and every display listener go with their windows.
TEST_F(FamilySearchViewTest, OpeningAndClosingBothWindowsLeavesNoListenersBehind) {
  openList({{.guid = "f1", .name = "青龙", .rank = 0}});
  // The first opening adds the callbacks that stay for the run, so the counts are taken only after
  // one full open and close.
  list()->close();
  pastGuard();
  const support::Leftovers before = support::leftovers(*stage);
  const std::size_t details = searchListeners();
  const std::size_t members = net.listenerCount(Mod_Family::MODULE, 26);

  openList({{.guid = "f1", .name = "青龙", .rank = 0}});
  // Left unanswered on purpose: the search callback has to go with the window, not with a reply.
  search("白虎");
  tap(listWindow()->rows().front()->getChild("_view"));
  EXPECT_EQ(operations(kSearch + 2 * kGuid), (std::vector<int>{13, 14, 20}));
  ASSERT_TRUE(waitFor([&] { return info()->inStage(); }));
  tap(infoWindow()->getChild("_CloseView"));
  // The first snapshot was also taken past the guard, so both compare the same idle state.
  pastGuard();

  EXPECT_EQ(support::leftovers(*stage), before);
  EXPECT_EQ(searchListeners(), details);
  EXPECT_EQ(net.listenerCount(Mod_Family::MODULE, 26), members);
}

}  // namespace
}  // namespace family
