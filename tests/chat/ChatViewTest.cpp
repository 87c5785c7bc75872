/*
 * Drives the chat panel from both sides and checks what it shows and sends. push() hands in a line
 * as received, which is routed by channel to the tab lists, private chat, the post list or the
 * corner message; type() and send() go the other way, and sentLines() reads what went out. Timed
 * behaviour is moved on with seconds(), loop.advance() or direct timerProcess() calls. Windows
 * come up asynchronously the first time, so a test that needs one on the stage calls show() and
 * then waits with waitFor() before touching it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatPanelFixture.h"
#include "chat/ChatFormat.h"
#include "chat/ChatView.h"
#include "chat/ChatWinView.h"
#include "chat/FaceBox.h"
#include "chat/friend/FriendMessageView.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextEvent.h"
#include "shell/delaymessage/DelayMessage.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "shell/delaymessage/DelayNotifyType.h"
#include "support/Leftovers.h"

namespace chat::testing {
namespace {

constexpr const char* kOther = "00000002000000aa";

using ChatViewTest = ChatPanelFixture;

// Looks for a part of a line, because the lists keep formatted lines with font tags around the
// text. An empty list holds nothing. A caller can pass a braced single line to test just one end
// of a list.
bool holds(const std::deque<std::string>& list, const std::string& part) {
  for (const auto& line : list) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST_F(ChatViewTest, BuiltOnTheAllTabWithTheWelcomeLineAndTwoEmptyRows) {
  ChatExt& chat = panel();
  EXPECT_EQ(chat.currentType(), ChatExt::ALL);
  // The shown tab and the channel for sending are two separate values: on the ALL tab a typed line
  // goes out as WORLD.
  EXPECT_EQ(chat.messageType(), Mod_Chat::WORLD);
  ASSERT_EQ(chat.allList().size(), 1u);
  EXPECT_EQ(chat.allList()[0], "<font color='#DCECAB'>欢迎来到聊天\n</font><br/>");
  EXPECT_FALSE(chat.content()->visible());
  EXPECT_EQ(oneLine(), "");
  // The start record went to the store "zabo".
  EXPECT_TRUE(launcher::Cookie(ChatView::COOKIE).getCookie(ChatView::COOKIE_KEY).contains("time"));
}

TEST_F(ChatViewTest, RoutesEachChannel) {
  // The corner stack is null until its layout has come in, so it has to be up before the line on
  // channel 8 is pushed.
  view->delayMessage()->show();
  ASSERT_TRUE(waitFor([this] { return view->delayMessage()->layoutObject() != nullptr; }));
  // The sizes are running totals after each push, so the order of the cases matters. The all list
  // starts at 1 because of the welcome line; channel 9 raises it to 2, and 1, 2 and 4 raise it to
  // 3, 4 and 5, while 1 also fills the world list and 2 the family list.
  struct Case {
    int channel;
    std::size_t all, world, family;
  };
  // 0, 6, 7 and 10 have no list; 3 goes to private chat; 5 and 8 leave the lists.
  for (const Case& c : {Case{0, 1, 0, 0}, Case{6, 1, 0, 0}, Case{7, 1, 0, 0}, Case{10, 1, 0, 0},
                        Case{3, 1, 0, 0}, Case{5, 1, 0, 0}, Case{8, 1, 0, 0}, Case{9, 2, 0, 0},
                        Case{1, 3, 1, 0}, Case{2, 4, 1, 1}, Case{4, 5, 1, 1}}) {
    push(ChatBody::line(c.channel, "line" + std::to_string(c.channel), kOther, "他"));
    SCOPED_TRACE(c.channel);
    EXPECT_EQ(panel().allList().size(), c.all);
    EXPECT_EQ(panel().worldList().size(), c.world);
    EXPECT_EQ(panel().factionList().size(), c.family);
  }
  EXPECT_TRUE(holds(panel().allList(), "[通告]"));
  ASSERT_EQ(chat()->postList().size(), 1u);
  // A post keeps the bare text, without the font tag that lines in the tab lists carry.
  EXPECT_EQ(chat()->postList()[0].html, "line5");
  const auto& stack = view->delayMessage()->layoutObject();
  ASSERT_TRUE(stack);
  // The message may already be shown or still be queued at this moment, so both lists are counted
  // together and the entry is taken from whichever holds it.
  ASSERT_EQ(stack->shown().size() + stack->waiting().size(), 1u);
  const auto& corner = stack->shown().empty() ? stack->waiting()[0] : stack->shown()[0];
  EXPECT_EQ(corner->id, shell::DelayNotifyType::TakeBibleSuccess);
}

TEST_F(ChatViewTest, PrivateLinesGoToPrivateChat) {
  const std::size_t shown = panel().allList().size();
  push(ChatBody::line(Mod_Chat::PRIVATE, "hello", kOther, "他"));
  // The trailing 1 marks the copy of a line the player sent himself; the guid and name are still
  // those of the partner.
  push(ChatBody::line(Mod_Chat::PRIVATE, "mine", kOther, "他", 1));
  const auto& unread = view->friendMessage()->msgList()[kOther];
  ASSERT_EQ(unread.size(), 1u) << "the own line's copy finds no window and is dropped";
  EXPECT_EQ(unread[0].message, "hello");
  EXPECT_EQ(unread[0].name, "他");
  EXPECT_EQ(panel().allList().size(), shown);
}

TEST_F(ChatViewTest, AMutedSenderShowsNowhereAndLeavesTheStripAlone) {
  // The sender has to be muted before his line arrives, since the check here is that the line
  // enters neither the world list nor the strip of speakers.
  ChatFormat::addShieldPlayerId(kOther);
  push(ChatBody::line(Mod_Chat::WORLD, "muted", kOther, "他"));
  EXPECT_TRUE(panel().worldList().empty());
  EXPECT_TRUE(panel().speakers().empty());
}

// Thirty lines w0 to w29 against a limit of twenty leave w10 to w29, oldest at the front and
// newest at the back. The welcome line is pushed out of the all list in the same way.
TEST_F(ChatViewTest, EachListKeepsItsNewestTwenty) {
  for (int i = 0; i < 30; ++i)
    push(ChatBody::line(Mod_Chat::WORLD, "w" + std::to_string(i), kOther, "他"));
  ASSERT_EQ(panel().worldList().size(), ChatExt::MAX_COUNT_OF_MSG);
  ASSERT_EQ(panel().allList().size(), ChatExt::MAX_COUNT_OF_MSG);
  EXPECT_TRUE(holds({panel().worldList().front()}, "w10"));
  EXPECT_TRUE(holds({panel().allList().back()}, "w29"));
  // Switching the tab fills the text field from that tab's list, so the field can be compared with
  // the trimmed list.
  chat()->changeChannel(Mod_Chat::WORLD);
  EXPECT_NE(panel().chatField()->textField()->text().find("w29"), std::string::npos);
  // None of w10 to w29 contains "w9", so finding it would mean that a dropped line is still drawn.
  EXPECT_EQ(panel().chatField()->textField()->text().find("w9"), std::string::npos);
}

// One line in the tab leaves the one-line chat empty, two lines show just the newer one, and with
// three the last two appear.
TEST_F(ChatViewTest, TheOneLineChatShowsTheLastTwoLinesOfTheCurrentTab) {
  // The world list starts empty, unlike the all list with its welcome line, so the pushes below
  // are counted from zero.
  chat()->changeChannel(Mod_Chat::WORLD);
  push(ChatBody::line(Mod_Chat::WORLD, "first", kOther, "他"));
  EXPECT_EQ(oneLine(), "");
  push(ChatBody::line(Mod_Chat::WORLD, "second", kOther, "他"));
  EXPECT_EQ(oneLine().find("first"), std::string::npos);
  EXPECT_NE(oneLine().find("second"), std::string::npos);
  push(ChatBody::line(Mod_Chat::WORLD, "third", kOther, "他"));
  EXPECT_NE(oneLine().find("second"), std::string::npos);
  EXPECT_NE(oneLine().find("third"), std::string::npos);
  // An empty tab leaves the one-line chat as it was.
  const std::string shown = oneLine();
  chat()->changeChannel(Mod_Chat::FACTION);
  EXPECT_EQ(oneLine(), shown);
}

TEST_F(ChatViewTest, ASendDuringTheCoolDownIsRefusedUntilTheFourthTick) {
  type("hello");
  panel().send();
  ASSERT_EQ(sentLines(1).size(), 1u);
  EXPECT_EQ(panel().input()->text(), "");
  // Three ticks after the send the cool-down still runs; the one further tick below is the fourth
  // and ends it.
  seconds(3);
  type("again");
  panel().send();
  // A refused line stays in the input, which is why the next send() needs no new type().
  EXPECT_EQ(panel().input()->text(), "again");
  EXPECT_EQ(panel().allList().back(), "<font color='#FFFFFF'>[提示]发言太快</font><br/>");
  seconds(1);
  panel().send();
  auto lines = sentLines(2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(sentText(lines[1]), "again");
  EXPECT_EQ(sentChannel(lines[1]), Mod_Chat::WORLD);
  // The history takes lines that went out, oldest first. send() ran three times, but the refused
  // attempt left no entry.
  EXPECT_EQ(panel().sendChatList(), (std::vector<std::string>{"hello", "again"}));
}

TEST_F(ChatViewTest, ALineThatDidNotGoOutKeepsItsTextAndStartsNoCoolDown) {
  // With the connection closed a send fails, and then neither the input, the timer nor the history
  // may change, so the player can try again at once.
  data.close();
  type("lost");
  panel().send();
  EXPECT_EQ(panel().input()->text(), "lost");
  EXPECT_EQ(panel().timerNum(), 0);
  EXPECT_TRUE(panel().sendChatList().empty());
  // A share that fails must not start its cool-down either.
  chat()->showMsg({"[ITEM", "x]"});
  EXPECT_EQ(chat()->showNum(), 0);
}

TEST_F(ChatViewTest, SharesHaveTheirOwnCoolDown) {
  // A share comes as pieces that are joined with underscores: these three go out as "[MSG1_1_a]".
  chat()->showMsg({"[MSG1", "1", "a]"});
  ASSERT_EQ(sentLines(1).size(), 1u);
  EXPECT_EQ(chat()->showNum(), ChatView::SHARE_COOL_DOWN);
  // The ticks are made by hand here. After two of them the refusal below names 8 seconds as the
  // time left.
  view->timerProcess();
  view->timerProcess();
  chat()->showMsg({"[MSG1", "2", "b]"});
  EXPECT_TRUE(holds(panel().allList(), "8秒后才能再次展示"));
  // A typed line does not wait for the share cool-down.
  loop.advance(300);
  type("typed");
  panel().send();
  // Two lines in all: the first share and the typed one. The refused share is not among them.
  auto lines = sentLines(2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(sentText(lines[0]), "[MSG1_1_a]");
  EXPECT_EQ(sentText(lines[1]), "typed");
}

TEST_F(ChatViewTest, TheHistoryRecallsFromTheOldestOnward) {
  for (const char* text : {"one", "two", "three"}) {
    type(text);
    panel().send();
    // Five seconds outlast the four-tick cool-down, so each of the three lines goes out and enters
    // the history.
    seconds(5);
  }
  ChatExt& chat = panel();
  // The key is sent to the stage and not to the input, so the panel must be on the stage to hear
  // it.
  const auto keyUp = [this](int code) {
    platform::KeyboardEvent event(platform::KeyboardEvent::KEY_UP, 0, code);
    stage->dispatchEvent(event);
    return panel().input()->text();
  };
  // The chat window puts the panel on the stage; Enter's press there focuses the input.
  view->chatWin()->show();
  ASSERT_TRUE(waitFor([this] { return view->chatWin()->inStage(); }));
  chat.setFocus();
  // The results fit a cursor that moves after it has shown its entry: it starts on "one", and
  // after "three" it wraps round to "one" again.
  EXPECT_EQ(keyUp(platform::Keyboard::UP), "one");
  EXPECT_EQ(keyUp(platform::Keyboard::UP), "two");
  EXPECT_EQ(keyUp(platform::Keyboard::UP), "three");
  EXPECT_EQ(keyUp(platform::Keyboard::UP), "one");
  // The last UP showed "one" and left the cursor on "two", so the first DOWN shows "two" before
  // stepping back to "one" and wrapping to "three".
  EXPECT_EQ(keyUp(platform::Keyboard::DOWN), "two");
  EXPECT_EQ(keyUp(platform::Keyboard::DOWN), "one");
  EXPECT_EQ(keyUp(platform::Keyboard::DOWN), "three");
}

TEST_F(ChatViewTest, FacesStopAtAWeightedCountOf58) {
  const auto repeated = [](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "中";
    return text;
  };
  // Each of these characters weighs two: 29 of them reach 58 and the face is refused, while 28
  // make 56 and the face is taken.
  type(repeated(29));
  panel().insertFace("*07");
  EXPECT_EQ(panel().input()->text(), repeated(29));
  type(repeated(28));
  panel().insertFace("*07");
  EXPECT_EQ(panel().input()->text(), repeated(28) + "*07");
  // Typing goes on behind the face.
  EXPECT_EQ(panel().input()->caretIndex(), panel().input()->length());
}

TEST_F(ChatViewTest, TheStripKeepsTheFourNewestOtherSpeakers) {
  for (int i = 1; i <= 5; ++i) {
    // Thirteen digits and a number from 101 to 105 make guids of sixteen digits, one for each
    // speaker.
    push(ChatBody::line(Mod_Chat::WORLD, "hi", "0000000300000" + std::to_string(100 + i),
                        "p" + std::to_string(i)));
  }
  // A speaker already in the strip neither moves nor appears twice: it stays p5, p4, p3, p2, with
  // p1 pushed out. The player's own line reaches the world list but not the strip.
  push(ChatBody::line(Mod_Chat::WORLD, "again", "0000000300000103", "p3"));
  push(ChatBody::line(Mod_Chat::WORLD, "mine", kOwnGuid, kOwnName));
  const auto& strip = panel().speakers();
  ASSERT_EQ(strip.size(), 4u);
  EXPECT_EQ(strip[0].name, "p5");
  EXPECT_EQ(strip[3].name, "p2");
  EXPECT_EQ(strip[0].link, "Player_0000000300000105_p5");
  EXPECT_TRUE(holds(panel().worldList(), "mine"));
}

TEST_F(ChatViewTest, SystemMessagesTakeTheirColourInLowerCaseHex) {
  // The whole line is compared, so the case of the hex digits matters.
  chat()->addSystemMessage("任务", 0xFFF200);
  EXPECT_EQ(panel().allList().back(), "<font color='#fff200'>任务</font><br/>");
}

TEST_F(ChatViewTest, AFamilyLabelLinkSwitchesToTheFamilyTab) {
  // Stands in for a click on a channel label: the link's text is the channel number, and both the
  // tab and the channel for sending follow it.
  const auto link = [this](const std::string& text) {
    platform::TextEvent event(platform::TextEvent::LINK, text);
    panel().chatField()->textField()->dispatchEvent(event);
  };
  link("2");
  EXPECT_EQ(panel().currentType(), Mod_Chat::FACTION);
  EXPECT_EQ(panel().messageType(), Mod_Chat::FACTION);
  // A link that names no tab changes nothing.
  link("abc");
  EXPECT_EQ(panel().currentType(), Mod_Chat::FACTION);
  link("1");
  EXPECT_EQ(panel().currentType(), Mod_Chat::WORLD);
  EXPECT_EQ(panel().messageType(), Mod_Chat::WORLD);
}

TEST_F(ChatViewTest, TheChatWindowShowsThePanelAndKeepsItsListsAcrossOpenings) {
  // The toolbar's chat button opens it.
  layout()->chatBtn()->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
  ASSERT_TRUE(waitFor([this] { return view->chatWin()->inStage(); }));
  EXPECT_TRUE(panel().content()->visible());
  EXPECT_NE(panel().content()->stage(), nullptr);
  chat()->changeChannel(Mod_Chat::WORLD);
  push(ChatBody::line(Mod_Chat::WORLD, "kept", kOther, "他"));
  view->chatWin()->close();
  EXPECT_FALSE(view->chatWin()->inStage());
  // Closing takes the panel off the stage but does not destroy it, so it still receives lines and
  // keeps its tab: the two pushes make the world list's 2.
  EXPECT_EQ(panel().content()->stage(), nullptr);
  push(ChatBody::line(Mod_Chat::WORLD, "while closed", kOther, "他"));
  // Hidden while the window is closed; opening the window must make the panel visible again by
  // itself.
  chat()->chatVisible(false);
  view->chatWin()->show();
  EXPECT_TRUE(view->chatWin()->inStage());
  EXPECT_TRUE(panel().content()->visible());
  EXPECT_EQ(panel().currentType(), Mod_Chat::WORLD);
  EXPECT_EQ(panel().worldList().size(), 2u);
  // A drama hides the panel; its end shows it again inside the open window.
  chat()->chatVisible(false);
  EXPECT_FALSE(panel().content()->visible());
  chat()->chatVisible(true);
  EXPECT_TRUE(panel().content()->visible());
}

TEST_F(ChatViewTest, OpeningAndClosingTheChatWindowLeavesNothingBehind) {
  view->chatWin()->show();
  ASSERT_TRUE(waitFor([this] { return view->chatWin()->inStage(); }));
  const auto openAndClose = [this] {
    view->chatWin()->close();
    // The window layer lays out what is left 100 ms after a close.
    loop.advance(200);
    view->chatWin()->show();
    EXPECT_TRUE(view->chatWin()->inStage());
  };
  // What the first openings make once may settle later on a loaded machine; from then on each
  // opening and closing leaves nothing behind.
  openAndClose();
  view->chatWin()->close();
  loop.advance(200);
  // Both counts are taken with the window closed and its 100 ms layout delay over, so they compare
  // like with like.
  const support::Leftovers before = support::leftovers(*stage);
  openAndClose();
  view->chatWin()->close();
  loop.advance(200);
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(ChatViewTest, ThePostListKeepsTheNewestHundredSystemLines) {
  // The bound is inclusive, so 101 lines go in and p0 drops out. Posts stand newest first, the
  // reverse of the tab lists.
  for (int i = 0; i <= 100; ++i) push(ChatBody::line(Mod_Chat::SYSTEM, "p" + std::to_string(i)));
  ASSERT_EQ(chat()->postList().size(), ChatView::MAX_POSTS);
  EXPECT_EQ(chat()->postList().front().html, "p100");
  EXPECT_EQ(chat()->postList().back().html, "p1");
}

TEST_F(ChatViewTest, TheFacePickerLaysItsCellsOutInTenColumns) {
  const auto& cells = panel().faceBox()->cells();
  ASSERT_EQ(cells.size(), 50u);
  // Names count from one while cells count from zero, so cells[6] is "*07". Fifty cells make five
  // rows: 0, 10 and 40 begin a row, 9 and 49 end one.
  EXPECT_EQ(cells[0].name, "*01");
  EXPECT_EQ(cells[0].btn->x(), 2);
  EXPECT_EQ(cells[0].btn->y(), 2);
  EXPECT_EQ(cells[10].btn->x(), 2);
  EXPECT_GT(cells[10].btn->y(), cells[9].btn->y());
  EXPECT_EQ(cells[49].btn->x(), cells[9].btn->x());
  EXPECT_EQ(cells[49].btn->y(), cells[40].btn->y());
  // The highlight is switched through its alpha, so the child exists before the pointer comes.
  const auto highlight = cells[6].btn->getChildByName("_Black");
  EXPECT_EQ(highlight->alpha(), 0);
  platform::MouseEvent over(platform::MouseEvent::ROLL_OVER, false);
  cells[6].btn->dispatchEvent(over);
  EXPECT_EQ(highlight->alpha(), 1);
  platform::MouseEvent out(platform::MouseEvent::ROLL_OUT, false);
  cells[6].btn->dispatchEvent(out);
  EXPECT_EQ(highlight->alpha(), 0);
  platform::MouseEvent click(platform::MouseEvent::CLICK);
  cells[6].btn->dispatchEvent(click);
  EXPECT_EQ(panel().input()->text(), "*07");
}

TEST_F(ChatViewTest, APressOnTheBackgroundPassesToTheSceneAndOneOnAButtonDoesNot) {
  view->chatWin()->show();
  ASSERT_TRUE(waitFor([this] { return view->chatWin()->inStage(); }));
  int passed = 0;
  chat()->onPassClick = [&passed](platform::MouseEvent&) { ++passed; };
  // Takes the point from the part's lower right corner in stage coordinates. The event is made by
  // hand, so its stage position has to be filled in before it is sent.
  const auto press = [this](const char* name, double fromRight, double fromBottom) {
    const auto part = panel().getChild(name);
    const auto box = part->getBounds(stage.get());
    platform::MouseEvent event(platform::MouseEvent::MOUSE_DOWN);
    event.stageX = box.x + box.width - fromRight;
    event.stageY = box.y + box.height - fromBottom;
    part->dispatchEvent(event);
  };
  press("_Black", 10, 10);
  EXPECT_EQ(passed, 1);
  press("_Send", 20, 20);
  EXPECT_EQ(passed, 1);
}

TEST_F(ChatViewTest, ThePostBarTakesTurnsShowingAndHidingUntilClosed) {
  view->chatWin()->show();
  ASSERT_TRUE(waitFor([this] { return view->chatWin()->inStage(); }));
  const auto bar =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel().getChild("_PostBox"));
  chat()->postVisible(true);
  push(ChatBody::line(Mod_Chat::SYSTEM, "公告"));
  EXPECT_TRUE(bar->visible());
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(bar->getChildByName("_PostInfo"))->text(),
      "公告");
  // Each step of 181 seconds carries the bar over one change: shown, then hidden, then shown
  // again.
  seconds(181);
  EXPECT_FALSE(bar->visible());
  seconds(181);
  EXPECT_TRUE(bar->visible());
  bar->getChildByName("_PostClose")
      ->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
  EXPECT_FALSE(bar->visible());
  seconds(362);
  EXPECT_FALSE(bar->visible());
  // A new system line brings back a bar that the player had closed.
  push(ChatBody::line(Mod_Chat::SYSTEM, "新公告"));
  EXPECT_TRUE(bar->visible());
}

}  // namespace
}  // namespace chat::testing
