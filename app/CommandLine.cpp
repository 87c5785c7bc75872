/*
 * Turns the argument list into a CommandLine, reporting whatever it cannot take as a
 * CommandLineError. Options are looked up in two tables: flags, which map to a bool member, and
 * valued options, which map to a setter that receives the next argument. Setters that need
 * checking use the helpers above them, and rules that span two options are tested after the loop.
 * The usage text and the numbering of screenshot files live here too.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

// Reads the whole text as a decimal port. Comparing end with the end of the text refuses trailing
// characters: "8080x" converts to 8080 but stops at the "x". Empty text is a conversion error, so
// "host:" fails here.
int portNumber(const std::string& text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
    throw CommandLineError("--server wants HOST:PORT with a port from 1 to 65535");
  return port;
}

// Takes fractions and exponents, such as "0.5" or "1e3", and accepts zero; a caller that needs
// more than zero tests for it itself. The option's name is passed in for the message.
double seconds(const std::string& name, const std::string& text) {
  double value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0)
    throw CommandLineError(name + " wants a number of seconds");
  return value;
}

// Parses "1280x720" by converting the digits on each side of the first "x" and requiring each
// conversion to stop exactly at its end. The struct is written only after both sides pass.
void size(CommandLine& c, const std::string& text) {
  const std::size_t x = text.find('x');
  int w = 0, h = 0;
  // The error codes need no test of their own. A side that is empty or too large for an int leaves
  // its variable at 0, which w > 0 and h > 0 refuse. In "x480", for example, the first conversion
  // ends where it began, at the "x", but w is still 0.
  const bool ok = x != std::string::npos &&
                  std::from_chars(text.data(), text.data() + x, w).ptr == text.data() + x &&
                  std::from_chars(text.data() + x + 1, text.data() + text.size(), h).ptr ==
                      text.data() + text.size() &&
                  w > 0 && h > 0 && w <= 8192 && h <= 8192;
  if (!ok) throw CommandLineError("--size wants WIDTHxHEIGHT");
  c.width = w;
  c.height = h;
}

void server(CommandLine& c, const std::string& text) {
  // Splits at the last colon, so a host that contains colons itself stays whole: "::1:8080" gives
  // "::1" and 8080.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0)
    throw CommandLineError("--server wants HOST:PORT");
  // Host and port are set together; code that finds serverHost filled reads serverPort without a
  // test.
  c.serverHost = text.substr(0, colon);
  c.serverPort = portNumber(text.substr(colon + 1));
}

void param(CommandLine& c, const std::string& text) {
  // Splits at the first "=", so the value may contain more of them: "a=b=c" is the name "a" with
  // the value "b=c". An empty value, as in "a=", is allowed, an empty name is not. Repeated names
  // are all kept, in order.
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) throw CommandLineError("--param wants NAME=VALUE");
  c.params.emplace_back(text.substr(0, eq), text.substr(eq + 1));
}

}  // namespace

// Walks the arguments once, from left to right. A repeated option overwrites its earlier value,
// except --param, which adds to a list. --help does not end the walk, so a wrong option beside it
// still raises.
CommandLine CommandLine::parse(const std::vector<std::string>& args) {
  using Setter = std::function<void(CommandLine&, const std::string&)>;
  // The values are pointers to members, so a new flag needs a bool in the struct and a line here,
  // with no code in the loop.
  static const std::map<std::string, bool CommandLine::*> flags{
      {"--help", &CommandLine::help},
      {"--headless", &CommandLine::headless},
      {"--verbose", &CommandLine::verbose}};
  // A new option that takes a value needs an entry here and a line in usage(), which is written by
  // hand and not built from this table.
  static const std::map<std::string, Setter> valued{
      {"--server", server},
      {"--resources", [](CommandLine& c, const std::string& v) { c.resources = v; }},
      {"--uid", [](CommandLine& c, const std::string& v) { c.uid = v; }},
      {"--param", param},
      {"--package", [](CommandLine& c, const std::string& v) { c.package = v; }},
      {"--storage", [](CommandLine& c, const std::string& v) { c.storage = v; }},
      {"--settings", [](CommandLine& c, const std::string& v) { c.settings = v; }},
      {"--input", [](CommandLine& c, const std::string& v) { c.input = v; }},
      {"--size", size},
      {"--quit-after",
       [](CommandLine& c, const std::string& v) { c.quitAfter = seconds("--quit-after", v); }},
      {"--screenshot", [](CommandLine& c, const std::string& v) { c.screenshot = v; }},
      {"--screenshot-every",
       [](CommandLine& c, const std::string& v) {
         c.screenshotEvery = seconds("--screenshot-every", v);
         // Zero is refused because the rest of the program takes a value above 0 as the sign that
         // the option was given.
         if (c.screenshotEvery <= 0)
           throw CommandLineError("--screenshot-every wants more than 0 seconds");
       }},
  };
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (const auto flag = flags.find(arg); flag != flags.end()) {
      line.*(flag->second) = true;
      continue;
    }
    const auto setter = valued.find(arg);
    if (setter == valued.end()) throw CommandLineError("unknown option " + arg);
    // An empty argument counts as a missing value, so code that uses these strings can take empty
    // to mean "not given".
    if (i + 1 >= args.size() || args[i + 1].empty())
      throw CommandLineError(arg + " needs a value");
    // Advancing i here consumes the value, so the loop does not read it as an option.
    setter->second(line, args[++i]);
  }
  // Checked after the loop so that the two options may come in either order.
  if (line.screenshotEvery > 0 && line.screenshot.empty())
    throw CommandLineError("--screenshot-every needs --screenshot FILE");
  return line;
}

// Puts the number before the extension. Four digits are the least width, not a limit: 12345 gives
// "-12345", and any int fits the buffer.
std::string CommandLine::numbered(const std::string& file, int n) {
  char number[16];
  std::snprintf(number, sizeof number, "-%04d", n);
  const std::size_t dot = file.rfind('.');
  const std::size_t slash = file.rfind('/');
  // A dot before the last slash belongs to a folder, not to an extension: "out.d/shot" with 3
  // gives "out.d/shot-0003", not "out-0003.d/shot".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + number;
  return file.substr(0, dot) + number + file.substr(dot);
}

// The adjacent literals form one static string, which the caller must not free. The default size
// named in it repeats the struct's initial width and height, so the two have to change together.
const char* CommandLine::usage() {
  return "usage: vorn [options]\n"
         "  --server HOST:PORT         the game server (launch parameters \"ip\" and \"port\")\n"
         "  --resources URL            the resource server's base address\n"
         "  --uid ID                   log in as this user at start; without it the login\n"
         "                             screen waits for its button\n"
         "  --param NAME=VALUE         a launch parameter (repeatable)\n"
         "  --package DIR              the installed files (read-only)\n"
         "  --storage DIR              app storage (writable, kept between runs)\n"
         "  --settings FILE            JSON settings: login_key (needed to log in), the SDK\n"
         "                             values, server_host, server_port, web_port,\n"
         "                             resource_url, lan_prefix\n"
         "  --headless                 run without a window\n"
         "  --size WxH                 stage size in pixels (default 800x480)\n"
         "  --quit-after SECONDS       quit after this many seconds\n"
         "  --screenshot FILE          write the last frame as PNG when quitting\n"
         "  --screenshot-every SECONDS also write FILE-0001.png, FILE-0002.png, ... meanwhile\n"
         "  --input FILE               play timed input from FILE, one action a line:\n"
         "                               MS tap X Y\n"
         "                               MS drag X1 Y1 X2 Y2 [DURATION_MS]\n"
         "                               MS key NAME  (ENTER, ESCAPE, A, 7, F1, LEFT, ...)\n"
         "                               MS text WORDS...\n"
         "                               MS press WORDS...  (a tap on what shows them)\n"
         "                               MS wait WORDS...\n"
         "                               MS gone WORDS...\n"
         "                               MS shot NAME  (NAME.png beside --screenshot's file)\n"
         "                               MS quit\n"
         "                             MS counts from the start of the run, X and Y are stage\n"
         "                             points; \"#\" starts a comment line. An object shows\n"
         "                             WORDS by its editor name or its text; a press, wait or\n"
         "                             gone met late delays the later lines, one not met in\n"
         "                             30 s ends the run with 1. A line it cannot read stops\n"
         "                             the run with its number\n"
         "  --verbose                  write the client's log to standard error\n"
         "  --help                     show this text\n";
}
