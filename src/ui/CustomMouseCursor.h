#pragma once

#include <functional>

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
  static platform::DisplayObjectPtr current();
  static bool systemPointerVisible();
  // Where the window layer hides (false) and shows (true) the system pointer.
  static void setSystemPointerHandler(std::function<void(bool visible)> handler);

 private:
  struct Entry {
    platform::DisplayObjectPtr cursor;
    double offsetX = 0;
    double offsetY = 0;
  };
  struct State;
  static State& state();
  static void updateCursor();
  static void setSystemPointer(bool visible);
};

}  // namespace ui
