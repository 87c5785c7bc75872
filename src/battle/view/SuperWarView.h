#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/view/WarView.h"

namespace battle {

class WarData;

// The base of the launchers whose caller hands in a finished report: the caller sets warData,
// the launcher's fields and onClose, then calls show.
class SuperWarView : public WarView {
 public:
  SuperWarView();

  // Refused (with the world-boss map's in-stage tip) for every kind but "WorldBossWar" while
  // that map is on stage; otherwise start.
  void show() override;
  // Adds the loading mask and loads the report's resources.
  virtual void start();
  // Closes a window that is still open, then lets the map's item prompts show.
  void removeWar();
  // True, with the tip CanNotChallengeSelf, when the GUID is the own player's.
  bool myself(const std::optional<std::string>& guid);

  std::shared_ptr<WarData> warData;
  std::optional<std::string> defensePlayerId;

 protected:
  explicit SuperWarView(std::string warType);
};

}  // namespace battle
