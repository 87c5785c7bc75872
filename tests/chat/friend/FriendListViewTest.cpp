/*
 * Drives the friend window against a scripted server on a loopback connection and checks both what
 * the window shows and which requests leave the client. Tests push list replies, tap tabs, rows,
 * menu entries and dialogs, then compare the visible rows or read back the bodies of the requests.
 * Most begin with open(), which starts the view, drains its list request, answers it and shows the
 * window. Requests are collected since the last collection, so one left undrained would turn up in
 * a later count. The clock moves by hand, and requests repeated too soon are held back, hence the
 * pauses between some steps.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FriendFixture.h"
#include "character/Mod_Home.h"
#include "chat/ChatExt.h"
#include "chat/ChatView.h"
#include "chat/friend/FriendAdd.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/FriendWin.h"
#include "chat/friend/McList.h"
#include "chat/mail/MailSendRead.h"
#include "chat/mail/MailSendView.h"
#include "core/protocols/FrameHeader.h"
#include "home/FarmView.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/ReplyOrders.h"
#include "ui/Label.h"

namespace chat {
namespace {

// Requests are awaited by their full size, header included. A relation request without a name has
// a body of 20 + 4 + 20 = 44 bytes, and one with a name adds 32 and comes to 76.
constexpr std::size_t kHeader = core::FrameHeader::SIZE;

class FriendListViewTest : public testing::FriendFixture {
 protected:
  std::shared_ptr<FriendListView> friends() { return view->friendList(); }
  // Dereferences the window without a check, so the friend view must have been started before this
  // is called.
  FriendWin& win() { return *friends()->friendWin(); }
  // Opens the window and answers its list request with this list.
  void open(const testing::FriendBody& list) {
    // Starting the view already sends the list request. It is drained here so that the tests count
    // only what they cause themselves.
    friends()->init();
    sent(Mod_Friend::FRINED_REQUEST_LIST.protocol_req, kHeader);
    push(Mod_Friend::GET_FRIEND_LIST, list);
    friends()->show();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(friends()->inStage());
  }
  std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    // Covers the rows of the page now shown, not the whole list.
    for (const auto& row : win().rows()) names.push_back(row->friendData()->name);
    return names;
  }
  void tapTab(const char* name) { tap(win().Instance()->getChildByName(name)); }
  // The operation and target of a relation request.
  static std::pair<int, std::string> operation(platform::ByteArray& body) {
    // The first 20 bytes hold the own player's id. Next come the operation as an int and the
    // target's id in a field of 20 bytes. Reading moves the position of the body passed in, which
    // is why it is taken by reference.
    body.setPosition(20);
    const int op = body.readInt();
    return {op, body.readUTFBytes(20)};
  }
};

TEST_F(FriendListViewTest, RowsStandInBandsWithTheirMarkersAndOnlineLook) {
  open(testing::FriendBody()
           .i16(1)
           .i32(4)
           .entry("a", "A", 0)
           .entry("b", "B", 1)
           .entry("c", "C", 0, 1)
           .entry("d", "D", 0, 0, 1));
  // C and D come first although both are offline, because they carry a farm or tree mark. B
  // follows as online, and A, with neither, is last.
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"C", "D", "B", "A"}));
  const auto& rows = win().rows();
  EXPECT_TRUE(rows[0]->farmMarker()->visible());
  EXPECT_FALSE(rows[0]->treeMarker()->visible());
  EXPECT_TRUE(rows[1]->treeMarker()->visible());
  EXPECT_TRUE(rows[2]->sexIcon()->filters().empty());
  // An offline friend is recognised by a filter on the sex icon, and an online one has none.
  EXPECT_FALSE(rows[3]->sexIcon()->filters().empty());
  EXPECT_EQ(rows[3]->friendData()->tempOnLine, 0);
  EXPECT_EQ(rows[2]->friendData()->tempOnLine, 1);
  // The entry was written without a level, so the 30 is what FriendBody fills in.
  EXPECT_EQ(rows[2]->info()->text(), "B(Lv.30)");

  // A tap on the farm marker of the first row visits that friend's farm, not the menu.
  loop.advance(201);
  tap(rows[0]->farmMarker());
  const auto entered = sent(character::Mod_Home::ENTER_HOME.protocol_req, kHeader + 20);
  ASSERT_EQ(entered.size(), 1U);
  // The body is the 20-byte id of the player visited. Its first byte shows that the marker of row
  // 0 belongs to C, the first friend after sorting, and not to A, the first in the reply.
  EXPECT_EQ(entered[0].bytes()[0], 'c');
}

TEST_F(FriendListViewTest, BeforeTheFirstListTheWindowShowsItsEmptyTextAndAsksAgain) {
  friends()->init();
  EXPECT_EQ(sent(Mod_Friend::FRINED_REQUEST_LIST.protocol_req, kHeader).size(), 1U);
  loop.advance(300);
  friends()->show();
  ASSERT_TRUE(friends()->inStage());
  // The list has not arrived yet, so showing the window asks a second time. The first request was
  // drained above and is not counted again.
  EXPECT_EQ(sent(Mod_Friend::FRINED_REQUEST_LIST.protocol_req, kHeader).size(), 1U);
  const auto empty =
      std::dynamic_pointer_cast<ui::Label>(win().Instance()->getChildByName("_NullText"));
  EXPECT_TRUE(empty->visible());
  EXPECT_EQ(empty->text(), "没有好友");
  // The window is already open, so the reply itself has to fill the rows and hide the empty text.
  push(Mod_Friend::GET_FRIEND_LIST, testing::FriendBody().i16(1).i32(1).entry("a", "A", 1));
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"A"}));
  EXPECT_FALSE(empty->visible());
  // Later openings with the list there ask for nothing.
  friends()->close();
  // With this pause a second request would not be held back as a repeat, so silence afterwards
  // means that the window did not ask.
  loop.advance(300);
  friends()->show();
  EXPECT_TRUE(nothingSent());
}

// Replies that end early run no listener: the first list still counts as missing, and a state
// push after a real "went offline" one adds no second line.
TEST_F(FriendListViewTest, RelationRepliesThatEndEarlyChangeNothingShown) {
  friends()->init();
  EXPECT_EQ(sent(Mod_Friend::FRINED_REQUEST_LIST.protocol_req, kHeader).size(), 1U);
  // Sent directly and not through push(), which returns only after listeners have run, and for
  // this reply none do. Two entries are announced and one follows.
  game.send(support::replyFrame(Mod_Friend::GET_FRIEND_LIST.protocol_res,
                                testing::FriendBody().i16(1).i32(2).entry("a", "A", 1).bytes()));
  loop.advance(300);
  friends()->show();
  ASSERT_TRUE(friends()->inStage());
  EXPECT_EQ(sent(Mod_Friend::FRINED_REQUEST_LIST.protocol_req, kHeader).size(), 1U)
      << "the cut list is asked for again";
  push(Mod_Friend::GET_FRIEND_LIST, testing::FriendBody().i16(1).i32(1).entry("a", "A", 1));

  view->chat()->show();
  // A reference to the live list, so its size grows with later lines, while the count taken next
  // stays fixed.
  const auto& lines = view->chat()->layoutObject()->allList();
  const std::size_t before = lines.size();
  push(Mod_Friend::FRINED_ONLINE_STATE,
       testing::FriendBody().guid("a").i32(FriendData::EM_NOTIFY_OFFLINE));
  ASSERT_EQ(lines.size(), before + 1);
  // This state push ends after the guid, before its kind. The offline flag of the push before is
  // still in the model, so a listener run now would write the same line again.
  game.send(support::replyFrame(Mod_Friend::FRINED_ONLINE_STATE.protocol_res,
                                testing::FriendBody().guid("a").bytes()));
  // Replies are handled in the order sent, so once this one has reached its listeners the cut one
  // before it has been dealt with too.
  push(Mod_Friend::GET_FRIEND_LIST, testing::FriendBody().i16(1).i32(1).entry("a", "A", 0));
  EXPECT_EQ(lines.size(), before + 1);
}

TEST_F(FriendListViewTest, EachTabHasItsMenuAndTheBlacklistNeitherAddsNorChats) {
  open(testing::FriendBody()
           .i16(7)
           .i32(1)
           .entry("a", "A", 1)
           .i32(1)
           .entry("c", "C", 1)
           .i32(1)
           .entry("d", "D", 1));
  // Reduces a tab's menu to its action ids in order, so the checks do not depend on the texts.
  const auto ids = [](int tab) {
    std::vector<int> out;
    for (const auto& record : FriendWin::menuOf(tab)) out.push_back(record.id);
    return out;
  };
  using W = FriendWin;
  EXPECT_EQ(ids(FriendListView::GROUP_FRIEND),
            (std::vector<int>{W::LOOKUP, W::CHAT, W::MAIL, W::FARM, W::REMOVE, W::TO_BLACKLIST}));
  // Recent contacts lack only the farm entry of the friends' menu.
  EXPECT_EQ(ids(FriendListView::GROUP_RECENTCONTACT),
            (std::vector<int>{W::LOOKUP, W::CHAT, W::MAIL, W::REMOVE, W::TO_BLACKLIST}));
  EXPECT_EQ(ids(FriendListView::GROUP_BLACK), (std::vector<int>{W::LOOKUP, W::TO_FRIENDS}));

  tapTab("_BlackList");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"C"}));
  EXPECT_FALSE(win().Instance()->getChildByName("_Add")->visible());
  tap(win().rows()[0]->content());
  // Asserted rather than expected, because row 1 is used right after.
  ASSERT_EQ(win().menu().rows().size(), 2U);
  // The menu acts by the entry's id: its text may read anything.
  win().menu().rows()[1]->setText("?");
  tap(win().menu().rows()[1]->Instance()->getChildByName("_Back"));
  auto moves = sent(Mod_Friend::FRINED_ACTION.protocol_req, kHeader + 76);
  ASSERT_EQ(moves.size(), 1U);
  // Operation 0 moves a player to the friends, and adding by name sends the same number. The body
  // has the longer form here, with the name field.
  EXPECT_EQ(operation(moves[0]), (std::pair<int, std::string>{0, "c"}));
  // The entry stays in its group until the server's next list.
  EXPECT_EQ(model()->blackList[0]->group, Mod_Friend::EM_RELATION_BLACKLIST);

  // The double click is dispatched by hand at the row's content and bubbles, so a listener further
  // up hears it as well. On the blacklist it must not even bring up a tip.
  win().rows()[0]->content()->dispatchEvent(
      platform::Event(platform::MouseEvent::DOUBLE_CLICK, true));
  EXPECT_TRUE(tips.empty());

  tapTab("_Recent");
  EXPECT_TRUE(win().Instance()->getChildByName("_Add")->visible() == false);
  tapTab("_Friend");
  EXPECT_TRUE(win().Instance()->getChildByName("_Add")->visible());
}

TEST_F(FriendListViewTest, RecentContactsAreDeletedAfterYesAndMovedWithoutTheirName) {
  open(testing::FriendBody().i16(4).i32(1).entry("d", "D", 0));
  tapTab("_Recent");
  // Finds the position of an action by its id and taps the menu row at that position, which relies
  // on the rows standing in the same order as menuOf() lists them.
  const auto choose = [this](int action) {
    tap(win().rows()[0]->content());
    const auto records = FriendWin::menuOf(FriendListView::GROUP_RECENTCONTACT);
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].id == action) tap(win().menu().rows()[i]->Instance()->getChildByName("_Back"));
    }
  };
  choose(FriendWin::REMOVE);
  // This is text 1777 of the fixture with its $<1> replaced by the contact's name.
  EXPECT_EQ(alertText(), "删除D？");
  answerAlert("_no");
  // The deletion waits for the answer, so a no must leave the connection silent.
  EXPECT_TRUE(nothingSent());
  choose(FriendWin::REMOVE);
  answerAlert("_yes");
  auto deletes = sent(Mod_Friend::FRINED_ACTION.protocol_req, kHeader + 44);
  ASSERT_EQ(deletes.size(), 1U);
  EXPECT_EQ(deletes[0].length(), 44U);
  // Operation 5 deletes, and 2 further down moves to the blacklist. Both go out for a recent
  // contact in the short form of 44 bytes, without the name field.
  EXPECT_EQ(operation(deletes[0]), (std::pair<int, std::string>{5, "d"}));

  loop.advance(300);
  choose(FriendWin::TO_BLACKLIST);
  auto moves = sent(Mod_Friend::FRINED_ACTION.protocol_req, kHeader + 44);
  ASSERT_EQ(moves.size(), 1U);
  EXPECT_EQ(moves[0].length(), 44U);
  EXPECT_EQ(operation(moves[0]), (std::pair<int, std::string>{2, "d"}));
  EXPECT_EQ(model()->recentList[0]->group, Mod_Friend::EM_RELATION_RECENTCONTACT);

  // Chatting with an offline contact only tells so; a mail to him is written all the same.
  choose(FriendWin::CHAT);
  ASSERT_EQ(tips.size(), 1U);
  EXPECT_NE(tips[0].find("提示"), std::string::npos);
  choose(FriendWin::MAIL);
  const auto writer = view->mailSend();
  ASSERT_TRUE(writer->inStage());
  // The mail window opens with its receiver already set from the row, both guid and name.
  EXPECT_EQ(writer->layoutObject()->receiver().guid, "d");
  EXPECT_EQ(writer->layoutObject()->receiver().name, "D");
}

TEST_F(FriendListViewTest, AddByNameSendsTheInvalidGuidAndThePaddedName) {
  open(testing::FriendBody().i16(1).i32(0));
  tap(win().Instance()->getChildByName("_Add"));
  const auto& dialog = friends()->friendAdd();
  ASSERT_TRUE(dialog && dialog->content()->parent());
  tap(dialog->Instance()->getChildByName("_Add"));
  // An empty name brings up the prompt inside the dialog and sends nothing.
  EXPECT_EQ(dialog->info()->text(), "请输入名字");
  EXPECT_TRUE(nothingSent());

  dialog->nameField()->setText("小明");
  tap(dialog->Instance()->getChildByName("_Add"));
  auto adds = sent(Mod_Friend::FRINED_ACTION.protocol_req, kHeader + 76);
  ASSERT_EQ(adds.size(), 1U);
  platform::ByteArray& body = adds[0];
  EXPECT_EQ(body.length(), 76U);
  EXPECT_EQ(body.readUTFBytes(20), "me");
  EXPECT_EQ(body.readInt(), 0);
  // Only the name is known when adding by name, so the guid field carries sixteen f characters as
  // a placeholder.
  EXPECT_EQ(body.readUTFBytes(20), "ffffffffffffffff");
  EXPECT_EQ(body.readUTFBytes(32), "小明");
  // The name takes 6 bytes in UTF-8, so the rest of its 32-byte field is zero up to the last byte.
  EXPECT_EQ(body.bytes().back(), 0);
  EXPECT_FALSE(dialog->content()->parent());

  // Opening the dialog again must not bring back the name typed before.
  tap(win().Instance()->getChildByName("_Add"));
  EXPECT_EQ(dialog->nameField()->text(), "");
}

TEST_F(FriendListViewTest, SixFriendsMakeTwoPagesAndATabChangeShowsPageOne) {
  testing::FriendBody body;
  body.i16(1).i32(6);
  for (const char* guid : {"a", "b", "c", "d", "e", "f"}) body.entry(guid, guid, 1);
  open(body);
  // A page holds five rows, so the sixth friend stands alone on the second page.
  EXPECT_EQ(win().list()->pageCount(), 2);
  win().list()->setPageIndex(1);
  // The mask of 0 changes no field, yet the push still reaches the listeners. The refresh it
  // causes must not throw the user back to the first page.
  push(Mod_Friend::FRINED_A_UPDATE, testing::FriendBody().guid("me").guid("a").i32(0));
  EXPECT_EQ(win().list()->pageIndex(), 1);
  tapTab("_Recent");
  tapTab("_Friend");
  EXPECT_EQ(win().list()->pageIndex(), 0);
  // The tab chosen last stays chosen across a close.
  tapTab("_Recent");
  friends()->close();
  friends()->show();
  EXPECT_EQ(friends()->currentTab(), FriendListView::GROUP_RECENTCONTACT);
}

// A long list costs one page of rows; each page turned up fills them with its own entries,
// and a row acts on the entry it shows.
TEST_F(FriendListViewTest, ALongListKeepsOnePageOfRowsThatEveryPageRefills) {
  testing::FriendBody body;
  const std::size_t sent = FriendData::MAX_RELATION_NUM + 100;
  body.i16(1).i32(static_cast<std::int32_t>(sent));
  for (std::size_t i = 0; i < sent; ++i) body.entry("g" + std::to_string(i), std::to_string(i), 1);
  open(body);
  // Entries past the cap are dropped by the model, so the pages follow from the cap and not from
  // the number sent.
  const int pages = static_cast<int>(FriendData::MAX_RELATION_NUM) / FriendWin::ROWS;
  ASSERT_EQ(win().list()->pageCount(), pages);
  // A copy of the row pointers, so the comparison in the loop fails if turning a page creates rows
  // or reorders them.
  const auto pool = win().list()->itemList();
  ASSERT_EQ(pool.size(), static_cast<std::size_t>(FriendWin::ROWS));
  // Jumps into the middle, then to the last page, then back to the first, so that every turn finds
  // rows filled by another page.
  for (const int page : {37, pages - 1, 0}) {
    win().list()->setPageIndex(page);
    EXPECT_EQ(win().list()->itemList(), pool);
    const auto rows = win().rows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(FriendWin::ROWS)) << page;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // All friends are equally online and unmarked, so they keep the order of the reply. Page 37
      // with five rows starts at 37 * 5 = 185.
      EXPECT_EQ(rows[i]->friendData()->name, std::to_string(page * FriendWin::ROWS + i));
    }
    // Tapping the second row must choose the entry it shows now, 186 on page 37, and not one it
    // held on an earlier page.
    tap(rows[1]->content());
    ASSERT_TRUE(win().currentEntry());
    EXPECT_EQ(win().currentEntry()->name, std::to_string(page * FriendWin::ROWS + 1));
  }
}

// Whatever the order of a group over the cap, the list keeps the friends the window lists
// first (something to do at their home, then online) before the offline ones, and the first
// page shows them.
TEST_F(FriendListViewTest, AGroupOverTheCapKeepsWhatTheWindowListsFirstInAnyReplyOrder) {
  const int sent = static_cast<int>(FriendData::MAX_RELATION_NUM) + 100;
  const int farm = 300;
  const std::set<int> online{597, 598, 599, 600};
  bool opened = false;
  for (const auto& order : support::replyOrders()) {
    const std::vector<int> numbers = order.numbers(sent);
    testing::FriendBody body;
    body.i16(1).i32(sent);
    for (const int n : numbers) {
      // Number 300 is offline and has only the farm mark, so it tests that rule apart from the
      // online one.
      body.entry("g" + std::to_string(n), std::to_string(n), online.contains(n) ? 1 : 0,
                 n == farm ? 1 : 0);
    }
    // All orders run through one window: the first reply opens it, and the later ones replace the
    // list while it is shown.
    if (opened) {
      push(Mod_Friend::GET_FRIEND_LIST, body);
    } else {
      open(body);
      opened = true;
    }
    // The offline friends kept are the first of the reply; all keep the reply's order.
    std::size_t offline = FriendData::MAX_RELATION_NUM - 1 - online.size();
    std::vector<std::string> expected;
    // The farm friend and the four online ones take five places however late they come, which
    // leaves MAX_RELATION_NUM - 5 for offline friends. Those places are used up in reply order,
    // and offline friends after that are left out.
    for (const int n : numbers) {
      const bool first = n == farm || online.contains(n);
      if (first || offline > 0) expected.push_back(std::to_string(n));
      if (!first && offline > 0) --offline;
    }
    std::vector<std::string> kept;
    for (const auto& entry : model()->friendList) kept.push_back(entry->name);
    EXPECT_EQ(kept, expected) << order.name;
    // The farm friend leads, then come the four online ones in reply order, which together fill
    // the five rows exactly.
    std::vector<std::string> firstPage{std::to_string(farm)};
    for (const int n : numbers) {
      if (online.contains(n)) firstPage.push_back(std::to_string(n));
    }
    EXPECT_EQ(win().list()->pageIndex(), 0) << order.name;
    EXPECT_EQ(shownNames(), firstPage) << order.name;
  }
}

TEST_F(FriendListViewTest, TheFirstRecommendationAnnouncesTheFunctionOnce) {
  friends()->init();
  // The window is never shown here, and even a reply with no recommended players triggers the
  // announcement.
  push(Mod_Friend::RECOMMAND_FRINED, testing::FriendBody().guid("me").i32(0));
  EXPECT_EQ(alertText(), "好友开启");
  answerAlert("_yes");
  EXPECT_FALSE(view->alert()->boxVisible());
  push(Mod_Friend::RECOMMAND_FRINED, testing::FriendBody().guid("me").i32(0));
  EXPECT_FALSE(view->alert()->boxVisible());
}

}  // namespace
}  // namespace chat
