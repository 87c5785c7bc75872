#pragma once

#include <functional>
#include <map>

#include "platform/display/declarations.h"

namespace ui {

// Shows a display object of the caller's choice in place of the system pointer, on the mouse
// layer; of the registered kinds the highest wins.
class CustomMouseCursor {
 public:
  static constexpr int Map1Cursor = 1;
  static constexpr int Map2Cursor = 2;
  static constexpr int qCursor = 3;
  static constexpr int FarmImmeMature = 4;
  static constexpr int FarmPutAway = 5;

  static void init(const platform::DisplayObjectContainerPtr& layer, platform::Stage* stage);
  static void showMouseCursor(int kind, const platform::DisplayObjectPtr& cursor,
                              double offsetX = 0, double offsetY = 0);
  static void hideMouseCursor(int kind);
  // Both empty every kind and give the system pointer back.
  static void show();
  static void hide();
  static void updateCursorXY();

  // The shown cursor; null while the system pointer shows.
  static platform::DisplayObjectPtr current() { return s_current; }
  static bool systemPointerVisible() { return s_systemPointer; }
  // Where the window layer hides (false) and shows (true) the system pointer.
  static void setSystemPointerHandler(std::function<void(bool visible)> handler) {
    s_pointerHandler = std::move(handler);
  }
  // Forgets the layer, the kinds and the handler (a fresh start for tests).
  static void reset();

 private:
  struct Entry {
    platform::DisplayObjectPtr cursor;
    double offsetX = 0;
    double offsetY = 0;
  };
  static void updateCursor();
  static void setSystemPointer(bool visible);

  static inline std::map<int, Entry> s_entries;
  static inline std::weak_ptr<platform::DisplayObjectContainer> s_layer;
  static inline platform::DisplayObjectPtr s_current;
  static inline double s_offsetX = 0;
  static inline double s_offsetY = 0;
  static inline bool s_systemPointer = true;
  static inline std::function<void(bool)> s_pointerHandler;
};

}  // namespace ui
