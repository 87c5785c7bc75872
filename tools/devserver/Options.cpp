/*
 * Turns command-line words into one filled Options value, or throws std::invalid_argument at the
 * first word or value it refuses. parse starts from the defaults, then looks each name up in a
 * table of setters; a setter passes text that has limits through a checking helper and writes the
 * result into the Options it is given. Nothing is kept between calls but that constant table. The
 * usage text repeats limits and defaults by hand, except for the database path, which comes from
 * defaultDatabase as it does in parse.
 */
#include "devserver/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "devserver/NameCheck.h"
#include "formation/DanTiaoData.h"
#include "platform/formats/Json.h"

namespace devserver {

namespace {

// Takes the option's name only for the error text. The whole text must be the number: "80x" parses
// as 80 but stops at the x and is refused, as are "", " 80" and "+80", since from_chars skips no
// blanks and takes no plus sign.
int portValue(const std::string& name, const std::string& text) {
  int port = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // A number too large for int sets error, while 70000 parses well and falls to the range test. 0
  // passes, because it asks for a free port.
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
    throw std::invalid_argument(name + " needs a port number from 0 to 65535, not \"" + text +
                                "\"");
  }
  return port;
}

// Cuts the text at its dots and wants exactly three parts of digits only. "1.0.3" passes; "1.0"
// has two parts, and "1..3" and "1.0." each have an empty one. The length of a part is not
// limited.
bool isVersion(const std::string& text) {
  int parts = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    // Without a further dot the length is npos, which takes the rest of the text. After a trailing
    // dot start equals the text's size, where substr still gives an empty part instead of
    // throwing.
    const std::string part = text.substr(start, dot == std::string::npos ? dot : dot - start);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return false;
    ++parts;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts == 3;
}

// The "login_key" of a settings file of the client; never echoes a value, it is a secret.
std::string loginKeyOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::invalid_argument("--settings cannot read \"" + file + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  // Parse failures come back in the result and do not throw here, so ok() has to be asked before
  // the value is used. A valid document that is an array or a bare number is refused too.
  const auto parsed = platform::Json::parse(text.str());
  if (!parsed.ok() || !parsed.value.is_object()) {
    throw std::invalid_argument("--settings: \"" + file + "\" is not a JSON object");
  }
  const auto key = parsed.value.find("login_key");
  // The order matters: the key must exist before its type is asked, and be a string before get
  // reads it as one. An empty key is refused here because an empty loginKey means that none was
  // given.
  if (key == parsed.value.end() || !key->is_string() || key->get<std::string>().empty()) {
    throw std::invalid_argument("--settings: \"" + file + "\" gives no login_key text");
  }
  return key->get<std::string>();
}

constexpr int kMaxWalkers = 200;
// Also the upper limit for ingots, VIP experience and both bead options. It must fit an int, which
// numberIn returns, even though the fields are 64 bits wide. The usage text spells the number out,
// so change both together.
constexpr int kMaxLeastSilver = 100000000;

// A whole number from low to high, the value of the option name.
int numberIn(const std::string& name, const std::string& text, int low, int high) {
  // Starts just outside the range, so low must be greater than the smallest int. With low at -1,
  // as for the family war phase, it starts at -2.
  int number = low - 1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < low || number > high) {
    throw std::invalid_argument(name + " needs a number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", not \"" + text + "\"");
  }
  return number;
}

// Accepts only an id that stands in the list itself, so a number between the first and last
// entries would still be refused if the list skipped it.
int duelActivityOf(const std::string& text) {
  const auto& ids = formation::DanTiaoData::Activity_DanTiao_ID_List;
  int activity = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), activity);
  if (error != std::errc() || end != text.data() + text.size() ||
      std::find(ids.begin(), ids.end(), activity) == ids.end()) {
    // The message shows the first and last entries as a range, which holds only while the list is
    // not empty and is kept in ascending order.
    throw std::invalid_argument("--duel-activity needs a duel activity from " +
                                std::to_string(ids.front()) + " to " + std::to_string(ids.back()) +
                                ", not \"" + text + "\"");
  }
  return activity;
}

}  // namespace

// Reads from left to right, so a repeated option overwrites its earlier value: after "--walkers 5
// --walkers 9" walkers is 9. A throw leaves the caller with no Options at all, not with
// half-filled ones.
Options Options::parse(const std::vector<std::string>& args) {
  Options options;
  // These two defaults are set here because the struct leaves both paths empty. They come before
  // the loop so that --resources and --db can replace them.
  options.resources = VORN_ASSET_DIR;
  options.db = defaultDatabase();
  using Setter = std::function<void(Options&, const std::string&)>;
  // Built once, on the first call, and shared by later ones. The setters therefore capture nothing
  // and write only to the Options passed in. A new option that takes a value needs an entry here
  // and a line in usage.
  static const std::map<std::string, Setter> valued{
      {"--http-port",
       [](Options& o, const std::string& v) { o.httpPort = portValue("--http-port", v); }},
      {"--game-port",
       [](Options& o, const std::string& v) { o.gamePort = portValue("--game-port", v); }},
      {"--resources", [](Options& o, const std::string& v) { o.resources = v; }},
      {"--db", [](Options& o, const std::string& v) { o.db = v; }},
      {"--log", [](Options& o, const std::string& v) { o.log = v; }},
      {"--settings", [](Options& o, const std::string& v) { o.loginKey = loginKeyOf(v); }},
      {"--walkers",
       [](Options& o, const std::string& v) {
         o.walkers = numberIn("--walkers", v, 0, kMaxWalkers);
       }},
      {"--least-level",
       [](Options& o, const std::string& v) {
         o.leastLevel = numberIn("--least-level", v, 1, MAX_LEVEL);
       }},
      {"--least-silver",
       [](Options& o, const std::string& v) {
         o.leastSilver = numberIn("--least-silver", v, 0, kMaxLeastSilver);
       }},
      {"--least-ingots",
       [](Options& o, const std::string& v) {
         o.leastIngots = numberIn("--least-ingots", v, 0, kMaxLeastSilver);
       }},
      {"--least-vip",
       [](Options& o, const std::string& v) { o.leastVip = numberIn("--least-vip", v, 0, 5); }},
      {"--least-vip-exp",
       [](Options& o, const std::string& v) {
         o.leastVipExp = numberIn("--least-vip-exp", v, 0, kMaxLeastSilver);
       }},
      {"--tree-waterings",
       [](Options& o, const std::string& v) {
         o.treeWaterings = numberIn("--tree-waterings", v, 0, 9);
       }},
      {"--nightmare",
       [](Options& o, const std::string& v) {
         // One number sets two flags: 0 gives closed and daily, 1 open and daily, 2 open and not
         // daily. Both are written each time, so a later --nightmare fully replaces an earlier
         // one.
         const int mode = numberIn("--nightmare", v, 0, 2);
         o.nightmareOpen = mode >= 1;
         o.nightmareDaily = mode != 2;
       }},
      {"--least-earth-beads",
       [](Options& o, const std::string& v) {
         o.leastEarthBeads = numberIn("--least-earth-beads", v, 0, kMaxLeastSilver);
       }},
      {"--least-beads",
       [](Options& o, const std::string& v) {
         o.leastBeads = numberIn("--least-beads", v, 0, kMaxLeastSilver);
       }},
      {"--duel-activity",
       [](Options& o, const std::string& v) { o.duelActivity = duelActivityOf(v); }},
      {"--family-war-phase",
       [](Options& o, const std::string& v) {
         // -1 is a real phase here, so "not given" cannot be a number and stays the empty
         // optional.
         o.familyWarPhase = numberIn("--family-war-phase", v, -1, 10);
       }},
      {"--ranked-roles",
       [](Options& o, const std::string& v) {
         o.rankedRoles = numberIn("--ranked-roles", v, 0, 50);
       }},
      {"--world-boss",
       [](Options& o, const std::string& v) {
         // 0 is a value of its own, a boss that starts without delay, and differs from leaving the
         // option out, which keeps the optional empty.
         o.worldBossStart = numberIn("--world-boss", v, 0, WORLD_BOSS_SECONDS);
       }},
      {"--announce",
       [](Options& o, const std::string& v) { o.announce = numberIn("--announce", v, 0, 1) == 1; }},
      {"--join-family",
       [](Options& o, const std::string& v) {
         // The name is checked before it is stored, so joinFamily is either empty or a name that
         // NameCheck accepted.
         if (!NameCheck::acceptable(v)) {
           throw std::invalid_argument("--join-family needs a family name, not \"" + v + "\"");
         }
         o.joinFamily = v;
       }},
      {"--stone-kit",
       [](Options& o, const std::string& v) { o.stoneKit = numberIn("--stone-kit", v, 0, 99); }},
      {"--resource-version",
       [](Options& o, const std::string& v) {
         if (!isVersion(v)) {
           throw std::invalid_argument("--resource-version needs three numbers like 1.0.3, not \"" +
                                       v + "\"");
         }
         o.resourceVersion = v;
       }},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so a faulty argument behind it still throws. Acting on the
      // flag is left to the caller.
      options.help = true;
      continue;
    }
    const auto setter = valued.find(arg);
    if (setter == valued.end()) throw std::invalid_argument("unknown argument \"" + arg + "\"");
    if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
    // Moves past the value, whatever it looks like: in "--log --help" the log file is named
    // "--help" and no help is asked for.
    const std::string& value = args[++i];
    // Refusing empty text for every option keeps an empty loginKey or joinFamily meaning "not
    // given".
    if (value.empty()) throw std::invalid_argument(arg + " needs a value");
    setter->second(options, value);
  }
  return options;
}

// The ranges below are plain text and do not follow the limits in parse, so a changed limit has to
// be changed here as well. The database line is worked out at each call and shows the path for the
// current environment.
std::string Options::usage() {
  return "Usage: vorn-devserver [options]\n"
         "The development game server on 127.0.0.1: resource files over HTTP and the game\n"
         "protocol on a TCP port. Prints \"http=<port> game=<port>\" on its first line.\n"
         "\n"
         "  --http-port N            HTTP port (default 8080; 0 picks a free one)\n"
         "  --game-port N            game protocol port (default 8002; 0 picks a free one)\n"
         "  --resources DIR          folder served read-only under /mclient/\n"
         "                           (default: the build's asset folder)\n"
         "  --resource-version X.Y.Z version announced by /version_1/version.xml (default 1.0.0)\n"
         "  --db FILE                SQLite file of the accounts\n"
         "                           (default: " +
         defaultDatabase().string() +
         ")\n"
         "  --log FILE               also append the request log to FILE\n"
         "  --settings FILE          the client's settings (JSON); its login_key checks the\n"
         "                           login signatures (without it every login is refused)\n"
         "  --walkers N              scripted players walking in the starting town (0 to 200)\n"
         "  --duel-activity N        the pet duel activity (18 to 23) opened for every role\n"
         "                           that has none stored\n"
         "  --least-level N          every role plays at this level at least (1 to 200)\n"
         "  --least-silver N         every role has this much silver at least (0 to 100000000)\n"
         "  --least-ingots N         every role has this many ingots at least (0 to 100000000)\n"
         "  --least-vip N            every role has this VIP level at least (0 to 5)\n"
         "  --least-vip-exp N        every role has this VIP experience at least (0 to 100000000)\n"
         "  --stone-kit N            N spirit stones and N luck stones for a role holding none\n"
         "  --tree-waterings N       every gold tree's cycle starts with N waterings (0 to 9)\n"
         "  --nightmare N            the nightmare tower is open all day (1), open all day to\n"
         "                           any number of visits (2) or closed (0)\n"
         "  --least-earth-beads N    a role holds at least N earth beads (0 to 100000000)\n"
         "  --least-beads N          a role holds at least N metal, wood, water and fire beads\n"
         "                           each (0 to 100000000)\n"
         "  --family-war-phase N     the family war starts at phase N (-1 to 10), a fight\n"
         "                           phase with its preparation over\n"
         "  --ranked-roles N         N roles from level 61 up for the rankings (0 to 50)\n"
         "  --world-boss N           the world boss event is open, its boss starting in N\n"
         "                           seconds (0 to 3600), for an hour\n"
         "  --announce N             each role hears one notice, post, corner message and\n"
         "                           notification as it enters (1) or none (0)\n"
         "  --join-family NAME       a role in no family joins the family NAME as it enters,\n"
         "                           founding it when there is none\n"
         "  --help                   show this text\n";
}

// Only builds the path; it creates no folder or file. With XDG_DATA_HOME unset and HOME at
// /home/me it gives /home/me/.local/share/vorn-devserver/accounts.sqlite.
std::filesystem::path Options::defaultDatabase() {
  std::filesystem::path base;
  // A variable set to empty text counts as unset; otherwise the path would become relative to the
  // working directory. The null test must come first, as getenv returns null for an unset name.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    // With neither variable the accounts go to the system's temporary folder, where they may not
    // last.
    base = std::filesystem::temp_directory_path();
  }
  return base / "vorn-devserver" / "accounts.sqlite";
}

}  // namespace devserver
