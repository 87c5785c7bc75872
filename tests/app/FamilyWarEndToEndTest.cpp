#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "battle/view/FamilyWarView.h"
#include "character/PlayerInfo.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/FamilyWarStore.h"
#include "family/Family.h"
#include "family/MyFamily.h"
#include "family/MyFamilyView.h"
#include "familywar/BettingRecord.h"
#include "familywar/Clifford.h"
#include "familywar/CliffordView.h"
#include "familywar/Donate.h"
#include "familywar/DonateView.h"
#include "familywar/FamilyGuard.h"
#include "familywar/FamilyGuardView.h"
#include "familywar/FamilyIncense.h"
#include "familywar/FamilyIncenseView.h"
#include "familywar/FamilyTipView.h"
#include "familywar/FamilyWarBetting.h"
#include "familywar/FamilyWarBettingView.h"
#include "familywar/FamilyWarGuess.h"
#include "familywar/FamilyWarGuessView.h"
#include "familywar/FamilyWarMap.h"
#include "familywar/FamilyWarMapView.h"
#include "familywar/FamilyWarTip.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "platform/text/TextField.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MonsterInfo.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipBase.h"
#include "support/Tap.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"
#include "town/npc/NPCDialog.h"
#include "town/npc/NPCDialogView.h"

namespace {

using apptest::pumpUntil;
using War = devserver::FamilyWarStore;

constexpr const char* kOwnFamily = "青龙堂";
constexpr const char* kOtherFamily = "白鹿门";
constexpr std::int64_t kIngots = 1000;
constexpr std::int64_t kRoundOneIngots = 10;  // gold of the stand-in configuration's first bet row
constexpr int kVillageHead = 1;
constexpr int kKeeper = 4;

std::string textOf(const platform::DisplayObjectPtr& field) {
  const auto text = std::dynamic_pointer_cast<platform::TextField>(field);
  return text ? text->text() : "(no text field)";
}

bool visible(const platform::DisplayObjectPtr& object) { return object && object->visible(); }

// A member of a family signed for the war and paired with another, at a level that fells the
// other family's guardian in one fight, against the development server as a child process
// started in a phase of the war; the client in this process as that member, headless, on the
// manual clock.
class FamilyWarEndToEndTest : public ::testing::Test {
 protected:
  void start(int phase) {
    {
      devserver::Accounts seeded(run.accounts());
      const auto member = seeded.create("e2e-war-member", "阿青", 0);
      const auto leader = seeded.create("e2e-war-leader", "阿龙", 1);
      const auto rival = seeded.create("e2e-war-rival", "阿鹿", 2);
      ASSERT_TRUE(member.role && leader.role && rival.role);
      memberGuid = member.role->guid;
      seeded.setStats(memberGuid, {.level = 40, .silver = 100000, .ingots = kIngots});
      ownGuid = seeded.newGuid();
      otherGuid = seeded.newGuid();
      devserver::FamilyStore& families = seeded.families();
      for (const auto& [guid, name, head] :
           {std::tuple{ownGuid, kOwnFamily, leader.role->guid},
            std::tuple{otherGuid, kOtherFamily, rival.role->guid}}) {
        devserver::FamilyStore::Family family;
        family.guid = guid;
        family.name = name;
        family.leader = head;
        family.creator = head;
        family.level = 3;
        families.save(family);
        families.saveMember({.role = head, .family = guid, .post = family::Family::LEADER});
      }
      families.saveMember({.role = memberGuid, .family = ownGuid, .post = family::Family::MEMBER});
      families.savePurse(memberGuid, {.beads = 5000, .contribution = 500});
      ASSERT_TRUE(seeded.familyWar().signUp(ownGuid));
      ASSERT_TRUE(seeded.familyWar().signUp(otherGuid));
    }
    ASSERT_TRUE(run.start({"--family-war-phase", std::to_string(phase)})) << run.ports;
    session = std::make_unique<ClientSession>(run.client("e2e-war-member"),
                                              platform::Loop::Clock::Manual);
    ASSERT_TRUE(apptest::enterTown(loop(), stage())) << run.log();
  }
  platform::Loop& loop() { return session->loop(); }
  platform::Stage& stage() { return session->stage(); }
  core::View& view() { return core::View::getInstance(); }
  bool logged(const std::string& line) const { return apptest::logged(run, line); }
  // A person's taps come further apart than the repeat guard of the requests they send.
  void tap(const platform::DisplayObjectPtr& target) {
    ASSERT_TRUE(target);
    loop().advance(core::DataBase::REPEAT_GUARD_MS + 1);
    support::pointAndTap(stage(), *target);
  }
  // The picture of the screen once the tips have gone and the pictures are in.
  void screenshot(const char* file) {
    loop().advance(shell::TipBase::HOLD_MS + 1);
    ASSERT_TRUE(apptest::picturesSettle(loop()));
    EXPECT_TRUE(session->window().saveScreenshot(file));
  }
  std::string alertText() {
    if (!view().alert()->boxVisible()) return "(no box)";
    return textOf(view().alert()->alert()->getChild("_content"));
  }
  // A tap on the town's NPC opens its dialog, whose slot of that text is tapped.
  void npcService(int npc, const std::string& service) {
    const auto town = view().townMap()->town();
    ASSERT_TRUE(town && town->npcs().count(npc) == 1) << "NPC " << npc;
    const auto dialog = view().npcDialog();
    // The HUD's and the scene's own loads settle before the tap; an unlock window the login
    // announces may stand over the scene.
    loop().advance(2000);
    for (int attempt = 0; attempt < 5 && !dialog->inStage(); ++attempt) {
      support::tapCentre(stage(), *town->npcs().at(npc));
      pumpUntil(loop(), [&] { return dialog->inStage() && dialog->layoutObject(); });
    }
    ASSERT_TRUE(dialog->inStage()) << run.log();
    platform::SpritePtr slot;
    ASSERT_TRUE(pumpUntil(
        loop(),
        [&] {
          for (int number = 1; number <= town::NPCDialog::LINK_SLOTS && !slot; ++number) {
            const auto candidate = dialog->layoutObject()->slot(number);
            if (visible(candidate) && textOf(candidate->getChildByName("_Content")) == service) {
              slot = candidate;
            }
          }
          return slot != nullptr;
        }))
        << service << "\n"
        << run.log();
    tap(slot);
  }

  apptest::DevServerRun run;
  std::string memberGuid;
  std::string ownGuid;
  std::string otherGuid;
  std::unique_ptr<ClientSession> session;
};

// The betting round: the village head's war-guess service opens the bracket with the member's
// family paired in round 1; the pair's guess button opens the bet dialog, whose bet in ingots
// is confirmed; the bracket comes back with the bet placed and its record button shows the
// bet, which the server's store holds.
TEST_F(FamilyWarEndToEndTest, TheWarGuessOpensTheBracketWhoseBetTheRecordShows) {
  ASSERT_NO_FATAL_FAILURE(start(1));
  npcService(kVillageHead, "家族战竞猜");
  const auto bracket = view().familyWarBetting();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return bracket->inStage() && bracket->layoutObject(); }))
      << run.log();
  const auto pair = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      bracket->layoutObject()->getChild("line16_1"));
  ASSERT_TRUE(pair);
  EXPECT_EQ(textOf(pair->getChildByName("TFA")), kOwnFamily);
  EXPECT_EQ(textOf(pair->getChildByName("TFB")), kOtherFamily);
  ASSERT_TRUE(visible(pair->getChildByName("guess")));

  tap(pair->getChildByName("guess"));
  const auto guess = view().familyWarGuess();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return guess->inStage() && guess->layoutObject(); }))
      << run.log();
  const auto dialog = guess->layoutObject();
  EXPECT_EQ(textOf(dialog->getChild("nameA")), kOwnFamily);
  ASSERT_TRUE(dialog->stake());
  EXPECT_EQ(dialog->stake()->amount, kRoundOneIngots);
  tap(dialog->getChild("guess"));
  ASSERT_TRUE(view().alert()->boxVisible()) << "ingots are asked for";
  EXPECT_NE(alertText().find("元宝"), std::string::npos) << alertText();
  tap(view().alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return !guess->inStage() && visible(pair->getChildByName("otherView")) &&
           !visible(pair->getChildByName("guess"));
  })) << run.log();

  tap(bracket->layoutObject()->frame()->getChildByName("_record"));
  const auto record = [&] { return bracket->layoutObject()->recordPanel(); };
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return record() && record()->Instance()->parent() != nullptr;
  })) << run.log();
  const std::string text = textOf(record()->getChild("_txt"));
  EXPECT_EQ(text.rfind("16强赛      下注【" + std::string(kOwnFamily) + "】", 0), 0u) << text;
  EXPECT_NE(text.find(std::to_string(kRoundOneIngots) + "元宝,等待结果中..."), std::string::npos)
      << text;

  devserver::Accounts stored(run.accounts());
  const auto bet = stored.familyWar().bet(memberGuid, 1);
  ASSERT_TRUE(bet);
  EXPECT_EQ(bet->family, ownGuid);
  EXPECT_EQ(bet->currency, 1);
  EXPECT_EQ(stored.stats(memberGuid).ingots, kIngots - kRoundOneIngots);
}

// The fight: the war tip's button enters the war scene, where the barrier is down and the own
// avatar carries its family's name; the pointer on the other family's guardian walks the
// member there and engages it; the battle plays and closes, the fallen guardian's reward box
// shows, and its confirmation leaves back to the town. The pair is decided in the server's
// store. Writes the pictures of the tip, the scene, the battle and the reward next to the test.
TEST_F(FamilyWarEndToEndTest,
       TheTipEntersTheWarSceneWhoseGuardianFallsInABattleAndTheRewardLeaves) {
  ASSERT_NO_FATAL_FAILURE(start(2));
  const auto tip = view().familyActTip();
  tip->show();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return tip->inStage() && tip->layoutObject(); }))
      << run.log();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return tip->layoutObject()->state() == 2; })) << run.log();
  screenshot(VORN_FAMILYWAR_TIP_SCREENSHOT);
  tap(tip->layoutObject()->getChild("_op"));

  const auto scene = view().familyWarMap();
  const auto map = scene->familyWarMap();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return scene->familyInited() && scene->inStage(); }))
      << run.log();
  EXPECT_FALSE(tip->inStage());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return !map->barrierUp(); })) << "the war is under way";
  ASSERT_TRUE(map->player());
  EXPECT_EQ(map->player()->info->factionName, kOwnFamily);
  ASSERT_EQ(scene->monsterList().size(), 2u);
  const auto enemy = scene->monsterList()[1];
  ASSERT_EQ(map->monsters().count(enemy->id), 1u) << enemy->id;
  const auto guardian = map->monsters().at(enemy->id);
  screenshot(VORN_FAMILYWAR_SCENE_SCREENSHOT);

  // The pointer on the guardian as the member walks there, as a player keeps it on the foe.
  const auto launcher = view().familyWar();
  tap(guardian);
  ASSERT_TRUE(pumpUntil(
      loop(),
      [&] {
        if (!scene->inWar() && !scene->warDataRequested() && guardian->stage()) {
          const auto bounds = guardian->getBounds(&stage());
          stage().input().pointerMove(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        }
        return scene->inWar() && launcher->inStage();
      },
      20))
      << run.log();
  EXPECT_TRUE(logged("actions, won")) << run.log();
  loop().advance(3000);
  EXPECT_TRUE(session->window().saveScreenshot(VORN_FAMILYWAR_BATTLE_SCREENSHOT));

  // The battle closes by itself; the reward came while it played.
  ASSERT_TRUE(pumpUntil(
      loop(), [&] { return !scene->inWar() && view().alert()->boxVisible(); }, 33))
      << run.log();
  EXPECT_TRUE(scene->warOver());
  EXPECT_NE(alertText().find("胜利"), std::string::npos) << alertText();
  screenshot(VORN_FAMILYWAR_REWARD_SCREENSHOT);
  tap(view().alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return !scene->familyInited() && !scene->inStage() && view().townMap()->inStage() &&
           view().townMap()->inMap();
  })) << run.log();

  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.familyWar().guardianHp(otherGuid, 1), 0);
  EXPECT_EQ(stored.familyWar().entry(ownGuid)->wins, 1);
}

// The family's own windows: the own family window's tabs open the prayer wheel, whose spin the
// server answers with the slot the wheel stops at, and the donation, whose beads the server
// takes; the zoo keeper's services open the incense offering and the guardian.
TEST_F(FamilyWarEndToEndTest, TheFamilyWindowsAndTheKeepersServicesOpenTheFamilysActivities) {
  ASSERT_NO_FATAL_FAILURE(start(-1));
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop(), stage()));
  tap(view().toolbar()->functionBar()->getChild("_Faction"));
  const auto own = view().myFamily();
  // The window opens with its event panel, whose movie loads under the loading mask, which
  // takes taps: the tabs are tapped once it is in.
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    return own->inStage() && own->layoutObject() &&
           textOf(own->layoutObject()->getChild("_TxtName")) == kOwnFamily &&
           view().hasResource("FamilyEvent");
  })) << run.log();

  // The wheel: a spin is asked of the server, which names the slot; the wheel turns and stops.
  tap(own->layoutObject()->getChild("_tabClifford"));
  const auto wheel = view().clifford();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return wheel->inStage() && wheel->layoutObject(); }))
      << run.log();
  using familywar::Clifford;
  tap(wheel->layoutObject()->getChild("_Clifford"));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return Clifford::state() == Clifford::STATUE_PLAYING; }))
      << run.log();
  const std::string answered = "answered the prayer: slot ";
  const std::string log = run.log();
  const std::size_t at = log.find(answered);
  ASSERT_NE(at, std::string::npos) << log;
  const int slot = std::stoi(log.substr(at + answered.size()));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return Clifford::state() != Clifford::STATUE_PLAYING; }))
      << run.log();
  EXPECT_EQ(wheel->layoutObject()->motion().slot(), slot);
  {
    devserver::Accounts stored(run.accounts());
    EXPECT_EQ(stored.families().purse(memberGuid).prayers, 1);
  }

  // The donation: two thousand beads given for contribution.
  wheel->close();
  own->show();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return own->inStage() && own->layoutObject(); }));
  tap(own->layoutObject()->getChild("_tabDonate"));
  const auto donate = view().donate();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return donate->inStage() && donate->layoutObject(); }))
      << run.log();
  const auto amount = std::dynamic_pointer_cast<platform::TextField>(
      donate->layoutObject()->getChild("_TxtDonateResources"));
  ASSERT_TRUE(amount);
  amount->setText("2");  // thousands of beads
  tap(donate->layoutObject()->getChild("_BtnDonate"));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return view().alert()->boxVisible(); }));
  EXPECT_NE(alertText().find("2000"), std::string::npos) << alertText();
  tap(view().alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    devserver::Accounts stored(run.accounts());
    return stored.families().purse(memberGuid).beads == 3000;
  })) << run.log();
  donate->close();

  // The keeper's incense and guardian.
  npcService(kKeeper, "家族上香");
  const auto incense = view().familyIncense();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return incense->inStage() && incense->layoutObject(); }))
      << run.log();
  incense->close();
  npcService(kKeeper, "守护神兽");
  const auto guard = view().familyGuard();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return guard->inStage() && guard->layoutObject(); }))
      << run.log();
}

}  // namespace
