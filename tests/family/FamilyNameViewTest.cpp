/*
 * Drives the dialogs for renaming the family and for entering its group number, from typed text to
 * the bytes of the request. A rename passes its checks, asks a yes-or-no question and only then
 * sends; the dialog waits until a rename result arrives. The group number is sent directly by the
 * OK button. Both requests share one length, a four-byte operation and a 32-byte text, so the
 * tests tell them apart by the operation.
 */
#include <string>

#include <gtest/gtest.h>

#include "FamilyCreateFixture.h"
#include "family/FamilyKT.h"
#include "family/FamilyKTView.h"
#include "family/FamilyName.h"
#include "family/FamilyNameView.h"
#include "platform/text/TextField.h"

namespace family {
namespace {

class FamilyNameViewTest : public testing::FamilyCreateFixture {
 protected:
  static constexpr int kElder = 2;
  static constexpr int kMember = 1;

  std::shared_ptr<FamilyNameView> rename() { return view->familyName(); }
  std::shared_ptr<FamilyName> dialog() { return rename()->layoutObject(); }
  void open() { showWindow(*rename()); }
  void renameTo(const std::string& name) {
    dialog()->nameField()->setText(name);
    tap(dialog()->getChild("_ok"));
  }
  // Since at() throws when nothing was sent, a missing request ends the test instead of reading
  // past the end.
  platform::ByteArray confirmAndSend() {
    answerAlert("_yes");
    const auto sent = requests(kText);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.at(0).number, 770);
    return sent.at(0).body;
  }
};

// The first two rows also lack the post and the gold, so their tips show that the name is checked
// before either. The third has gold enough, and the fourth is a single coin short.
TEST_F(FamilyNameViewTest, ARefusedRenameShowsItsTipAndSendsNothing) {
  const struct {
    const char* name;
    int post;
    int gold;
    const char* tip;
  } cases[] = {
      {"坏蛋", kMember, 0, "名字中含有非法字符"},
      {"", kMember, 0, "家族名称须为1到6个字"},
      {"新名字", kMember, kRenameCost, "你没有这个权限"},
      {"新名字", kElder, kRenameCost - 1, "元宝不足"},
  };
  for (const auto& [name, post, gold, tip] : cases) {
    SCOPED_TRACE(tip);
    joinAt(post);
    role().gold = gold;
    open();
    renameTo(name);
    EXPECT_TRUE(lastTipIs(tip));
    EXPECT_EQ(alertText(), "(no box)");
    EXPECT_TRUE(rename()->inStage());
  }
  expectNothingSent();
}

// The player's family id is set but no record is created. The gold suffices, so only the post can
// be what refuses.
TEST_F(FamilyNameViewTest, WithoutTheOwnFamilysRecordNoPostMayRename) {
  role().familyid = kFamily;
  role().gold = kRenameCost;
  open();
  renameTo("新名字");
  EXPECT_TRUE(lastTipIs("你没有这个权限"));
  expectNothingSent();
}

TEST_F(FamilyNameViewTest, TheQuestionNamesPriceAndEscapedNameAndNoKeepsTheDialog) {
  joinAt(kElder);
  role().gold = kRenameCost;
  open();
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(dialog()->getChild("_tip"))->text(),
            "改名需要50元宝");
  renameTo("<b>族");
  // The typed <b> must appear as plain characters in the question and not act as markup.
  EXPECT_EQ(alertText(), "花费50元宝把家族改名为<b>族吗？");
  answerAlert("_no");
  expectNothingSent();
  EXPECT_TRUE(rename()->inStage());
}

TEST_F(FamilyNameViewTest, OnlyARenameResultEndsTheWaitAndSuccessClosesTheDialog) {
  joinAt(kElder);
  role().gold = kRenameCost;
  open();
  renameTo("新名字");
  platform::ByteArray body = confirmAndSend();
  // Four bytes of operation and 32 of name, whatever the name's own length.
  ASSERT_EQ(body.length(), 36u);
  EXPECT_EQ(body.readInt(), 11);
  EXPECT_EQ(body.readUTFBytes(32), "新名字");

  // Result 3 belongs to another operation, so the dialog must go on waiting.
  result(3);
  EXPECT_TRUE(rename()->waiting());
  // A refusal leaves the dialog open with the typed name; a second confirmation sends again.
  result(46);
  EXPECT_FALSE(rename()->waiting());
  EXPECT_TRUE(rename()->inStage());
  EXPECT_EQ(dialog()->nameField()->text(), "新名字");
  // Moves past the 200 ms repeat guard, which would otherwise swallow the second request.
  loop.advance(250);
  tap(dialog()->getChild("_ok"));
  confirmAndSend();
  result(44);
  EXPECT_FALSE(rename()->inStage());
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(FamilyNameViewTest, TheGroupNumberTakesSixDigitsAndOkSendsEvenNoneAndCloses) {
  const auto kt = view->familyKT();
  kt->show();
  ASSERT_TRUE(waitFor([&] { return kt->inStage(); }));
  EXPECT_EQ(kt->layoutObject()->nameField()->text(), "");
  // Unlike the family's name, an empty number is accepted and sent.
  tap(kt->layoutObject()->getChild("_ok"));
  EXPECT_FALSE(kt->inStage());
  EXPECT_EQ(kt->layoutObject(), nullptr);
  auto sent = requests(kText);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body.readInt(), 18);
  EXPECT_EQ(sent[0].body.readUTFBytes(32), "");

  loop.advance(250);
  kt->show();
  ASSERT_TRUE(kt->inStage());
  // Typed: letters are refused, and a seventh digit.
  stage->setFocus(kt->layoutObject()->nameField());
  // The a is refused and does not count towards the limit, so 1 to 6 are kept and 7 is the digit
  // too many.
  stage->input().textInput("12a34567");
  tap(kt->layoutObject()->getChild("_ok"));
  sent = requests(kText);
  ASSERT_EQ(sent.size(), 1u);
  // Skips the four-byte operation to reach the text.
  sent[0].body.setPosition(4);
  EXPECT_EQ(sent[0].body.readUTFBytes(32), "123456");
}

}  // namespace
}  // namespace family
