#pragma once

#include <vector>

#include "core/mvc/window/IContent.h"
#include "crafting/PetRecruitCell.h"

namespace shell {
class ITip;
}

namespace crafting {

// A pet cell of the older recruit window, the symbol "PlayerIcon" of the "PetRecruit" movie:
// the shared cell with hover tips, the aptitudes' meanings on their texts and the entry's full
// recruit conditions on the picture and the button.
class PlayerIcon : public PetRecruitCell, public core::IContent {
 public:
  static constexpr const char* ATTACK_TIP = "决定宠物成长值对攻击力的加成";
  static constexpr const char* DEFENSE_TIP = "决定宠物成长值对防御力的加成";
  static constexpr const char* HP_TIP = "决定宠物成长值对生命值的加成";

  PlayerIcon();
  ~PlayerIcon() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setTip(shell::ITip* tip);
  void setData(const PetRecruitEntry& entry);
  // Removes its hover tips and listeners.
  void clear();

 private:
  void addTip(const char* child, const std::string& html);

  shell::ITip* m_tip = nullptr;  // the run's tip service, not owned
  std::vector<platform::DisplayObjectPtr> m_tipTargets;
};

}  // namespace crafting
