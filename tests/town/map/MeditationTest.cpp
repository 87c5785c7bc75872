/*
 * Checks when meditation starts, stops, is finished for ingots or doubled, by the requests that
 * reach a loopback server and by the tips and boxes shown. The object under test asks a fake scene
 * whether it is on screen and walking, and reads the player's record: the same start call sits a
 * standing player down and stands a seated one up. Because many cases expect no request at all,
 * the tests send a marker request afterwards and look at what came before it.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "core/OperatorResult.h"
#include "core/Structure.h"
#include "core/mvc/window/PlaceholderView.h"
#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "town/map/MapViewBase.h"
#include "town/map/Meditation.h"
#include "town/map/MeditationScene.h"
#include "town/screen/ScreenView.h"

namespace town {
// A battle window: the view root asks whether "war" is on screen.
class WarView : public core::PlaceholderView {};
}  // namespace town

namespace {

using character::PlayerInfo;
using town::Meditation;

// Answers from plain fields that a test sets, and counts the calls for drawing and for removing
// the tip instead of carrying them out.
class FakeScene : public town::MeditationScene {
 public:
  bool inStage() const override { return onScreen; }
  bool playerWalking() const override { return walking; }
  void updatePracticePanel() override { ++panelDraws; }
  void removeSpeedTip() override { ++tipsRemoved; }

  bool onScreen = true;
  bool walking = false;
  int panelDraws = 0;
  int tipsRemoved = 0;
};

// A scene view without a scene object.
class ProbeView : public town::MapViewBase {
 public:
  void init() override {}
};

// Meditation of a level-20 player whose record stands in the scene, over a loopback server.
class MeditationTest : public shell::testing::HudFixture {
 protected:
  MeditationTest() {
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="700"><text><![CDATA[等级不足]]></text></Lang>)"
        R"(<Lang id="1955"><text><![CDATA[花费$<1>元宝，获得$<2>经验]]></text></Lang>)"
        R"(<Lang id="17"><text><![CDATA[是]]></text></Lang>)"
        R"(<Lang id="18"><text><![CDATA[否]]></text></Lang></Langs></Language>)"));
    core::View::Services services;
    // A tip that passes no content is stored as "(default)", which keeps it apart from one that
    // passes its own.
    services.showTip = [this](const std::string& text, const std::optional<std::string>& content,
                              int) { tips.emplace_back(text, content.value_or("(default)")); };
    // The amount is read from ingots at each call, so a test can change it after the services are
    // set.
    services.playerAmounts = [this] {
      core::View::PlayerAmounts amounts;
      amounts.gold = ingots;
      return amounts;
    };
    view->setServices(services);
    ctrl.playerCtrl()->ownData->roleInfo.level = 20;
    info()->state = PlayerInfo::STAND;
  }

  std::shared_ptr<PlayerInfo> info() { return ctrl.playerCtrl()->playerInfo(); }
  // The expected request 140. In these tests code 0 sits down, 1 stands up, 2 finishes now and 3
  // doubles.
  static Bytes practice(int code) {
    platform::ByteArray body = littleEndian();
    body.writeInt(code);
    return request(140, body);
  }
  // What reached the server before a marker request sent now.
  Bytes sentBefore(const Bytes& marker) {
    // The marker must be the exact bytes of this call. Requests arrive in the order they were
    // sent, so once the marker is in, anything sent earlier is in too, and an empty rest proves
    // that nothing was sent.
    data.call(character::Mod_Player::System_Setting, {}, {core::Value(0)}, false);
    auto endsWithMarker = [&marker](const Bytes& sent) {
      return sent.size() >= marker.size() &&
             std::equal(marker.begin(), marker.end(), sent.end() - marker.size());
    };
    Bytes sent;
    // Waits first for the marker's length, then for one byte more than was last seen, so each
    // further turn needs new data. It ends at the marker or when a wait fails.
    for (std::size_t want = marker.size(); game.waitForBytes(loop, want); want = sent.size() + 1) {
      sent = game.received();
      if (endsWithMarker(sent)) break;
    }
    game.clearReceived();
    EXPECT_TRUE(endsWithMarker(sent));
    // Cut only when the marker is there: with fewer bytes than its length the unsigned subtraction
    // would wrap round.
    if (endsWithMarker(sent)) sent.resize(sent.size() - marker.size());
    return sent;
  }
  // The tips shown, each as the part of its title that holds the text and its content.
  bool tipShown(std::size_t index, const std::string& text) const {
    // The index is checked first, so a tip that never came gives false instead of a read past the
    // end.
    return index < tips.size() && tips[index].first.find(text) != std::string::npos &&
           tips[index].second == "";
  }

  // The language table is global, so without the reset these texts would remain for the next test.
  ~MeditationTest() override { core::LangManager::reset(); }

  // Declared before meditation, which is given the scene when it is built; members are built in
  // the order they are declared.
  FakeScene scene;
  Meditation meditation{scene, *view, data, ctrl};
  std::vector<std::pair<std::string, std::string>> tips;  // title, content
  std::uint32_t ingots = 0;
};

TEST(MeditationPriceTest, UnitsAndPricesOfFinishingNow) {
  struct Case {
    std::int64_t secondsLeft;
    int units;
    int price;
  };
  // The rows fit one unit for each full 15 seconds and four units to an ingot, rounded up: 59 s
  // gives 3 units, and 3 / 4 costs 1. A time that has run out gives 0, also when negative.
  const Case cases[] = {{3600, 240, 60}, {59, 3, 1}, {14, 0, 0}, {0, 0, 0}, {-5, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    const int units = Meditation::unitsLeft(c.secondsLeft * 1000);
    EXPECT_EQ(units, c.units);
    EXPECT_EQ(Meditation::finishPrice(units), c.price);
  }
}

TEST_F(MeditationTest, StartingIsRefusedBelowTheLevelOffScreenAndWhileWalking) {
  // Each refusal has a single cause, as the condition before it is put right first. Being off
  // screen is refused without a word, so three calls leave two tips.
  ctrl.playerCtrl()->ownData->roleInfo.level = 19;
  meditation.startPractice();
  ctrl.playerCtrl()->ownData->roleInfo.level = 20;
  scene.walking = true;
  meditation.startPractice();
  scene.walking = false;
  scene.onScreen = false;
  meditation.startPractice();
  EXPECT_TRUE(sentBefore(systemSetting(0)).empty());
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_TRUE(tipShown(0, "等级不足"));
  EXPECT_TRUE(tipShown(1, "移动中不能打坐休息"));
}

TEST_F(MeditationTest, WalkingIntoABattleStillStartsMeditation) {
  // With this window up, walking no longer refuses the start, though the same scene without it
  // shows the tip.
  view->getView<town::WarView>()->show();
  scene.walking = true;
  meditation.startPractice();
  EXPECT_EQ(sentBefore(systemSetting(0)), practice(0));
  EXPECT_TRUE(tips.empty());
}

TEST_F(MeditationTest, StartSendsCodeZeroAndASeatedPlayerStandsUp) {
  meditation.startPractice();
  EXPECT_EQ(sentBefore(systemSetting(0)), practice(0));
  EXPECT_EQ(scene.panelDraws, 0) << "the seat follows the server's report";

  info()->state = PlayerInfo::SEAT;
  info()->practice = character::PlayerInfo::ON_PRACTICE;
  info()->practiceExp = 90;
  // On a seated player the same call sends code 1 and clears the record at once: the experience
  // goes from 90 to 0 and the panel is drawn without a report from the server.
  meditation.startPractice();
  EXPECT_EQ(sentBefore(systemSetting(0)), practice(1));
  EXPECT_EQ(info()->state, PlayerInfo::STAND);
  EXPECT_EQ(info()->practice, character::PlayerInfo::OFF_PRACTICE);
  EXPECT_EQ(info()->practiceExp, 0);
  EXPECT_EQ(scene.panelDraws, 1);
}

TEST_F(MeditationTest, AnInterruptHoldsBackAStartForTheRepeatGuard) {
  info()->state = PlayerInfo::SEAT;
  // Stop and start are both request 140 and no time passes between them, so only the stop's code 1
  // arrives.
  meditation.stopPractice();
  meditation.startPractice();
  EXPECT_EQ(sentBefore(systemSetting(0)), practice(1));

  meditation.closePractice(true);
  EXPECT_TRUE(sentBefore(systemSetting(0)).empty()) << "standing: nothing to stop";
}

TEST_F(MeditationTest, FinishNowNeedsTheIngotsAndDoublingAsksNothing) {
  // One short of the price: 240 units cost 60. Neither a box nor a request may follow.
  ingots = 59;
  meditation.onSpeedPractice(1, 240);
  EXPECT_TRUE(sentBefore(systemSetting(0)).empty());
  EXPECT_FALSE(view->alert()->boxVisible());

  ingots = 60;
  meditation.onSpeedPractice(1, 240);
  ASSERT_TRUE(view->alert()->boxVisible()) << "the price is asked first";
  const auto box = view->alert()->alert();
  const auto message = std::dynamic_pointer_cast<platform::TextField>(box->getChild("_content"));
  ASSERT_TRUE(message);
  EXPECT_NE(message->text().find("花费60元宝"), std::string::npos) << message->text();
  EXPECT_TRUE(sentBefore(systemSetting(0)).empty());
  tapOnStage(box->getChild("_yes"));
  EXPECT_EQ(sentBefore(systemSetting(0)), practice(2));

  loop.advance(201);  // past the repeat guard of the finish request
  // A first argument of 0 doubles, where 1 finishes now; it sends code 3 without a box.
  meditation.onSpeedPractice(0, 240);
  EXPECT_EQ(sentBefore(systemSetting(0)), practice(3));
}

TEST_F(MeditationTest, AnUpdateRedrawsThePanelAndAFinishedDayDropsTheSpeedTip) {
  info()->practice = character::PlayerInfo::ON_PRACTICE;
  // The first call fetches the callback and the second runs it, as an update from the server
  // would.
  meditation.getPracticeDataCallback()();
  EXPECT_EQ(scene.panelDraws, 1);
  EXPECT_EQ(scene.tipsRemoved, 0);
  info()->practice = character::PlayerInfo::FINISHED_PRACTICE;
  meditation.getPracticeDataCallback()();
  EXPECT_EQ(scene.panelDraws, 2);
  EXPECT_EQ(scene.tipsRemoved, 1);
}

TEST_F(MeditationTest, YesToTheTwoHoursQuestionSitsDownAgainInTheCurrentSceneView) {
  // A start is refused while the scene is off screen, so the screen is put on the display and the
  // probe made its current map before the question is answered.
  view->structure()->content()->addChild(view->screen()->content());
  view->screen()->currentMap(view->getView<ProbeView>());
  platform::ByteArray body = littleEndian();
  body.writeInt(core::OperatorResult::SIT_ONLINE_TWO_HOURS);
  body.writeInt(0);
  // Writing leaves the position at the end, and the handler reads from where it stands.
  body.setPosition(0);
  data.player()->OnOperatorResult(body);
  ASSERT_TRUE(view->alert()->boxVisible());
  tapOnStage(view->alert()->alert()->getChild("_yes"));
  EXPECT_EQ(sentBefore(systemSetting(0)), practice(0));
}

}  // namespace
