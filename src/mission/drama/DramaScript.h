#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mission/drama/DramaAvatar.h"
#include "mission/drama/DramaMap.h"
#include "mission/drama/DramaMovie.h"

namespace mission {

// A drama script as read: every element the player acts on, numbers that are absent read
// as 0. A script is taken only when it has `end`, `user` and `map`, every step other than a
// camera move names a declared actor, every sound names a plain relative file, and it keeps
// within the caps.
struct DramaScript {
  static constexpr std::size_t MAX_BYTES = 1 << 20;
  // Elements of each kind past this are not taken.
  static constexpr std::size_t MAX_ELEMENTS = 2000;

  // A sound of the script: `url` under the sound folder; type 1 background music.
  struct Sound {
    std::string url;
    int type = 0;
    int t1 = 0;
    int t2 = 0;
  };
  // A message box or curtain line shown after t1.
  struct Line {
    std::string msg;
    int t1 = 0;
  };
  // A "Say" line of the actor `name`, before its speaker is filled in.
  struct Say {
    std::string name;
    std::string msg;
    int t1 = 0;
    int t2 = 0;
    int dir = 0;
    int scale = 0;
  };
  // One `data` element in script order: a line, a camera move or an actor's step.
  struct Step {
    enum class Kind { Say, MoveMap, Actor } kind = Kind::Actor;
    std::string name;
    Say say;
    DramaMap::Move move;
    DramaAvatar::Step actor;
  };

  int endTime = 0;
  bool toWar = false;
  // The user first, then the roles and monsters in script order; a later name replaces an
  // earlier one in its place.
  std::vector<DramaAvatar::Actor> actors;
  std::vector<Sound> sounds;
  std::vector<DramaMovie::Step> movies;  // userSign left empty
  std::vector<Line> msgs;
  std::vector<Line> heimus;  // in script order
  std::string mapUrl;
  double mapX = 0;
  double mapY = 0;
  std::vector<DramaMap::Change> changes;
  std::vector<Step> steps;

  // The script in the bytes, or none when it is not taken.
  static std::optional<DramaScript> read(std::string_view bytes);
  // The actor of that name, or null.
  const DramaAvatar::Actor* actor(const std::string& name) const;
};

}  // namespace mission
