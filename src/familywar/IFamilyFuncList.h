#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"

namespace familywar {

// One row of the family activity list as the view hands it to the panel. Missing texts fall
// back to the catalogue's of the key.
struct ActivityRow {
  static constexpr int Action_Invalid = -1;  // no button; the label drawn grey
  static constexpr int Action_Sign = 0;
  static constexpr int Action_Look = 1;
  static constexpr int Action_Into_War = 2;
  // Label modes of isStart.
  static constexpr int START_UNOPENED = 0;  // the label reads the not-opened text
  static constexpr int START_DEFAULT = 4;   // the label keeps its texts
  static constexpr int START_LABEL = 6;     // the label reads btnLabel

  std::string sign;
  std::optional<std::string> textTile;
  std::optional<std::string> explain;
  std::optional<std::string> info;
  std::optional<std::string> btnLabel;
  std::optional<int> isStart;
  std::optional<int> action;
  std::optional<std::string> icon;  // the picture's name instead of the key's
  // Written by the row display.
  std::optional<bool> isOpen;
  std::optional<int> openLevel;
};

// The family activity list's panel as its view drives it.
class IFamilyFuncList : public core::IContent {
 public:
  using StartActivity = std::function<void(const std::string& sign, const ActivityRow& row)>;

  virtual void setActivityUrl(const std::string& folder) = 0;
  virtual void setOnStartActivity(StartActivity handler) = 0;
  // Each row goes to the row display of its key, or is kept until the displays are built.
  virtual void setActivityList(const std::vector<ActivityRow>& rows) = 0;
  // Builds the five row displays from the kept rows or the catalogue's defaults.
  virtual void defaultFction() = 0;
  virtual void clear() = 0;
};

}  // namespace familywar
