/*
 * Runs the question window against a test server that answers two addresses, one for the list of
 * earlier questions and one for sending a new one. Opening the window requests the list, and the
 * reply is parsed into rows with the newest on top. Sending disables the button until the answer
 * is in, then either adds the question to the list or keeps the typed text. The list belongs to
 * the view and not to the window, so it outlives a close.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/utils/FilterUtils.h"
#include "launcher/Config.h"
#include "shell/customerservice/SendBug.h"
#include "shell/customerservice/SendBugItem.h"
#include "shell/customerservice/SendBugView.h"
#include "support/Leftovers.h"
#include "ui/ClickItem.h"

namespace shell {
namespace {

constexpr const char* kList = "/Mobile/ViewAnswer.php";
constexpr const char* kSubmit = "/Mobile/SubmitQuestion.php";

// Repeats whole strings, since a Chinese character takes several bytes and cannot be given to the
// fill constructor of std::string.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class SendBugViewTest : public testing::WindowFixture {
 protected:
  // The values hold a space, &, =, /, +, # and Chinese text, which would break the query string if
  // they were sent unencoded.
  SendBugViewTest() {
    launcher::Config::Parameters() = {{"pogame_uid", "po 7&x=1/中"}};
    ctrl.playerCtrl()->ownData->playerId = "00ab+cd";
    ctrl.playerCtrl()->ownData->roleInfo.name = "玩家 #1";
  }
  // The layout registry is shared by the tests, so the window has to be removed or the next test
  // would find it.
  ~SendBugViewTest() override { core::Layout::getInstance().delLayoutObject<SendBug>(); }

  std::shared_ptr<SendBugView> service() { return view->sendBug(); }
  std::shared_ptr<SendBug> window() { return service()->layoutObject(); }
  // Opens the window against this list reply and waits until the reply is shown.
  void open(const std::string& listBody, int status = 200) {
    // The route must be in place before show(), which is what sends the list request.
    server.route(kList, {status, {}, listBody});
    service()->show();
    ASSERT_TRUE(waitFor([&] { return service()->inStage() && !service()->listLoading(); }));
  }
  bool emptyShown() { return child("_txtNone")->visible(); }
  platform::DisplayObjectPtr child(const char* name) { return window()->getChild(name); }
  platform::TextFieldPtr input() {
    return std::dynamic_pointer_cast<platform::TextField>(child("_txtInput"));
  }
  std::string rowText(std::size_t i) {
    return std::dynamic_pointer_cast<platform::TextField>(window()->rows()[i]->getChild("_txt"))
        ->text();
  }
  // Send counts as enabled just when it takes the mouse and has lost its filter, so a half-done
  // reset fails.
  bool sendEnabled() {
    auto button = std::dynamic_pointer_cast<platform::InteractiveObject>(child("_btnSend"));
    return button->mouseEnabled() && button->filters().empty();
  }
  // Types the text, sends it with the current kind and waits for the answer.
  void send(const std::string& text, const std::string& reply, int status = 200) {
    server.route(kSubmit, {status, {}, reply});
    input()->setText(text);
    tap(child("_btnSend"));
    // Checked before the loop runs again, while the answer is still pending.
    EXPECT_FALSE(sendEnabled());
    ASSERT_TRUE(waitFor([&] { return !service()->submitting(); }));
  }
  // Needs at least one request to have arrived, since back() on an empty list is undefined.
  std::string lastRequest() { return server.requests().back(); }
};

TEST_F(SendBugViewTest, OpeningFetchesTheListAndShowsTheLastPairFirst) {
  // Five characters repeated 40 times give 200, enough to wrap over several lines.
  const std::string longQuestion = repeat("很长的问题", 40);
  open(R"([["<i>q1</i>",""],[")" + longQuestion + R"(","<b>staff</b> & co"]])");
  EXPECT_EQ(server.requests().front(),
            std::string(kList) + "?pogame_uid=po%207%26x%3D1%2F%E4%B8%AD");
  ASSERT_EQ(window()->rows().size(), 2u);
  EXPECT_FALSE(emptyShown());
  // Markup in the question and the reply shows as plain characters and is not interpreted.
  EXPECT_EQ(rowText(0), "我：" + longQuestion + "\n客服回复:<b>staff</b> & co");
  // An empty reply from the server is shown as a "no reply yet" text.
  EXPECT_EQ(rowText(1), "我：<i>q1</i>\n客服回复:暂无回复");
  // The stored entry carries colour markup that the text read from the row no longer shows.
  EXPECT_NE(service()->myQuestionList[0].find("#DCE9B1"), std::string::npos);
  const auto& rows = window()->rows();
  EXPECT_GT(rows[0]->height(), 2 * 20.0);  // a wrapped question: several lines
  // The first row starts at 0, so the second one stands at the first one's real height plus the
  // gap. A fixed row height would overlap long questions.
  EXPECT_EQ(rows[1]->y(), rows[0]->height() + SendBug::ROW_GAP);
  const auto line = rows[0]->getChild("_mcLine");
  const auto text = rows[0]->getChild("_txt");
  EXPECT_EQ(line->y(), text->y() + text->height() + SendBugItem::LINE_GAP);
  EXPECT_FALSE(child("_mcArea"));
}

TEST_F(SendBugViewTest, AnEmptyListShowsTheEmptyText) {
  // An empty body means no questions yet and raises no alert, whereas a single space counts as
  // malformed in the parser test below.
  open("");
  EXPECT_TRUE(window()->rows().empty());
  EXPECT_TRUE(emptyShown());
  EXPECT_FALSE(view->alert()->boxVisible());
}

TEST_F(SendBugViewTest, ListRepliesThatAreNoListOfTextPairsAreRefused) {
  // In turn: no JSON, an object, items that are no pairs, a pair cut short, a number and a null as
  // the reply, a blank, and an unclosed list. One bad item refuses the whole list.
  const char* bodies[] = {"<html>oops</html>", "{\"a\":1}",      "[1,2]", "[[\"q\"]]",
                          "[[\"q\",5]]",       "[[\"q\",null]]", " ",     "[[\"q\",\"a\"]"};
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    EXPECT_FALSE(SendBugView::parseQuestionList(body));
  }
  EXPECT_EQ(SendBugView::parseQuestionList("[]"), std::vector<std::string>{});
  // A pair may have further elements; they are ignored.
  EXPECT_EQ(SendBugView::parseQuestionList("[[\"a\",\"b\",\"extra\"]]")->size(), 1u);
}

TEST_F(SendBugViewTest, AListKeepsItsNewestRowsUpToTheCap) {
  std::string body = "[";
  // The bound is inclusive, so the body holds MAX_ROWS + 1 pairs, one more than the list keeps.
  for (std::size_t i = 0; i <= SendBugView::MAX_ROWS; ++i)
    body += (i ? ",[\"q" : "[\"q") + std::to_string(i) + "\",\"a\"]";
  const auto rows = SendBugView::parseQuestionList(body + "]");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), SendBugView::MAX_ROWS);
  EXPECT_EQ(rows->front().find("q" + std::to_string(SendBugView::MAX_ROWS)) != std::string::npos,
            true);
  // The oldest pair, q0, is the one dropped. The "<" of the markup after the question keeps "q1"
  // from matching q10 or q11.
  EXPECT_EQ(rows->back().find("q1<") != std::string::npos, true) << rows->back();
  // The pairs that do not fit are still checked, so the cap cannot hide a broken reply.
  EXPECT_FALSE(SendBugView::parseQuestionList(body + ",[1]]")) << "a bad row past the cap";
}

TEST_F(SendBugViewTest, AMalformedListEmptiesItAndNeverShowsTheBody) {
  service()->myQuestionList = {"我：old"};
  open("<script>alert(1)</script>");
  EXPECT_EQ(alertText(), "JSON解析失败");
  // A reply that cannot be read clears the old rows, while a failed request, tested next, leaves
  // them alone.
  EXPECT_TRUE(service()->myQuestionList.empty());
  EXPECT_TRUE(emptyShown());
}

TEST_F(SendBugViewTest, AFailedListRequestKeepsTheList) {
  service()->myQuestionList = {"我：old"};
  open("", 500);
  EXPECT_EQ(alertText(), "无法获取我的问题列表!");
  ASSERT_EQ(window()->rows().size(), 1u);
  EXPECT_EQ(rowText(0), "我：old");
}

TEST_F(SendBugViewTest, SubmitEncodesEveryValueCapsTheQuestionAndAddsItFirst) {
  open(R"([["q1","a1"]])");
  tap(child("_suggest"));
  ASSERT_EQ(window()->kind(), SendBug::TYPE_SUGGEST);
  // The "&type=9" lies past the cap and is cut off with the 100 extra characters. The reply has
  // blanks around the 1 and still counts as success.
  send(repeat("问", SendBug::MAX_QUESTION_CHARS + 100) + "&type=9", " 1\n");
  // The cap counts characters, not bytes: each of these takes three bytes and so nine characters
  // once encoded.
  const std::string cappedQuestion = repeat("%E9%97%AE", SendBug::MAX_QUESTION_CHARS);
  EXPECT_EQ(lastRequest(), std::string(kSubmit) +
                               "?pogame_uid=po%207%26x%3D1%2F%E4%B8%AD&guid=00ab%2Bcd"
                               "&name=%E7%8E%A9%E5%AE%B6%20%231&question=" +
                               cappedQuestion + "&type=2");
  EXPECT_EQ(alertText(), "提交成功！");
  EXPECT_EQ(input()->text(), "");
  EXPECT_TRUE(sendEnabled());
  ASSERT_EQ(window()->rows().size(), 2u);
  // The new row is made from the capped text and has no reply line, unlike a fetched question that
  // is still unanswered.
  EXPECT_EQ(rowText(0), "我：" + repeat("问", SendBug::MAX_QUESTION_CHARS));
  EXPECT_EQ(rowText(1), "我：q1\n客服回复:a1");
  EXPECT_EQ(input()->maxChars(), SendBug::MAX_QUESTION_CHARS);
}

TEST_F(SendBugViewTest, FailedSubmissionsKeepTheTextAndEnableSendAgain) {
  // The body is compared just for status 200; the 404 case gets its own message.
  struct Case {
    int status;
    const char* body;
    const char* shown;
  };
  const Case cases[] = {
      {200, "0", "提交失败！"},
      {200, "<b>Fatal error</b> in SubmitQuestion.php", "提交失败！"},
      {404, "", "找不到后台文件!"},
  };
  open("[]");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    send("<i>my</i> question", c.body, c.status);
    EXPECT_EQ(alertText(), c.shown);
    // Closes the alert so that the next round reads its own message and not this one.
    view->alert()->close();
    EXPECT_EQ(input()->text(), "<i>my</i> question");
    EXPECT_TRUE(sendEnabled());
    EXPECT_TRUE(window()->rows().empty());
  }
}

TEST_F(SendBugViewTest, SuccessRepliesReadAsTheNumberOne) {
  // The reply is read as a number with blanks around it allowed, so "1.0" passes while "11" and "1
  // 1" do not.
  for (const char* body : {"1", " 1 ", "\r\n1\t", "1.0"})
    EXPECT_TRUE(SendBugView::submitSucceeded(body)) << body;
  for (const char* body : {"", " ", "0", "11", "1x", "true", "-1", "1 1"}) {
    EXPECT_FALSE(SendBugView::submitSucceeded(body)) << body;
  }
}

TEST_F(SendBugViewTest, AnEmptyQuestionIsRefusedWithATip) {
  open("[]");
  const std::size_t before = server.requests().size();
  input()->setText("");
  tap(child("_btnSend"));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("请输入内容!"), std::string::npos);
  EXPECT_TRUE(sendEnabled());
  // Lets the loop run once, so that a request sent by mistake has a chance to show up in the
  // count.
  loop.poll();
  EXPECT_EQ(server.requests().size(), before);
}

TEST_F(SendBugViewTest, ExactlyOneKindStaysChecked) {
  open("[]");
  auto kindButton = [&](int kind) {
    return std::dynamic_pointer_cast<ui::ClickItem>(child(SendBug::KIND_BUTTONS[kind]));
  };
  auto checkedKinds = [&] {
    std::vector<int> kinds;
    for (int kind = 0; kind < 4; ++kind) {
      if (kindButton(kind)->checked()) kinds.push_back(kind);
    }
    return kinds;
  };
  EXPECT_EQ(checkedKinds(), std::vector<int>{SendBug::TYPE_BUG});
  // Tapping the checked kind again must not untick it, or the question would have no kind to send.
  tap(kindButton(SendBug::TYPE_BUG));
  EXPECT_EQ(checkedKinds(), std::vector<int>{SendBug::TYPE_BUG});
  tap(kindButton(SendBug::TYPE_OTHER));
  tap(kindButton(SendBug::TYPE_OTHER));
  EXPECT_EQ(checkedKinds(), std::vector<int>{SendBug::TYPE_OTHER});
  EXPECT_EQ(window()->kind(), SendBug::TYPE_OTHER);
}

TEST_F(SendBugViewTest, ClosingLeavesNoListenerOrDelayBehind) {
  // Taken before the window opens, so the comparison at the end covers just what opening and
  // closing added.
  const auto before = support::leftovers(*stage);
  open(R"([["q1",""]])");
  tap(child(SendBug::KIND_BUTTONS[SendBug::TYPE_OTHER]));
  tap(child("_btnCancel"));
  EXPECT_FALSE(service()->inStage());
  // The window layer's follow-ups of a close run within their delay.
  loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(SendBugViewTest, AnAnswerAfterTheWindowClosedStillUpdatesTheList) {
  open("[]");
  // The answer is held back for 50 ms, which leaves time to close the window while the request is
  // under way.
  server.route(kSubmit, {200, {}, "1", false, std::nullopt, 0, std::chrono::milliseconds(50)});
  input()->setText("late");
  tap(child("_btnSend"));
  tap(child("_btnCancel"));
  EXPECT_FALSE(service()->inStage());
  // The window object is gone by now, so the answer can be handled just by the view, which still
  // raises the alert and updates the list.
  EXPECT_FALSE(window());
  ASSERT_TRUE(waitFor([&] { return !service()->submitting(); }));
  EXPECT_EQ(alertText(), "提交成功！");
  EXPECT_EQ(service()->myQuestionList, std::vector<std::string>{"我：late"});
}

}  // namespace
}  // namespace shell
