#pragma once

#include <cstdint>
#include <functional>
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
//   TIME press WORDS...           once something shows WORDS (see below), a tap at its centre
//   TIME pressby DX DY WORDS...   the same, the tap DX, DY stage points from that centre (a
//                                 figure below the name it carries)
//   TIME wait WORDS...            nothing more until something shows WORDS
//   TIME gone WORDS...            nothing more until nothing shows WORDS
//   TIME shot NAME                a screenshot named NAME (letters, digits, "-" and "_")
//   TIME fetch PATH               a GET of PATH ("/control/...") on the resource server, which
//                                 the development server answers; an answer other than 2xx
//                                 fails the run, and the later steps do not wait for it
//   TIME resident NAME            notes the process's resident memory as NAME, measured once
//                                 the freed blocks are given back to the system
//   TIME resident NAME MB         the same measure, logged; a growth of more than MB megabytes
//                                 since NAME was noted fails the run, as does a NAME not noted
//   TIME quit                     the end of the run, as a quit of the client
//
// TIME is in milliseconds from the start of the run; blank lines and lines that start with
// "#" are skipped. An object on the stage shows WORDS when it and its parents are visible and
// its editor name is WORDS or it is a text field whose text holds WORDS; a button shows what
// its current state shows. WORDS ":NAME" are shown by an object of the class NAME (without
// its namespace), for what carries no words, such as a portal or a monster. Where several do, the
// topmost counts. A press, wait or gone that is met late delays every later step by as much; one
// not met within kWaitMs fails the run. The input actions go through the stage's input router as a
// person's would; shots, the end and failures go to the run's hooks.
class InputScript {
 public:
  struct Step {
    enum class Kind {
      Down, Move, Up, KeyDown, KeyUp, Text, Press, Wait, Gone, Shot, Fetch, Resident, Quit
    };
    std::int64_t at = 0;
    // The script's line, for the message of a failure.
    int line = 0;
    Kind kind = Kind::Down;
    // A pointer step's stage point; a press's offset from the centre it aims at.
    double x = 0;
    double y = 0;
    int keyCode = 0;
    std::uint32_t charCode = 0;
    // The typed text, the words looked for, the shot's name, the fetched path or the name of
    // a resident memory.
    std::string text;
    // A resident check's allowed growth in megabytes; below 0 for a step that notes one.
    double growthMb = -1;

    bool operator==(const Step&) const = default;
  };

  // What the run does for the steps that are not input.
  struct Hooks {
    std::function<void(const std::string& name)> shot;
    std::function<void()> quit;
    std::function<void(const std::string& why)> fail;
    std::function<void(const std::string& path)> fetch;
  };

  static constexpr std::int64_t kDefaultDragMs = 300;
  static constexpr std::size_t kMaxShotName = 64;
  static constexpr std::size_t kMaxFetchPath = 1024;
  static constexpr std::int64_t kWaitMs = 30000;

  // Raises std::invalid_argument naming the first line it cannot read and why.
  static InputScript parse(std::istream& in);
  // The same for a file, as a CommandLineError; also when the file cannot be opened.
  static InputScript load(const std::string& file);

  const std::vector<Step>& steps() const { return m_steps; }
  // Plays the steps in order on the loop's clock, their times counted from now. Steps that
  // fall due after the stage has gone do nothing.
  void schedule(platform::Loop& loop, const platform::StagePtr& stage, const Hooks& hooks) const;

 private:
  std::vector<Step> m_steps;
};
