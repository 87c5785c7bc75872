/*
 * Exercises timed input scripts at three depths: parsing text into steps, playing steps on a small
 * stage, and running a whole client session with a script file. The parsing tests compare step
 * times, kinds and operands, then check that malformed lines are refused by number. The stage
 * tests go through ButtonStage, whose manual loop stands still until a test advances it, so a test
 * can change the stage between two advances and see how a waiting step reacts. The session tests
 * write the script to a temporary file, pass it with --input, and check the events heard, the
 * files written or the value run() returns.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "CommandLine.h"
#include "InputScript.h"
#include "platform/core/Loop.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace {

using Kind = InputScript::Step::Kind;

// Feeds the text through a string stream, so no file is needed. Whatever InputScript::parse throws
// passes straight to the caller, which the refusal test relies on.
InputScript parse(const std::string& text) {
  std::istringstream in(text);
  return InputScript::parse(in);
}

// One script line can yield several steps, so the indexes below count steps, not lines: the tap
// gives steps 0 and 1, the drag 2 to 5, the key 6 and 7, and the later lines one each. The tap
// line ends in a carriage return as well as a newline and must still parse.
TEST(InputScriptTest, ActionsExpandIntoRouterSteps) {
  const InputScript script = parse(
      "# taps, a drag and keys\n"
      "\n"
      "100 tap 5 6\r\n"
      "200 drag 0 0 30 60 66\n"
      "300 key F2\n"
      "400 text  你好 world \n"
      "500 shot town-1_a\n"
      "550 press  开始 游戏\n"
      "560 wait _Pack\n"
      "570 gone 背包\n"
      "580 pressby -5 70.5 村 长\n"
      "590 fetch /control/newday?x=1\n"
      "595 resident town\n"
      "596 resident town 20.5\n"
      "600 quit\n");
  // Only the time and the kind are compared here, which keeps the whole order readable in one
  // list; the operands follow one by one. The 66 ms drag from 200 moves at 233 and 266, and its
  // release shares the last move's time but comes after it.
  std::vector<std::pair<std::int64_t, Kind>> timeline;
  for (const auto& step : script.steps()) timeline.emplace_back(step.at, step.kind);
  EXPECT_EQ(timeline, (std::vector<std::pair<std::int64_t, Kind>>{{100, Kind::Down},
                                                                  {100, Kind::Up},
                                                                  {200, Kind::Down},
                                                                  {233, Kind::Move},
                                                                  {266, Kind::Move},
                                                                  {266, Kind::Up},
                                                                  {300, Kind::KeyDown},
                                                                  {300, Kind::KeyUp},
                                                                  {400, Kind::Text},
                                                                  {500, Kind::Shot},
                                                                  {550, Kind::Press},
                                                                  {560, Kind::Wait},
                                                                  {570, Kind::Gone},
                                                                  {580, Kind::Press},
                                                                  {590, Kind::Fetch},
                                                                  {595, Kind::Resident},
                                                                  {596, Kind::Resident},
                                                                  {600, Kind::Quit}}));
  const auto& steps = script.steps();
  // The first move comes 33 ms into a 66 ms drag, so it stands halfway from 0,0 to 30,60, which is
  // 15,30.
  EXPECT_DOUBLE_EQ(steps[3].x, 15);
  EXPECT_DOUBLE_EQ(steps[3].y, 30);
  EXPECT_DOUBLE_EQ(steps[5].x, 30);
  EXPECT_EQ(steps[6].keyCode, platform::Keyboard::function(2));
  // Spaces between the action and its text are dropped, while the inner and the trailing space
  // belong to the text to be typed.
  EXPECT_EQ(steps[8].text, "你好 world ");
  EXPECT_EQ(steps[9].text, "town-1_a");
  EXPECT_EQ(steps[10].text, "开始 游戏");
  EXPECT_EQ(steps[11].text, "_Pack");
  // Comment and blank lines count towards the line number: the key action is on the fifth line of
  // the text although it is only the third action.
  EXPECT_EQ(steps[6].line, 5);
  EXPECT_EQ(steps[12].line, 10);
  // A plain press has no offset. The pressby below yields the same kind of step with its offset in
  // x and y, and the rest of its line, inner space included, as the text.
  EXPECT_EQ(steps[10].x, 0);
  EXPECT_EQ(steps[13].text, "村 长");
  EXPECT_DOUBLE_EQ(steps[13].x, -5);
  EXPECT_DOUBLE_EQ(steps[13].y, 70.5);
  EXPECT_EQ(steps[14].text, "/control/newday?x=1");
  EXPECT_EQ(steps[15].text, "town");
  // A negative growth marks the form without a limit, which only notes the memory. Zero cannot
  // serve as that mark, because it is a valid limit.
  EXPECT_LT(steps[15].growthMb, 0);
  EXPECT_EQ(steps[16].text, "town");
  EXPECT_DOUBLE_EQ(steps[16].growthMb, 20.5);
}

// The refused lines cover bad times, unknown actions, missing, surplus or non-numeric operands, a
// negative duration or limit, an unknown key name, shot names with dots or slashes, and fetch
// paths that lack the leading slash or hold a second word.
TEST(InputScriptTest, AnUnreadableLineIsRefusedWithItsNumber) {
  for (const char* bad : {"soon tap 1 2",
                          "-5 tap 1 2",
                          "10",
                          "10 fly 1 2",
                          "10 tap 1",
                          "10 tap 1 x",
                          "10 tap 1 2 3",
                          "10 drag 1 2 3",
                          "10 drag 1 2 3 4 -1",
                          "10 key",
                          "10 key ENTRE",
                          "10 text",
                          "10 key ENTER ENTER",
                          "10 shot",
                          "10 shot a b",
                          "10 shot ../up",
                          "10 shot a.png",
                          "10 quit now",
                          "10 press",
                          "10 pressby",
                          "10 pressby 0 80",
                          "10 pressby 0 x 村长",
                          "10 wait  ",
                          "10 gone",
                          "10 fetch",
                          "10 fetch control/newday",
                          "10 fetch /a /b",
                          "10 resident",
                          "10 resident town x",
                          "10 resident town -1",
                          "10 resident town 5 6"}) {
    try {
      // The bad line stands third, after a comment and a valid tap, so the reported number has to
      // count the lines before it. A valid line follows, so a parser that skipped the bad one
      // would return normally and reach the failure below.
      parse("# fine\n100 tap 1 2\n" + std::string(bad) + "\n200 tap 1 2\n");
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& error) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      // The space after the 3 keeps a number such as 30 from matching.
      EXPECT_EQ(std::string(error.what()).rfind("line 3 ", 0), 0u) << error.what();
    }
  }
  // The limit is inclusive: a name of exactly kMaxShotName characters parses and one more is
  // refused.
  EXPECT_THROW(parse("10 shot " + std::string(InputScript::kMaxShotName + 1, 'a')),
               std::invalid_argument);
  EXPECT_NO_THROW(parse("10 shot " + std::string(InputScript::kMaxShotName, 'a')));
  // The slash counts towards the limit, so this path is one character too long.
  EXPECT_THROW(parse("10 fetch /" + std::string(InputScript::kMaxFetchPath, 'a')),
               std::invalid_argument);
  EXPECT_THROW(InputScript::load("/nonexistent/script.txt"), CommandLineError);
}

// A headless session on the manual clock plays the script through the stage's input router.
TEST(InputScriptTest, AScriptDrivesAHeadlessSession) {
  // Declared before the session, so the directory outlives it and the storage path stays valid
  // until the session is destroyed.
  support::TempDir dir;
  const std::string file = (dir / "input.txt").string();
  // The stream is a temporary that closes at the end of this statement, so the whole script is on
  // disk before the session is built.
  std::ofstream(file) << "100 tap 50 60\n"
                         "200 drag 10 20 110 20 100\n"
                         "400 key ENTER\n"
                         "500 tap 310 310\n"
                         "600 text 你好\n";
  ClientSession session(CommandLine::parse({"--headless", "--package", VORN_ASSET_DIR, "--storage",
                                            (dir / "storage").string(), "--resources",
                                            "http://127.0.0.1:1/", "--input", file}),
                        platform::Loop::Clock::Manual);
  // The pad covers 0 to 200 both ways and the field starts at 300,300, so the first tap and both
  // ends of the drag fall on the pad, and the tap at 310,310 falls in the field alone.
  auto pad = std::make_shared<platform::Sprite>();
  pad->graphics().beginFill(0);
  pad->graphics().drawRect(0, 0, 200, 200);
  pad->graphics().endFill();
  auto field = std::make_shared<platform::TextField>();
  field->setType(platform::TextFieldType::Input);
  field->setX(300);
  field->setY(300);
  field->setWidth(100);
  field->setHeight(30);
  session.stage().addChild(pad);
  session.stage().addChild(field);

  std::vector<std::string> pointer;
  for (const char* type : {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP,
                           platform::MouseEvent::CLICK}) {
    pad->addEventListener(type, [&pointer](platform::Event& e) {
      const auto& mouse = static_cast<platform::MouseEvent&>(e);
      pointer.push_back(e.type() + " " + std::to_string(static_cast<int>(mouse.stageX)) + "," +
                        std::to_string(static_cast<int>(mouse.stageY)));
    });
  }
  std::vector<int> keys;
  session.stage().addEventListener(platform::KeyboardEvent::KEY_DOWN, [&keys](platform::Event& e) {
    keys.push_back(static_cast<platform::KeyboardEvent&>(e).keyCode);
  });

  // One millisecond before the first step nothing may have happened; the next advance reaches 100
  // exactly and must deliver the whole tap.
  session.loop().advance(99);
  EXPECT_TRUE(pointer.empty());
  session.loop().advance(1);
  EXPECT_EQ(pointer, (std::vector<std::string>{"mouseDown 50,60", "mouseUp 50,60", "click 50,60"}));
  pointer.clear();
  // The clock now stands at 300, where the drag that began at 200 ends. Press and release both
  // land on the pad, so a click follows at the release point, 110,20.
  session.loop().advance(200);
  EXPECT_EQ(pointer,
            (std::vector<std::string>{"mouseDown 10,20", "mouseUp 110,20", "click 110,20"}));
  session.loop().advance(100);
  EXPECT_EQ(keys, std::vector<int>{platform::Keyboard::ENTER});
  // This passes the tap at 500 and the text at 600. The tap has to come first, since it puts the
  // focus in the field that receives the text.
  session.loop().advance(200);
  EXPECT_EQ(field->text(), "你好");
}

// A stage with a button that shows its label in its up state, and the taps it hears.
struct ButtonStage {
  // The button is built but not added to the stage, so each test decides when a press can find it.
  // It is 40 by 20 at 100,200, which puts its centre at 120,210, the point several tests expect.
  ButtonStage() : stage(std::make_shared<platform::Stage>(loop, 800, 480)) {
    auto up = std::make_shared<platform::Sprite>();
    up->graphics().beginFill(0);
    up->graphics().drawRect(0, 0, 40, 20);
    up->graphics().endFill();
    auto label = std::make_shared<platform::TextField>();
    label->setText("开始游戏");
    label->setWidth(40);
    label->setHeight(20);
    up->addChild(label);
    // One sprite serves as all four states, so the label and the area that takes taps stay the
    // same whichever state is showing.
    button->setUpState(up);
    button->setOverState(up);
    button->setDownState(up);
    button->setHitTestState(up);
    button->setX(100);
    button->setY(200);
    // An entry reads "time x,y", such as "1020 120,210". The listener holds this object's address,
    // so a ButtonStage must stay where it was built.
    button->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
      const auto& mouse = static_cast<platform::MouseEvent&>(e);
      taps.push_back(std::to_string(loop.getTimer()) + " " +
                     std::to_string(static_cast<int>(mouse.stageX)) + "," +
                     std::to_string(static_cast<int>(mouse.stageY)));
    });
  }

  // Plays the script; the run's failures and quits are noted.
  void play(const std::string& text) {
    // The first and last callbacks do nothing here. The other two write the loop's time and then
    // "quit" or the reason for the failure into ends.
    parse(text).schedule(loop, stage,
                         {[](const std::string&) {},
                          [this] { ends.push_back(std::to_string(loop.getTimer()) + " quit"); },
                          [this](const std::string& why) {
                            ends.push_back(std::to_string(loop.getTimer()) + " " + why);
                          },
                          [](const std::string&) {}});
  }

  // Members are initialised in the order they are declared, and the stage is built from the loop,
  // so the loop has to stay above it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  platform::StagePtr stage;
  std::shared_ptr<platform::SimpleButton> button = std::make_shared<platform::SimpleButton>();
  std::vector<std::string> taps;
  std::vector<std::string> ends;
};

// A press waits for what it names, taps a button through its state's text, and delays the
// later steps by its lateness; a gone waits for it to leave, and a hidden parent hides it.
TEST(InputScriptTest, PressAndWaitsHoldTheLaterStepsUntilTheyAreMet) {
  ButtonStage run;
  run.play(
      "100 press 开始\n"
      "150 tap 120 210\n"
      "200 gone 开始\n"
      "300 quit\n");
  // The press has been due since 100 but finds no button. The tap at 150 is held back with it,
  // although its own time has passed.
  run.loop.advance(1000);
  EXPECT_TRUE(run.taps.empty());
  run.stage->addChild(run.button);
  run.loop.advance(50);
  ASSERT_EQ(run.taps.size(), 1u);
  // The moment of the press depends on when the wait next looks at the stage, so only the part
  // after the time is compared here.
  EXPECT_EQ(run.taps[0].substr(run.taps[0].find(' ')), " 120,210");
  // The conversion stops at the space, leaving the time of the press.
  const std::int64_t pressed = std::stoll(run.taps[0]);
  run.loop.advance(50);
  EXPECT_EQ(run.taps.size(), 2u) << "the tap comes 50 ms after the press, however late";
  // If the press lands at 1020, it is 920 ms late, and the tap written for 150 moves to 1070,
  // still 50 ms after it.
  EXPECT_EQ(run.taps[1], std::to_string(pressed + 50) + " 120,210");

  run.loop.advance(500);
  EXPECT_TRUE(run.ends.empty()) << "the button still shows its text";
  // The button stays on the stage and is only hidden, which is enough for the gone step. The quit
  // then follows 100 ms later, as in the script, well within the advance below.
  run.button->setVisible(false);
  run.loop.advance(200);
  ASSERT_EQ(run.ends.size(), 1u);
  EXPECT_EQ(run.ends[0].substr(run.ends[0].find(' ')), " quit");
}

// A button without a hit state whose up state carries a guide arrow below it, which its
// hover moves into the over state: the press taps the button, not the arrow's place.
TEST(InputScriptTest, APressTapsAButtonWhereItIsPressed) {
  ButtonStage run;
  // Makes a sprite 40 wide with the given top and height, so the states and the arrow can be
  // stacked by their y values.
  const auto rect = [](double y, double h) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->graphics().beginFill(0);
    sprite->graphics().drawRect(0, y, 40, h);
    sprite->graphics().endFill();
    return sprite;
  };
  auto up = rect(0, 20);
  auto over = rect(0, 20);
  // The arrow spans 20 to 60, right below the button's own 0 to 20. With it the up state is 60
  // high and its centre would be 120,230 on the stage, below the button's face.
  const auto arrow = rect(20, 40);
  up->addChild(arrow);
  run.button->setUpState(up);
  run.button->setOverState(over);
  run.button->setDownState(rect(0, 20));
  run.button->setHitTestState(nullptr);
  // A display object has one parent, so adding the arrow to the over state takes it out of the up
  // state. The button's bounds therefore change while the press is under way.
  run.button->addEventListener(platform::MouseEvent::MOUSE_OVER,
                               [&](platform::Event&) { over->addChild(arrow); });
  run.button->setName("_Pack");
  run.stage->addChild(run.button);
  // No state holds a text field, so the button can be found only by its name.
  run.play("0 press _Pack\n");
  run.loop.advance(10);
  ASSERT_EQ(run.taps.size(), 1u);
  EXPECT_EQ(run.taps[0].substr(run.taps[0].find(' ')), " 120,210");
}

// A strip button whose hover swaps its text for a new one: the press taps where the new one is.
TEST(InputScriptTest, APressTapsTheTextTheHoverPutsInPlace) {
  ButtonStage run;
  auto strip = std::make_shared<platform::Sprite>();
  strip->graphics().beginFill(0);
  strip->graphics().drawRect(0, 0, 60, 60);
  strip->graphics().endFill();
  // The strip itself becomes the target of the mouse, not the text field in it, so replacing the
  // field does not remove the object that is being clicked.
  strip->setMouseChildren(false);
  strip->setX(500);
  strip->setY(10);
  const auto title = [] {
    auto field = std::make_shared<platform::TextField>();
    field->setText("宠物战");
    field->setY(20);
    field->setWidth(60);
    field->setHeight(20);
    return field;
  };
  strip->addChild(title());
  // The hover discards the field the press was aimed at and adds an equal one. A press that kept
  // to the first field would be left with an object no longer on the stage.
  strip->addEventListener(platform::MouseEvent::ROLL_OVER, [&](platform::Event&) {
    strip->removeChildren();
    strip->addChild(title());
  });
  int taps = 0;
  strip->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++taps; });
  run.stage->addChild(strip);
  run.play("0 press 宠物战\n");
  run.loop.advance(10);
  EXPECT_EQ(taps, 1);
}

// A figure whose name floats above its body: a press by an offset from the name taps the body.
TEST(InputScriptTest, APressByAnOffsetTapsTheFigureBelowItsName) {
  ButtonStage run;
  auto figure = std::make_shared<platform::Sprite>();
  auto body = std::make_shared<platform::Sprite>();
  body->graphics().beginFill(0);
  body->graphics().drawRect(0, 40, 20, 60);
  body->graphics().endFill();
  auto name = std::make_shared<platform::TextField>();
  name->setText("村长");
  // The name spans -10 to 30 across and 0 to 20 down, so with the figure at 300,100 its centre is
  // 310,110. The body spans 140 to 200 down the stage and does not touch the name.
  name->setX(-10);
  name->setWidth(40);
  name->setHeight(20);
  figure->addChild(body);
  figure->addChild(name);
  figure->setX(300);
  figure->setY(100);
  run.stage->addChild(figure);
  std::vector<std::string> bodyTaps;
  body->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event& e) {
    const auto& mouse = static_cast<platform::MouseEvent&>(e);
    bodyTaps.push_back(std::to_string(static_cast<int>(mouse.stageX)) + "," +
                       std::to_string(static_cast<int>(mouse.stageY)));
  });
  // The first press taps 310,110, which misses the body. The second adds 0,60 and taps 310,170,
  // inside it, so the body hears exactly one click.
  run.play(
      "0 press 村长\n"
      "10 pressby 0 60 村长\n");
  run.loop.advance(20);
  EXPECT_EQ(bodyTaps, std::vector<std::string>{"310,170"}) << "the name itself is not the body";
}

// A figure that carries no words, as a portal in the scene.
class Portal : public platform::Sprite {};

// A press on a class name taps the topmost visible object of that class, and only of that
// whole name.
TEST(InputScriptTest, APressOnAClassNameTapsAnObjectOfThatClass) {
  ButtonStage run;
  // Each portal is a 20 by 20 square at y 100 with neither name nor text, so only its class can
  // identify it. The one at 300 has its centre at 310,110.
  const auto portal = [&](double x) {
    auto figure = std::make_shared<Portal>();
    figure->graphics().beginFill(0);
    figure->graphics().drawRect(0, 0, 20, 20);
    figure->graphics().endFill();
    figure->setX(x);
    figure->setY(100);
    run.stage->addChild(figure);
    return figure;
  };
  const auto hidden = portal(600);
  hidden->setVisible(false);
  const auto shown = portal(300);
  std::vector<std::string> taps;
  // Both portals report to the same list, so a tap on the hidden one would show up as well.
  for (const auto& figure : {hidden, shown}) {
    figure->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event& e) {
      const auto& mouse = static_cast<platform::MouseEvent&>(e);
      taps.push_back(std::to_string(static_cast<int>(mouse.stageX)) + "," +
                     std::to_string(static_cast<int>(mouse.stageY)));
    });
  }
  // The leading colon selects by class, and the class name is given without its namespace. The
  // second press never finds a match and is still waiting when the test ends, since 100 ms is far
  // less than the bound on a wait.
  run.play(
      "0 press :Portal\n"
      "10 press :Porta\n");
  run.loop.advance(100);
  EXPECT_EQ(taps, std::vector<std::string>{"310,110"}) << "the hidden one and a part of the name";
}

// A wait that is never met fails the run with its line once the bound has passed; a name
// that nothing on the stage shows (text is matched in text fields only) is never met.
TEST(InputScriptTest, AWaitNeverMetFailsTheRunWithItsLine) {
  ButtonStage run;
  run.stage->addChild(run.button);
  run.button->setName("_Start");
  run.play(
      "# the button stands\n"
      "0 wait _Start\n"
      "10 wait 游戏开始\n"
      "20 quit\n");
  // The unmet wait starts no earlier than 10, so its bound cannot have run out yet. The advance
  // after this carries the clock past it.
  run.loop.advance(InputScript::kWaitMs - 10);
  EXPECT_TRUE(run.ends.empty());
  run.loop.advance(100);
  ASSERT_EQ(run.ends.size(), 1u);
  EXPECT_NE(run.ends[0].find("line 3: after 30 s nothing shows \"游戏开始\""), std::string::npos)
      << run.ends[0];
  // The quit written for 20 was held behind the failed wait. It must not play now, or a second
  // entry would appear.
  run.loop.advance(1000);
  EXPECT_EQ(run.ends.size(), 1u) << "nothing plays after a failure";
}

TEST(InputScriptTest, AResidentCheckFailsTheRunOnGrowthOrOnANameNeverNoted) {
  for (const auto& [script, fault] : std::vector<std::pair<std::string, std::string>>{
           {"0 resident town\n10 resident town 100000\n20 resident elsewhere 5\n",
            "line 3: no resident memory was noted as elsewhere"},
           {"0 resident town\n10 resident town 0\n", "line 2: the resident memory grew by"}}) {
    ButtonStage run;
    // Pages touched between the two steps, so that the second one sees some growth.
    std::vector<char> grown;
    // The order matters: the advance by 1 plays the step at 0, which takes the first reading, the
    // buffer is filled after that, and the next advance plays the check at 10.
    run.play(script);
    run.loop.advance(1);
    // Writing a value to every byte makes the pages resident, which reserving the space alone
    // would not do. The buffer lives to the end of the loop body, so the memory is still held when
    // the check runs.
    grown.assign(8 * 1024 * 1024, 1);
    run.loop.advance(100);
    ASSERT_EQ(run.ends.size(), 1u) << script;
    // The amount of growth varies from run to run, so only the fixed start of the message is
    // looked for.
    EXPECT_NE(run.ends[0].find(fault), std::string::npos) << run.ends[0];
  }
}

// A real run: a shot lands beside the last screenshot, and the quit ends the run with 0.
TEST(InputScriptTest, AScriptsShotAndQuitEndARealRun) {
  support::TempDir dir;
  const std::string file = (dir / "input.txt").string();
  std::ofstream(file) << "0 shot early\n"
                         "50 quit\n";
  // No manual clock is asked for here, so nothing in the test advances the time; run() drives the
  // session until the script's quit.
  ClientSession session(
      CommandLine::parse({"--headless", "--package", VORN_ASSET_DIR, "--storage",
                          (dir / "storage").string(), "--resources", "http://127.0.0.1:1/",
                          "--input", file, "--screenshot", (dir / "last.png").string()}));
  EXPECT_EQ(session.run(), 0);
  // The script gives the bare name "early"; the extension and the directory of the --screenshot
  // path are added to it.
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "early.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "last.png"));
}

// A fetch asks the resource server for its path while the later steps go on; an answer other
// than 2xx ends the run with 1.
TEST(InputScriptTest, AFetchAsksTheResourceServerAndFailsTheRunOnARefusal) {
  support::HttpTestServer http;
  // The route is registered without a query, yet the first request carries one and must still be
  // answered.
  http.route("/control/newday", {});
  // The second path has no route, so the server refuses it and the run has to end with 1.
  for (const auto& [path, code] : std::vector<std::pair<std::string, int>>{
           {"/control/newday?at=1", 0}, {"/control/none", 1}}) {
    support::TempDir dir;
    const std::string file = (dir / "input.txt").string();
    // The quit at 1000 leaves the answer time to arrive. In the refused case the failure has to
    // end the run before it, or the result would be 0.
    std::ofstream(file) << "0 fetch " << path << "\n"
                        << "1000 quit\n";
    ClientSession session(CommandLine::parse({"--headless", "--package", VORN_ASSET_DIR,
                                              "--storage", (dir / "storage").string(),
                                              "--resources", http.url("/"), "--input", file}));
    EXPECT_EQ(session.run(), code) << path;
  }
  std::vector<std::string> controls;
  // The sessions may ask the same server for other resources, so only targets that start with
  // /control/ are kept. The two sessions run one after the other, which fixes the order, and the
  // query must have reached the server unchanged.
  for (const auto& target : http.requests())
    if (target.rfind("/control/", 0) == 0) controls.push_back(target);
  EXPECT_EQ(controls, (std::vector<std::string>{"/control/newday?at=1", "/control/none"}));
}

}  // namespace
