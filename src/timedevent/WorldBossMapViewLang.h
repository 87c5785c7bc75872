#pragma once

#include <string>

namespace timedevent {

// Texts of the world boss scene; the family war scene shows the revive texts too.
class WorldBossMapViewLang {
 public:
  static std::string WorldBossTip();
  static std::string EnterTownTip();
  // The revive question; the price fills its one placeholder.
  static std::string ReviveAsk(const std::string& price);
  // "元宝"
  static std::string Ingot();
  static std::string IngotLess();
  static std::string ResetSuccess();
  static std::string TimeLeft();
  static std::string About();
  static std::string PeopleCount();
  static std::string BossAutoSuccess();
  // The tip when the world boss event is closed.
  static std::string BossClose();
  static std::string BossOver();
  static std::string BossKill();
  // The boss line: name, level.
  static std::string Lv(const std::string& name, int level);
  static std::string CopySceneNotFind();
  static std::string FileNotFind();
  static std::string ScenePlayerFull();
  static std::string CanNotEnterScene();
  static std::string VIPAuotoWar();
};

}  // namespace timedevent
