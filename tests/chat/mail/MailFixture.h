#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "MailBody.h"
#include "chat/mail/Mail.h"
#include "chat/mail/MailBox.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailReadView.h"
#include "chat/mail/MailSendRead.h"
#include "chat/mail/MailSendView.h"
#include "chat/mail/MailView.h"
#include "chat/mail/Mod_Mail.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"
#include "support/ReplyFrame.h"

namespace chat::testing {

// The mail windows over their stand-in movies, with the mail table bound on a loopback
// connection to the scripted server and the mail texts in the language table.
class MailFixture : public shell::testing::HudFixture {
 protected:
  MailFixture() {
    for (const char* stem : {"mail", "mail_send_read"}) packMovie(stem);
    core::LangManager::init(platform::Xml::parse(kLang));
    ctrl.playerCtrl()->ownData->roleInfo.name = "张三";
    data.patch(Mod_Mail::OPEN_MAIL, core::DataListener([this] { ++m_lists; }));
    // The paged list's page buttons come from the toolbar's movie, which the game holds.
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }
  ~MailFixture() override { core::Layout::getInstance().delLayoutObject<Mail>(); }

  std::shared_ptr<MailView> box() { return view->mail(); }
  std::shared_ptr<Mail> window() { return box()->layoutObject(); }
  std::shared_ptr<MailSendRead> reader() { return view->mailRead()->layoutObject(); }
  std::shared_ptr<MailSendRead> writer() { return view->mailSend()->layoutObject(); }
  MailData& mails() { return *data.mail(); }

  // Opens the box, answering its list request with these mails.
  void openBox(const std::vector<MailRow>& rows) {
    box()->show();
    EXPECT_EQ(takeSent(openMail().size()), openMail());
    ASSERT_TRUE(waitFor([&] { return box()->inStage(); }));
    reply(rows);
  }
  void reply(const std::vector<MailRow>& rows) {
    const std::size_t before = m_lists;
    game.send(support::replyFrame(981, MailBody::list(rows).bytes()));
    ASSERT_TRUE(waitFor([&] { return m_lists > before; }));
  }
  // Ten player mails, indexes 10 down to 1, all unread.
  static std::vector<MailRow> tenMails() {
    std::vector<MailRow> rows;
    for (int index = 10; index >= 1; --index) {
      rows.push_back({.index = index, .title = "邮件" + std::to_string(index)});
    }
    return rows;
  }
  // The mails of the rows shown on the page, by index; 0 for a hidden slot.
  std::vector<int> shownRows() {
    std::vector<int> out;
    for (const auto& row : window()->rows()) {
      out.push_back(row->content()->visible() && row->mail() ? row->mail()->index : 0);
    }
    return out;
  }
  std::vector<bool> ticks() {
    std::vector<bool> out;
    for (const auto& row : window()->rows()) out.push_back(row->checked());
    return out;
  }
  // The last pop-up tip has this title.
  bool lastTipIs(const std::string& title) const {
    return !tips.empty() && tips.back().find(">" + title + "<") != std::string::npos;
  }
  void tick(std::size_t row) { tap(window()->rows().at(row)->getChild("_CheckBox")); }
  void tapTab(const char* name) { tap(window()->getChild(name)); }
  // The requests the client sent, waiting for that many bytes first.
  std::vector<support::Request> requests(std::size_t bytes) {
    return support::splitRequests(takeSent(bytes));
  }
  // Frame sizes: the 7-byte header and the body.
  static constexpr std::size_t kReadOrDelete = 7 + 24;
  static constexpr std::size_t kSend = 7 + 424;

  static constexpr const char* kLang =
      "<Language><Langs>"
      "<Lang id=\"17\"><text>确定</text></Lang><Lang id=\"18\"><text>取消</text></Lang>"
      "<Lang id=\"1009\"><text>提示将自动关闭</text></Lang>"
      "<Lang id=\"1773\"><text>该玩家不在线</text></Lang>"
      "<Lang id=\"1901\"><text>已读</text></Lang><Lang id=\"1902\"><text>未读</text></Lang>"
      "<Lang id=\"1903\"><text>回复：</text></Lang>"
      "<Lang id=\"1904\"><text>请先选择要删除的邮件</text></Lang>"
      "<Lang id=\"1905\"><text>邮箱中没有邮件</text></Lang>"
      "<Lang id=\"1906\"><text>写邮件</text></Lang><Lang id=\"1907\"><text>读邮件</text></Lang>"
      "<Lang id=\"1908\"><text>请选择收件人</text></Lang>"
      "<Lang id=\"1909\"><text>请输入邮件标题</text></Lang>"
      "<Lang id=\"1910\"><text>请输入邮件内容</text></Lang>"
      "<Lang id=\"1911\"><text>发件人：</text></Lang><Lang id=\"1912\"><text>收件人：</text></Lang>"
      "<Lang id=\"1913\"><text>你还没有好友</text></Lang>"
      "<Lang id=\"1914\"><text>确定删除选中的$&lt;1&gt;封邮件吗？</text></Lang>"
      "<Lang id=\"1915\"><text>确定删除全部邮件吗？</text></Lang>"
      "</Langs></Language>";

  std::size_t m_lists = 0;
};

}  // namespace chat::testing
