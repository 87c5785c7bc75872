/*
 * Runs the battle launcher against a scripted game server, from the fight request on the wire to
 * the window closing. A test usually shows the launcher, takes the request off the server, answers
 * with a report body and then pumps the loop until the window is on stage or onClose has run. The
 * fixture's closes list records each outcome handed to onClose, true for won and false for lost.
 * Time moves in two separate ways: loop.advance moves the loop's clock, while ticks runs the
 * view's timer processes directly. The last two tests take the same window code through an arena
 * launcher and the report viewer's connector.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "WarReportFixture.h"
#include "battle/War.h"
#include "battle/WarData.h"
#include "battle/WarReport.h"
#include "battle/WarResources.h"
#include "battle/WarType.h"
#include "battle/WarViewLang.h"
#include "battle/view/Connector.h"
#include "battle/view/SuperWarView.h"
#include "battle/view/WarReportLang.h"
#include "battle/view/WarReportWarView.h"
#include "battle/view/WarView.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/DelayType.h"
#include "items/ItemType.h"
#include "mission/MissionData.h"
#include "mission/Mod_Mission.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "support/ReplyFrame.h"

namespace battle {
namespace {

// An arena-kind launcher that replays the report handed to it, as the feature launchers do.
class SportLauncher : public SuperWarView {
 public:
  SportLauncher() : SuperWarView(WarType::SuperSportWar) {}
  // The report has to be in _warData before the base loader runs, because no server reply will
  // supply it here. A test therefore sets warData before it calls show().
  void loadRoleResource() override {
    _warData = warData;
    WarView::loadRoleResource();
  }
  void addonWarIcon(ResourceList&) override {}
  void createTarget() override { newWar()->setWarData(_warData); }
};

// The mission launcher on the windows' fixture with the mission table bound, the battle
// library, the stand-in role sheets and the fireball's effect in the package, and the data root
// on the scripted game server. The one-strike report names RenLeiNan, monster_1 and skill_2001,
// whose before effect is skill_cast.
class WarViewTest : public shell::testing::HudFixture {
 protected:
  // The configuration is set before the type tables are initialised, since they take no argument
  // and are filled from it. The package files have to be present before the first load.
  WarViewTest() {
    launcher::Config::ScreenRX() = 800;
    launcher::Config::ScreenRY() = 480;
    mission::Mod_Mission::registerHandlers(data);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><Roles><Role index="1" model="1" type="0" name="人类男" sign="RenLeiNan"/></Roles>)"
        R"(<skills><skill id="2001" name="火球术" type="1" url="skill_2001" before="skill_cast"/>)"
        R"(</skills><buffs/>)"
        R"(<Monsters><Monster id="901001" name="山贼" type="4" model="monster_1" skill="-1"/>)"
        R"(</Monsters></Config>)");
    character::RoleType::init();
    character::RoleStunt::init();
    items::ItemType::init();
    MonsterType::init();
    for (const char* file :
         {"assets/war_resources.vmv", "assets/war_sport_report.vmv",
          "assets/roles/war/RenLeiNan.vmv", "assets/roles/war/monster_1.vmv",
          "assets/roles/stunts/skill_2001.vmv", "assets/roles/stunts/skill_cast.vmv"}) {
      inPackage(file, readFile(std::string(VORN_ASSET_DIR) + "/" + file));
    }
    // The mission scene preloads the library.
    auto library = launcher::File::create();
    library->load("assets/war_resources.vmv");
    // Loading finishes on the loop, so the library is shared through WarResources only once it is
    // complete.
    EXPECT_TRUE(waitFor([&] { return library->complete(); }));
    WarResources::Lib() = library;
    // Decimal here, hexadecimal on the wire: 901001 is dbf89, the id the tests expect in the
    // request.
    launcher->monsterTeamId = "901001";
    launcher->onClose = [this](bool win) { closes.push_back(win); };
  }
  ~WarViewTest() override {
    launcher->clear();
    launcher->destroyAll();
  }

  // Builds the whole expected frame: one zero byte, then the id padded with zeros to 20 bytes. For
  // dbf89 that is 5 characters and 15 zeros, a body of 21 bytes.
  static Bytes fightRequest(const std::string& hex) {
    platform::ByteArray body = littleEndian();
    body.writeByte(0);
    std::string guid = hex;
    guid.resize(20, '\0');
    body.writeUTFBytes(guid);
    return request(mission::Mod_Mission::Fight_Monster.protocol_req, body);
  }
  // Sends the body as given, so a test can pass a cut report as well as a whole one.
  void reply401(const platform::ByteArray& body) {
    game.send(support::replyFrame(mission::Mod_Mission::Fight_Monster.protocol_res, body.bytes()));
  }
  // Asks for the fight and answers it with the one-strike report; waits for the window.
  void openBattle() {
    // The wait also ends when the launcher closes, so a refused battle fails at once with the
    // alert's text instead of running into the timeout. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    launcher->show();
    takeSent(fightRequest("dbf89").size());
    reply401(fixture::war());
    ASSERT_TRUE(waitFor([&] { return launcher->inStage() || !closes.empty(); }));
    ASSERT_TRUE(launcher->inStage()) << alertText();
  }
  // Null while there is no target, or when the target is not a War.
  std::shared_ptr<War> window() const { return std::dynamic_pointer_cast<War>(launcher->target()); }
  bool alertUp() { return view->alert()->boxVisible(); }
  // Counts timer ticks without moving the loop's clock, so the watchdog can be brought to an exact
  // tick.
  void ticks(int count) {
    for (int i = 0; i < count; ++i) view->timerProcess();
  }
  // What the client sent before a marker request sent now.
  Bytes sentBefore() {
    // Proving that nothing was sent needs something to wait for, so a known request is sent last
    // and everything ahead of it is returned. The 201 ms let the repeat guard lapse, otherwise a
    // second marker could be dropped. As a side effect, a request made before this call may be
    // repeated after it.
    loop.advance(201);
    data.call(mission::Mod_Mission::Get_Mission_List, {}, {core::Value(1), core::Value(1)});
    platform::ByteArray marker = littleEndian();
    marker.writeInt(1);
    marker.writeInt(1);
    const Bytes tail = request(mission::Mod_Mission::Get_Mission_List.protocol_req, marker);
    const auto tailLast = [&tail](const Bytes& got) {
      // Compares from the end, because any number of other requests may stand ahead of the marker.
      // The size check keeps the comparison from running past the start of a shorter buffer.
      return got.size() >= tail.size() && std::equal(tail.rbegin(), tail.rend(), got.rbegin());
    };
    // One snapshot for the check and the size waited past: the server reads meanwhile.
    Bytes sent = game.received();
    while (!tailLast(sent) && game.waitForBytes(loop, sent.size() + 1)) sent = game.received();
    EXPECT_TRUE(tailLast(sent));
    game.clearReceived();
    // Cuts the marker off again. If it never arrived the result is empty, and the failed
    // expectation above tells that apart from a client that sent nothing.
    sent.resize(tailLast(sent) ? sent.size() - tail.size() : 0);
    return sent;
  }
  // Two fixed fields padded with zeros, 128 bytes for the label and 260 for the report data, give
  // a body of 388 bytes.
  static Bytes saveRequest(const std::string& label, const std::string& reportData) {
    platform::ByteArray body = littleEndian();
    std::string a = label;
    a.resize(128, '\0');
    std::string b = reportData;
    b.resize(260, '\0');
    body.writeUTFBytes(a);
    body.writeUTFBytes(b);
    return request(mission::Mod_Mission::SaveReport.protocol_req, body);
  }

  std::shared_ptr<WarView> launcher = view->war();
  std::vector<bool> closes;
};

TEST_F(WarViewTest, TheMonsterTeamGoesOutInLowerCaseHexadecimal) {
  for (const auto& [decimal, hex] : {std::pair{"1001", "3e9"}, std::pair{"901001", "dbf89"}}) {
    // Each round sends the same kind of request, so the clock first moves past the repeat guard.
    loop.advance(201);
    launcher->monsterTeamId = decimal;
    launcher->show();
    EXPECT_EQ(takeSent(fightRequest(hex).size()), fightRequest(hex)) << decimal;
    EXPECT_TRUE(launcher->requested());
    launcher->removeTimeOut();
  }
}

TEST_F(WarViewTest, TheFightRequestLeavesAnotherFeaturesReportListenerInPlace) {
  int heard = 0;
  const core::DataListener other([&heard] { ++heard; });
  // Patched before the launcher adds its own listener, so a launcher that replaced listeners
  // instead of adding one would leave heard at 0.
  data.patch(mission::Mod_Mission::Fight_Monster, other);
  openBattle();
  EXPECT_EQ(heard, 1);
  // The listener refers to the local counter, so it is removed before the counter goes out of
  // scope.
  data.cancelPatch(mission::Mod_Mission::Fight_Monster, other);
}

TEST_F(WarViewTest, AReportOpensTheBattleWithWhatItNamedLoadedAndStopsTheWatchdog) {
  openBattle();
  EXPECT_EQ(launcher->loadedSigns(),
            (std::vector<std::string>{"RenLeiNan", "monster_1", "skill_2001", "skill_cast"}))
      << "the skill's before effect too";
  // The map holds two kinds of sheet under one key type: a role's is a RoleBmdPtr and a skill
  // effect's is a set of clip frames.
  const auto& sprites = *launcher->roleBitmapDatas();
  EXPECT_TRUE(std::holds_alternative<RoleBmdPtr>(sprites.at("RenLeiNan")));
  const auto* effect = std::get_if<BitmapFrameClip::Frames>(&sprites.at("skill_2001"));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->frames.size(), 3u);
  EXPECT_EQ(effect->x, -24);
  // The watchdog is registered under the launcher's sign; if it outlived the report it would raise
  // its alert in the middle of the battle.
  EXPECT_FALSE(view->hasTimerProcess(launcher->sign()));
  EXPECT_FALSE(view->hasEvent()) << "the keyboard shortcuts are off during the battle";
  EXPECT_EQ(window()->warData()->offset[1], MonsterType::getMonsterY("901001") + 50);
  EXPECT_TRUE(closes.empty());
}

// Reports a server may send that once stood the replay still or counted a won fight as lost:
// a short attack on the actor's own side with health above the maximum, a unit listed twice,
// and strikes on a dead unit. Each plays on to the win panel well within the stall limit.
TEST_F(WarViewTest, ReportsThatOnceStoodStillPlayOnToTheWinPanel) {
  using devserver::WarReportWriter;
  constexpr const char* kSquire = "00000000000dbf8b";
  auto report = fixture::fight();
  // Copies the first unit and then changes guid and station, so the attacker has a second,
  // distinct unit to serve as the target on its own side.
  report.attacker.units.push_back(report.attacker.units[0]);
  report.attacker.units[1].guid = kSquire;
  report.attacker.units[1].station = 1;
  // Builds one action by the hero with a target entry for each value in leftHps, all naming the
  // same guid. Passing {60, 0} therefore lists one unit twice within a single action.
  const auto shortAttack = [](const char* side, const char* target,
                              std::vector<std::int32_t> leftHps) {
    WarReportWriter::Action action;
    action.team = fixture::kAttackerTeam;
    action.unit = fixture::kHero;
    action.leftHealth = 100;
    action.targetSide = side;
    for (const std::int32_t leftHp : leftHps) {
      WarReportWriter::Target entry;
      entry.guid = target;
      entry.leftHp = leftHp;
      entry.hurts = {{60, 1, 0, 0}};
      action.targets.push_back(entry);
    }
    return action;
  };
  // In order: the largest 32-bit health on the actor's own side, the bandit hit twice in one
  // action and left at 0, then two strikes on the bandit already dead, one of them with the
  // smallest 32-bit value. That value is written as a subtraction because 2147483648 does not fit
  // an int literal.
  report.actions = {shortAttack(fixture::kAttackerTeam, kSquire, {2147483647}),
                    shortAttack(fixture::kDefenderTeam, fixture::kBandit, {60, 0}),
                    shortAttack(fixture::kDefenderTeam, fixture::kBandit, {-2147483647 - 1}),
                    shortAttack(fixture::kDefenderTeam, fixture::kBandit, {0})};
  launcher->show();
  takeSent(fightRequest("dbf89").size());
  reply401(fixture::war(report));
  ASSERT_TRUE(waitFor([&] { return launcher->inStage(); })) << alertText();
  // At most 200 steps of 33 ms, which is 6.6 s of loop time; the loop ends early once the win
  // panel is there.
  for (int step = 0; step < 200 && !window()->winPanel(); ++step) loop.advance(33);
  ASSERT_TRUE(window()->winPanel()) << "within 6.6 s";
  EXPECT_FALSE(alertUp()) << alertText();
}

TEST_F(WarViewTest, AMissionBattleWhoseUnitsAreHeldOpensWithoutLoading) {
  openBattle();
  launcher->closeWar();
  // The next battle of the mission names the same units; only its effect is loaded again.
  auto report = std::make_shared<WarData>();
  auto body = fixture::war();
  report->parseWarData(body);
  // With the role sheets still held from the first battle, dropping the skills leaves nothing to
  // load. The stage is then checked without a wait, so opening has to happen inside the call.
  report->skillIdSignList.clear();
  launcher->loadResources1(report);
  EXPECT_TRUE(launcher->inStage()) << "at once, without a load";
}

TEST_F(WarViewTest, TheMainRolesSheetLoadsAloneOrIsSkippedWithoutASign) {
  const auto info = ctrl.playerCtrl()->playerInfo();
  info->signSuffix = "";
  // Model 99 has no role in the configuration and so no sign: the callback must still run, and no
  // sheet may be stored under an empty key. Model 1 resolves to RenLeiNan, with the suffix emptied
  // above so that the key is the bare sign.
  for (const auto& [model, key] : {std::pair{99, ""}, std::pair{1, "RenLeiNan"}}) {
    info->roleId = model;
    bool handled = false;
    launcher->loadMainRoleResource([&] { handled = true; });
    ASSERT_TRUE(waitFor([&] { return handled; })) << model;
    EXPECT_EQ(launcher->roleBitmapDatas()->count(key), std::string(key).empty() ? 0u : 1u);
  }
  bool again = false;
  launcher->loadMainRoleResource([&] { again = true; });
  // No wait here: the callback has to run before loadMainRoleResource returns.
  EXPECT_TRUE(again) << "a held sheet calls back at once";
}

TEST_F(WarViewTest, TheWatchdogAsksOnThe31stAndThe61stTickAndItsOkIsALostFight) {
  launcher->show();
  takeSent(fightRequest("dbf89").size());
  // The boundary is checked from both sides: 30 ticks are quiet and the 31st asks. After the box
  // is closed, 29 more make 60 and stay quiet, and the 61st asks again.
  ticks(30);
  EXPECT_FALSE(alertUp());
  ticks(1);
  ASSERT_TRUE(alertUp());
  EXPECT_EQ(alertText(), WarViewLang::NetStatus());
  view->alert()->close();
  ticks(29);
  EXPECT_FALSE(alertUp());
  ticks(1);
  ASSERT_TRUE(alertUp()) << "again 30 ticks later";

  // Confirming gives the fight up: it is reported as lost, the request is no longer pending and
  // the timer process is gone.
  answerAlert("_yes");
  EXPECT_EQ(closes, std::vector<bool>{false});
  EXPECT_FALSE(launcher->requested());
  EXPECT_FALSE(view->hasTimerProcess(launcher->sign()));

  // A report that comes after leaving opens nothing.
  const auto before = data.mission()->warData();
  reply401(fixture::war());
  // A new report pointer in the mission model shows that the late reply was parsed. Only after
  // that does the missing target prove that the launcher ignored it, rather than that the reply
  // had yet to arrive.
  ASSERT_TRUE(waitFor([&] { return data.mission()->warData() != before; }));
  loop.advance(100);
  EXPECT_FALSE(launcher->target());
  EXPECT_EQ(closes, std::vector<bool>{false});
}

TEST_F(WarViewTest, AReportThatArrivesWhileTheBoxIsUpClosesItAndOpensTheBattle) {
  launcher->show();
  takeSent(fightRequest("dbf89").size());
  // Puts the box up, as the 31st tick is the first that asks.
  ticks(31);
  ASSERT_TRUE(alertUp());
  reply401(fixture::war());
  ASSERT_TRUE(waitFor([&] { return launcher->inStage(); }));
  EXPECT_FALSE(alertUp());
}

TEST_F(WarViewTest, ARefusedReportOrAMissingFileEndsTheBattleLostWithAMessage) {
  platform::ByteArray cut = littleEndian();
  const auto whole = fixture::war();
  // Keeps only the first 40 bytes, so the report ends too early and is refused.
  cut.writeBytes(whole.bytes().data(), 40);
  const struct {
    const char* name;
    platform::ByteArray body;
    bool dropEffect;
    std::string message;
  } cases[] = {
      {"refused", cut, false, WarViewLang::BadReport()},
      {"missing file", whole, true, WarViewLang::NotFindFile() + "skill_2001.vmv"},
  };
  // The case that removes a file comes last, because the effect is not put back into the package
  // afterwards.
  for (const auto& c : cases) {
    closes.clear();
    if (c.dropEffect) std::filesystem::remove(dir / "package/assets/roles/stunts/skill_2001.vmv");
    // Both cases send an identical fight request, so the second would fall to the repeat guard
    // without this step.
    loop.advance(201);
    launcher->show();
    takeSent(fightRequest("dbf89").size());
    reply401(c.body);
    ASSERT_TRUE(waitFor([&] { return !closes.empty(); })) << c.name;
    EXPECT_EQ(closes, std::vector<bool>{false}) << c.name;
    EXPECT_EQ(alertText(), c.message) << c.name;
    EXPECT_FALSE(launcher->target()) << c.name;
    // Checks that a failed start also takes its popup children away and turns the keyboard
    // shortcuts back on, which a battle keeps off.
    EXPECT_EQ(popup().numChildren(), 0) << c.name << ": the mask went";
    EXPECT_TRUE(view->hasEvent()) << c.name;
    view->alert()->close();
  }
}

TEST_F(WarViewTest, QuitOnTheWinPanelClosesWonAndReleasesTheDelayedNotices) {
  bool levelUp = false;
  // Queued before the battle opens; closing the window has to run it.
  view->delayExecute(core::DelayType::LevelUp, [&] { levelUp = true; });
  launcher->background = std::make_shared<platform::BitmapData>(8, 8);
  // A second reference, so that the bitmap can still be asked whether it was disposed after the
  // launcher has let go of it.
  const auto backdrop = launcher->background;
  openBattle();
  // Ends the fight as won without playing the report through.
  window()->allFinish(true);
  ASSERT_TRUE(window()->winPanel());
  window()->winPanel()->getChild("_Quit")->dispatchEvent(
      platform::MouseEvent(platform::MouseEvent::CLICK));
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_FALSE(launcher->target());
  EXPECT_FALSE(launcher->inStage());
  EXPECT_FALSE(launcher->opened());
  EXPECT_TRUE(levelUp) << "not the mission's last monster";
  EXPECT_TRUE(backdrop->disposed());
  EXPECT_EQ(popup().numChildren(), 0);
  EXPECT_TRUE(view->hasEvent());
  EXPECT_FALSE(launcher->loadedSigns().empty()) << "a mission keeps its sheets between battles";
}

TEST_F(WarViewTest, CopyAndChatSaveTheReportOnceAndChatPostsTheReportMessage) {
  std::vector<std::string> posted;
  // Joins the parts with underscores so that a whole message compares as one string. A part may
  // hold an underscore itself, so the joined text does not show where the parts divide.
  launcher->showMsg = [&](const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "_") + part;
    posted.push_back(joined);
  };
  openBattle();
  launcher->report()->reportData = "x/client/r/a_b";
  launcher->report()->reportLabel = "L";
  // Discards the traffic of opening the battle, so that the next call returns only what the copy
  // button sent.
  sentBefore();
  launcher->onCopyHandler();
  EXPECT_EQ(sentBefore(), saveRequest("L", "x/client/r/a_b"));
  EXPECT_EQ(saveRequest("L", "").size(), 7u + 388u);
  // The sentBefore above moved the clock 201 ms, so this copy sends a save again. The chat button
  // follows at the same moment with the same save, which is dropped while its message is still
  // posted.
  launcher->onCopyHandler();
  launcher->onSendChatHandler("ignored", "ignored");
  EXPECT_EQ(sentBefore(), saveRequest("L", "x/client/r/a_b"))
      << "within the repeat guard the second save is dropped";
  // The report data x/client/r/a_b appears as x/ and a_b, without the client/r/ between them. The
  // two arguments given to the chat handler do not show up in the message.
  EXPECT_EQ(posted, std::vector<std::string>{"[MSG1_1_x/_a_b_L_War]"});
}

TEST_F(WarViewTest, AnArenaBattleSavesNothingButStillPostsItsMessage) {
  const auto arena = view->getView<SportLauncher>();
  std::vector<std::vector<std::string>> posted;
  arena->showMsg = [&](const std::vector<std::string>& parts) { posted.push_back(parts); };
  // Filled before show(), because SportLauncher's loadRoleResource copies it from there.
  arena->warData = std::make_shared<WarData>();
  auto body = fixture::war();
  arena->warData->parseWarData(body);
  arena->show();
  ASSERT_TRUE(waitFor([&] { return arena->inStage(); }));
  // Empties the record first, so the check after both handlers covers their traffic alone.
  sentBefore();
  arena->onCopyHandler();
  arena->onSendChatHandler("", "");
  EXPECT_TRUE(sentBefore().empty());
  EXPECT_EQ(posted.size(), 1u);
  // The battle's type closes the message, together with its bracket.
  EXPECT_EQ(posted[0].back(), "SuperSportWar]");
  // The fixture's destructor clears the mission launcher, so this one is cleared here.
  arena->clear();
}

TEST_F(WarViewTest, TheReportBridgeRunsItsCallbacksThenShowsItsCodesMessage) {
  const auto viewer = view->warReportWar();
  EXPECT_EQ(viewer->connector()->name(), WarReportWarView::CONNECTOR_NAME);
  const struct {
    int code;
    std::string message;
  } cases[] = {{0, "(no box)"},
               {Connector::HasNotMovie, WarReportLang::HasNotMovie()},
               {Connector::Exception, WarReportLang::Exception()}};
  for (const auto& c : cases) {
    std::vector<std::string> calls;
    // Notes whether the alert is already up when the callback runs. The expected bare "close:"
    // shows that the callbacks come before the message.
    viewer->onClose = [&] { calls.push_back("close:" + std::string(alertUp() ? "box" : "")); };
    viewer->onWarClose = [&] { calls.push_back("warClose"); };
    // Sets the three states that closing must reset, so that the checks below cannot pass on
    // defaults.
    viewer->opened(true);
    viewer->isServerWar = true;
    viewer->connector()->reportUrl = "u";
    viewer->connector()->close(c.code);
    EXPECT_EQ(calls, (std::vector<std::string>{"close:", "warClose"})) << c.code;
    EXPECT_FALSE(viewer->opened());
    EXPECT_FALSE(viewer->isServerWar);
    EXPECT_TRUE(viewer->connector()->reportUrl.empty());
    EXPECT_EQ(alertText(), c.message) << c.code;
    // Takes the box down, otherwise the next case would record "close:box".
    view->alert()->close();
  }
}

}  // namespace
}  // namespace battle
