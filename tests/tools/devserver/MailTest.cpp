/*
 * Sends mail requests over live game connections to a server started afresh for each test, then
 * checks what clients are told and what the database holds. A test creates its roles, brings them
 * into the scene, sends bodies built by sendValues and reads the box back through list or stored.
 * Several requests have no reply that a test reads, so their effect is judged after a later reply
 * on the same connection has come in. Refusals are checked through the server's log and through
 * boxes that stay unchanged.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "chat/mail/MailData.h"
#include "chat/mail/Mod_Mail.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Player;
using chat::MailData;
using chat::Mod_Mail;
using core::DataUtils;
using core::OperatorResult;
using Rows = std::vector<std::pair<int, std::string>>;

// A send body: own GUID, receiver GUID, the two names, title and content as their blocks.
core::ValueList sendValues(const std::string& own, const std::string& receiver,
                           const std::string& title, const std::string& receiverName = "收件人") {
  // The sender's name in the body is fixed to one that no role in these tests bears. A stored
  // senderName equal to the role's own name therefore proves that the server did not copy it from
  // the request.
  return {own,
          receiver,
          DataUtils::transStrToByteArray("冒名", DataUtils::SIZE32),
          DataUtils::transStrToByteArray(receiverName, DataUtils::SIZE32),
          DataUtils::transStrToByteArray(title, MailData::MAX_MAIL_TITLE),
          DataUtils::transStrToByteArray("内容", MailData::MAX_MAIL_CONTEX)};
}

class MailTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }
  // The box as the client reads the list reply: index and title, in the client's order.
  static Rows list(GameClient& client, const std::string& own) {
    // Besides fetching the box, this round trip works as a barrier: tests send read, delete or
    // refused requests without waiting, and rely on those being handled before this reply is made.
    client.send(Mod_Mail::OPEN_MAIL, {own});
    Reply reply = readReply(client, Mod_Mail::OPEN_MAIL.protocol_res);
    MailData mails;
    mails.updateMailList(reply.body);
    Rows out;
    for (const auto& mail : mails.mailList()) out.emplace_back(mail->index, mail->title);
    return out;
  }
  // Opens the database a second time beside the running server, so it sees what has already been
  // written. Call it after a reply or push that shows the mail was handled. The order differs from
  // list: the lowest index comes first here, the highest there.
  std::vector<devserver::MailStore::Mail> stored(const std::string& owner) {
    return devserver::Accounts(server.database()).mails().box(owner);
  }
  ServerHarness server;
};

TEST_F(MailTest, AMailReachesTheReceiversBoxUnderTheLoginNameAndAnOnlineReceiverHearsOfIt) {
  GameClient alice(server.gamePort());
  const std::string a = newRole(alice, "mail-a", 1, "爱丽丝");
  enterScene(alice, a);
  GameClient bob(server.gamePort());
  const std::string b = newRole(bob, "mail-b", 2, "鲍勃");
  enterScene(bob, b);

  alice.send(Mod_Mail::SEED_MAIL, sendValues(a, b, "你好"));
  // Waiting for the push before sending the next mail fixes the order, so the first mail gets
  // index 1 and the second index 2.
  Reply push = readReply(bob, Mod_Mail::HAS_NEW_MAIL.protocol_res);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, push.body).asText(), b);
  alice.send(Mod_Mail::SEED_MAIL, sendValues(a, b, "再见"));
  readReply(bob, Mod_Mail::HAS_NEW_MAIL.protocol_res);
  EXPECT_EQ(list(bob, b), (Rows{{2, "再见"}, {1, "你好"}}));
  EXPECT_TRUE(list(alice, a).empty());
  const auto mails = stored(b);
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].sender, a);
  EXPECT_EQ(mails[0].senderName, "爱丽丝");
  EXPECT_EQ(mails[0].state, MailData::STATE_NOT_READ);
  EXPECT_GT(mails[0].date, 20000101);
}

TEST_F(MailTest, RequestsNamingAnotherRoleAsTheOwnOrNoRoleAsReceiverAreRefused) {
  GameClient alice(server.gamePort());
  const std::string a = newRole(alice, "mail-a", 1, "爱丽丝");
  enterScene(alice, a);
  GameClient bob(server.gamePort());
  const std::string b = newRole(bob, "mail-b", 2, "鲍勃");
  enterScene(bob, b);
  // Bob's mail to himself puts exactly one mail in his box, so the later count of 1 shows that
  // none of Alice's refused sends reached it.
  bob.send(Mod_Mail::SEED_MAIL, sendValues(b, b, "自己的"));
  readReply(bob, Mod_Mail::HAS_NEW_MAIL.protocol_res);

  // Both requests name Bob's GUID as the own one on Alice's connection. No answer is read for
  // them; the log lines checked below, 984 for the send and 980 for the list, show the refusal.
  alice.send(Mod_Mail::SEED_MAIL, sendValues(b, a, "冒充"));
  alice.send(Mod_Mail::OPEN_MAIL, {b});
  // A receiver without a role, by GUID or by a typed name, is answered with its result.
  for (const auto& [guid, name] : std::vector<std::pair<std::string, std::string>>{
           {"00000000000000ff", "鲍勃"}, {DataUtils::GUID_INVALID, "无人"}}) {
    // The first case pairs an unknown GUID with the name of a real role and still fails, so a
    // given GUID is not replaced by a lookup of the name. The second has no GUID, which leaves
    // just a name that nobody bears.
    alice.send(Mod_Mail::SEED_MAIL, sendValues(a, guid, "无人", name));
    Reply result = readReply(alice, Mod_Player::OperatorResult.protocol_res);
    EXPECT_EQ(result.body.readInt(), OperatorResult::RELATION_CANNOT_FIND_TARGET) << name;
  }
  // The forged mail was addressed to Alice, so an empty box here shows that it was not delivered.
  EXPECT_TRUE(list(alice, a).empty());
  EXPECT_EQ(stored(b).size(), 1u);
  const std::string log = server.logText();
  EXPECT_NE(log.find("refused mail request 984 naming \"" + b), std::string::npos);
  EXPECT_NE(log.find("refused mail request 980 naming \"" + b), std::string::npos);
  EXPECT_NE(
      log.find("refused mail request 984 to \"00000000000000ff\" named \"鲍勃\", no such role"),
      std::string::npos);

  // A typed name without a GUID reaches the role of that name.
  alice.send(Mod_Mail::SEED_MAIL, sendValues(a, DataUtils::GUID_INVALID, "按名", "鲍勃"));
  readReply(bob, Mod_Mail::HAS_NEW_MAIL.protocol_res);
  // The new mail has index 2, directly after Bob's own, so the refused sends used up no index.
  EXPECT_EQ(list(bob, b), (Rows{{2, "按名"}, {1, "自己的"}}));
}

TEST_F(MailTest, ABoxMarksReadAndDeletesOneOrAllOfItsOwnMails) {
  GameClient alice(server.gamePort());
  const std::string a = newRole(alice, "mail-a", 1, "爱丽丝");
  enterScene(alice, a);
  for (const char* title : {"一", "二", "三"}) {
    alice.send(Mod_Mail::SEED_MAIL, sendValues(a, a, title));
    readReply(alice, Mod_Mail::HAS_NEW_MAIL.protocol_res);
  }
  // The second value is the mail's index, not its place in the list: after 1 is read and 2
  // deleted, mails 3 and 1 remain with their old indexes.
  alice.send(Mod_Mail::READ_MAIL, {a, 1});
  alice.send(Mod_Mail::DELETE_MAIL, {a, 2});
  EXPECT_EQ(list(alice, a), (Rows{{3, "三"}, {1, "一"}}));
  EXPECT_EQ(stored(a).front().state, MailData::STATE_HAD_READED);
  // Index -1 clears the whole box. The request carries GUID_INVALID as its owner, yet it acts on
  // the role logged in on this connection.
  alice.send(Mod_Mail::DELETE_MAIL, {DataUtils::GUID_INVALID, -1});
  EXPECT_TRUE(list(alice, a).empty());
}

}  // namespace
}  // namespace devserver_test
