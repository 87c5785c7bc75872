#pragma once

#include <string>

namespace mission {

// Texts of the scenes that the mission side owns.
class MapLang {
 public:
  // The practice panel's speed-up hover text; "$<1>" is the minutes left.
  static std::string PRACTICE_AT_ONCE();
  // Loading texts of the dramas: an actor (followed by its name), the backdrop, a movie.
  static std::string Plot();
  static std::string PlotInMap();
  static std::string PlotInMc();
};

}  // namespace mission
