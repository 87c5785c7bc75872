#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/core/declarations.h"
#include "platform/display/declarations.h"

// Timed input for a run without a person at the window, one action a line:
//
//   TIME tap X Y                  press and release at a stage point
//   TIME drag X1 Y1 X2 Y2 [MS]    press, move in frame-sized steps for MS (default 300), release
//   TIME key NAME                 press and release a key (ENTER, ESCAPE, A, 7, F1, LEFT, ...)
//   TIME text WORDS...            the rest of the line, typed
//
// TIME is in milliseconds from the start of the run; blank lines and lines that start with
// "#" are skipped. The actions go through the stage's input router as a person's would.
class InputScript {
 public:
  struct Step {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text };
    std::int64_t at = 0;
    Kind kind = Kind::Down;
    double x = 0;
    double y = 0;
    int keyCode = 0;
    std::uint32_t charCode = 0;
    std::string text;

    bool operator==(const Step&) const = default;
  };

  static constexpr std::int64_t kDefaultDragMs = 300;

  // Raises std::invalid_argument naming the first line it cannot read and why.
  static InputScript parse(std::istream& in);
  // The same for a file, as a CommandLineError; also when the file cannot be opened.
  static InputScript load(const std::string& file);

  const std::vector<Step>& steps() const { return m_steps; }
  // Plays every step on the loop's clock, its time counted from now. Steps that fall due
  // after the stage has gone do nothing.
  void schedule(platform::Loop& loop, const platform::StagePtr& stage) const;

 private:
  std::vector<Step> m_steps;
};
