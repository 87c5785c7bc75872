#include "core/mvc/window/View.h"

#include <stdexcept>

#include "core/RunContext.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/SubView.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"

namespace core {

namespace {

// The view root of the run: the first one made, which the run owns when it made it.
struct Slot {
  View* current = nullptr;
  std::unique_ptr<View> owned;
};

View*& current() { return RunContext::current().get<Slot>().current; }
std::unique_ptr<View>& owned() { return RunContext::current().get<Slot>().owned; }

}  // namespace

View::View(platform::Stage* stage) : ViewBase(stage) {
  if (current() == nullptr) current() = this;
  initAddAssets();
}

View::~View() {
  removeEvent();
  m_activateListener.clear();
  if (current() == this) current() = nullptr;
}

View& View::getInstance(platform::Stage* stage) {
  if (current() == nullptr) owned() = std::make_unique<View>(stage);
  return *current();
}

bool View::hasInstance() { return current() != nullptr; }

void View::destroyInstance() { owned().reset(); }

View& View::getInstance() {
  if (current() == nullptr) throw std::logic_error("View is not created yet");
  return *current();
}

void View::delayExecute(const std::string& type, std::function<void()> callback, int delay) {
  // Unlock work must not be lost: a later action of that kind runs after the kept one.
  const auto kept = _delayList.find(type);
  if (type == DelayType::OpenFunction && kept != _delayList.end() && kept->second.action) {
    kept->second.action = [first = std::move(kept->second.action), then = std::move(callback)] {
      first();
      if (then) then();
    };
    return;
  }
  _delayList[type] = Delayed{std::move(callback), delay};
}

void View::triggerDelayed(const std::vector<std::string>& types) {
  for (const auto& type : types) {
    const auto found = _delayList.find(type);
    if (found == _delayList.end()) continue;
    Delayed delayed = std::move(found->second);
    _delayList.erase(found);
    runDelayed(type, std::move(delayed));
  }
}

void View::runDelayed(const std::string& type, Delayed delayed) {
  if (!delayed.action) return;
  if (delayed.frames <= 0) {
    delayed.action();
    return;
  }
  auto left = std::make_shared<int>(delayed.frames);
  addToFrameProcessList(type, [this, type, left, action = std::move(delayed.action)] {
    if (--*left > 0) return;
    const auto run = action;  // the entry and its capture go with the removal
    removeFromFrameProcessList(type);
    run();
  });
}

}  // namespace core
