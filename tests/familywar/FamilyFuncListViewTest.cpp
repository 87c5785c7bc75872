/*
 * Drives the family activity list from server replies and player counters, then reads back what
 * its rows draw and what their buttons send. A test normally starts with openAt, which shows the
 * list, puts its panel on the stage and delivers the family's level; status then pushes a war
 * phase through the connection into the model. Row texts, pictures, grey filters and button
 * visibility are read from the live display parts. Requests caused by opening are discarded first,
 * so the ones counted later come from the action under test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OwnFamilyFixture.h"
#include "activity/HuoDongType.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "family/FamilyLevelConfig.h"
#include "familywar/ActivityType.h"
#include "familywar/FamilyFuncList.h"
#include "familywar/FamilyFuncListBox.h"
#include "familywar/FamilyFuncListController.h"
#include "familywar/FamilyFuncListData.h"
#include "familywar/FamilyFuncListView.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"
#include "support/ReplyFrame.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace familywar {
namespace {

using family::testing::Detail;
using family::testing::FamilyBody;

// The activity list over its built stand-in movie, its panel placed on the stage as the
// activities window's family tab would hold it, the own family and the war status from a
// loopback server. Family levels 1 and 2 give three prayers a day.
class FamilyFuncListViewTest : public family::testing::OwnFamilyFixture {
 protected:
  // Both levels give three prayers, so the prayer row's text depends on the number used and not on
  // the level. In the activity row, day 6 and hour 20 become the "周六20点" that the war row shows.
  static constexpr const char* kListConfig = R"(<Config>
    <FamilyLevelUps>
      <FamilyLevelUp level="1" levelupexp="100" cliffordnum="3"/>
      <FamilyLevelUp level="2" levelupexp="300" cliffordnum="3"/>
    </FamilyLevelUps>
    <HuoDongs><HuoDong id="3" opendays="6" opentimes="20|30"/></HuoDongs>
  </Config>)";
  // Each $<1> is a placeholder for an argument. Text 1058 also has literal angle brackets around
  // its placeholder, so the filled line reads 报名<周六20点> and has to be escaped before it is used as
  // HTML.
  static constexpr const char* kTexts = R"(<Language><Langs>
    <Lang id="1051"><text><![CDATA[上香$<1>次]]></text></Lang>
    <Lang id="1054"><text><![CDATA[祈福$<1>次]]></text></Lang>
    <Lang id="1056"><text><![CDATA[未报名]]></text></Lang>
    <Lang id="1058"><text><![CDATA[报名<$<1>>]]></text></Lang>
    <Lang id="2014"><text><![CDATA[家族$<1>级开启]]></text></Lang>
    <Lang id="4400"><text><![CDATA[报名]]></text></Lang>
    <Lang id="4401"><text><![CDATA[查看]]></text></Lang>
    <Lang id="4461"><text><![CDATA[前往参与]]></text></Lang>
    <Lang id="4463"><text><![CDATA[今日已完成]]></text></Lang>
    <Lang id="4466"><text><![CDATA[8强]]></text></Lang>
    <Lang id="4467"><text><![CDATA[4强]]></text></Lang>
    <Lang id="4472"><text><![CDATA[未开启]]></text></Lang>
    <Lang id="4473"><text><![CDATA[已报名家族]]></text></Lang>
    <Lang id="4474"><text><![CDATA[已报名]]></text></Lang>
    <Lang id="4475"><text><![CDATA[报名中]]></text></Lang>
    <Lang id="4476"><text><![CDATA[晋级]]></text></Lang>
    <Lang id="4477"><text><![CDATA[淘汰]]></text></Lang>
    <Lang id="4478"><text><![CDATA[$<1>开战]]></text></Lang>
    <Lang id="4479"><text><![CDATA[进入]]></text></Lang>
  </Langs></Language>)";

  // The config is assigned before FamilyLevelConfig and HuoDongType are initialised, because both
  // build their tables from it. The movie is packed under the same relative path it is read from,
  // suffix included, so that the list finds it by name.
  FamilyFuncListViewTest() {
    ctrl.init(&data);
    const std::string movie = "assets/family_func_list" + std::string(launcher::URI::MOVIE_SUFFIX);
    inPackage(movie, readFile(std::string(VORN_ASSET_DIR) + "/" + movie));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kListConfig);
    family::FamilyLevelConfig::init();
    activity::HuoDongType::init();
    core::LangManager::init(platform::Xml::parse(kTexts));
  }
  // Clears the list while the base fixture's view, stage and connection still exist; base members
  // are destroyed after this body has run.
  ~FamilyFuncListViewTest() override { list()->clear(); }

  std::shared_ptr<FamilyFuncListView> list() { return view->familyFuncList(); }
  std::shared_ptr<FamilyFuncListBox> row(const char* sign) { return list()->panel()->row(sign); }

  // Shows the list, places its panel and answers the own family's detail at that level.
  void openAt(int level) {
    list()->show();
    // The panel may not exist when show() returns, so it is awaited before its content is used. A
    // failed ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(waitFor([&] { return list()->panel() != nullptr; }));
    stage->addChild(list()->panel()->content());
    answer({.level = level}, family::Family::MEMBER);
    // Drops the requests that opening produced, so that later checks count from zero.
    server.clearReceived();
  }
  // A war status reply, read once the list shows its phase.
  void status(int phase, bool signedUp, bool stillIn) {
    FamilyBody body;
    body.i32(phase).i32(signedUp ? 1 : 0).i32(stillIn ? 1 : 0);
    server.send(support::replyFrame(786, body.bytes()));
    // Waits on the list's own model instead of the display, and on all three values together, so
    // that a test never reads a row between two phases.
    const auto model = ctrl.familyFuncList()->ownData;
    ASSERT_TRUE(waitFor([&] {
      return model->state == phase && model->isSign == signedUp && model->isWinner == stillIn;
    }));
  }
  static std::shared_ptr<ui::Button> button(FamilyFuncListBox& box) {
    return ui::requirePart<ui::Button>(box, "_ActivityBtn");
  }
  static std::string label(FamilyFuncListBox& box) {
    return ui::requirePart<ui::Label>(box, "_ActivityState2")->text();
  }
  // A row counts as grey when its icon carries any filter at all; the kind of filter is not looked
  // at.
  static bool grey(FamilyFuncListBox& box) {
    return !ui::requirePart<platform::DisplayObjectContainer>(box, "_Icon")->filters().empty();
  }
  static std::string picture(const std::string& name) {
    return launcher::URI::activityUrl() + name + ".png";
  }
  std::vector<int> warOperations(std::size_t count) {
    std::vector<int> flags;
    for (auto& request : sentOf(159, count)) {
      // The byte order must be set before the read: the bytes of a little-endian 1 would come out
      // as 16777216 if read big-endian.
      request.body.setEndian(platform::Endian::Little);
      flags.push_back(request.body.readInt());
    }
    return flags;
  }
};

TEST_F(FamilyFuncListViewTest, AtFamilyLevelOneTheWarRowIsLockedAndTheOthersOpen) {
  openAt(1);
  ASSERT_EQ(list()->panel()->rows().size(), 5u);
  for (const ActivityEntry& entry : ActivityType::factionWindowList()) {
    SCOPED_TRACE(entry.sign);
    const auto box = row(entry.sign);
    // Converting to std::string makes == compare the characters; two plain C strings would be
    // compared by address.
    const bool war = std::string(entry.sign) == ActivityType::FamilyWar;
    EXPECT_EQ(box->row().isOpen, !war);
    EXPECT_EQ(grey(*box), war);
    EXPECT_EQ(button(*box)->visible(), !war);
  }
  // The locked row names the level it needs, here text 2014 filled with 2.
  EXPECT_EQ(label(*row(ActivityType::FamilyWar)), "家族2级开启");
  EXPECT_EQ(list()->panel()->pages()->items().size(), 5u);
}

TEST_F(FamilyFuncListViewTest, WithoutAFamilyEveryRowIsLocked) {
  // This id stands for having no family. It is set before show(), because the detail request sent
  // on opening carries the id, as the checks below read it back: operation 14, then the id.
  data.player()->roleInfo.familyid = "ffffffffffffffff";
  list()->show();
  const auto details = sentOf(770, 1);
  ASSERT_EQ(details.size(), 1u);
  auto body = details[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(body.readInt(), 14);
  EXPECT_EQ(core::SubData::readGuid(body), "ffffffffffffffff");
  ASSERT_TRUE(waitFor([&] { return list()->panel() != nullptr; }));
  for (const auto& box : list()->panel()->rows()) {
    SCOPED_TRACE(box->ActivitySign());
    EXPECT_EQ(box->row().isOpen, false);
    EXPECT_FALSE(button(*box)->visible());
    EXPECT_TRUE(grey(*box));
  }
}

// The day's turns: prayers left and offerings made.
TEST_F(FamilyFuncListViewTest, TurnsLeftTodayDecideTheLabelAndTheButton) {
  const struct {
    const char* sign;
    int prayersUsed;
    int incenseTimes;
    std::string explain;
    std::string label;
    bool button;
  } cases[] = {
      {ActivityType::FamilyClifford, 3, 0, "祈福0次", "今日已完成", false},
      {ActivityType::FamilyClifford, 0, 0, "祈福3次", "前往参与", true},
      {ActivityType::FamilyIncense, 0, 1, "上香0次", "今日已完成", false},
      {ActivityType::FamilyIncense, 0, 0, "上香1次", "前往参与", true},
  };
  // Level 2 opens the war row too, but the cases here turn on the day's counters alone. With three
  // prayers a day, 3 used leaves "祈福0次" and no button, while 0 used leaves "祈福3次" and a button.
  // Incense allows one offering, so a count of 1 shows "上香0次".
  openAt(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sign) + " " + c.explain);
    data.player()->roleInfo.cliffordNumUsed = c.prayersUsed;
    data.player()->familyIncenseTimes = c.incenseTimes;
    // The counters are written straight into the player's record with no server push, so the list
    // is told to redraw itself.
    list()->update();
    const auto box = row(c.sign);
    EXPECT_EQ(box->row().explain, c.explain);
    EXPECT_EQ(label(*box), c.label);
    EXPECT_EQ(button(*box)->visible(), c.button);
  }
}

// The war row in each standing, and the operation its button sends.
TEST_F(FamilyFuncListViewTest, TheWarRowFollowsThePhaseAndItsButtonSendsTheFlag) {
  const struct {
    int phase;
    bool signedUp;
    bool stillIn;
    std::string title;
    std::string label;
    int flag;  // -1: no button
  } cases[] = {
      {0, true, false, "已报名家族", "已报名", -1}, {0, false, false, "报名中", "报名", 0},
      {2, false, false, "未报名", "查看", 1},       {4, true, true, "8强开战", "进入", 2},
      {6, true, false, "淘汰", "查看", 1},          {12, true, true, "未报名", "未开启", -1},
  };
  // Every case opens the list anew, since a click in the case before has closed it. The phase also
  // fills the title: phase 4 puts "8强" into "$<1>开战" and gives "8强开战".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    openAt(2);
    status(c.phase, c.signedUp, c.stillIn);
    const auto box = row(ActivityType::FamilyWar);
    EXPECT_EQ(box->row().textTile, c.title);
    EXPECT_EQ(box->row().info, "报名<周六20点>") << "the sign-up's day and hour";
    EXPECT_EQ(label(*box), c.label);
    // This is an ASSERT because the lines below click the button, which makes sense just when its
    // visibility matches the case.
    ASSERT_EQ(button(*box)->visible(), c.flag != -1);
    if (c.flag == -1) continue;
    button(*box)->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
    EXPECT_EQ(warOperations(1), std::vector<int>{c.flag});
    EXPECT_EQ(list()->panel(), nullptr) << "the operation closes the list";
    loop.advance(300);
    // Empties the record of requests, so that warOperations(1) in the next case sees that case's
    // click and not this one.
    server.clearReceived();
  }
}

TEST_F(FamilyFuncListViewTest, TheWarPictureSwitchesWithThePhase) {
  openAt(2);
  // The row is fetched once and kept through all three phases, so the test also shows that a
  // status reply changes the existing row and does not replace it. Phase -1 comes last to prove
  // that the picture switches back from "FamilyWaring".
  const auto box = row(ActivityType::FamilyWar);
  const struct {
    int phase;
    std::string picture;
  } cases[] = {{1, "FamilyWar"}, {3, "FamilyWaring"}, {-1, "FamilyWar"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    status(c.phase, true, true);
    EXPECT_EQ(box->picture(), picture(c.picture));
  }
}

TEST_F(FamilyFuncListViewTest, TheInformationLineReachesTheRowEscaped) {
  openAt(2);
  // Reads the field's HTML and not its plain text, since the plain text would show the same
  // brackets whether or not they had been escaped on the way in.
  const std::string html =
      ui::requirePart<platform::TextField>(*row(ActivityType::FamilyWar), "_ActivityInfo")
          ->htmlText();
  EXPECT_NE(html.find("报名&lt;周六20点&gt;"), std::string::npos) << html;
}

TEST_F(FamilyFuncListViewTest, ShowingAgainWhileInPlaceSendsNothing) {
  openAt(2);
  // openAt has already emptied the request record, so anything this second show() sent would be
  // found by the check.
  list()->show();
  expectNothingSentBefore();
}

}  // namespace
}  // namespace familywar
