/*
 * Drives the mail box and the read window against the scripted server: paging, filters, ticks,
 * deleting, opening and replying. A list reply goes into the mail model, which sorts and caps it,
 * and the grid then refills its four row slots, whose indexes shownRows() reports with 0 for a
 * hidden slot. Marking as read and deleting change the model at once and send a request without
 * waiting for an answer, so rows can be checked right after a tap. Rows are addressed by slot, so
 * the mail behind a number changes when a list or page does.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MailFixture.h"
#include "shell/paging/PageGrid.h"
#include "support/Leftovers.h"
#include "support/ReplyOrders.h"
#include "ui/CheckBox.h"

namespace chat {
namespace {

class MailViewTest : public testing::MailFixture {};

TEST_F(MailViewTest, TenMailsFillThreePagesAndTheLastPageHidesItsEmptySlots) {
  openBox(tenMails());
  // Four slots a page make ceil(10 / 4) = 3 pages, the last one with two mails and two hidden
  // slots.
  EXPECT_EQ(window()->grid()->pageCount(), 3);
  EXPECT_EQ(window()->getChild("_Item0"), nullptr);
  EXPECT_EQ(shownRows(), (std::vector<int>{10, 9, 8, 7}));
  window()->grid()->nextPage();
  EXPECT_EQ(shownRows(), (std::vector<int>{6, 5, 4, 3}));
  window()->grid()->nextPage();
  EXPECT_EQ(shownRows(), (std::vector<int>{2, 1, 0, 0}));
  const auto row = window()->rows().front();
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(row->getChild("_TxtTime"))->text(),
            "2012-07-05");
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(row->getChild("_TxtState"))->text(),
            "未读");
}

// A reply of 5,000 mails is cut to the cap, and the box still holds one page of rows.
TEST_F(MailViewTest, AHugeListIsCutToTheCapAndTheBoxKeepsOnePageOfRows) {
  std::vector<testing::MailRow> rows;
  // The mails are in one state and come with the highest index first, which is already the order
  // of the box, so the cap cuts off the lowest indexes.
  for (int index = 5000; index >= 1; --index) rows.push_back({.index = index, .state = 1});
  openBox(rows);
  ASSERT_EQ(mails().mailList().size(), MailData::MAX_MAIL_NUM);
  // Integer division: this matches the page count as long as the cap is a multiple of the rows per
  // page.
  const int pages = static_cast<int>(MailData::MAX_MAIL_NUM) / Mail::ROWS;
  ASSERT_EQ(window()->grid()->pageCount(), pages);
  EXPECT_EQ(window()->rows().size(), static_cast<std::size_t>(Mail::ROWS));
  window()->grid()->setPageIndex(pages - 1);
  // Keeping N mails from 5000 downwards ends at 5000 - N + 1; a cap of 100, for example, would end
  // at 4901.
  const int last = 5000 - static_cast<int>(MailData::MAX_MAIL_NUM) + 1;  // the last mail kept
  EXPECT_EQ(shownRows(), (std::vector<int>{last + 3, last + 2, last + 1, last}));
  EXPECT_EQ(window()->rows().size(), static_cast<std::size_t>(Mail::ROWS));
}

// Whatever the order of a reply over the cap, the box keeps the mails it lists first (the
// unread ones, then the newest), and its first page shows them.
TEST_F(MailViewTest, AListOverTheCapKeepsWhatTheBoxListsFirstInAnyReplyOrder) {
  const int sent = static_cast<int>(MailData::MAX_MAIL_NUM) + 100;
  // The unread mails have low indexes on purpose: a cut by index, or by place in the reply before
  // sorting, would lose them in some of the orders.
  const std::set<int> unread{5, 7, 9};
  std::vector<int> boxOrder{9, 7, 5};
  // Fills up with read mails from the highest index down until the cap is reached. The three
  // unread ones take up places, so the 100 mails that drop out are the read ones with the lowest
  // indexes.
  for (int index = sent; boxOrder.size() < MailData::MAX_MAIL_NUM; --index) {
    if (!unread.contains(index)) boxOrder.push_back(index);
  }
  openBox({});
  // The box stays open and gets one reply per order, so each round also replaces the list of the
  // round before.
  for (const auto& order : support::replyOrders()) {
    std::vector<testing::MailRow> rows;
    for (const int index : order.numbers(sent)) {
      rows.push_back({.index = index, .state = unread.contains(index) ? 0 : 1});
    }
    reply(rows);
    std::vector<int> kept;
    for (const auto& mail : mails().mailList()) kept.push_back(mail->index);
    EXPECT_EQ(kept, boxOrder) << order.name;
    EXPECT_EQ(shownRows(), (std::vector<int>{9, 7, 5, sent})) << order.name;
  }
}

TEST_F(MailViewTest, TheFiltersShowTheirTypesAndAnEmptyTabKeepsTheTickAllBoxWhileTheBoxHasMail) {
  // No mail has type 1, so the system tab comes out empty. The tick-all box follows the whole list
  // and not the tab, and therefore stays enabled there.
  openBox({{.index = 3, .type = 0}, {.index = 2, .type = 2}, {.index = 1, .type = 0}});
  const auto tickAll = std::dynamic_pointer_cast<ui::CheckBox>(window()->getChild("_CheckBox"));
  const struct {
    const char* tab;
    std::vector<int> rows;
  } cases[] = {{"_btnSys", {0, 0, 0, 0}},
               {"_btnWar", {2, 0, 0, 0}},
               {"_btnPlayer", {3, 1, 0, 0}},
               {"_btnAll", {3, 2, 1, 0}}};
  for (const auto& [tab, rows] : cases) {
    tapTab(tab);
    EXPECT_EQ(shownRows(), rows) << tab;
    EXPECT_TRUE(tickAll->mouseEnabled()) << tab;
    const auto clip =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window()->getChild(tab));
    EXPECT_TRUE(clip->getChildByName("_McLight")->visible()) << tab;
  }
  // The loop ended on the tab for the whole list, so the light of the first tab must have gone out
  // again.
  EXPECT_FALSE(
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window()->getChild("_btnSys"))
          ->getChildByName("_McLight")
          ->visible());
  // With no mail in the box at all the tick-all box stops taking the mouse and carries a filter
  // that marks it as disabled.
  reply({});
  EXPECT_FALSE(tickAll->mouseEnabled());
  EXPECT_FALSE(tickAll->filters().empty());
}

// A tick marks the mail the player saw: it never stays on its slot for another mail.
TEST_F(MailViewTest, TicksClearWhenThePageTheFilterOrTheListChanges) {
  openBox(tenMails());
  const auto flip = [&] { window()->grid()->nextPage(); };
  const auto filter = [&] { tapTab("_btnPlayer"); };
  // The refresh brings the very same ten mails, and the ticks are still expected to go: a new list
  // clears them whatever it contains.
  const auto refresh = [&] { reply(tenMails()); };
  for (const auto& change : {std::function<void()>(flip), std::function<void()>(filter),
                             std::function<void()>(refresh)}) {
    // The flip leaves the grid on its second page, so each round starts again from the first. The
    // player tab chosen in the second round stays on for the third, which does no harm as the ten
    // mails are all from players.
    window()->grid()->setPageIndex(0);
    tick(0);
    ASSERT_EQ(ticks(), (std::vector<bool>{true, false, false, false}));
    change();
    EXPECT_EQ(ticks(), (std::vector<bool>(4, false)));
    // The cleared ticks must be gone for the delete button as well, not just on the screen: it
    // raises the tip and asks nothing.
    tap(window()->getChild("_BtnDelete"));
    EXPECT_TRUE(lastTipIs("请先选择要删除的邮件"));
    EXPECT_EQ(alertText(), "(no box)");
  }
}

TEST_F(MailViewTest, AListReplyItsBodyCannotHoldReachesNeitherTheBoxNorItsTicks) {
  openBox(tenMails());
  tick(1);
  const std::size_t before = m_lists;
  // The count says two mails but the body holds one, so the parse fails before the listeners hear
  // of the reply.
  game.send(support::replyFrame(981, testing::MailBody::list({{.index = 99}}, 2).bytes()));
  reply({{.index = 5}});  // the next whole reply is heard
  // Both frames travel over one connection in order. A count of one more therefore means that the
  // broken reply was dropped and the whole one after it still got through.
  EXPECT_EQ(m_lists, before + 1);
  EXPECT_EQ(shownRows(), (std::vector<int>{5, 0, 0, 0}));
}

TEST_F(MailViewTest, DeletingThreeTickedMailsSendsThreeRequestsAtOnceLastRowFirst) {
  openBox({{.index = 4, .sender = "00000000000000b4"},
           {.index = 3, .sender = "00000000000000b3"},
           {.index = 2, .sender = "00000000000000b2"},
           {.index = 1, .sender = "00000000000000b1"}});
  // Slots 0, 1 and 3 hold the mails 4, 3 and 1; mail 2 in slot 2 stays without a tick.
  tick(0);
  tick(1);
  tick(3);
  tap(window()->getChild("_BtnDelete"));
  EXPECT_EQ(alertText(), "确定删除选中的3封邮件吗？");
  answerAlert("_yes");
  const auto sent = requests(3 * kReadOrDelete);
  ASSERT_EQ(sent.size(), 3u);
  // Slots are worked from the last to the first, which gives the order 1, 3, 4. Each request
  // carries the sender's guid together with the index of the mail.
  const std::pair<const char*, int> expected[] = {
      {"00000000000000b1", 1}, {"00000000000000b3", 3}, {"00000000000000b4", 4}};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    platform::ByteArray body = sent[i].body;
    // The integers of these bodies are little-endian, so the byte order is set before readInt();
    // the guid is read as text and does not depend on it.
    body.setEndian(platform::Endian::Little);
    EXPECT_EQ(sent[i].number, 983);
    EXPECT_EQ(body.readUTFBytes(20), expected[i].first);
    EXPECT_EQ(body.readInt(), expected[i].second);
  }
  // The rows close up without an answer from the server, and mail 2 moves to the first slot.
  EXPECT_EQ(shownRows(), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(MailViewTest, DeleteAllAsksFirstThenEmptiesTheBoxOrTellsThatItIsEmpty) {
  openBox({});
  tap(window()->getChild("_BtnDeleteAll"));
  // The question comes even for an empty box. Whether there is anything to delete is looked at
  // after the answer, and then a tip takes the place of the request.
  EXPECT_EQ(alertText(), "确定删除全部邮件吗？");
  EXPECT_TRUE(tips.empty());
  answerAlert("_yes");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(lastTipIs("邮箱中没有邮件"));
  EXPECT_EQ(game.receivedSize(), 0u);

  reply({{.index = 2}, {.index = 1}});
  tap(window()->getChild("_BtnDeleteAll"));
  answerAlert("_yes");
  const auto sent = requests(kReadOrDelete);
  // Two mails are deleted with a single request, which names no mail of its own: the guid is
  // filled with f and the index is -1.
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray body = sent[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(body.readUTFBytes(20), "ffffffffffffffff");
  EXPECT_EQ(body.readInt(), -1);
  EXPECT_TRUE(mails().mailList().empty());
  EXPECT_EQ(shownRows(), (std::vector<int>(4, 0)));
}

TEST_F(MailViewTest, OpeningAnUnreadMailMarksItReadOnceAndAReadOneSendsNothing) {
  openBox({{.index = 2, .state = 0, .title = "新邮件"}, {.index = 1, .state = 1}});
  tap(window()->rows().at(0)->getChild("_BtnAlpha"));
  const auto sent = requests(kReadOrDelete);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, 982);
  // The row turns to read without a reply from the server, from the change event of the local
  // list.
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(window()->rows().at(0)->getChild("_TxtState"))
          ->text(),
      "已读");
  ASSERT_TRUE(waitFor([&] { return view->mailRead()->inStage(); }));
  EXPECT_TRUE(box()->inStage());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(reader()->getChild("_txtTitle"))->text(),
            "新邮件");
  // The same mail is opened again. Its state is already read, so no second request goes out.
  tap(window()->rows().at(0)->getChild("_BtnAlpha"));
  loop.advance(250);
  EXPECT_EQ(game.receivedSize(), 0u);
}

TEST_F(MailViewTest, DeletingTheMailTheReadWindowShowsClosesItAndOtherDeletionsLeaveItOpen) {
  openBox({{.index = 3, .state = 1}, {.index = 2, .state = 1}, {.index = 1, .state = 1}});
  tap(window()->rows().at(1)->getChild("_BtnAlpha"));
  ASSERT_TRUE(waitFor([&] { return view->mailRead()->inStage(); }));
  // The read window shows mail 2 from slot 1. The tick goes to mail 3 in slot 0, whose deletion
  // must not touch that window.
  tick(0);
  tap(window()->getChild("_BtnDelete"));
  answerAlert("_yes");
  EXPECT_TRUE(view->mailRead()->inStage());
  tick(0);  // now the mail the read window shows
  tap(window()->getChild("_BtnDelete"));
  answerAlert("_yes");
  EXPECT_FALSE(view->mailRead()->inStage());
  // The read window drops its layout object when it closes, so reader() has to be null and
  // pointers into it should not be used further.
  EXPECT_EQ(reader(), nullptr);
  EXPECT_EQ(shownRows(), (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(MailViewTest, TheReadWindowRepliesOnlyToPlayersWithTheTitleAfterTheReplyText) {
  openBox({{.index = 2, .type = 1, .state = 1},
           {.index = 1, .state = 1, .name = "李四", .title = "约战"}});
  tap(window()->rows().at(0)->getChild("_BtnAlpha"));
  ASSERT_TRUE(waitFor([&] { return view->mailRead()->inStage(); }));
  // This local hides the fixture's reply() for the rest of the test, so no further list can be
  // sent by that name here.
  const auto reply =
      std::dynamic_pointer_cast<platform::InteractiveObject>(reader()->getChild("_btnReply"));
  EXPECT_FALSE(reply->mouseEnabled());
  EXPECT_FALSE(reply->filters().empty());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(reader()->getChild("_txtName"))->text(),
            "【系统】");

  // The read window is still open and takes the second mail in place. The button fetched for the
  // first mail is the same object and can be checked again.
  tap(window()->rows().at(1)->getChild("_BtnAlpha"));
  EXPECT_TRUE(reply->mouseEnabled());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(reader()->getChild("_txtTime"))->text(),
            "2012-07-05 00:05:03");
  tap(reader()->getChild("_btnReply"));
  ASSERT_TRUE(waitFor([&] { return view->mailSend()->inStage(); }));
  // The write window takes the place of both others, so the box and the read window are gone once
  // it is up.
  EXPECT_FALSE(box()->inStage());
  EXPECT_FALSE(view->mailRead()->inStage());
  EXPECT_EQ(writer()->receiver().guid, "00000000000000b2");
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(writer()->getChild("_txtName"))->text(),
            "李四");
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(writer()->getChild("_txtTitle"))->text(),
            "回复：约战");
  // The receiver is filled from the mail in the list, and that mail has to keep its own name after
  // the reply.
  EXPECT_EQ(mails().getMailById(1)->sourName(), "李四");
}

TEST_F(MailViewTest, TheReadWindowsDeleteAsksNothing) {
  openBox({{.index = 2, .state = 1}, {.index = 1, .state = 1}});
  tap(window()->rows().at(1)->getChild("_BtnAlpha"));
  ASSERT_TRUE(waitFor([&] { return view->mailRead()->inStage(); }));
  tap(reader()->getChild("_btnDelete"));
  // Unlike the delete button of the box, this one sends its request with no question before it.
  EXPECT_EQ(alertText(), "(no box)");
  const auto sent = requests(kReadOrDelete);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, 983);
  EXPECT_FALSE(view->mailRead()->inStage());
  EXPECT_EQ(shownRows(), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(MailViewTest, AMailFromACornerMessageOpensInTheReadWindowAndTheListIsAskedAgain) {
  openBox({{.index = 2, .state = 0, .title = "角落"}, {.index = 1, .state = 1}});
  box()->close();
  // The mail to open is handed over before show(). Closing the box did not clear the model, so the
  // mail can still be found by its index.
  box()->defaultReadMail = mails().getMailById(2);
  box()->show();
  const auto sent = requests(openMail().size() * 2 + kReadOrDelete);
  ASSERT_EQ(sent.size(), 3u);
  // The box asks for its list, the unread mail is marked as read, and the list is asked for once
  // more. With a mail that was already read, the request in the middle would be missing.
  EXPECT_EQ(sent[0].number, 980);
  EXPECT_EQ(sent[1].number, 982);
  EXPECT_EQ(sent[2].number, 980);
  // The field is used up by one show; if it stayed set, the next opening would bring up the same
  // mail again.
  EXPECT_EQ(box()->defaultReadMail, nullptr);
  ASSERT_TRUE(waitFor([&] { return view->mailRead()->inStage(); }));
  EXPECT_TRUE(box()->inStage());
  EXPECT_EQ(view->mailRead()->mailInfo, mails().getMailById(2));

  // A mail gone from the list opens the box alone.
  view->mailRead()->close();
  box()->close();
  // Null is also what getMailById() returns for an index that is not in the list.
  box()->defaultReadMail = nullptr;
  box()->show();
  EXPECT_EQ(takeSent(openMail().size()), openMail());
  EXPECT_TRUE(box()->inStage());
  EXPECT_FALSE(view->mailRead()->inStage());
}

TEST_F(MailViewTest, ClosingTheWindowsLeavesNoListenerOrDelayBehind) {
  // The first opening loads the movies; their count is taken once they are in.
  openBox({{.index = 1, .state = 1}});
  tap(window()->rows().at(0)->getChild("_BtnAlpha"));
  ASSERT_TRUE(waitFor([&] { return view->mailRead()->inStage(); }));
  view->mailRead()->close();
  box()->close();
  // Waits out the longer of the two pop-up delays, so that timers still running from the first
  // round do not end up in the count.
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  const auto before = support::leftovers(*stage);

  // The second round goes through a row, a tick, a filter, a reply and the close buttons. It needs
  // no list reply, since the model still holds the mail from the first round.
  box()->show();
  tap(window()->rows().at(0)->getChild("_BtnAlpha"));
  tap(window()->rows().at(0)->getChild("_CheckBox"));
  tap(window()->getChild("_btnSys"));
  tap(reader()->getChild("_btnReply"));
  // No wait is needed here, as the movies are already loaded and the window comes up within the
  // tap.
  ASSERT_TRUE(view->mailSend()->inStage());
  tap(writer()->getChild("_btnClose"));
  ASSERT_TRUE(box()->inStage());
  tap(window()->getChild("_Win"));
  box()->close();
  // The same delay as before the first count, so that both counts are taken in the same settled
  // state.
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  EXPECT_FALSE(view->mailRead()->inStage());
  EXPECT_FALSE(view->mailSend()->inStage());
  EXPECT_EQ(support::leftovers(*stage), before);
}

}  // namespace
}  // namespace chat
