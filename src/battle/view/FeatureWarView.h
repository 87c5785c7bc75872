#pragma once

#include <string>

#include "battle/view/SuperWarView.h"

namespace battle {

// The feature launchers that differ only in data: the kind, the offset entry, the folder of the
// icon and backdrop, and what the window gets besides the report (the own player's id goes to
// every window with the base's settings). Each but the duel ends its battle by freeing
// everything it loaded before it tells its caller.
class FeatureWarView : public SuperWarView {
 public:
  // When the result panel shows the award line.
  enum class Award { None, WhenCoin, WhenCoinOrFame };

  struct Feature {
    std::string kind;
    std::string offsetKind;  // the WAR_OFFSETS entry of the report's offset
    // The folder of "war_icon.png" and the backdrop movie "1".
    std::string (*folder)();
    bool autoClose = false;
    bool removesMask = false;  // the window comes up without the loading mask
    Award award = Award::None;
    std::string (*awardText)() = nullptr;
    bool showsItemTipAfter = false;  // the map's item prompts show once the battle has closed
    // The loading text while a battle's resources load; null: the launchers' own.
    std::string (*loadInfo)() = nullptr;
  };

  // Coins and reputation of the award line, which the arena and the escort show.
  int awardCoin = 0;
  int awardFame = 0;

  void loadRoleResource() override;
  void addonWarIcon(ResourceList& list) override;
  void createTarget() override;
  void onCloseHandler(bool win) override;
  std::string loadInfo() const override;

 protected:
  explicit FeatureWarView(Feature feature);

 private:
  bool showsAward() const;

  Feature m_feature;
};

}  // namespace battle
