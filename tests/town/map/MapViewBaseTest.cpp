/*
 * Drives town entry and walk reports against a scripted server and compares the bytes that arrive
 * there with expected requests. An entry goes out as a request, is answered by reply 103, and
 * stands once the own player's record comes with 104. Reading the sent bytes also empties them, so
 * each comparison covers what was sent since the one before. The fixture's town view makes the
 * entries, while a bare probe view sends the moves and puts the remembered question.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TownFixture.h"
#include "character/PlayerInfo.h"
#include "core/mvc/window/View.h"
#include "town/MapController.h"
#include "town/MapData.h"
#include "town/map/MapViewBase.h"
#include "town/map/TownMapView.h"

namespace town {
namespace {

// A scene view without a scene object, whose walk reports the tests make themselves.
class ProbeView : public MapViewBase {
 public:
  void init() override {}
  using MapViewBase::checkBoxSelect;
  using MapViewBase::moveTo;
};

class MapViewBaseTest : public testing::TownFixture {
 protected:
  // Taken from the fixture's view root, so the probe shares the alert box, cookies and connection
  // that the tests look at.
  std::shared_ptr<ProbeView> probe = view->getView<ProbeView>();
  std::shared_ptr<character::PlayerInfo> own() { return player()->avatarInfo; }
  bool alertUp() { return view->alert()->boxVisible(); }
};

TEST_F(MapViewBaseTest, EntryAsksInScenePixelsThenTheOwnAttributesAndTheDetailOnlyOnce) {
  // Both values leave a fraction at the scale of 0.75, which is cut: 401 × 0.75 = 300.75 gives
  // 300, and 301 × 0.75 = 225.75 gives 225.
  own()->setX(401);  // 300 scene pixels
  own()->setY(301);  // 225
  town->gotoTownAtId(3, false);
  EXPECT_EQ(sentSoFar(), enterRequest(3, 300, 225));
  push(103, enterReply(0, 3), [&] { return game.receivedSize() > 0; });
  EXPECT_EQ(sentSoFar(), joined({baseAttrRequest(), detailRequest()}));
  EXPECT_FALSE(MapData::FirstEnterTown());

  loop.advance(201);  // past the repeat guard
  town->gotoTownAtId(3, false);
  // The enter request has not been read yet, so the wait is for more bytes than it has: only then
  // has something sent after the reply arrived.
  push(103, enterReply(0, 3), [&] { return game.receivedSize() > enterRequest(3, 0, 0).size(); });
  EXPECT_EQ(sentSoFar(), joined({enterRequest(3, 300, 225), baseAttrRequest()}))
      << "the second entry of the run asks for no detail; the position came with 103";
}

TEST_F(MapViewBaseTest, ARefusedEntryShowsItsMessageAndAsksNothingMore) {
  const std::vector<std::pair<int, std::string>> cases = {
      {Mod_Town::FAILED, "你无法进入该场景"}, {Mod_Town::FULL, "该场景人数已满，请稍候再试"}};
  for (const auto& [state, text] : cases) {
    loop.advance(201);
    const Bytes asked = enterRequest(2, own()->x(), own()->y());
    town->gotoTownAtId(2, false);
    push(103, enterReply(state, 2), [&] { return alertUp(); });
    EXPECT_EQ(alertText(), text) << state;
    // With the refusal's box closed, a box seen after the full wait below could only be the
    // time-out's.
    view->alert()->close();
    EXPECT_EQ(sentSoFar(), asked) << state;
    loop.advance(MapViewBase::ENTRY_TIMEOUT_MS);
    EXPECT_FALSE(alertUp()) << "a refused entry has ended: no time-out follows";
  }
}

TEST_F(MapViewBaseTest, AnEntryThatNeverStandsEndsWithAMessageAndARetry) {
  town->gotoTownAtId(4, false);
  // Stopping 1 ms short and then adding that millisecond pins the time-out to exactly
  // ENTRY_TIMEOUT_MS.
  loop.advance(MapViewBase::ENTRY_TIMEOUT_MS - 1);
  EXPECT_FALSE(alertUp());
  loop.advance(1);
  ASSERT_TRUE(alertUp());
  EXPECT_EQ(alertText(), "进入场景超时，请重试");
  EXPECT_EQ(sentSoFar(), enterRequest(4, own()->x(), own()->y()));
  answerAlert("_yes");
  EXPECT_EQ(sentSoFar(), enterRequest(4, own()->x(), own()->y())) << "the retry";

  // An answered entry whose own attributes come stands, and no time-out follows.
  push(103, enterReply(0, 4), [&] { return game.receivedSize() > 0; });
  push(104, baseAttr(kPlayerId), [&] { return town->inMap(); });
  loop.advance(MapViewBase::ENTRY_TIMEOUT_MS);
  EXPECT_FALSE(alertUp());
}

TEST_F(MapViewBaseTest, EachWalkLegSendsOneMoveInDesignUnitsAndThePathEndNone) {
  // The scene's reports of a three-leg path: each leg from where the figure stands.
  probe->moveTo(300, 225, 375.4, 225);
  // Scene pixels are divided by 0.75 and cut: 300.9 / 0.75 = 401.2 goes out as 401, while the next
  // leg starts at pixel 300 and so at 400.
  probe->moveTo(375, 225, 375, 300.9);
  probe->moveTo(375, 300, 150, 0.6);
  probe->moveTo(150, 0, 150, 0, true);
  const Bytes sent = sentSoFar();
  EXPECT_EQ(sent, joined({moveRequest(0, 400, 300, 500, 300), moveRequest(0, 500, 300, 500, 401),
                          moveRequest(0, 500, 400, 200, 0)}));
  EXPECT_EQ(sent.size(), 3U * 24U) << "none dropped by the repeat guard";
}

TEST_F(MapViewBaseTest, WalkingWhileSeatedStandsUpFirstAndOnlyOnce) {
  own()->state = character::PlayerInfo::SEAT;
  own()->practice = character::PlayerInfo::ON_PRACTICE;
  probe->moveTo(10, 10, 10, 10);
  EXPECT_TRUE(sentSoFar().empty()) << "a move to the same point leaves the meditation on";
  EXPECT_EQ(own()->practice, character::PlayerInfo::ON_PRACTICE);

  // The first real step sends practice code 1 ahead of its move and changes the record without
  // waiting for a reply, so the second leg finds the player standing and sends its move alone.
  probe->moveTo(0, 0, 75, 0);
  probe->moveTo(75, 0, 150, 0);
  EXPECT_EQ(sentSoFar(), joined({practiceRequest(1), moveRequest(0, 0, 0, 100, 0),
                                 moveRequest(0, 100, 0, 200, 0)}));
  EXPECT_EQ(own()->state, character::PlayerInfo::STAND);
  EXPECT_EQ(own()->practice, character::PlayerInfo::OFF_PRACTICE);
}

TEST_F(MapViewBaseTest, ArrivalsMovesAndRemovalsAreTakenFromTheStoreAndEmptied) {
  town->gotoTownAtId(1, false);
  push(103, enterReply(0, 1), [&] { return game.receivedSize() > 0; });
  const auto store = ctrl.mapCtrl();
  // A record that comes before the own one is kept in two places: the list of those shown, and the
  // list of arrivals still to be placed in the scene.
  push(104, baseAttr("early"), [&] { return store->showList().count("early") != 0; });
  EXPECT_EQ(store->entownList().count("early"), 1U) << "waits until the scene stands";
  push(104, baseAttr(kPlayerId), [&] { return town->inMap(); });
  EXPECT_TRUE(store->entownList().empty());

  platform::ByteArray move = littleEndian();
  guid(move, "early");
  move.writeByte(1);
  move.writeByte(0);
  move.writeFloat(100);
  move.writeFloat(100);
  // The move carries design units, so 100 × 0.75 = 75 is the position to wait for.
  push(122, move, [&] { return store->allList().at("early")->x() == 75; });
  EXPECT_TRUE(store->moveList().empty());
  platform::ByteArray gone = littleEndian();
  guid(gone, "early");
  push(117, gone, [&] { return store->showCount() == 1; });
  EXPECT_TRUE(store->removeList().empty());
}

TEST_F(MapViewBaseTest, TheRememberedQuestionRunsAtOnceOrAsksAndRemembersATickedYes) {
  int runs = 0;
  view->setCookie("BossCookie2", 1);
  probe->checkBoxSelect("BossCookie2", "复活？", [&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(alertUp());

  probe->checkBoxSelect("BossCookie3", "复活？", [&] { ++runs; });
  ASSERT_TRUE(alertUp());
  answerAlert("_yes");
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(view->getCookie("BossCookie3").is_null()) << "not ticked: not remembered";

  // The earlier yes stored no cookie, so the question comes up again. Ticked this time, the yes
  // stores 1, and the call after it runs without a box.
  probe->checkBoxSelect("BossCookie3", "复活？", [&] { ++runs; });
  tap(view->alert()->alert()->getChild("_checked"));
  answerAlert("_yes");
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(view->getCookie("BossCookie3"), 1);
  probe->checkBoxSelect("BossCookie3", "复活？", [&] { ++runs; });
  EXPECT_EQ(runs, 4);
  EXPECT_FALSE(alertUp());
}

}  // namespace
}  // namespace town
