/*
 * Turns script text into a flat list of timed steps and hands a copy of it to InputPlayer. parse()
 * reads a time and an action name from each line and calls the matching function in kActions,
 * which reads the remaining words and appends one or more steps. These functions report bad input
 * as std::invalid_argument with a phrase such as "wants a key name", to which parse() adds the
 * line number and load() the file name. Steps stay in file order and are not sorted by time.
 */
#include "InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "CommandLine.h"
#include "InputPlayer.h"
#include "platform/display/KeyboardEvent.h"

namespace {

using Step = InputScript::Step;
using Kind = Step::Kind;
using platform::Keyboard;

// A drag moves once a frame of the stage's default rate.
constexpr std::int64_t kDragStepMs = 1000 / 30;

// The code identifies the key; charCode is the character sent along with it.
struct Key {
  int code;
  std::uint32_t charCode;
};

// Key names to codes, with the character each key types on its own (0 for none).
const std::map<std::string, Key>& keys() {
  // Built on the first call and shared by all later ones.
  static const std::map<std::string, Key> table = [] {
    std::map<std::string, Key> t{{"BACKSPACE", {Keyboard::BACKSPACE, 8}},
                                 {"TAB", {Keyboard::TAB, 9}},
                                 {"ENTER", {Keyboard::ENTER, 13}},
                                 {"SHIFT", {Keyboard::SHIFT, 0}},
                                 {"CONTROL", {Keyboard::CONTROL, 0}},
                                 {"ALTERNATE", {Keyboard::ALTERNATE, 0}},
                                 {"ESCAPE", {Keyboard::ESCAPE, 27}},
                                 {"SPACE", {Keyboard::SPACE, 32}},
                                 {"PAGE_UP", {Keyboard::PAGE_UP, 0}},
                                 {"PAGE_DOWN", {Keyboard::PAGE_DOWN, 0}},
                                 {"END", {Keyboard::END, 0}},
                                 {"HOME", {Keyboard::HOME, 0}},
                                 {"LEFT", {Keyboard::LEFT, 0}},
                                 {"UP", {Keyboard::UP, 0}},
                                 {"RIGHT", {Keyboard::RIGHT, 0}},
                                 {"DOWN", {Keyboard::DOWN, 0}},
                                 {"INSERT", {Keyboard::INSERT, 0}},
                                 {"DELETE", {Keyboard::DELETE, 127}}};
    // Letters are named in upper case but type the lower-case character, as a key does without
    // Shift: "A" carries 97, the code of "a".
    for (char c = 'A'; c <= 'Z'; ++c)
      t[std::string(1, c)] = {Keyboard::letter(c), static_cast<std::uint32_t>(c - 'A' + 'a')};
    for (int d = 0; d <= 9; ++d)
      t[std::to_string(d)] = {Keyboard::number(d), static_cast<std::uint32_t>('0' + d)};
    for (int n = 1; n <= 12; ++n) t["F" + std::to_string(n)] = {Keyboard::function(n), 0};
    return t;
  }();
  return table;
}

template <class T>
T number(const std::string& word, const char* what) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number, so "12px" is refused although its start converts.
  if (word.empty() || error != std::errc() || end != word.data() + word.size())
    throw std::invalid_argument(std::string("wants ") + what + ", not \"" + word + "\"");
  return value;
}

Step pointer(std::int64_t at, Kind kind, double x, double y) {
  Step step;
  step.at = at;
  step.kind = kind;
  step.x = x;
  step.y = y;
  return step;
}

Step keyStep(std::int64_t at, Kind kind, Key key) {
  Step step;
  step.at = at;
  step.kind = kind;
  step.keyCode = key.code;
  step.charCode = key.charCode;
  return step;
}

double coordinate(std::istream& words) {
  std::string word;
  if (!(words >> word)) throw std::invalid_argument("wants stage coordinates");
  return number<double>(word, "a stage coordinate");
}

// Each action that does not take the rest of the line calls this, so a surplus word is an error
// and not silently dropped.
void endOfLine(std::istream& words) {
  std::string extra;
  if (words >> extra) throw std::invalid_argument("has \"" + extra + "\" too many");
}

void tap(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  const double x = coordinate(words);
  const double y = coordinate(words);
  endOfLine(words);
  // Both steps carry the same time, and their order in the list is what puts the press before the
  // release.
  out.push_back(pointer(at, Kind::Down, x, y));
  out.push_back(pointer(at, Kind::Up, x, y));
}

void drag(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  const double x1 = coordinate(words);
  const double y1 = coordinate(words);
  const double x2 = coordinate(words);
  const double y2 = coordinate(words);
  std::int64_t ms = InputScript::kDefaultDragMs;
  // The duration is optional: when no word is left, the default stays.
  if (std::string word; words >> word) {
    ms = number<std::int64_t>(word, "the drag's milliseconds");
    if (ms < 0) throw std::invalid_argument("wants the drag's milliseconds at least 0");
  }
  endOfLine(words);
  out.push_back(pointer(at, Kind::Down, x1, y1));
  // The step is 1000 / 30 in whole numbers, 33 ms, so a drag of 100 ms makes 3 moves. The minimum
  // of 1 lets a drag of 0 ms still travel to its end point.
  const std::int64_t moves = std::max<std::int64_t>(1, ms / kDragStepMs);
  // Starts at 1 because the press already stands at the start point. For 100 ms the moves come 33,
  // 66 and 100 ms after the press; the last has part = 1 and so lands on the end point.
  for (std::int64_t i = 1; i <= moves; ++i) {
    const double part = static_cast<double>(i) / static_cast<double>(moves);
    out.push_back(
        pointer(at + ms * i / moves, Kind::Move, x1 + (x2 - x1) * part, y1 + (y2 - y1) * part));
  }
  // Has the same time as the last move and follows it in the list, so the release comes at the end
  // point.
  out.push_back(pointer(at + ms, Kind::Up, x2, y2));
}

void key(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  std::string name;
  if (!(words >> name)) throw std::invalid_argument("wants a key name");
  endOfLine(words);
  const auto found = keys().find(name);
  if (found == keys().end()) throw std::invalid_argument("knows no key \"" + name + "\"");
  out.push_back(keyStep(at, Kind::KeyDown, found->second));
  out.push_back(keyStep(at, Kind::KeyUp, found->second));
}

// An action that takes the rest of the line as its words.
template <Kind kind>
void rest(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  std::string rest;
  // Skips the blanks before the words but keeps those inside and after them; a trailing space in
  // the script is therefore part of what is typed or looked for.
  std::getline(words >> std::ws, rest);
  if (rest.empty())
    throw std::invalid_argument(kind == Kind::Text ? "wants the text to type"
                                                   : "wants the words to look for");
  Step step;
  step.at = at;
  step.kind = kind;
  step.text = rest;
  out.push_back(step);
}

void pressBy(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  const double dx = coordinate(words);
  const double dy = coordinate(words);
  // rest() appends exactly one step, so out.back() is the press just made. The offsets are read
  // first because rest() consumes the whole remainder of the line.
  rest<Kind::Press>(at, words, out);
  out.back().x = dx;
  out.back().y = dy;
}

void shot(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  std::string name;
  if (!(words >> name)) throw std::invalid_argument("wants the shot's name");
  endOfLine(words);
  // The name becomes a file name beside the screenshot, so "/" and "." are refused. The lambda
  // takes unsigned char because std::isalnum is undefined for negative values.
  const bool plain = name.size() <= InputScript::kMaxShotName &&
                     std::all_of(name.begin(), name.end(), [](unsigned char c) {
                       return std::isalnum(c) || c == '-' || c == '_';
                     });
  if (!plain) {
    throw std::invalid_argument("wants a shot name of up to " +
                                std::to_string(InputScript::kMaxShotName) +
                                " letters, digits, \"-\" and \"_\", not \"" + name + "\"");
  }
  Step step;
  step.at = at;
  step.kind = Kind::Shot;
  step.text = name;
  out.push_back(step);
}

void fetch(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  std::string path;
  if (!(words >> path)) throw std::invalid_argument("wants the path to fetch");
  endOfLine(words);
  // A word that was read is never empty, so front() is valid. The leading "/" is a rule the
  // session relies on: it cuts the first character off before adding the path to the server's
  // address.
  if (path.front() != '/' || path.size() > InputScript::kMaxFetchPath) {
    throw std::invalid_argument("wants a path that starts with \"/\", of up to " +
                                std::to_string(InputScript::kMaxFetchPath) + " bytes, not \"" +
                                path + "\"");
  }
  Step step;
  step.at = at;
  step.kind = Kind::Fetch;
  step.text = path;
  out.push_back(step);
}

void resident(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  Step step;
  step.at = at;
  step.kind = Kind::Resident;
  if (!(words >> step.text)) throw std::invalid_argument("wants the resident memory's name");
  // The second word chooses the step's meaning: without it the memory is noted under the name,
  // with it the growth since that note is checked.
  if (std::string word; words >> word) {
    step.growthMb = number<double>(word, "the megabytes it may grow by");
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(step.growthMb >= 0)) throw std::invalid_argument("wants megabytes of at least 0");
  }
  endOfLine(words);
  out.push_back(step);
}

void quit(std::int64_t at, std::istream& words, std::vector<Step>& out) {
  endOfLine(words);
  Step step;
  step.at = at;
  step.kind = Kind::Quit;
  out.push_back(step);
}

using Action = std::function<void(std::int64_t, std::istream&, std::vector<Step>&)>;

// The names are matched exactly and in lower case. An action must append its steps to the end of
// the list it is given, because parse() stamps the line number on what was added there.
const std::map<std::string, Action> kActions{{"tap", tap},
                                             {"drag", drag},
                                             {"key", key},
                                             {"text", rest<Kind::Text>},
                                             {"press", rest<Kind::Press>},
                                             {"pressby", pressBy},
                                             {"wait", rest<Kind::Wait>},
                                             {"gone", rest<Kind::Gone>},
                                             {"shot", shot},
                                             {"fetch", fetch},
                                             {"resident", resident},
                                             {"quit", quit}};

}  // namespace

InputScript InputScript::parse(std::istream& in) {
  InputScript script;
  std::string line;
  // Blank and comment lines are counted as well, so the number matches what an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the carriage return of a CRLF file in place, and the actions that take the
    // rest of the line would keep it as part of their words.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string time;
    // Comments are recognised only where the time would stand; a "#" later in a line is ordinary
    // text.
    if (!(words >> time) || time.front() == '#') continue;
    try {
      // The local loop counter hides the number template, hence the leading "::".
      const auto at = ::number<std::int64_t>(time, "a time in milliseconds");
      if (at < 0) throw std::invalid_argument("wants a time of at least 0 ms");
      std::string name;
      if (!(words >> name)) throw std::invalid_argument("wants an action after the time");
      const auto action = kActions.find(name);
      if (action == kActions.end()) throw std::invalid_argument("knows no action \"" + name + "\"");
      const std::size_t first = script.m_steps.size();
      action->second(at, words, script.m_steps);
      // One line can yield several steps, a tap two and a drag at least three; all of them get its
      // number, which the player quotes when a step fails.
      for (std::size_t i = first; i < script.m_steps.size(); ++i) script.m_steps[i].line = number;
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument("line " + std::to_string(number) + " " + error.what());
    }
  }
  return script;
}

// Both failures become CommandLineError, the type used for whatever the user wrote on the command
// line or in a file it names.
InputScript InputScript::load(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw CommandLineError("--input: cannot open " + file);
  try {
    return parse(in);
  } catch (const std::invalid_argument& error) {
    throw CommandLineError("--input " + file + ": " + error.what());
  }
}

void InputScript::schedule(platform::Loop& loop, const platform::StagePtr& stage,
                           const Hooks& hooks) const {
  // The steps are copied into the player, so the script stays unchanged and need not outlive this
  // call.
  InputPlayer::start(loop, stage, m_steps, hooks);
}
