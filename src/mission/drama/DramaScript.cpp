/*
 * Turns the bytes of a drama script into plain data, or refuses the script as a whole. read checks
 * the size and the required elements, then collects each kind of element into its own list, so the
 * order between different kinds is lost while the order within a kind stays. Actors are gathered
 * before the steps, because each step that needs an actor is checked against the finished list.
 * The small helpers turn bad numbers into usable values instead of refusing them.
 */
#include "mission/drama/DramaScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/formats/Xml.h"
#include "scene/AssetPath.h"

namespace mission {

namespace {

using platform::Xml;

// A numeric attribute; absent or unreadable reads as 0.
double number(pugi::xml_node node, const char* name) {
  double value = 0;
  // Infinities and NaN count as unreadable, so that they reach neither the coordinates nor the
  // clamp in integer.
  if (!Xml::number(Xml::attribute(node, name), value) || !std::isfinite(value)) return 0;
  return value;
}

// A whole-number attribute, kept within the int range.
int integer(pugi::xml_node node, const char* name) {
  constexpr double kMax = std::numeric_limits<int>::max();
  // Truncates toward zero, so 12.9 reads as 12 and -3.7 as -3. Clamping comes before the cast
  // because converting an out-of-range double to int is undefined.
  return int(std::clamp(std::trunc(number(node, name)), -kMax, kMax));
}

// The elements of that name in script order, at most MAX_ELEMENTS.
std::vector<pugi::xml_node> elements(pugi::xml_node root, const char* name) {
  auto rows = Xml::rows(root, name);
  if (rows.size() > DramaScript::MAX_ELEMENTS) rows.resize(DramaScript::MAX_ELEMENTS);
  return rows;
}

DramaAvatar::Actor actorOf(pugi::xml_node node, bool player) {
  DramaAvatar::Actor actor;
  actor.name = Xml::attribute(node, "name");
  actor.sign = Xml::attribute(node, "sign");
  actor.player = player;
  actor.x = number(node, "x");
  actor.y = number(node, "y");
  actor.t1 = integer(node, "t1");
  actor.t2 = integer(node, "t2");
  return actor;
}

// Keeps names unique across roles and monsters. With roles A and B followed by a monster A, the
// monster takes A's place ahead of B.
void declare(std::vector<DramaAvatar::Actor>& actors, DramaAvatar::Actor actor) {
  const auto same = std::find_if(actors.begin(), actors.end(),
                                 [&actor](const auto& other) { return other.name == actor.name; });
  if (same != actors.end())
    *same = std::move(actor);
  else
    actors.push_back(std::move(actor));
}

DramaScript::Line lineOf(pugi::xml_node node) {
  return {Xml::attribute(node, "msg"), integer(node, "t1")};
}

// Fills only the part that matches the kind; the others keep their defaults. A type that is
// neither "Say" nor "moveMap" becomes an actor step with its type text kept, so an unknown type is
// not refused here.
DramaScript::Step stepOf(pugi::xml_node node) {
  DramaScript::Step step;
  const std::string type = Xml::attribute(node, "type");
  step.name = Xml::attribute(node, "name");
  if (type == "Say") {
    step.kind = DramaScript::Step::Kind::Say;
    // Values are matched to fields by position; swapping two of the integers would still compile,
    // so keep this in step with the struct's field order.
    step.say = {step.name,           Xml::attribute(node, "msg"), integer(node, "t1"),
                integer(node, "t2"), integer(node, "dir"),        integer(node, "scale")};
  } else if (type == "moveMap") {
    step.kind = DramaScript::Step::Kind::MoveMap;
    step.move = {integer(node, "t1"), number(node, "x"), number(node, "y"),
                 integer(node, "mohu") == 1, integer(node, "speed")};
  } else {
    step.actor = {type,
                  integer(node, "t1"),
                  number(node, "x"),
                  number(node, "y"),
                  integer(node, "speed"),
                  integer(node, "loop"),
                  Xml::attribute(node, "value")};
  }
  return step;
}

}  // namespace

std::optional<DramaScript> DramaScript::read(std::string_view bytes) {
  // Tested before parsing, so oversized input costs no parse; exactly 1048576 bytes still pass.
  if (bytes.size() > MAX_BYTES) return std::nullopt;
  const auto xml = Xml::parse(bytes.data(), bytes.size());
  const auto root = xml.root();
  const auto end = Xml::child(root, "end");
  const auto user = Xml::child(root, "user");
  const auto map = Xml::child(root, "map");
  if (!end || !user || !map) return std::nullopt;

  DramaScript script;
  script.endTime = integer(end, "time");
  script.toWar = integer(end, "toWar") == 1;
  auto self = actorOf(user, true);
  // Overrides any name attribute, so steps reach the user only under this fixed name.
  self.name = DramaAvatar::USER;
  script.actors.push_back(std::move(self));
  for (const auto node : elements(root, "role")) declare(script.actors, actorOf(node, true));
  for (const auto node : elements(root, "sound")) {
    Sound sound{Xml::attribute(node, "url"), integer(node, "type"), integer(node, "t1"),
                integer(node, "t2")};
    // Joining to an empty folder tests the url by itself. An empty result refuses the whole
    // script, not just this sound.
    if (scene::AssetPath::join("", sound.url).empty()) return std::nullopt;
    script.sounds.push_back(std::move(sound));
  }
  for (const auto node : elements(root, "monster")) declare(script.actors, actorOf(node, false));
  for (const auto node : elements(root, "DramaMovie")) {
    DramaMovie::Step movie;
    movie.sign = Xml::attribute(node, "sign");
    movie.x = integer(node, "x");
    movie.y = integer(node, "y");
    movie.t1 = integer(node, "t1");
    movie.t2 = integer(node, "t2");
    movie.t3 = integer(node, "t3");
    movie.top = integer(node, "top");
    movie.hasSound = integer(node, "hasSound");
    movie.addjob = integer(node, "addjob");
    script.movies.push_back(std::move(movie));
  }
  for (const auto node : elements(root, "msg")) script.msgs.push_back(lineOf(node));
  for (const auto node : elements(root, "heimu")) script.heimus.push_back(lineOf(node));
  script.mapUrl = Xml::attribute(map, "url");
  script.mapX = number(map, "x");
  script.mapY = number(map, "y");
  for (const auto node : elements(root, "mapChange"))
    script.changes.push_back(
        {Xml::attribute(node, "url"), number(node, "x"), number(node, "y"), integer(node, "t1")});
  for (const auto node : elements(root, "data")) {
    auto step = stepOf(node);
    // Say lines need a declared speaker as well; only camera moves may go without a name.
    if (step.kind != Step::Kind::MoveMap && !script.actor(step.name)) return std::nullopt;
    script.steps.push_back(std::move(step));
  }
  return script;
}

const DramaAvatar::Actor* DramaScript::actor(const std::string& name) const {
  const auto found = std::find_if(actors.begin(), actors.end(),
                                  [&name](const auto& actor) { return actor.name == name; });
  // Points into the actors vector, so it is valid only until that vector changes or the script is
  // moved or destroyed.
  return found == actors.end() ? nullptr : &*found;
}

}  // namespace mission
