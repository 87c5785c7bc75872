/*
 * Feeds hand-built SDL events to SdlInput and checks what reaches a 200 by 100 stage and the
 * button on it. The fixture's listeners turn button events into strings such as "mouseDown@10,12",
 * and the pointer tests compare the whole log, so a missing, extra or reordered event fails. Key
 * events are caught by listeners on the stage itself, while text goes to the focused object. A
 * table test checks the key code mapping without the fixture.
 */
#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/render/SdlInput.h"
#include "platform/render/SdlKeys.h"

namespace {

using namespace platform;

TEST(SdlKeysTest, KeyCodesAsTheRuntimeReportsThem) {
  // Letters map to the codes of their capitals, so SDLK_a (97 in SDL) gives 65. Keypad digits
  // count up from 96, so SDLK_KP_5 gives 101. The last row expects 0 for a key that has no code
  // here.
  const std::pair<SDL_Keycode, int> cases[] = {
      {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_AC_BACK, 27},
      {SDLK_SPACE, 32},  {SDLK_LEFT, 37},     {SDLK_UP, 38},     {SDLK_RIGHT, 39},
      {SDLK_DOWN, 40},   {SDLK_0, 48},        {SDLK_9, 57},      {SDLK_a, 65},
      {SDLK_z, 90},      {SDLK_F1, 112},      {SDLK_F12, 123},   {SDLK_KP_0, 96},
      {SDLK_KP_5, 101},  {SDLK_BACKSPACE, 8}, {SDLK_LCTRL, 17},  {SDLK_APPLICATION, 0},
  };
  for (const auto& [sdl, code] : cases) EXPECT_EQ(keyCodeFromSdl(sdl), code) << SDL_GetKeyName(sdl);
}

class SdlInputTest : public testing::Test {
 protected:
  // Members are initialised in declaration order, so loop and stage must stay declared before
  // input, which is built from *stage.
  SdlInputTest() : stage(std::make_shared<Stage>(loop, 200, 100)), input(*stage) {
    button = std::make_shared<Sprite>();
    button->graphics().beginFill(0xFF0000);
    // The button covers 0 to 50 on both axes; a point outside it leaves nothing in the log.
    button->graphics().drawRect(0, 0, 50, 50);
    stage->addChild(button);
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                             MouseEvent::MOUSE_WHEEL}) {
      button->addEventListener(type, [this](Event& e) {
        const auto& m = static_cast<MouseEvent&>(e);
        // The delta is added only when it is not zero, so a click reads "click@11,13" and a wheel
        // step "mouseWheel@5,5 1".
        log.push_back(e.type() + "@" + std::to_string(int(m.stageX)) + "," +
                      std::to_string(int(m.stageY)) +
                      (m.delta ? " " + std::to_string(m.delta) : ""));
      });
    }
    // With the window as large as the stage, mouse positions come through unchanged in the
    // expected strings.
    input.setWindowSize(200, 100);
  }

  // The trailing underscore keeps the name apart from the button field, as a class cannot use one
  // name for both.
  static SDL_Event button_(Uint32 type, int x, int y, Uint32 which = 0, Uint8 b = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = b;
    return e;
  }
  // SDL gives finger positions as fractions of the window, so x and y run from 0 to 1 and are not
  // pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
  }

  Loop loop{Loop::Clock::Manual};
  StagePtr stage;
  SdlInput input;
  SpritePtr button;
  std::vector<std::string> log;
};

TEST_F(SdlInputTest, MouseButtonsAtStagePoints) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 10;
  move.motion.y = 12;
  EXPECT_TRUE(input.handle(move));
  input.handle(button_(SDL_MOUSEBUTTONDOWN, 10, 12));
  input.handle(button_(SDL_MOUSEBUTTONUP, 10, 12, 0, SDL_BUTTON_RIGHT));  // other buttons ignored
  // The release is one unit away from the press but still on the button, so it counts as a click,
  // logged at the release point.
  input.handle(button_(SDL_MOUSEBUTTONUP, 11, 13));
  // The point lies on the button, so a press taken from this event would show up as an extra log
  // entry.
  input.handle(button_(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_TOUCH_MOUSEID));  // made up from a touch
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@10,12", "mouseUp@11,13", "click@11,13"}));
}

TEST_F(SdlInputTest, WheelKeepsItsSign) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 5;
  move.motion.y = 5;
  // The motion has to come first: the wheel events set no pointer position, and the expected 5,5
  // is where the pointer last moved.
  input.handle(move);
  input.handle(wheel);
  // The event still carries y = 1; the flipped direction alone turns the reported delta into -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  input.handle(wheel);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseWheel@5,5 1", "mouseWheel@5,5 -1"}));
}

TEST_F(SdlInputTest, FirstFingerIsThePointer) {
  input.handle(finger(SDL_FINGERDOWN, 7, 0.1f, 0.2f));
  input.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger is not a pointer
  input.handle(finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
  // Scaled by the window size, 0.15 × 200 and 0.3 × 100 give 30,30, just as the press at 0.1 and
  // 0.2 gave 20,20.
  input.handle(finger(SDL_FINGERMOTION, 7, 0.15f, 0.3f));
  input.handle(finger(SDL_FINGERUP, 7, 0.15f, 0.3f));
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@20,20", "mouseUp@30,30", "click@30,30"}));
}

TEST_F(SdlInputTest, KeysAndTextGoToTheStageAndTheFocus) {
  std::vector<std::tuple<std::string, int, std::uint32_t, bool, bool>> keys;
  for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
    stage->addEventListener(type, [&](Event& e) {
      const auto& k = static_cast<KeyboardEvent&>(e);
      keys.emplace_back(e.type(), k.keyCode, k.charCode, k.ctrlKey, k.shiftKey);
    });
  // Shift changes the character, not the key: both codes are 65 here because the key code of a
  // letter is its capital anyway.
  input.handle(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
  input.handle(key(SDL_KEYUP, SDLK_a, KMOD_LSHIFT));
  input.handle(key(SDL_KEYDOWN, SDLK_1, KMOD_LCTRL));
  input.handle(key(SDL_KEYDOWN, SDLK_AC_BACK));
  using K = std::tuple<std::string, int, std::uint32_t, bool, bool>;
  EXPECT_EQ(keys, (std::vector<K>{{"keyDown", 65, 'A', false, true},
                                  {"keyUp", 65, 'A', false, true},
                                  {"keyDown", 49, '1', true, false},
                                  {"keyDown", 27, 27, false, false}}));

  std::string typed;
  button->addEventListener(TextEvent::TEXT_INPUT,
                           [&](Event& e) { typed += static_cast<TextEvent&>(e).text; });
  // Focus must be set before the text event, since the listener sits on the button and the event
  // names no target.
  stage->setFocus(button);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL's text field is a fixed-size array, so the copy is bounded by its size and always ends in
  // a zero byte.
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "中");
  EXPECT_TRUE(input.handle(text));
  EXPECT_EQ(typed, "中");

  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  EXPECT_FALSE(input.handle(other)) << "window events are the window's";
}

}  // namespace
