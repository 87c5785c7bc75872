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
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/TempDir.h"

namespace {

using Kind = InputScript::Step::Kind;

InputScript parse(const std::string& text) {
  std::istringstream in(text);
  return InputScript::parse(in);
}

TEST(InputScriptTest, ActionsExpandIntoRouterSteps) {
  const InputScript script = parse(
      "# taps, a drag and keys\n"
      "\n"
      "100 tap 5 6\r\n"
      "200 drag 0 0 30 60 66\n"
      "300 key F2\n"
      "400 text  你好 world \n");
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
                                                                  {400, Kind::Text}}));
  const auto& steps = script.steps();
  EXPECT_DOUBLE_EQ(steps[3].x, 15);
  EXPECT_DOUBLE_EQ(steps[3].y, 30);
  EXPECT_DOUBLE_EQ(steps[5].x, 30);
  EXPECT_EQ(steps[6].keyCode, platform::Keyboard::function(2));
  EXPECT_EQ(steps[8].text, "你好 world ");
}

TEST(InputScriptTest, AnUnreadableLineIsRefusedWithItsNumber) {
  for (const char* bad : {"soon tap 1 2", "-5 tap 1 2", "10", "10 fly 1 2", "10 tap 1",
                          "10 tap 1 x", "10 tap 1 2 3", "10 drag 1 2 3", "10 drag 1 2 3 4 -1",
                          "10 key", "10 key ENTRE", "10 text", "10 key ENTER ENTER"}) {
    try {
      parse("# fine\n100 tap 1 2\n" + std::string(bad) + "\n200 tap 1 2\n");
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()).rfind("line 3 ", 0), 0u) << error.what();
    }
  }
  EXPECT_THROW(InputScript::load("/nonexistent/script.txt"), CommandLineError);
}

// A headless session on the manual clock plays the script through the stage's input router.
TEST(InputScriptTest, AScriptDrivesAHeadlessSession) {
  support::TempDir dir;
  const std::string file = (dir / "input.txt").string();
  std::ofstream(file) << "100 tap 50 60\n"
                         "200 drag 10 20 110 20 100\n"
                         "400 key ENTER\n"
                         "500 tap 310 310\n"
                         "600 text 你好\n";
  ClientSession session(CommandLine::parse({"--headless", "--package", VORN_ASSET_DIR, "--storage",
                                            (dir / "storage").string(), "--resources",
                                            "http://127.0.0.1:1/", "--input", file}),
                        platform::Loop::Clock::Manual);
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

  session.loop().advance(99);
  EXPECT_TRUE(pointer.empty());
  session.loop().advance(1);
  EXPECT_EQ(pointer, (std::vector<std::string>{"mouseDown 50,60", "mouseUp 50,60", "click 50,60"}));
  pointer.clear();
  session.loop().advance(200);
  EXPECT_EQ(pointer,
            (std::vector<std::string>{"mouseDown 10,20", "mouseUp 110,20", "click 110,20"}));
  session.loop().advance(100);
  EXPECT_EQ(keys, std::vector<int>{platform::Keyboard::ENTER});
  session.loop().advance(200);
  EXPECT_EQ(field->text(), "你好");
}

}  // namespace
