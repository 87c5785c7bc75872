/*
 * Checks how a standing scene reacts to model events and taps: the practice panel, the gain texts,
 * freed queues, the world boss entry, guide items, the hints of the scene build and the head card
 * of other players. A test usually enters the town first, because the scene's listeners exist only
 * while it stands. It then either pushes a server frame or uses replied to run a record's
 * listeners directly, and looks at the layers, the marks and the requests sent. Gains, queue marks
 * and guide hints live in static lists and flags, so tests put them into a known state themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "activity/ActivitiesView.h"
#include "character/Mod_Player.h"
#include "character/PlayerInfo.h"
#include "core/Structure.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/PlaceholderView.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/LangManager.h"
#include "hud/EventQueueData.h"
#include "hud/GuideData.h"
#include "hud/Mod_GuideTip.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemData.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "role/OtherHeadView.h"
#include "scene/ItemGetPanel.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "scene/Practice.h"
#include "shell/alert/AlertView.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossMapController.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"

namespace town {

// A battle window: the view root asks whether "war" is on screen.
class WarView : public core::PlaceholderView {};

namespace {

using character::Mod_Player;

// A scene view without a scene object, whose taps the tests make themselves.
class ProbeView : public MapViewBase {
 public:
  void init() override {}
  using MapViewBase::onMapClick;
};

class MapViewBaseHooksTest : public testing::TownFixture {
 protected:
  MapViewBaseHooksTest() {
    // Text 1247 is the word put before the item name in the gain texts compared below.
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1247"><text><![CDATA[获得]]></text></Lang>)"
        R"(</Langs></Language>)"));
    player()->lastTownId = 0;
  }
  // The language table is global, so it is dropped here rather than left to the next test.
  ~MapViewBaseHooksTest() override { core::LangManager::reset(); }

  // The listeners of a record run as after its reply.
  void replied(const core::ActionRecord& record) { data.dispatch(record.module, record.action); }
  // Only queues the gain. The scene takes no notice until a listener runs, so a call of replied
  // has to follow.
  static void gain(const std::string& name, int count) {
    items::ItemData::ItemGetList().push_back({name, "icons/goods/1.png", count, "0xFF6600"});
  }
  // The gain texts on the tip layer, oldest first.
  std::vector<std::string> gainTexts() {
    std::vector<std::string> texts;
    const auto& layer = view->structure()->tipLayer();
    for (int i = 0; i < layer->numChildren(); ++i) {
      // The layer can hold other children than texts; the cast skips them.
      if (const auto field = std::dynamic_pointer_cast<platform::TextField>(layer->getChildAt(i)))
        texts.push_back(field->text());
    }
    return texts;
  }
};

TEST_F(MapViewBaseHooksTest, TheMeditationUpdateDrawsThePanelWhoseCloseStandsThePlayerUp) {
  enter(1);
  // Seated by hand, so that closing the panel has a state to undo.
  player()->avatarInfo->state = character::PlayerInfo::SEAT;
  platform::ByteArray update = littleEndian();
  update.writeUnsignedInt(3600);
  update.writeUnsignedInt(90);
  const auto& panel = scene::MapSprite::practice();
  push(141, update, [&] { return panel->content()->parent() != nullptr; });
  EXPECT_EQ(player()->avatarInfo->practice, character::PlayerInfo::ON_PRACTICE);
  EXPECT_NE(panel->parent(), nullptr) << "on the scene's top layer";

  panel->onClose();
  EXPECT_EQ(player()->avatarInfo->state, character::PlayerInfo::STAND);
  EXPECT_EQ(player()->avatarInfo->practice, character::PlayerInfo::OFF_PRACTICE);
  // Holds only what closing sent, because enter ends by taking the requests made until then.
  EXPECT_EQ(sentSoFar(), practiceRequest(1));
  panel->onSpeed(1, 0);
  EXPECT_TRUE(view->alert()->boxVisible())
      << "the finish-now question, at a price of 0 for no unit left";
}

TEST_F(MapViewBaseHooksTest, GainsWaitWhileTheSceneIsCoveredAndThenPlayOneAfterAnother) {
  // This gain was queued before the scene stood and must not appear in any of the texts expected
  // below.
  gain("before the scene", 1);
  enter(1);
  town->showItemTip(false);
  gain("铁剑", 2);
  gain("布衣", 1);
  // Two events arrive for the two waiting gains, yet each gain must be shown just once.
  replied(Mod_Player::NewItem);
  replied(Mod_Player::UseItem);
  EXPECT_TRUE(gainTexts().empty());
  EXPECT_FALSE(town->itemTipFree()) << "busy while the gains wait";

  // Uncovering the scene starts the first gain at once, without a further event. The second
  // follows while the first text is still up, so both are on the layer together.
  town->showItemTip(true);
  EXPECT_EQ(gainTexts(), (std::vector<std::string>{"获得铁剑×2"}));
  // No icon is served here, so each gain goes on as soon as its icon fails to load.
  EXPECT_TRUE(waitFor([&] { return gainTexts().size() == 2; }));
  EXPECT_EQ(gainTexts(), (std::vector<std::string>{"获得铁剑×2", "获得布衣×1"}));
  EXPECT_TRUE(waitFor([&] { return town->itemTipFree(); }));
  EXPECT_TRUE(items::ItemData::ItemGetList().empty());
  // Just past the 1.5 s a text stays.
  loop.advance(1600);
  EXPECT_TRUE(gainTexts().empty()) << "each text leaves after 1.5 s";
}

TEST_F(MapViewBaseHooksTest, TheGainTextIsGreyWithTheNameInItsColourUnderlined) {
  enter(1);
  gain("铁剑", 2);
  replied(Mod_Player::NewItem);
  const auto& layer = view->structure()->tipLayer();
  ASSERT_GT(layer->numChildren(), 0);
  // The text has to be the first child of the layer. The colour queued as 0xFF6600 must come back
  // in its HTML as #ff6600.
  const auto field = std::dynamic_pointer_cast<platform::TextField>(layer->getChildAt(0));
  ASSERT_TRUE(field);
  const std::string html = field->htmlText();
  EXPECT_NE(html.find("#999999"), std::string::npos) << html;
  EXPECT_NE(html.find("#ff6600"), std::string::npos) << html;
  EXPECT_NE(html.find("<u>"), std::string::npos) << html;
  // Centred with whole numbers: on a stage 800 wide, a text of 100.6 gives (800 - 100 - 4) >> 1 =
  // 348.
  EXPECT_EQ(field->x(),
            (scene::MapStatic::stageW() - static_cast<int>(field->textWidth()) - 4) >> 1);
}

// The figure's building and research effects show nothing yet, so the test follows the marks
// and the deferred actions.
TEST_F(MapViewBaseHooksTest, AFreedQueuePlaysAtOnceOrAfterABattleAtTheNextTownEntry) {
  enter(1);
  hud::EventQueueData::BUILD_FREE() = true;
  // The listener clears the mark whether the effect plays now or later, so only hasDelayed tells
  // the two cases apart.
  replied(Mod_Player::QueueUpdate);
  EXPECT_FALSE(hud::EventQueueData::BUILD_FREE());
  EXPECT_FALSE(view->hasDelayed(core::DelayType::BuildLevelUp)) << "played at once";

  // With the battle window up, the same event must store the action in the view instead of playing
  // it.
  view->getView<WarView>()->show();
  hud::EventQueueData::SCIENCE_FREE() = true;
  replied(Mod_Player::QueueUpdate);
  EXPECT_FALSE(hud::EventQueueData::SCIENCE_FREE());
  EXPECT_TRUE(view->hasDelayed(core::DelayType::ScienceLevelUp));
  view->getView<WarView>()->close();
  // The stored action runs on entering a town, even when it is the same one again.
  enter(1);
  EXPECT_FALSE(view->hasDelayed(core::DelayType::ScienceLevelUp)) << "the town entry ran it";
}

TEST_F(MapViewBaseHooksTest, WhileTheWorldBossRunsTheSceneBuildLightsItsEntryUntilItCloses) {
  // Without the handlers and the model, the pushed frames would not reach the controller's open
  // state.
  timedevent::Mod_Boss::registerHandlers(data);
  ctrl.worldBossMapCtrl()->ownData = data.worldBoss();
  // The first int is the switch: 1 opens, 0 closes.
  const auto bossSwitch = [](int open) {
    platform::ByteArray body = littleEndian();
    body.writeInt(open);
    body.writeInt(7);
    return body;
  };
  const auto activities = view->activities();
  push(925, bossSwitch(1), [&] { return ctrl.worldBossMapCtrl()->isOpen(); });
  EXPECT_FALSE(activities->hasActivity("BossWar")) << "no scene stands yet";
  // The boss opened before there was a scene, so the entry can only come from the build reading
  // the controller's state. The closing frame further down takes effect without entering again.
  enter(1);
  EXPECT_TRUE(activities->hasActivity("BossWar"));
  EXPECT_TRUE(activities->highlighted("BossWar"));
  push(925, bossSwitch(0), [&] { return !activities->hasActivity("BossWar"); });
  EXPECT_FALSE(activities->highlighted("BossWar"));
}

TEST_F(MapViewBaseHooksTest, TheGuidesGrantedItemsFillThePanelOverAMaskOnTheTipLayer) {
  enter(1);
  // A reference to the model's own list, so the check that it is empty shows that the listener
  // took the items out.
  auto& granted = data.guide()->itemGetList();
  granted = {{11, "铁剑", "icons/goods/11.png"}, {12, "布衣", "icons/goods/12.png"}};
  // Counted beforehand, since the mask goes on the popup layer while the panel goes on the tip
  // layer.
  const int popupChildren = view->structure()->popupLayer()->numChildren();
  replied(hud::Mod_GuideTip::GUIDE_ITEM_GET);
  EXPECT_TRUE(granted.empty());
  const auto& panel = scene::MapSprite::itemGetPanel();
  EXPECT_EQ(panel->content()->parent(), view->structure()->tipLayer());
  EXPECT_TRUE(panel->picture(0));
  EXPECT_TRUE(panel->picture(1));
  // Two items fill the first two places and the third stays empty.
  EXPECT_FALSE(panel->picture(2));
  EXPECT_EQ(view->structure()->popupLayer()->numChildren(), popupChildren + 1) << "the mask";
}

TEST_F(MapViewBaseHooksTest, TheSceneBuildMarksAFullBagAndTheFullScreenHintComesOncePerRun) {
  hud::GuideData::idList().clear();
  scene::MapStatic::stageW() = 800;
  enter(1);
  // Compared with the real count, so the check holds whether or not the fixture's bag has room.
  EXPECT_EQ(view->toolbar()->packageFull(), items::ItemData::getAvailableCount(0) == 0);
  EXPECT_EQ(hud::GuideData::idList(),
            (std::vector<hud::GuideData::Tip>{{-1, hud::GuideData::OPEN}}));
  EXPECT_TRUE(MapViewBase::tipFullScreen());
  // Emptied so that a second hint would be seen; the static flag has to hold it back.
  hud::GuideData::idList().clear();
  enter(1);
  EXPECT_TRUE(hud::GuideData::idList().empty()) << "once per run";
}

TEST_F(MapViewBaseHooksTest, LeavingTheSceneRemovesItsListenersAndClosesTheHeadCard) {
  enter(1);
  const auto probe = view->getView<ProbeView>();
  const auto other = std::make_shared<character::PlayerInfo>();
  other->id = "0000000000other1";
  // The card is opened through the probe, yet clearing the town scene must close it too.
  probe->onMapClick(other, 10, 10);
  EXPECT_TRUE(waitFor([this] { return view->otherHead()->inStage(); }));
  town->clear();
  EXPECT_FALSE(view->otherHead()->inStage());
  gain("铁剑", 2);
  replied(Mod_Player::NewItem);
  EXPECT_TRUE(gainTexts().empty());
  // No text alone could also mean that a listener ran and showed nothing; the count proves that
  // none is left.
  EXPECT_EQ(data.listenerCount(Mod_Player::NewItem.module, Mod_Player::NewItem.action), 0u);
}

TEST_F(MapViewBaseHooksTest, ATapOnAnotherPlayerOpensTheHeadCardAndAsksTheDetail) {
  const auto probe = view->getView<ProbeView>();
  const auto other = std::make_shared<character::PlayerInfo>();
  other->id = "0000000000other1";
  probe->onMapClick(other, 10, 10);
  EXPECT_TRUE(waitFor([this] { return view->otherHead()->inStage(); }));
  platform::ByteArray body = littleEndian();
  guid(body, other->id);
  body.writeInt(2);
  // Reading the requests also takes them, so the last check sees only what the two later taps
  // sent.
  EXPECT_EQ(sentSoFar(), request(107, body));

  probe->onMapClick(nullptr, 10, 10);
  EXPECT_FALSE(view->otherHead()->inStage()) << "a ground tap closes it";
  probe->onMapClick(player()->avatarInfo, 10, 10);
  EXPECT_FALSE(view->otherHead()->inStage()) << "the own player has no card";
  EXPECT_TRUE(sentSoFar().empty());
}

}  // namespace
}  // namespace town
