/*
 * Plays parsed script steps against the stage's input router, driven by loop timeouts.
 * scheduleNext() sets a timeout for the next step, playDue() plays whatever is due by then, and
 * play() carries out a single step. Steps that look for words search the display tree through
 * topmostShowing() and are tried again until they are met or their time runs out. The origin of
 * the script's clock moves when such a step is met, so the spacing of the later steps is kept.
 */
#include "InputPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "platform/core/LogOutput.h"
#include "platform/core/Loop.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Point.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/system/Memory.h"
#include "platform/text/TextField.h"

namespace {

using Kind = InputScript::Step::Kind;

// Words that start with it name a class: what shows no words of its own, such as a portal.
constexpr char kClassMark = ':';

// The name of the object's class without its namespace ("MapPortalAvatar").
std::string className(const platform::DisplayObject& object) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
  // When demangling fails, the raw type name is used, so the result is never built from a null
  // pointer.
  const std::string full = status == 0 ? demangled.get() : typeid(object).name();
  // Cuts after the last colon, so "scene::Portal" gives "Portal". Without a colon rfind returns
  // npos, and npos + 1 wraps to 0, which keeps the whole name.
  return full.substr(full.rfind(':') + 1);
}

// An object's name must match exactly, while a text field only has to contain the words. Words
// such as ":Portal" are compared with the class name and not searched for in text; a lone ":" is
// treated as ordinary words.
bool shows(const platform::DisplayObject& object, const std::string& words) {
  if (object.name() == words) return true;
  if (words.size() > 1 && words.front() == kClassMark) return className(object) == words.substr(1);
  const auto* field = dynamic_cast<const platform::TextField*>(&object);
  return field != nullptr && field->text().find(words) != std::string::npos;
}

// The topmost visible object under `object` that shows the words; `target` stands for it when
// it lies inside a button's state.
platform::DisplayObjectPtr topmostShowing(const platform::DisplayObjectPtr& object,
                                          const platform::DisplayObjectPtr& target,
                                          const std::string& words) {
  // An invisible object hides its whole subtree from the search. The null test also covers a
  // button without a current state.
  if (!object || !object->visible()) return nullptr;
  if (const auto* button = dynamic_cast<const platform::SimpleButton*>(object.get())) {
    if (shows(*object, words)) return object;
    // Only the state now on display is searched, and the button is passed as the target, so a
    // label found inside it yields the button to be tapped.
    return topmostShowing(button->currentState(), object, words);
  }
  if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(object.get())) {
    const auto& children = container->children();
    // Later children are drawn over earlier ones, so going backwards finds the topmost match
    // first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (auto found = topmostShowing(*child, target, words)) return found;
    }
  }
  // A container is tested only after its children, so the innermost match wins over the object
  // around it.
  return shows(*object, words) ? (target ? target : object) : nullptr;
}

// Where a tap lands on the object, in stage points: the middle of its bounds, or of a button's
// hit area or, lacking one, of its down state, the picture it shows while pressed (its other
// states may carry more, such as a tip's arrow or a guide arrow that moves with the hover).
platform::Point middle(const platform::DisplayObject& object, platform::Stage& stage) {
  const auto* button = dynamic_cast<const platform::SimpleButton*>(&object);
  const auto area = !button                  ? nullptr
                    : button->hitTestState() ? button->hitTestState()
                                             : button->downState();
  if (area) {
    // The box is in the area's own coordinates; adding the area's position brings it into the
    // button's, which localToGlobal expects. An area at x = 10 whose box starts at 0 and is 40
    // wide gives 30.
    const auto box = area->getBounds(area.get());
    return object.localToGlobal(
        {area->x() + box.x + box.width / 2, area->y() + box.y + box.height / 2});
  }
  const auto bounds = object.getBounds(&stage);
  return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

}  // namespace

// No one keeps the player: the pending timeout's closure holds the only lasting reference. It must
// therefore be created through make_shared, and scheduling cannot move into the constructor, where
// shared_from_this() does not work yet.
void InputPlayer::start(platform::Loop& loop, const platform::StagePtr& stage,
                        std::vector<InputScript::Step> steps, InputScript::Hooks hooks) {
  if (steps.empty()) return;
  std::make_shared<InputPlayer>(loop, stage, std::move(steps), std::move(hooks))->scheduleNext();
}

InputPlayer::InputPlayer(platform::Loop& loop, const platform::StagePtr& stage,
                         std::vector<InputScript::Step> steps, InputScript::Hooks hooks)
    : m_loop(loop),
      m_stage(stage),
      m_steps(std::move(steps)),
      m_hooks(std::move(hooks)),
      m_origin(loop.getTimer()) {}

void InputPlayer::scheduleNext() {
  // With no step left no timeout is set, and the player is freed when the running callback lets go
  // of it.
  if (m_next >= m_steps.size()) return;
  const std::int64_t due = m_origin + m_steps[m_next].at;
  // A step whose time has passed is played on the next turn of the loop: origin 200, step at 1000
  // and clock at 1300 give -100, raised to 0.
  m_loop.setTimeout([self = shared_from_this()] { self->playDue(); },
                    std::max<std::int64_t>(0, due - m_loop.getTimer()));
}

void InputPlayer::playDue() {
  // The stage is held weakly, so a script does not keep it alive; once it is gone, play simply
  // ends.
  const auto stage = m_stage.lock();
  if (!stage) return;
  // Plays all due steps in one pass and in script order. A step with an earlier time than the one
  // before it waits its turn and then plays at once.
  while (m_next < m_steps.size() && m_origin + m_steps[m_next].at <= m_loop.getTimer()) {
    const InputScript::Step& step = m_steps[m_next];
    if (!play(step, stage)) {
      // Counted from the moment the step was due, not from the first failed try.
      const std::int64_t late = m_loop.getTimer() - (m_origin + step.at);
      if (late >= InputScript::kWaitMs) {
        m_hooks.fail("line " + std::to_string(step.line) + ": after " +
                     std::to_string(InputScript::kWaitMs / 1000) + " s " +
                     (step.kind == Kind::Gone ? "something still shows \"" : "nothing shows \"") +
                     step.text + "\"");
        return;
      }
      // m_next has not moved, so the next call tries the same step again.
      m_loop.setTimeout([self = shared_from_this()] { self->playDue(); }, kPollMs);
      return;
    }
    // Shifts the clock so that this step counts as played on time. With origin 0, a wait at 5000
    // met at 7000 moves the origin to 2000, and a step at 6000 then plays at 8000.
    if (step.kind == Kind::Press || step.kind == Kind::Wait || step.kind == Kind::Gone)
      m_origin = m_loop.getTimer() - step.at;
    ++m_next;
    // Steps after a quit are dropped: no further timeout is set.
    if (step.kind == Kind::Quit) return;
  }
  scheduleNext();
}

bool InputPlayer::play(const InputScript::Step& step, const platform::StagePtr& stage) {
  platform::InputRouter& input = stage->input();
  switch (step.kind) {
    case Kind::Down:
      input.pointerDown(step.x, step.y);
      break;
    case Kind::Move:
      input.pointerMove(step.x, step.y);
      break;
    case Kind::Up:
      input.pointerUp(step.x, step.y);
      break;
    case Kind::KeyDown:
      input.keyDown(step.keyCode, step.charCode);
      break;
    case Kind::KeyUp:
      input.keyUp(step.keyCode, step.charCode);
      break;
    case Kind::Text:
      input.textInput(step.text);
      break;
    case Kind::Press: {
      const auto found = topmostShowing(stage, nullptr, step.text);
      if (!found) return false;
      // The hover may change the button's pictures (a guide arrow moves with it, or a frame
      // swaps the text found), so the tap lands where what shows the words then is.
      const platform::Point near = middle(*found, *stage);
      input.pointerMove(near.x + step.x, near.y + step.y);
      // Searched again after the hover; if the words have vanished, the object found first is
      // used.
      const auto hovered = topmostShowing(stage, nullptr, step.text);
      const platform::Point centre = middle(hovered ? *hovered : *found, *stage);
      const platform::Point at{centre.x + step.x, centre.y + step.y};
      // Moves to the final point before pressing, since it may differ from the one hovered over.
      // The step's x and y are offsets from the middle here, not stage coordinates.
      input.pointerMove(at.x, at.y);
      input.pointerDown(at.x, at.y);
      input.pointerUp(at.x, at.y);
      break;
    }
    case Kind::Wait:
      return topmostShowing(stage, nullptr, step.text) != nullptr;
    case Kind::Gone:
      return topmostShowing(stage, nullptr, step.text) == nullptr;
    case Kind::Shot:
      m_hooks.shot(step.text);
      break;
    case Kind::Fetch:
      m_hooks.fetch(step.text);
      break;
    case Kind::Resident:
      resident(step);
      break;
    case Kind::Quit:
      m_hooks.quit();
      break;
  }
  return true;
}

// Without an allowed growth, which shows as a negative growthMb, the reading is stored under the
// step's name and replaces an earlier one. Otherwise it is compared with the stored reading.
void InputPlayer::resident(const InputScript::Step& step) {
  // Done before the reading, so that memory already freed weighs less in the comparison.
  platform::Memory::releaseFreed();
  const double mb = static_cast<double>(platform::Memory::residentBytes()) / (1024 * 1024);
  if (step.growthMb < 0) {
    m_resident[step.text] = mb;
    platform::LogOutput::write("debug", "resident memory", step.text + ":", mb, "MB");
    return;
  }
  const auto noted = m_resident.find(step.text);
  if (noted == m_resident.end()) {
    m_hooks.fail("line " + std::to_string(step.line) + ": no resident memory was noted as " +
                 step.text);
    return;
  }
  const double growth = mb - noted->second;
  platform::LogOutput::write("debug", "resident memory:", mb, "MB,", growth, "MB more than",
                             step.text);
  // Growth equal to the limit passes, and so does shrinking. With 120 MB noted, 131 MB now and 10
  // allowed, the growth of 11 fails the run.
  if (growth > step.growthMb) {
    m_hooks.fail("line " + std::to_string(step.line) + ": the resident memory grew by " +
                 std::to_string(growth) + " MB since " + step.text + ", more than " +
                 std::to_string(step.growthMb));
  }
}
