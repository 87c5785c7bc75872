#pragma once

#include <string>

namespace mission {

// Texts of the scenes and the drama loaders that the mission side owns.
class MapLang {
 public:
  // Drama actor loading progress; the actor's name follows in brackets.
  static std::string Plot();
  static std::string InLoadPlot();
  // The same text as InLoadPlot; the loading panel closes after it.
  static std::string LoadPlotEnd();
  // Raised when the shared drama movie cannot be loaded.
  static std::string LoadPlotError();
  // Drama backdrop loading progress.
  static std::string PlotInMap();
  // Drama movie loading progress.
  static std::string PlotInMc();
  // Follows the revive countdown number.
  static std::string Resurrection();
  // The practice panel's speed-up hover text; "$<1>" is the minutes left.
  static std::string PRACTICE_AT_ONCE();
};

}  // namespace mission
