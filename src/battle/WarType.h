#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace battle {

// The battle kinds by name and their rules. A launcher, the battle window and the playback
// carry the kind to know whose battle it is; a report address names its battle's kind. A text
// that is no kind follows the rules of the kinds no rule names.
class WarType {
 public:
  static constexpr const char* War = "War";
  static constexpr const char* MultiWar = "MultiWar";
  static constexpr const char* SportWar = "SportWar";
  static constexpr const char* PKWar = "PKWar";
  static constexpr const char* DramaWar = "DramaWar";
  static constexpr const char* CampWar = "CampWar";
  static constexpr const char* WorldBossWar = "WorldBossWar";
  static constexpr const char* SuperSportWar = "SuperSportWar";
  static constexpr const char* FactionWar = "FactionWar";
  static constexpr const char* TakeBibleWar = "TakeBibleWar";
  static constexpr const char* MiniFactionWar = "MiniFactionWar";
  static constexpr const char* WorldFactionWar = "WorldFactionWar";
  static constexpr const char* TowerWar = "TowerWar";
  static constexpr const char* DuJieWar = "DuJieWar";
  static constexpr const char* ServerWar = "ServerWar";
  static constexpr const char* DanTiaoWar = "DanTiaoWar";
  static constexpr const char* MengYanWar = "MengYanWar";
  static constexpr const char* ChessWar = "ChessWar";

  // The stage shift [x, y] that a feature's launcher gives its reports.
  static inline const std::map<std::string, std::array<int, 2>, std::less<>> WAR_OFFSETS{
      {SuperSportWar, {0, 50}}, {TakeBibleWar, {0, 50}}, {DanTiaoWar, {0, 50}},
      {TowerWar, {0, 50}},      {FactionWar, {0, 50}},   {WorldBossWar, {0, 50}}};

  static bool isWarType(std::string_view name);

  // Replay is offered in the tower and, while the chooser lists hero missions, in missions.
  static bool canReploy(std::string_view kind);
  static bool canViewResult(std::string_view kind);
  // A kind without monsters is fought between players.
  static bool hasMonster(std::string_view kind);
  static bool hasStunt(std::string_view kind);
  static std::string getMiniSuffix(std::string_view kind);
  // The battle units' speed argument.
  static int getSpeed(std::string_view kind);
  // Whether the battle ends on the sport-style result panel rather than win or lose.
  static bool hasSportReport(std::string_view kind);
};

}  // namespace battle
