#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/declarations.h"

namespace core {

class IView;

// Keyboard focus rings: per open window the registered targets in order, one highlighted,
// moved with Up and Down and run with Space. All state is static.
class Shortcut {
 public:
  using Handler = std::function<void(const std::vector<std::any>&)>;
  // Display object to the open window that contains it, or null; the stage layers fill it.
  using RelatedView = std::function<IView*(const platform::DisplayObjectPtr&)>;

  struct Entry {
    platform::DisplayObjectPtr target;
    Handler handler;
    std::vector<std::any> args;
  };
  struct Ring {
    int index = -1;
    std::vector<Entry> list;
    platform::SpritePtr hotspot;  // made on the first move; takes no taps
  };

  static RelatedView& getRelatedView();
  // The window layer sets the focused window whenever its focus changes.
  static void focusView(IView* view);

  static void addTarget(const platform::DisplayObjectPtr& target, Handler handler,
                        std::vector<std::any> args = {});
  static void removeTarget(const platform::DisplayObjectPtr& target);
  static void clearAllTarget(const platform::DisplayObjectPtr& target);
  static void removeView(IView* view);
  static bool moveUp();
  static bool moveDown();
  static bool execute();

  // The window's ring, null when it has none.
  static const Ring* ringOf(IView* view);

 private:
  static bool move(int step);
  static Ring* ringContaining(const platform::DisplayObjectPtr& target);
  struct State;
  static State& state();
  static std::map<IView*, Ring>& rings();
  static IView*& focused();
};

}  // namespace core
