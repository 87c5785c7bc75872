/*
 * Checks the mail model without any window: reply bodies built by MailBody go straight into its
 * parsers, and the tests read back the sorted list, the display texts and the number of change
 * events. Replies from the server replace the list silently, while local changes (marking as read,
 * deleting) raise Mail_Status_Change after the list has been altered. A body that ends too early
 * throws and must leave the previous list untouched.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MailBody.h"
#include "chat/mail/MailController.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailInfo.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/LangManager.h"
#include "platform/core/ByteArray.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"

namespace chat {
namespace {

using testing::MailBody;
using testing::MailRow;

class MailDataTest : public ::testing::Test {
 protected:
  // The state texts come from the language table, so it is filled before a test asks for one. The
  // listener counts change events, which lets a test tell a silent update from an announced one.
  MailDataTest() {
    core::LangManager::init(
        platform::Xml::parse("<Language><Langs><Lang id=\"1901\"><text>已读</text></Lang>"
                             "<Lang id=\"1902\"><text>未读</text></Lang></Langs></Language>"));
    events.listen(*mails(), core::GameEvent::Mail_Status_Change,
                  [this](platform::Event&) { ++changes; });
  }
  std::shared_ptr<MailData> mails() { return data.mail(); }
  void read(const MailBody& body) {
    platform::ByteArray buffer = body.buffer();
    mails()->updateMailList(buffer);
  }
  std::vector<int> indexes() {
    std::vector<int> out;
    for (const auto& mail : mails()->mailList()) out.push_back(mail->index);
    return out;
  }

  // The declaration order matters: data is built from loop, and since members are destroyed in
  // reverse, the listener scope ends while the mail data still exists.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  platform::ListenerScope events;
  int changes = 0;
};

TEST_F(MailDataTest, UnreadComeFirstThenHigherIndexesAndEqualPairsKeepTheirReplyOrder) {
  // Unread means state 0. The unread 5, 5 and 2 come before the read 9 although 9 is the highest
  // index, and the two mails with index 5 keep the order of the reply, which their titles tell
  // apart.
  read(MailBody::list({{.index = 1, .state = 1},
                       {.index = 5, .state = 0, .title = "first"},
                       {.index = 9, .state = 1},
                       {.index = 5, .state = 0, .title = "second"},
                       {.index = 2, .state = 0}}));
  EXPECT_EQ(indexes(), (std::vector<int>{5, 5, 2, 9, 1}));
  EXPECT_EQ(mails()->mailList()[0]->title, "first");
  EXPECT_EQ(mails()->mailList()[1]->title, "second");
  EXPECT_EQ(changes, 0);  // a reply announces nothing
  const auto ctrl = core::Controller::getInstance().mailCtrl();
  ctrl->ownData = mails();
  // Comparing addresses proves that the controller hands out the model's own list, not a copy that
  // could go stale.
  EXPECT_EQ(&ctrl->getMailList(), &mails()->mailList());
}

TEST_F(MailDataTest, ARecordCarriesEveryFieldAsShown) {
  // Date and time are left at the MailRow defaults, 20120705 and 503.
  read(MailBody::list({{.index = 4,
                        .type = 0,
                        .state = 0,
                        .sender = "00000000000000b2",
                        .name = "李四",
                        .title = "你好",
                        .content = "见信好"}}));
  const auto mail = mails()->getMailById(4);
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->sour, "00000000000000b2");
  EXPECT_EQ(mail->sourName(), "李四");
  EXPECT_EQ(mail->date(), "2012-07-05");
  EXPECT_EQ(mail->time(), "00:05:03");
  EXPECT_EQ(mail->title, "你好");
  EXPECT_EQ(mail->content, "见信好");
  EXPECT_EQ(mails()->getMailById(5), nullptr);
}

TEST_F(MailDataTest, DatesTimesNamesAndStatesFollowTheirRules) {
  // A time is a decimal number whose digits read HHMMSS: 503 is filled to 000503 and shown as
  // 00:05:03. A negative number is shown as midnight.
  const struct {
    std::int32_t time;
    const char* shown;
  } times[] = {{0, "00:00:00"},
               {503, "00:05:03"},
               {12345, "01:23:45"},
               {123456, "12:34:56"},
               {-5, "00:00:00"}};
  for (const auto& [time, shown] : times) {
    MailInfo mail;
    mail.setTime(time);
    EXPECT_EQ(mail.time(), shown) << time;
  }
  // A date with fewer than eight digits is zero-filled like the time, not cut short.
  const struct {
    std::int32_t date;
    const char* shown;
  } dates[] = {{20120705, "2012-07-05"}, {1230705, "0123-07-05"}, {0, "0000-00-00"}};
  for (const auto& [date, shown] : dates) {
    MailInfo mail;
    mail.setDate(date);
    EXPECT_EQ(mail.date(), shown) << date;
  }
  // Types 1 and 2 show a fixed label in place of the sender's name. The unknown type 7 falls back
  // to the name, as a player's mail does.
  const struct {
    int type;
    const char* shown;
  } names[] = {{0, "王五"}, {1, "【系统】"}, {2, "【可执行邮件】"}, {7, "王五"}};
  for (const auto& [type, shown] : names) {
    MailInfo mail;
    mail.setType(type);
    mail.setSourName("王五");
    EXPECT_EQ(mail.sourName(), shown) << type;
  }
  const struct {
    int state;
    const char* shown;
  } states[] = {{0, "未读"}, {1, "已读"}, {2, "?"}, {-1, "?"}};
  for (const auto& [state, shown] : states) {
    MailInfo mail;
    mail.state = state;
    EXPECT_EQ(mail.stateStr(), shown) << state;
  }
}

TEST_F(MailDataTest, AnEmptyListEmptiesTheBoxAndACountPastTheBodyLeavesItWhole) {
  read(MailBody::list({{.index = 1}, {.index = 2}}));
  // The body holds one mail, so a count of 3 or 100000000 runs past its end, and -1 is refused in
  // the same way. The list still reads 2, 1 from the first reply, so a parser must not clear or
  // fill it before the whole body has been read.
  for (const int count : {3, 100000000, -1}) {
    platform::ByteArray cut = MailBody::list({{.index = 7}}, count).buffer();
    EXPECT_THROW(mails()->updateMailList(cut), platform::EndOfDataError) << count;
    EXPECT_EQ(indexes(), (std::vector<int>{2, 1})) << count;
  }
  // Here the count is right but the record itself ends early, which has to fail just as cleanly.
  platform::ByteArray shortRecord = MailBody::list({{.index = 7}}).buffer(1);
  EXPECT_THROW(mails()->updateMailList(shortRecord), platform::EndOfDataError);
  EXPECT_EQ(indexes(), (std::vector<int>{2, 1}));
  // A count of zero is a valid reply, unlike the broken ones above, and does replace the list.
  read(MailBody::list({}));
  EXPECT_TRUE(mails()->mailList().empty());
}

TEST_F(MailDataTest, TheNewMailPushReadsOneGuidAndKeepsNothing) {
  read(MailBody::list({{.index = 1}}));
  platform::ByteArray push = MailBody().guid("00000000000000a1").buffer();
  mails()->updateNewMail(push);
  // Nothing may be left unread after the guid, which shows that the push has no further fields.
  EXPECT_EQ(push.bytesAvailable(), 0u);
  platform::ByteArray cut = MailBody().guid("00000000000000a1").buffer(1);
  EXPECT_THROW(mails()->updateNewMail(cut), platform::EndOfDataError);
  EXPECT_EQ(indexes(), (std::vector<int>{1}));
}

TEST_F(MailDataTest, LocalChangesAnnounceThemselvesOnlyWhenTheyFindTheirMail) {
  read(MailBody::list({{.index = 1}, {.index = 2}, {.index = 3}}));
  MailInfo gone;
  gone.index = 9;
  mails()->readMail(gone);
  EXPECT_EQ(changes, 0);
  // A separate object with the index of a listed mail: readMail matches by index, so the listed
  // mail changes state.
  MailInfo same;
  same.index = 2;
  mails()->readMail(same);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(mails()->getMailById(2)->state, MailData::STATE_HAD_READED);

  // Deleting looks for that very record, not for its index.
  EXPECT_EQ(mails()->deleteMail(std::make_shared<MailInfo>(same)), nullptr);
  EXPECT_EQ(changes, 1);
  const MailInfoPtr doomed = mails()->getMailById(3);
  // Starts as true so that the test also fails if the listener is not called. The mail must
  // already be gone when the event goes out, because listeners redraw from the list.
  bool foundInListener = true;
  platform::ListenerScope after;
  after.listen(*mails(), core::GameEvent::Mail_Status_Change,
               [&](platform::Event&) { foundInListener = mails()->getMailById(3) != nullptr; });
  EXPECT_EQ(mails()->deleteMail(doomed), doomed);
  EXPECT_FALSE(foundInListener);
  EXPECT_EQ(changes, 2);
  // Two mails are left at this point, yet emptying the list raises one event, not one per mail.
  mails()->deleteAll();
  EXPECT_TRUE(mails()->mailList().empty());
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace chat
