/*
 * Puts NPC, monster and portal figures on a map from hand-made records and checks what they show,
 * where they stand and how they move. A record goes in through init; after that the tests change a
 * figure through its own calls and let time run by passing milliseconds to pass. The talk mark and
 * the picture of a portal type are shared between figures, so the last figure to claim one takes
 * it from the figure that had it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "launcher/URI.h"
#include "scene/FramePool.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPortalAvatar.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace scene {
namespace {

using testing::SceneFixture;

std::shared_ptr<NPCInfo> npcRecord(std::string topIcon, bool build = false) {
  auto record = std::make_shared<NPCInfo>();
  record->id = 7;
  record->name = "村长";
  record->sign = "NpcCunZhang";
  record->x = 300;
  record->y = 200;
  record->topIcon = std::move(topIcon);
  record->build = build;
  return record;
}

// The pictures over an NPC's head: the head icon first, then the quest marks.
std::vector<std::string> headUrls(const MapNpcAvatar& npc) {
  std::vector<std::string> urls;
  for (const auto& child : npc._npcHeadLayer->children()) {
    const auto image = std::dynamic_pointer_cast<ui::Image>(child);
    // A child that is no Image, or an Image without a url, still adds an empty string, so the list
    // has one entry per child and the positions match the child indices.
    urls.push_back(image && image->url ? *image->url : "");
  }
  return urls;
}

using MapAvatarsTest = SceneFixture;

TEST_F(MapAvatarsTest, AnNpcStandsAtItsPlaceWithItsIconAndItsIdleLoop) {
  MapNpcAvatar npc;
  npc.init(npcRecord("cunzhang"));
  EXPECT_EQ(npc.x(), 300);
  // A leftTime of -1 marks a figure with no walk in progress, which is why the pass(1000) below
  // leaves x at 300.
  EXPECT_EQ(npc.leftTime, -1);
  EXPECT_EQ(npc.body->loopFrame(), MapStatic::NPC_LOOP_FRAME);
  EXPECT_EQ(npc.body->pool()->action, "stand");
  EXPECT_NE(npc.body->pool(), FramePool::getInstance("stand", "NpcCunZhang", true));
  EXPECT_EQ(headUrls(npc), std::vector<std::string>{MapStatic::FolderNPC() + "cunzhang.png"});
  EXPECT_NE(npc.body->nameField()->text().find("村长"), std::string::npos);
  npc.pass(1000);
  EXPECT_EQ(npc.x(), 300);
}

TEST_F(MapAvatarsTest, QuestMarksLoadOnlyWhenTheFlagChanges) {
  MapNpcAvatar npc;
  npc.init(npcRecord("-1"));
  EXPECT_EQ(headUrls(npc), std::vector<std::string>{""});  // an empty sprite
  const std::string mark0 = MapStatic::FolderNPC() + "0" + launcher::URI::MOVIE_SUFFIX;
  npc.setHeadImgSourceIndex(MapNpcAvatar::NPC_QUEST_ACCEPTABLE);
  // Holding this pointer keeps the first mark alive, so the later comparison with a new mark
  // cannot be fooled by a reused address.
  const auto first = npc._npcHeadLayer->getChildAt(1);
  npc.setHeadImgSourceIndex(MapNpcAvatar::NPC_QUEST_ACCEPTABLE);
  EXPECT_EQ(npc._npcHeadLayer->getChildAt(1), first);
  EXPECT_EQ(headUrls(npc), (std::vector<std::string>{"", mark0}));
  // The head icon is hidden while a mark shows, not removed. It keeps index 0, the mark sits at
  // index 1, and the icon can come back once the flag is NPC_QUEST_NULL.
  EXPECT_FALSE(npc._npcHeadLayer->getChildAt(0)->visible());
  npc.setHeadImgSourceIndex(MapNpcAvatar::NPC_QUEST_NULL);
  EXPECT_EQ(npc._npcHeadLayer->numChildren(), 1);
  EXPECT_TRUE(npc._npcHeadLayer->getChildAt(0)->visible());
  npc.setHeadImgSourceIndex(MapNpcAvatar::NPC_QUEST_ACCEPTABLE);
  EXPECT_NE(npc._npcHeadLayer->getChildAt(1), first);
  npc.setHeadImgSourceIndex(MapNpcAvatar::NPC_QUEST_DONE);
  // Going straight from one mark to another replaces it: there are still two entries, and the file
  // name changes from 0 to 2.
  EXPECT_EQ(headUrls(npc), (std::vector<std::string>{
                               "", MapStatic::FolderNPC() + "2" + launcher::URI::MOVIE_SUFFIX}));
}

TEST_F(MapAvatarsTest, ABuildingShowsItsNameButNoHeadLayerAndNoIdleLoop) {
  MapNpcAvatar npc;
  npc.init(npcRecord("shop", true));
  EXPECT_FALSE(npc._npcHeadLayer->visible());
  EXPECT_EQ(npc.body->loopFrame(), 0);
  EXPECT_FALSE(npc.body->nameField()->text().empty());
}

TEST_F(MapAvatarsTest, AnEmptyOrRefusedIconNameLoadsNothing) {
  // Both names give the same list entry here; the check after the loop tells the empty name apart,
  // as its child is not an Image at all.
  for (const std::string name : {"", "../../secret"}) {
    MapNpcAvatar npc;
    npc.init(npcRecord(name));
    EXPECT_EQ(headUrls(npc), std::vector<std::string>{""}) << name;
  }
  MapNpcAvatar unnamed;
  unnamed.init(npcRecord(""));
  EXPECT_FALSE(std::dynamic_pointer_cast<ui::Image>(unnamed._npcHeadLayer->getChildAt(0)))
      << "an empty name makes no picture at all";
}

TEST_F(MapAvatarsTest, TheTalkMarkStaysWithTheLastNpcThatShowedIt) {
  MapNpcAvatar a, b;
  a.init(npcRecord("-1"));
  b.init(npcRecord("-1"));
  a.showSpeak();
  b.showSpeak();
  EXPECT_EQ(MapNpcAvatar::speakMark()->parent(), b.GetNpcBodyNameLayer());
  // The mark now hangs on b, so hiding it through a must leave it there. Without that ownership
  // check, one NPC could switch off another's mark.
  a.hideSpeak();
  EXPECT_EQ(MapNpcAvatar::speakMark()->parent(), b.GetNpcBodyNameLayer());
  b.hideSpeak();
  EXPECT_EQ(MapNpcAvatar::speakMark()->parent(), nullptr);
  EXPECT_EQ(MapNpcAvatar::speakMark()->x(), 30);
}

std::shared_ptr<MonsterInfo> monsterRecord(int position) {
  auto record = std::make_shared<MonsterInfo>();
  record->id = "m1";
  record->name = "野狼";
  record->sign = "RenLeiNan";
  record->x = 400;
  record->y = 250;
  record->position = position;
  return record;
}

TEST_F(MapAvatarsTest, AMonsterFacesAgainstItsSideAndARecordWithoutOneGetsLeft) {
  struct Case {
    int position, direction, recorded;
  };
  // Position 0 stands for a record without a side: the figure faces -1 and -1 is written back into
  // the record. The direction does not follow from that written value, since a record that starts
  // with -1 faces 1.
  for (const Case& c : {Case{0, -1, -1}, Case{-1, 1, -1}, Case{1, -1, 1}}) {
    MapMonsterAvatar monster;
    const auto record = monsterRecord(c.position);
    monster.init(record);
    EXPECT_EQ(monster.direction(), c.direction) << c.position;
    EXPECT_EQ(record->position, c.recorded) << c.position;
    EXPECT_EQ(monster.id, "m1");
    EXPECT_EQ(monster.x(), 400);
    EXPECT_TRUE(monster.isStand());
  }
}

TEST_F(MapAvatarsTest, AMonsterKeepsTheLastSpeedItWasGivenAndStandsOnArrival) {
  MapMonsterAvatar monster;
  monster.init(monsterRecord(1));
  // 450 pixels at 450 pixels a second take 1000 ms, so halfway through, x is 400 + 225 = 625.
  monster.moveTo(850, 250, 450);
  EXPECT_EQ(monster.leftTime, 1000);
  EXPECT_FALSE(monster.isStand());
  monster.pass(500);
  EXPECT_DOUBLE_EQ(monster.x(), 625);
  monster.pass(500);
  EXPECT_DOUBLE_EQ(monster.x(), 850);
  EXPECT_TRUE(monster.isStand());
  // No speed is given, so the 450 from the first call still applies and the 450 pixels back take
  // 1000 ms again.
  monster.moveTo(400, 250);
  EXPECT_EQ(monster.speed, 450);
  EXPECT_EQ(monster.leftTime, 1000);
  // No time has passed since the last moveTo, so the figure is still at 850 and the target is half
  // a pixel away. It is placed there at once, and the walk that was under way is dropped.
  monster.moveTo(850.5, 250);  // under a pixel
  EXPECT_TRUE(monster.isStand());
  EXPECT_EQ(monster.leftTime, -1);
  EXPECT_DOUBLE_EQ(monster.x(), 850.5);
}

TEST_F(MapAvatarsTest, APortalOfANewSceneTakesItsTypesPictureOver) {
  auto record = std::make_shared<PortalInfo>();
  record->type = 1;
  record->x = 500;
  record->y = 300;
  const auto held = std::make_shared<MapPortalAvatar>();
  MapPortalAvatar& old = *held;
  old.init(record);
  // There is one picture for each portal type, looked up by the type number, so this handle stays
  // valid when another portal takes the picture over.
  const auto picture = MapPortalAvatar::picture(1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->parent().get(), &old);
  EXPECT_EQ(picture->x(), -200);
  EXPECT_EQ(old.x(), 500);
  EXPECT_EQ(*std::static_pointer_cast<ui::Image>(picture)->url,
            MapStatic::FolderPortal() + "portal1" + launcher::URI::MOVIE_SUFFIX);
  const auto heldFresh = std::make_shared<MapPortalAvatar>();
  MapPortalAvatar& fresh = *heldFresh;
  // The second portal has the same type. Its init moves the existing picture instead of making
  // another, which leaves the first portal without children.
  fresh.init(record);
  EXPECT_EQ(MapPortalAvatar::picture(1), picture);
  EXPECT_EQ(picture->parent().get(), &fresh);
  EXPECT_EQ(old.numChildren(), 0);
}

}  // namespace
}  // namespace scene
