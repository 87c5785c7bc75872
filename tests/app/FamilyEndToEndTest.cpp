#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/Options.h"
#include "family/EventBox.h"
#include "family/Family.h"
#include "family/FamilyCreate.h"
#include "family/FamilyCreateView.h"
#include "family/FamilyEnum.h"
#include "family/FamilyEventView.h"
#include "family/FamilyEvents.h"
#include "family/FamilyItem.h"
#include "family/FamilyMember.h"
#include "family/FamilyPerson.h"
#include "family/FamilyPersonBox.h"
#include "family/FamilyPersonView.h"
#include "family/FamilyRecruit.h"
#include "family/FamilyRecruitView.h"
#include "family/FamilySearch.h"
#include "family/FamilySearchView.h"
#include "family/FamilySignSelect.h"
#include "family/FamilySignSelectView.h"
#include "family/FamilyViewInfo.h"
#include "family/FamilyViewInfoView.h"
#include "family/Mod_Family.h"
#include "family/MyFamily.h"
#include "family/MyFamilyView.h"
#include "family/PersonBox.h"
#include "family/RecruitBox.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipBase.h"
#include "support/Tap.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"
#include "ui/Image.h"

namespace {

using apptest::pumpUntil;
using family::Family;
using family::FamilyEnum;
using family::Mod_Family;

constexpr const char* kName = "青云阁";
constexpr int kLogo = 3;
constexpr std::int64_t kIngots = 500;
constexpr std::int64_t kCreateCost = 100;  // costgold of the stand-in family configuration

std::string textOf(const platform::DisplayObjectPtr& field) {
  const auto text = std::dynamic_pointer_cast<platform::TextField>(field);
  return text ? text->text() : "(no text field)";
}

template <class Rows, class Pred>
bool anyRow(const Rows& rows, Pred pred) {
  return std::any_of(rows.begin(), rows.end(), pred);
}

// Two seeded players at the family level against the development server as a child process:
// A is the client in this process, headless, on the manual clock; B a plain game connection
// that logs in and acts.
class FamilyEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      devserver::Accounts seeded(run.accounts());
      const auto a = seeded.create("e2e-family-a", "阿甲", 0);
      const auto b = seeded.create("e2e-family-b", "阿乙", 3);
      ASSERT_TRUE(a.role && b.role);
      aGuid = a.role->guid;
      bGuid = b.role->guid;
      seeded.setStats(aGuid, {.level = 30, .silver = 1000, .ingots = kIngots});
      seeded.setStats(bGuid, {.level = 30, .silver = 1000});
      // Another family, which the list shows and the search leaves out.
      const auto c = seeded.create("e2e-family-c", "阿丙", 1);
      ASSERT_TRUE(c.role);
      devserver::FamilyStore::Family other;
      other.guid = seeded.newGuid();
      other.name = "白鹿门";
      other.leader = c.role->guid;
      other.creator = c.role->guid;
      seeded.families().save(other);
      seeded.families().saveMember(
          {.role = c.role->guid, .family = other.guid, .post = Family::LEADER});
    }
    ASSERT_TRUE(run.start()) << run.ports;
    session =
        std::make_unique<ClientSession>(run.client("e2e-family-a"), platform::Loop::Clock::Manual);
    ASSERT_TRUE(apptest::enterTown(session->loop(), session->stage())) << run.log();
    b = std::make_unique<devserver_test::GameClient>(static_cast<std::uint16_t>(run.game));
    devserver_test::logIn(*b, "e2e-family-b",
                          devserver::Options::parse({"--settings", VORN_DEV_SETTINGS}).loginKey);
    devserver_test::enterScene(*b, bGuid);
  }
  platform::Loop& loop() { return session->loop(); }
  platform::Stage& stage() { return session->stage(); }
  // A person's taps come further apart than the repeat guard of the requests they send.
  void tap(const platform::DisplayObjectPtr& target) {
    ASSERT_TRUE(target);
    loop().advance(core::DataBase::REPEAT_GUARD_MS + 1);
    support::pointAndTap(stage(), *target);
  }
  // The picture of the screen once the result tips have gone and the pictures are in.
  void screenshot(const char* file) {
    loop().advance(shell::TipBase::HOLD_MS + 1);
    ASSERT_TRUE(apptest::picturesSettle(loop()));
    EXPECT_TRUE(session->window().saveScreenshot(file));
  }
  // The family button of the function bar: the list without a family, else the own window.
  void tapFamilyButton() {
    ASSERT_TRUE(apptest::unfoldFunctionBar(loop(), stage()));
    tap(core::View::getInstance().toolbar()->functionBar()->getChild("_Faction"));
  }
  // The next operation result B reads, the ones of other numbers passed over.
  int resultOfB() {
    devserver_test::Reply reply =
        devserver_test::readReply(*b, Mod_Family::OPERATOR_RESULT.protocol_res);
    return reply.number == -1 ? -1 : reply.body.readInt();
  }

  apptest::DevServerRun run;
  std::string aGuid;
  std::string bGuid;
  std::unique_ptr<ClientSession> session;
  std::unique_ptr<devserver_test::GameClient> b;
};

// A founds a family in the creation window and its own family window opens; B applies, and A
// takes B in from the applicants window; the members window lists B and the event log the
// recruitment; the list and the search find the family, whose information window opens. The
// server's store holds every change. Writes the pictures of each window next to the test.
TEST_F(FamilyEndToEndTest, AFamilyIsFoundedTakesInAnApplicantAndIsFoundInTheList) {
  core::View& view = core::View::getInstance();

  // 1. The creation window with its logo picker; the price question, then the own window.
  const auto creation = view.familycreate();
  creation->show();
  const auto picker = [&] { return view.familysign()->layoutObject(); };
  ASSERT_TRUE(pumpUntil(loop(), [&] { return creation->inStage() && picker(); })) << run.log();
  // A logo takes taps once its picture is in.
  const auto sign = picker()->signs().at(kLogo - 1);
  ASSERT_TRUE(pumpUntil(loop(), [&] { return apptest::decoded(sign->url); })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  tap(sign);
  ASSERT_EQ(creation->layoutObject()->logo(), kLogo);
  creation->layoutObject()->nameField()->setText(kName);
  screenshot(VORN_FAMILY_CREATE_SCREENSHOT);
  tap(creation->layoutObject()->getChild("_ok"));
  ASSERT_TRUE(view.alert()->boxVisible());
  tap(view.alert()->alert()->getChild("_yes"));
  const auto own = view.myFamily();
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return own->inStage() && own->layoutObject() &&
           textOf(own->layoutObject()->getChild("_TxtName")) == kName &&
           Family::selfpos() == Family::LEADER;
  })) << run.log();
  EXPECT_FALSE(creation->inStage());
  const std::string familyGuid = Family::SelfFamily()->guid;
  EXPECT_EQ(textOf(own->layoutObject()->getChild("_TxtNum")), "1/20");
  {
    devserver::Accounts stored(run.accounts());
    const auto family = stored.families().family(familyGuid);
    ASSERT_TRUE(family);
    EXPECT_EQ(family->name, kName);
    EXPECT_EQ(family->logo, kLogo);
    EXPECT_EQ(family->leader, aGuid);
    EXPECT_EQ(stored.stats(aGuid).ingots, kIngots - kCreateCost);
  }

  // 2. B applies; the server tells A, the leader, that an applicant waits.
  b->send(Mod_Family::APPLY, {FamilyEnum::OP_FAMILY_APPLY, familyGuid, 0});
  EXPECT_EQ(resultOfB(), FamilyEnum::FAMILY_APPLY_SUCCESS);
  ASSERT_TRUE(pumpUntil(loop(), [&] { return view.toolbar()->factionBubble(); })) << run.log();
  EXPECT_TRUE(own->recruitShine());
  {
    devserver::Accounts stored(run.accounts());
    const auto applicants = stored.families().applicants(familyGuid);
    EXPECT_EQ(applicants, std::vector<std::string>{bGuid});
  }

  // 3. The family button opens the own window again, which asks for the members with the
  // applicant; its applicants tab lists B, whose accept button takes B in.
  own->close();
  tapFamilyButton();
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    const auto record = Family::SelfFamily();
    return own->inStage() && record && record->PreMemberList.size() == 1;
  })) << run.log();
  tap(own->layoutObject()->getChild("_tabRecruit"));
  const auto recruit = view.familyRecruit();
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return recruit->inStage() && recruit->layoutObject() &&
           recruit->layoutObject()->rows().size() == 1;
  })) << run.log();
  const auto row = recruit->layoutObject()->rows().front();
  EXPECT_EQ(row->guid(), bGuid);
  EXPECT_EQ(textOf(row->getChild("_name")), "阿乙");
  screenshot(VORN_FAMILY_RECRUIT_SCREENSHOT);
  tap(row->getChild("_ok"));
  EXPECT_EQ(resultOfB(), FamilyEnum::FAMILY_RECRUITED);
  ASSERT_TRUE(pumpUntil(loop(), [&] { return !view.toolbar()->factionBubble(); })) << run.log();

  // 4. The members tab lists A and B.
  tap(recruit->layoutObject()->getChild("_tabPerson"));
  const auto members = view.familyPerson();
  const auto listed = [&](const std::string& guid) {
    return members->layoutObject() && anyRow(members->layoutObject()->rows(), [&](const auto& r) {
             return r->data() && r->data()->guid == guid;
           });
  };
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return members->inStage() && members->layoutObject() &&
           members->layoutObject()->rows().size() == 2 && listed(bGuid) && listed(aGuid);
  })) << run.log();
  screenshot(VORN_FAMILY_MEMBERS_SCREENSHOT);

  // 5. Back in the own window, its event panel shows the founding and the recruitment.
  tap(members->layoutObject()->getChild("_tabInfo"));
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return own->inStage() && own->layoutObject() &&
           textOf(own->layoutObject()->getChild("_TxtNum")) == "2/20";
  })) << run.log();
  tap(own->layoutObject()->getChild("_BtnEvent"));
  const auto events = [&] { return view.familyEvent()->layoutObject(); };
  const auto logged = [&](const std::string& part) {
    return events() && anyRow(events()->rows(), [&](const auto& r) {
             return r->data() && r->data()->content.find(part) != std::string::npos;
           });
  };
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return own->layoutObject()->panel() == family::MyFamily::EVENT && logged("阿乙]加入了家族") &&
           logged("创建了家族");
  })) << run.log();
  screenshot(VORN_FAMILY_OWN_SCREENSHOT);

  // 6. The family list and the search by name find the family; its row opens the information
  // window with both members.
  own->close();
  const auto search = view.familysearch();
  search->show();
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return search->inStage() && search->layoutObject() &&
           search->layoutObject()->rows().size() == 2 &&
           anyRow(search->layoutObject()->rows(),
                  [&](const auto& r) { return r->guid() == familyGuid; });
  })) << run.log();
  const auto nameField = std::dynamic_pointer_cast<platform::TextField>(
      search->layoutObject()->getChild("_serachName"));
  ASSERT_TRUE(nameField);
  nameField->setText(kName);
  tap(search->layoutObject()->getChild("_searchBtn"));
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    const auto& rows = search->layoutObject()->rows();
    return rows.size() == 1 && rows.front()->guid() == familyGuid;
  })) << run.log();
  screenshot(VORN_FAMILY_SEARCH_SCREENSHOT);
  tap(search->layoutObject()->rows().front()->getChild("_view"));
  const auto info = view.familyinfoview();
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return info->inStage() && info->layoutObject() && info->layoutObject()->members().size() == 2;
  })) << run.log();
  EXPECT_EQ(info->guid, familyGuid);
  EXPECT_EQ(textOf(info->layoutObject()->getChild("_TxtName")), kName);
  EXPECT_EQ(textOf(info->layoutObject()->getChild("_TxtLeader")), "阿甲");
  screenshot(VORN_FAMILY_INFO_SCREENSHOT);

  // The store: A leads, B is a member, no applicant waits, and the log holds both events.
  devserver::Accounts stored(run.accounts());
  const auto member = stored.families().memberOf(bGuid);
  ASSERT_TRUE(member);
  EXPECT_EQ(member->family, familyGuid);
  EXPECT_EQ(member->post, Family::MEMBER);
  EXPECT_EQ(stored.families().memberOf(aGuid)->post, Family::LEADER);
  EXPECT_TRUE(stored.families().applicants(familyGuid).empty());
  const auto log = stored.families().events(familyGuid, 20);
  ASSERT_EQ(log.size(), 2U);
  EXPECT_EQ(log.back().type, FamilyEnum::FAMILY_EVENT_RECRUIT);
  EXPECT_NE(log.back().content.find(bGuid), std::string::npos);
}

}  // namespace
