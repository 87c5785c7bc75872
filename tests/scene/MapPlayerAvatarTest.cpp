/*
 * Tests the figure of a player on the map: walking, name line, text effects, queued clip effects,
 * follower and mount. The fixture builds a player record, makes a figure from it and puts it on a
 * shared layer of the stage. Time moves when a test advances the loop or calls pass, while waitFor
 * covers clips and mounts whose pictures load in the background. Several tests set global folders,
 * layers or tables that the figures read.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "character/PlayerInfo.h"
#include "character/RoleType.h"
#include "launcher/Config.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "scene/FramePool.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"

namespace scene {
namespace {

using character::PlayerInfo;

class MapPlayerAvatarTest : public testing::SceneFixture {
 protected:
  MapPlayerAvatarTest() { stage->addChild(layer); }

  // A player at the scene position (x, y), given in scene pixels.
  std::shared_ptr<PlayerInfo> record(int x, int y, bool mine = false) {
    auto info = std::make_shared<PlayerInfo>(mine);
    // The record keeps positions before scaling. Rounding up makes the way back end on x: with a
    // scale of 0.75, 1249 is stored as 1666 and comes back as 1249.5, cut to 1249, whereas 1665
    // would come back as 1248.
    info->setX(std::ceil(x / MapStatic::Scale));
    info->setY(std::ceil(y / MapStatic::Scale));
    info->id = mine ? "00000000000000a1" : "00000000000000b2";
    info->name = "Player";
    info->sign = "JingLingNan";
    return info;
  }
  // Initialises the figure before adding it to the layer. The layer also goes to the constructor,
  // because the figure places its follower there, beside itself and not inside.
  std::shared_ptr<MapPlayerAvatar> figure(std::shared_ptr<PlayerInfo> info) {
    auto avatar = std::make_shared<MapPlayerAvatar>(layer);
    avatar->init(std::move(info));
    layer->addChild(avatar);
    return avatar;
  }

  const platform::SpritePtr layer = std::make_shared<platform::Sprite>();
};

TEST_F(MapPlayerAvatarTest, AFigureFacesLeftFromXTwelveHundredAndFifty) {
  for (const auto& [x, direction] : {std::pair{1249, 1}, std::pair{1250, -1}}) {
    const auto info = record(x, 300);
    // Makes sure that rounding did not move the figure by a pixel, since the test is about the
    // exact border between 1249 and 1250.
    ASSERT_EQ(info->x(), x);
    EXPECT_EQ(figure(info)->direction(), direction) << x;
  }
}

TEST_F(MapPlayerAvatarTest, ThePlayerWalksAtThreeHundredPlusTheRecordsSpeed) {
  const auto info = record(0, 300);
  info->speed = 250;
  const auto avatar = figure(info);
  EXPECT_EQ(avatar->speed, 550);
  // 550 pixels at 300 + 250 pixels a second take 1000 ms; at the 20 given here they would take
  // 27500.
  avatar->moveTo(550, 300, 20);  // the speed given has no effect
  EXPECT_EQ(avatar->leftTime, 1000);
  EXPECT_EQ(info->state, PlayerInfo::RUN);
  EXPECT_EQ(avatar->body->pool()->action, "run");
  int arrivals = 0;
  avatar->onMoveEnd = [&](MapPlayerAvatar&) { ++arrivals; };
  // One millisecond more than the walk needs; the arrival must still be reported just once.
  avatar->pass(1001);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(avatar->body->pool()->action, "stand");
}

TEST_F(MapPlayerAvatarTest, TheNameLineShowsTheFamilyAndAGameMasterInRed) {
  const auto info = record(100, 300);
  info->name = MapPlayerAvatar::GM_NAME;
  // Green is set to show that the game master's red wins over the colour in the record.
  info->nameColor = 0x00FF00;
  const auto avatar = figure(info);
  const auto& name = avatar->body->nameField();
  EXPECT_NE(name->htmlText().find("#ff0000"), std::string::npos);
  EXPECT_EQ(name->text().find("["), std::string::npos);
  info->factionId = "0000000000000f01";
  // The tags must appear in the plain text as typed, so the family name has to be escaped before
  // it goes into the HTML of the name line.
  info->factionName = "<b>Clan</b>";
  avatar->updateName();
  EXPECT_NE(name->text().find("[<b>Clan</b>]"), std::string::npos);
}

TEST_F(MapPlayerAvatarTest, ThirteenTextsAtOnceStartTwelveAHundredAndFiftyMillisecondsApart) {
  loop.advance(10000);
  const auto avatar = figure(record(100, 300, true));
  const std::int64_t now = loop.getTimer();
  for (int i = 0; i < 13; ++i) avatar->showTextEffect("+" + std::to_string(i), 0xFFFF00);
  const auto starts = avatar->textStarts();
  // Twelve of the thirteen texts are kept. The newest start is at the front and the oldest at the
  // back, so the front lies 11 × 150 = 1650 ms after now.
  ASSERT_EQ(starts.size(), 12u);
  EXPECT_EQ(starts.back(), now);
  EXPECT_EQ(starts.front(), now + 1650);
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i + 1], 150);

  loop.advance(700);
  const auto& texts = MapPlayerAvatar::textLayer();
  ASSERT_GT(texts->numChildren(), 0);
  EXPECT_GE(texts->getChildAt(0)->alpha(), 1);
  // Now 3650 ms have passed since the texts were asked for. The last one started at 1650 ms and so
  // has had 2000 ms to finish.
  loop.advance(1650 + 1300);
  EXPECT_EQ(texts->numChildren(), 0);
  EXPECT_TRUE(avatar->textStarts().empty());
  EXPECT_EQ(avatar->listenerCount(), 0u);  // the per-frame work ended with the last text

  avatar->showTextEffect("again", 0xFFFFFF);
  avatar->showLevelUp();
  // Disposing in the middle of a text and an effect must end both and release the listeners, with
  // no further loop step needed.
  avatar->dispose();
  EXPECT_EQ(avatar->listenerCount(), 0u);
  EXPECT_FALSE(avatar->effectBusy());
  EXPECT_TRUE(avatar->textStarts().empty());
}

TEST_F(MapPlayerAvatarTest, EffectsPlayInTurnAndSkillLevelUpsHoldNothingUp) {
  const auto avatar = figure(record(100, 300));
  avatar->showLevelUp();
  avatar->showSkillLevelUp();
  avatar->showQuestAdd();
  avatar->showQuestOk();
  EXPECT_TRUE(avatar->effectBusy());
  // The level-up is playing and the other three wait. Its clip appears once the movie has loaded,
  // hence the wait.
  ASSERT_TRUE(waitFor([&] { return avatar->queuedEffects() == 3 && avatar->numChildren() > 1; }));
  loop.advance(MapPlayerAvatar::LEVEL_UP_MS);
  // The quest clip joins the level-up clip once its movie is there.
  ASSERT_TRUE(waitFor([&] { return avatar->numChildren() == 3; }));
  // The queue falls from 3 to 1 in one go: the skill level-up ends as soon as its turn comes, and
  // the first quest effect starts right behind it.
  EXPECT_EQ(avatar->queuedEffects(), 1u);
  // The end is checked from both sides: 10 ms early the last effect still waits, and 10 ms later
  // it has started.
  loop.advance(MapPlayerAvatar::QUEST_MS - 10);
  EXPECT_EQ(avatar->queuedEffects(), 1u);
  loop.advance(10);
  EXPECT_EQ(avatar->queuedEffects(), 0u);
  loop.advance(MapPlayerAvatar::QUEST_MS);
  EXPECT_FALSE(avatar->effectBusy());
}

TEST_F(MapPlayerAvatarTest, AnEndedEffectTakesItsClipOffTheEffectLayer) {
  const auto effects = std::make_shared<platform::Sprite>();
  stage->addChild(effects);
  // With this layer set, the own figure's clips go there and not among the figure's children, so
  // clipOn can find them.
  MapStatic::effectLayder() = effects;
  const auto avatar = figure(record(100, 300, true));
  const auto clipOn = [&]() -> platform::MovieClipPtr {
    for (int i = 0; i < effects->numChildren(); ++i)
      if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(effects->getChildAt(i)))
        return clip;
    return nullptr;
  };
  // The quest clip plays once, stops at its last frame and leaves when the effect ends.
  avatar->showQuestOk();
  ASSERT_TRUE(waitFor([&] { return clipOn() != nullptr; }));
  loop.advance(MapPlayerAvatar::QUEST_MS - 100);
  const auto clip = clipOn();
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
  loop.advance(100);
  EXPECT_FALSE(clipOn());
  EXPECT_FALSE(avatar->effectBusy());

  // The level-up effect ends after 200 ms; its clip plays on to its last frame, then leaves.
  avatar->showLevelUp();
  ASSERT_TRUE(waitFor([&] { return clipOn() != nullptr; }));
  loop.advance(MapPlayerAvatar::LEVEL_UP_MS);
  EXPECT_FALSE(avatar->effectBusy());
  EXPECT_TRUE(clipOn());
  loop.advance(1000);
  EXPECT_FALSE(clipOn());

  // A figure disposed during its effect takes its clip along.
  avatar->showQuestAdd();
  ASSERT_TRUE(waitFor([&] { return clipOn() != nullptr; }));
  avatar->dispose();
  EXPECT_FALSE(clipOn());
  // The layer is global and would otherwise still be used by figures in later tests.
  MapStatic::effectLayder() = nullptr;
}

TEST_F(MapPlayerAvatarTest, AnEffectWhoseMovieFailsEndsSoTheNextPlays) {
  MapStatic::FolderEffects() = "assets/roles/absent/";
  const auto avatar = figure(record(100, 300));
  avatar->showQuestAdd();
  avatar->showLevelUp();
  // Neither movie can be loaded. A failed load has to count as the end of its effect, or the first
  // would block the queue for good and this wait would run out.
  EXPECT_TRUE(waitFor([&] { return !avatar->effectBusy(); }));
  EXPECT_EQ(avatar->queuedEffects(), 0u);
}

TEST_F(MapPlayerAvatarTest, HidingOtherPlayersNeverHidesTheOwnFigure) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Roles><Role index="1" model="7" type="0" name="伙伴" sign="RenLeiNv")"
      R"( profession="人类"/></Roles></Config>)");
  // Builds the role table from the configuration just set; showFollow(7) below refers to model 7
  // in it.
  character::RoleType::init();
  const auto own = figure(record(100, 300, true));
  const auto other = figure(record(400, 300));
  other->showFollow(7);
  ASSERT_TRUE(other->followerShown());
  EXPECT_EQ(other->follower()->parent(), layer);
  // The follower stands 30 pixels to the right of its leader at 400.
  EXPECT_EQ(other->follower()->x(), 430);
  own->setMiniMapVisible(false);
  // Hiding takes the figure off the layer. The follower is a separate child of that layer, so it
  // has to be taken off and put back along with its leader.
  other->setMiniMapVisible(false);
  EXPECT_EQ(own->parent(), layer);
  EXPECT_EQ(other->parent(), nullptr);
  EXPECT_EQ(other->follower()->parent(), nullptr);
  other->setMiniMapVisible(true);
  EXPECT_EQ(other->parent(), layer);
  EXPECT_EQ(other->follower()->parent(), layer);
  other->hideFollow();
  EXPECT_EQ(other->follower()->parent(), nullptr);
}

TEST_F(MapPlayerAvatarTest, AFollowerSkipsShortLegsAndWaitsCloseToItsLeader) {
  FollowAvatar follower;
  follower.move(0, 0);
  // The last two numbers are the leader's place. This leg is too short to start a walk, so
  // leftTime stays at -1. Both times in this test fit 294 pixels a second: 111 / 294 is 377 ms and
  // 300 / 294 is 1020 ms.
  follower.gensuiMoveTo(100, 50, 100, 50);  // 111 pixels: 377 ms
  EXPECT_EQ(follower.leftTime, -1);
  follower.gensuiMoveTo(300, 0, 300, 0);  // 1020 ms, stopping 200 to 300 ms short
  EXPECT_GE(follower.leftTime, 1020 - 300);
  EXPECT_LE(follower.leftTime, 1020 - 200);
  // Stopping at least 200 ms short leaves a gap of at least 58 pixels, as 0.2 × 294 = 58.8.
  EXPECT_LT(follower.toX, 300 - 58);
  EXPECT_EQ(follower.waitTime, 0);
  follower.move(0, 0);
  follower.gensuiMoveTo(300, 10, 40, 5);  // the leader is close: wait first
  EXPECT_EQ(follower.waitTime, 200);
  // Two passes of 100 ms use up the wait of 200 ms, and the third one moves the follower.
  follower.pass(100);
  EXPECT_EQ(follower.x(), 0);
  follower.pass(100);
  follower.pass(100);
  EXPECT_GT(follower.x(), 0);
}

TEST_F(MapPlayerAvatarTest, ARiderRisesOntoItsMountWhoseLayerLiesBehindTheBody) {
  const auto info = record(100, 300);
  info->setMount(32);
  info->setAvatar(1);
  ASSERT_EQ(info->sign2, "cloud");
  const auto avatar = figure(info);
  ASSERT_TRUE(waitFor([&] { return avatar->mountLayer()->parent() != nullptr; }));
  // Child 0 is drawn first, which puts the mount behind the body.
  EXPECT_EQ(avatar->getChildAt(0), avatar->mountLayer());
  EXPECT_FALSE(avatar->body->shadowLayer->visible());
  EXPECT_EQ(avatar->speed, MapPlayerAvatar::BASE_SPEED + 40);
  // The rise advances by frames and not by milliseconds, so this runs 30 whole frames, stepping 1
  // ms at a time until the frame count changes.
  for (int i = 0; i < 30; ++i) {
    const auto frames = loop.frameCount();
    while (loop.frameCount() == frames) loop.advance(1);
  }
  EXPECT_EQ(avatar->mountLayer()->y(), 0);
  EXPECT_EQ(avatar->body->y(), info->offY2);
  // The per-frame listener must be gone once the rider has reached its height.
  EXPECT_EQ(avatar->listenerCount(), 0u);
}

TEST_F(MapPlayerAvatarTest, AMountSignOutsideTheAllowedCharactersShowsNoMount) {
  const auto info = record(100, 300);
  // Sets the fields directly, because this sign is not one that setMount is asked for above.
  info->showType = 1;
  info->sign2 = "../../cloud";
  const auto avatar = figure(info);
  loop.advance(10);
  EXPECT_EQ(avatar->mountLayer()->parent(), nullptr);
  // The figure still reports a mount sign; just the picture is withheld.
  EXPECT_FALSE(avatar->mountsSign().empty());
}

}  // namespace
}  // namespace scene
