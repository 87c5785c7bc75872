/*
 * Checks the drama player from script to end. DramaScript::read turns the XML into actors, sounds,
 * movies, messages and timed steps; DramaManage loads what they need and runs them on a timer
 * whose tick normally adds 20 ms to a clock. Typed lines, messages and videos pause that clock,
 * and a click, the space key, the OK callback or the video's end releases it, depending on what is
 * held. The player's sign, the message box and the video opener are static, so dramas share them.
 * A script that cannot be played must still end, since the caller waits for that.
 */
#include <memory>
#include <string>
#include <vector>

#include "DramaPlayFixture.h"
#include "launcher/SoundManager.h"
#include "mission/drama/DramaAvatar.h"
#include "mission/drama/DramaMap.h"
#include "mission/drama/DramaMovie.h"
#include "mission/drama/DramaScript.h"
#include "mission/drama/DramaSteps.h"
#include "mission/drama/MCMSG.h"
#include "mission/drama/SoundObj.h"
#include "platform/core/Timer.h"
#include "platform/text/TextField.h"
#include "platform/video/VideoDecoder.h"
#include "support/FakeVideoSource.h"

namespace mission::testing {
namespace {

constexpr const char* kMap = R"(<map url="town/YueHeCun/map" x="400" y="400"/>)";
// Both times are 0, and an end of 0 means no end, so the user stays on screen throughout.
constexpr const char* kUser = R"(<user name="user" t1="0" t2="0" x="400" y="300"/>)";

// A script of the stand-in backdrop and the user with the given end and further elements.
std::string drama(const std::string& end, const std::string& more = "") {
  // Places the user and the map first, so the further elements may refer to the user by name.
  return "<d>" + end + kUser + kMap + more + "</d>";
}

class DramaManageTest : public DramaPlayFixture {
 protected:
  // Ticks until the predicate holds, at most `limit` ticks.
  bool tickUntil(const std::function<bool()>& done, int limit = 2000) {
    // The condition is tested before each tick, so nothing runs if it already holds. At 20 ms a
    // tick the default limit is 40 seconds of the drama's clock.
    for (int i = 0; i < limit && !done(); ++i) ticks(1);
    return done();
  }
};

TEST(DramaScriptReader, ReadsEveryElementWithAbsentNumbersAsZero) {
  const auto script = DramaScript::read(R"(<anything>
    <end time="5000" toWar="1"/><end time="1"/>
    <user name="ignored" x="400" y="300" t1="10"/>
    <role name="村长" sign="NpcCunZhang" t2="900"/>
    <monster name="山贼" sign="monster_1" x="x" y="1e400"/>
    <monster name="村长" sign="monster_1"/>
    <sound url="bg.wav" type="1"/>
    <DramaMovie sign="pause1" x="5" t2="9" t3="3" top="1" hasSound="1" addjob="1"/>
    <msg msg="m" t1="7"/><heimu msg="h2" t1="9"/><heimu msg="h1" t1="8"/>
    <map url="town/YueHeCun/map" x="1" y="2"/><map url="other"/>
    <mapChange url="u" t1="4"/>
    <data type="Say" name="user" msg="hi" t1="1" t2="2" dir="1" scale="1"/>
    <data type="moveMap" t1="3" x="4" y="5" speed="6" mohu="1"/>
    <data type="moveAvatar" name="山贼" t1="7" x="8" y="9" speed="10"/>
    <data type="wave" name="村长"/>
  </anything>)");
  ASSERT_TRUE(script);
  // The first end element counts; the later one with time 1 is ignored.
  EXPECT_EQ(script->endTime, 5000);
  EXPECT_TRUE(script->toWar);
  ASSERT_EQ(script->actors.size(), 3u);
  // The user element gets the fixed name, whatever its own attribute says.
  EXPECT_EQ(script->actors[0].name, DramaAvatar::USER);
  EXPECT_TRUE(script->actors[0].player);
  EXPECT_EQ(script->actors[0].t2, 0);
  EXPECT_EQ(script->actors[1].name, "村长");
  EXPECT_FALSE(script->actors[1].player) << "a later element of the same name replaces it";
  // The replacement is complete: the 900 of the earlier element is gone, while the actor keeps its
  // place ahead of the other monster.
  EXPECT_EQ(script->actors[1].t2, 0);
  // Neither "x" nor 1e400, which is beyond the range of a double, can be read as a number.
  EXPECT_EQ(script->actors[2].x, 0) << "unreadable numbers are 0";
  EXPECT_EQ(script->actors[2].y, 0);
  ASSERT_EQ(script->sounds.size(), 1u);
  EXPECT_EQ(script->sounds[0].t2, 0);
  ASSERT_EQ(script->movies.size(), 1u);
  EXPECT_EQ(script->movies[0].y, 0);
  EXPECT_EQ(script->movies[0].t1, 0);
  EXPECT_EQ(script->movies[0].addjob, 1);
  ASSERT_EQ(script->heimus.size(), 2u);
  // As with the end, the first map element is used and the second ignored.
  EXPECT_EQ(script->mapUrl, "town/YueHeCun/map");
  EXPECT_EQ(script->mapY, 2);
  ASSERT_EQ(script->changes.size(), 1u);
  EXPECT_EQ(script->changes[0].x, 0);
  ASSERT_EQ(script->steps.size(), 4u);
  EXPECT_EQ(script->steps[0].kind, DramaScript::Step::Kind::Say);
  EXPECT_EQ(script->steps[0].say.dir, 1);
  EXPECT_EQ(script->steps[1].kind, DramaScript::Step::Kind::MoveMap);
  EXPECT_TRUE(script->steps[1].move.mohu);
  EXPECT_EQ(script->steps[2].actor.speed, 10);
  // An unknown type is kept as an actor step under its own name instead of making the script fail.
  EXPECT_EQ(script->steps[3].actor.type, "wave");
}

TEST(DramaScriptReader, RefusesScriptsItCannotPlay) {
  const std::string end = R"(<end time="10"/>)";
  // Apart from the text that is not XML, the scripts lack or add one thing each. The last one is
  // over the limit because its padding alone is as long as the limit.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no end", std::string("<d>") + kUser + kMap + "</d>"},
      {"no user", "<d>" + end + kMap + "</d>"},
      {"no map", "<d>" + end + kUser + "</d>"},
      {"undeclared speaker", drama(end, R"(<data type="Say" name="nobody" msg="x"/>)")},
      {"undeclared walker", drama(end, R"(<data type="dir" name="nobody"/>)")},
      {"sound leaving its folder", drama(end, R"(<sound url="../x.wav"/>)")},
      {"sound without a file", drama(end, R"(<sound type="1"/>)")},
      {"not XML", "<d><end"},
      {"too long", drama(end, std::string(DramaScript::MAX_BYTES, ' '))},
  };
  for (const auto& [what, text] : cases) EXPECT_FALSE(DramaScript::read(text)) << what;
  // A control: the same builder gives an accepted script when the added step is sound, and moving
  // the map needs no actor name.
  EXPECT_TRUE(DramaScript::read(drama(end, R"(<data type="moveMap" t1="1"/>)")));
}

TEST(DramaMarkup, ChoosesByTheSignOfThePlayer) {
  struct Case {
    const char* sign;
    const char* text;
    const char* expected;
  };
  // A bar chooses between male and female, a caret between three peoples. The bar is looked at
  // first, so (a^b|c^d) gives c^d for a female sign. A group without either mark vanishes, while
  // an empty, unclosed or line-crossing one stays as text. With two opening brackets the inner one
  // starts the group.
  const std::vector<Case> cases = {
      {"RenLeiNan", "(少侠|女侠)好", "少侠好"},
      {"RenLeiNv", "(少侠|女侠)好", "女侠好"},
      {"XiuLuoNv", "(精灵^修罗^人类)", "修罗"},
      {"JingLingNv", "(精灵^修罗^人类)", "精灵"},
      {"RenLeiNv", "(精灵^修罗^人类)", "人类"},
      {"XiuLuoNv", "(a^b|c^d)", "c^d"},
      {"RenLeiNan", "a((b|c)d", "a(bd"},
      {"RenLeiNan", "a(plain)b", "ab"},
      {"RenLeiNan", "a()b(c\nd)", "a()b(c\nd)"},
      {"RenLeiNan", "(x|y", "(x|y"},
      {"RenLeiNv", "(only)(x|)", ""},
  };
  // The sign is static, so it is saved here and put back after the loop for the tests that follow.
  const std::string saved = DramaManage::userSign();
  for (const auto& each : cases) {
    DramaManage::userSign() = each.sign;
    EXPECT_EQ(DramaManage::regMsg(each.text), each.expected) << each.sign << " " << each.text;
  }
  DramaManage::userSign() = saved;
}

TEST_F(DramaManageTest, ASlowTickMovesTheClockFiftyAndActorsStandAtTheirScenePoint) {
  script("clock.xml", drama(R"(<end time="100000"/>)"));
  const auto drama = prepared("clock.xml");
  play(drama);
  ASSERT_TRUE(drama->timer());
  EXPECT_TRUE(hidden) << "the start hides the loading panel";
  ticks(1);
  EXPECT_EQ(drama->clock(), 20);
  const auto& user = drama->avatars().at(DramaAvatar::USER);
  EXPECT_EQ(user->parent(), drama->map()->avatarLayer());
  // Actors are placed at x * 0.75 - 68 and y * 0.75, here (232, 225).
  EXPECT_DOUBLE_EQ(user->x(), 400 * 0.75 - 68);
  EXPECT_DOUBLE_EQ(user->y(), 300 * 0.75);
  // A tick 200 ms late adds only 50 to the clock, from 20 to 70, so a stall does not skip over
  // steps.
  drama->timer()->setDelay(200);
  loop.advance(200);
  EXPECT_EQ(drama->clock(), 70);
}

TEST_F(DramaManageTest, ActorsAndSoundsKeepTheirTimes) {
  script("times.xml", drama(R"(<end time="100000"/>)", R"(
    <role name="早" sign="NpcCunZhang" t1="100" t2="300"/>
    <role name="空" sign="NpcCunZhang" t1="500" t2="400"/>
    <sound url="drama_hit.wav" type="2" t1="100"/>
    <sound url="drama_bg.wav" type="1" t1="100" t2="300"/>)"));
  const auto drama = prepared("times.xml");
  play(drama);
  // Five ticks put the clock at exactly 100, which is not yet past the start time. The sixth tick
  // shows the actor and starts the sounds.
  ticks(5);
  EXPECT_FALSE(drama->avatars().at("早")->parent());
  EXPECT_FALSE(drama->sounds()[0]->started);
  ticks(1);
  EXPECT_TRUE(drama->avatars().at("早")->parent());
  EXPECT_TRUE(drama->sounds()[0]->started);
  EXPECT_EQ(launcher::SoundManager::currentTrack(), "assets/map/sound/drama_bg.wav");
  // Sixteen ticks make 320, past the end at 300.
  ticks(10);
  EXPECT_EQ(launcher::SoundManager::currentTrack(), "") << "the music stops after its end";
  EXPECT_FALSE(drama->avatars().at("早")->parent());
  // The clock reaches 720, well past the odd start time of 500, so the actor's absence is not a
  // matter of waiting.
  ticks(20);
  EXPECT_FALSE(drama->avatars().at("空")->parent()) << "a start after a nonzero end never shows";
  EXPECT_FALSE(drama->sounds()[0]->stopped) << "an end of 0 plays to the drama's end";
  EXPECT_TRUE(drama->avatars().at(DramaAvatar::USER)->parent());
}

TEST_F(DramaManageTest, AClickCompletesTheTypingLineAndSpaceReleasesItButNotTwiceWithin100ms) {
  script("say.xml", drama(R"(<end time="100000"/>)", R"(
    <data type="Say" name="user" msg="一二三四五六七八九十" t1="1000" t2="2000"/>)"));
  const auto drama = prepared("say.xml");
  play(drama);
  ASSERT_TRUE(tickUntil([&] { return drama->clock() > 1100; }));
  EXPECT_FALSE(drama->paused());
  click();
  // Completing the line jumps the clock to 50 ms before its end at 2000 and pauses there, so the
  // full text can be read.
  EXPECT_EQ(drama->clock(), 1950);
  EXPECT_TRUE(drama->paused());
  ticks(5);
  EXPECT_EQ(drama->clock(), 1950) << "the clock waits while the line is paused";
  key(65);
  EXPECT_TRUE(drama->paused()) << "keys other than space do nothing";
  // Lets the 100 ms between accepted presses go by.
  loop.advance(100);
  key(DramaManage::SPACE);
  EXPECT_FALSE(drama->paused());
  ticks(1);
  EXPECT_EQ(drama->clock(), 1970);
  // From 1970 two more ticks pass 2000, where the line is taken away.
  ASSERT_TRUE(tickUntil([&] { return drama->sayLayer()->numChildren() <= 1; }, 10));
}

TEST_F(DramaManageTest, AClickWhileAnActorWalksDoesNotCompleteTheTypingLine) {
  script("walk.xml", drama(R"(<end time="100000"/>)", R"(
    <data type="moveAvatar" name="user" t1="100" x="2000" y="300" speed="50"/>
    <data type="Say" name="user" msg="一二三四五六七八九十" t1="200" t2="2000"/>)"));
  const auto drama = prepared("walk.xml");
  play(drama);
  // At 400 the walk has barely begun: 1600 script units are 1200 px, which take 24 seconds at 50
  // px/s.
  ticks(20);
  ASSERT_TRUE(drama->avatars().at(DramaAvatar::USER)->inMove());
  click();
  // The clock has not jumped to the line's end; doing so would skip part of the walk.
  EXPECT_EQ(drama->clock(), 400);
  EXPECT_FALSE(drama->paused());
}

TEST_F(DramaManageTest, SpacePressesUnder100msApartCountOnce) {
  script("say2.xml", drama(R"(<end time="100000"/>)", R"(
    <data type="Say" name="user" msg="一二三四五六七八九十" t1="100" t2="1100"/>)"));
  const auto drama = prepared("say2.xml");
  play(drama);
  // The clock stands at 200, so the line that began at 100 is still being typed.
  ticks(10);
  key(DramaManage::SPACE);
  ASSERT_TRUE(drama->paused()) << "space completes the line like a click";
  loop.advance(99);
  key(DramaManage::SPACE);
  EXPECT_TRUE(drama->paused()) << "a second press 99 ms later is ignored";
  // Now 100 ms after the accepted press but only 1 ms after the ignored one, so an ignored press
  // does not restart the wait.
  loop.advance(1);
  key(DramaManage::SPACE);
  EXPECT_FALSE(drama->paused());
}

TEST_F(DramaManageTest, AVideoHolderPausesBeforeItsEndIgnoresClicksAndItsEndMovesTheClockOn) {
  // Hands over a fake source at once, in place of opening a file.
  DramaManage::videoOpener() = [](const std::string&,
                                  std::function<void(platform::VideoSourcePtr)> done) {
    done(std::make_unique<support::FakeVideoSource>(30, 10));
  };
  script("video.xml", drama(R"(<end time="100000"/>)", R"(
    <DramaMovie sign="video1" x="10" y="20" t1="100" t2="1600" hasSound="1"/>)"));
  const auto drama = prepared("video.xml");
  play(drama);
  ASSERT_TRUE(tickUntil([&] { return drama->paused(); }));
  const auto& movie = drama->movies()[0];
  EXPECT_TRUE(movie->isVideo());
  // The pause point lies 500 ms before the movie's end, 1600 - 500. The clock stops on the first
  // tick beyond it, at 1120.
  EXPECT_EQ(movie->tp, 1100);
  EXPECT_EQ(drama->clock(), 1120);
  EXPECT_TRUE(drama->showsHandCursor());
  click();
  key(DramaManage::SPACE);
  ticks(10);
  EXPECT_TRUE(drama->paused()) << "only the video's end releases it";
  EXPECT_EQ(drama->clock(), 1120);
  int clockAtEnd = -1;
  // Wraps the handler already installed: the capture copies it before the assignment replaces it.
  // The clock is read right after the original has run, because later ticks move it on.
  movie->onVideoEnd = [&, inner = movie->onVideoEnd] {
    inner();
    clockAtEnd = drama->clock();
  };
  ASSERT_TRUE(tickUntil([&] { return !drama->paused(); }));
  EXPECT_EQ(clockAtEnd, 1100 + DramaMovie::VIDEO_END_GAP);
  // The pause point is used up, so the movie cannot hold the clock again on its way to its end.
  EXPECT_EQ(movie->tp, drama::NEVER);
  EXPECT_FALSE(drama->showsHandCursor());
  ticks(1);
  EXPECT_FALSE(movie->parent()) << "past its end the movie leaves";
}

TEST_F(DramaManageTest, AMessageHoldsTheClockUntilOkWithItsMarkupResolved) {
  script("msg.xml", drama(R"(<end time="100000"/>)", R"(
    <msg msg="(少侠|女侠)，到了" t1="100"/><msg msg="二" t1="0"/>)"));
  const auto drama = prepared("msg.xml");
  play(drama);
  // The message due at 0 is listed second and must wait its turn, so nothing appears until the
  // first one is due at 100.
  ticks(6);
  ASSERT_TRUE(drama->paused());
  MCMSG* box = DramaManage::messageBox();
  ASSERT_TRUE(box && box->text());
  EXPECT_EQ(box->text()->text(), "少侠，到了");
  EXPECT_EQ(box->clip()->parent(), drama->map()->topLayer());
  const int held = drama->clock();
  click();
  ticks(3);
  EXPECT_EQ(drama->clock(), held) << "a click does not close a message";
  // Calls what the OK button would call; this takes the box away and lets the clock run.
  box->callback();
  EXPECT_FALSE(box->clip()->parent());
  ticks(1);
  EXPECT_TRUE(drama->paused()) << "the second message waited for the first";
  // The pointer from before is still the box in use: one box serves both messages.
  EXPECT_EQ(box->text()->text(), "二");
}

TEST_F(DramaManageTest, TheEndFadesOverAHundredMillisecondsOrWithToWarEndsAtOnce) {
  script("end.xml", drama(R"(<end time="200"/>)"));
  const auto fading = prepared("end.xml");
  play(fading);
  ticks(11);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(fading->endMask()->parent(), fading);
  // At 220 the fade is 20 of 100 ms along, hence 0.2. Four more ticks reach 300, where it is
  // complete.
  EXPECT_NEAR(fading->endMask()->alpha(), 0.2, 1e-9);
  ticks(4);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(fading->alpha(), 0);
  EXPECT_FALSE(fading->timer()->running());

  script("war.xml", drama(R"(<end time="200" toWar="1"/>)"));
  const auto war = prepared("war.xml");
  EXPECT_TRUE(war->toWar());
  play(war);
  ticks(11);
  EXPECT_EQ(ends, 2);
  // With toWar there is no fade: the drama ends on the first tick past 200 with its picture
  // untouched.
  EXPECT_FALSE(war->endMask()->parent()) << "the last picture stays";
  EXPECT_EQ(war->alpha(), 1);
  // Playing again does not rewind the clock, which is already beyond the end.
  play(war);
  ticks(1);
  EXPECT_EQ(ends, 3) << "played again it ends on its first tick";
}

TEST_F(DramaManageTest, ADramaThatCannotPlayEndsAndRunsItsEndAction) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no map", R"(<d><end time="10"/><user name="user"/></d>)"},
      {"undeclared actor", drama(R"(<end time="10"/>)", R"(<data type="dir" name="x"/>)")},
      {"missing backdrop", R"(<d><end time="10"/><user/><map url="town/none/map"/></d>)"},
      {"refused backdrop", R"(<d><end time="10"/><user/><map url="../map"/></d>)"},
      {"missing movie", drama(R"(<end time="10"/>)", R"(<DramaMovie sign="nosuch"/>)")},
  };
  int expected = 0;
  for (const auto& [what, text] : cases) {
    // The same file name is written anew for each case.
    script("bad.xml", text);
    // Built by hand, because these dramas do not get as far as being loaded. Play is called while
    // loading is still open, and the failure has to reach the end action from there.
    auto drama = std::make_shared<DramaManage>();
    dramas.push_back(drama);
    drama->initXMLUrl("bad.xml", kSign, "", kName);
    play(drama);
    EXPECT_TRUE(waitFor([&] { return ends > expected; })) << what;
    expected = ends;
    EXPECT_FALSE(drama->loaded()) << what;
  }
  // Here the script itself is absent, so the end must come from the failed fetch.
  auto missing = std::make_shared<DramaManage>();
  dramas.push_back(missing);
  missing->initXMLUrl("no such file.xml", kSign, "", kName);
  play(missing);
  EXPECT_TRUE(waitFor([&] { return ends > expected; })) << "a script that cannot be fetched";
}

TEST_F(DramaManageTest, ADramaNotReadyFifteenSecondsAfterPlayEnds) {
  auto never = std::make_shared<DramaManage>();
  dramas.push_back(never);
  // No script was ever named, so nothing can succeed or fail; only the time limit ends the drama.
  play(never);
  loop.advance(DramaManage::READY_LIMIT - 1);
  EXPECT_EQ(ends, 0);
  loop.advance(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(DramaManageTest, TheMissionDramasLoadAndPlayToTheirEnd) {
  DramaManage::videoOpener() = [this](const std::string& path,
                                      std::function<void(platform::VideoSourcePtr)> done) {
    std::string error;
    // Opens the real video files of the package, so decoding is part of this test.
    done(platform::VideoDecoder::open(dir / "package" / path, error));
  };
  for (const auto& [file, toWar] : std::vector<std::pair<const char*, bool>>{
           {"JQ_1_1.xml", false}, {"JQ_1_2.xml", false}, {"JQ_1_3.xml", true}}) {
    const int before = ends;
    const auto drama = prepared(file);
    EXPECT_EQ(drama->toWar(), toWar) << file;
    play(drama, toWar);
    // Stands in for a player. The limit of 5000 ticks keeps a drama that hangs from blocking the
    // test run.
    for (int i = 0; i < 5000 && ends == before; ++i) {
      ticks(1);
      // A visible message is handled first, because a click does not close it. Other pauses get a
      // click, and a video ignores that and goes on to its own end.
      if (DramaManage::messageBox() && DramaManage::messageBox()->clip()->parent())
        DramaManage::messageBox()->callback();
      else if (drama->paused())
        click();
    }
    EXPECT_EQ(ends, before + 1) << file;
    // A drama that failed to play would also raise the count, so the clock shows that it really
    // ran.
    EXPECT_GT(drama->clock(), 2000) << file;
    drama->Clear();
  }
}

}  // namespace
}  // namespace mission::testing
