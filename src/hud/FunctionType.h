#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hud {

// The function bar's button names and the list of those open, the queue of bar buttons that
// wait for their unlock animation, the activity strip's button names and the feature switches
// that unlocks turn on. The state lasts for the run: the open list only grows and the switches
// only turn on.
class FunctionType {
 public:
  // --- Bar buttons, each name its own value
  static constexpr const char* Body = "Body";
  static constexpr const char* Pack = "Pack";
  static constexpr const char* QiShu = "QiShu";
  static constexpr const char* Deploy = "Deploy";
  static constexpr const char* Strengthen = "Strengthen";
  static constexpr const char* LingShi = "LingShi";
  static constexpr const char* Vodai = "Vodai";
  static constexpr const char* Farm = "Farm";
  static constexpr const char* Faction = "Faction";
  static constexpr const char* Friend = "Friend";
  static constexpr const char* Practice = "Practice";
  static constexpr const char* QuestBtn = "QuestBtn";

  // The twelve bar names in bar order, left to right; every list of bar names keeps it.
  static const std::vector<std::string>& FullList();
  // The open bar buttons (Body, Pack, QuestBtn at start), in bar order, each once.
  static const std::vector<std::string>& DefaultList();
  // The bar names waiting for their unlock animation, first in first out, each once.
  static const std::vector<std::string>& tempOpenList();

  // The position of the name in FullList, or -1.
  static int functionIndex(const std::string& name);
  static bool isOpened(const std::string& name);
  // Queues the name for its unlock animation unless it waits already; an open name is queued
  // too.
  static void open(const std::string& name);
  // Takes the first queued name out; none when the queue is empty.
  static std::optional<std::string> takeOpen();
  // Opens the name and returns the open list before and after; equal lists when it was open
  // or is no bar name.
  static std::pair<std::vector<std::string>, std::vector<std::string>> renderOpenList(
      const std::string& name);
  // Merges the names into the open list without animation (names that are not bar names are
  // dropped) and empties the given list.
  static void updateOpenedList(std::vector<std::string>& names);
  // The bar button that an unlock id opens, for the ids that have one.
  static std::optional<std::string> barNameOf(int functionId);

  // --- Activity strip buttons, each name its own value unless given
  static constexpr const char* PK = "PK";
  static constexpr const char* TakeBibleActivity = "TakeBibleActivity";
  static constexpr const char* BossWar = "BossWar";
  static constexpr const char* NewHandGift = "NewHandGift";
  static constexpr const char* DailySalary = "DailySalary";
  static constexpr const char* LevelGift = "LevelGift";
  static constexpr const char* RankingGift = "RankingGift";
  static constexpr const char* ChessGift = "ChessGift";
  static constexpr const char* DanTiao = "DanTiao";
  static constexpr const char* Calendar = "Calendar";
  static constexpr const char* CalendarTop = "Calendar";
  static constexpr const char* Tower = "Tower";
  static constexpr const char* FamilyFuncList = "FamilyFuncList";
  static constexpr const char* ZhaoCai = "ZhaoCai";
  static constexpr const char* DuoBao = "DuoBao";
  static constexpr const char* ExpPool = "ExpPool";
  static constexpr const char* ExpPoolTop = "ExpPool";
  static constexpr const char* HERO_MISSION = "HeroMission";
  static constexpr const char* Dragon = "Dragon";
  static constexpr const char* DragonKing = "DragonKing";
  static constexpr const char* FamilyWar = "FamilyWar";
  static constexpr const char* MiJi = "MiJi";
  static constexpr const char* MengYan = "MengYan";
  static constexpr const char* Chess = "Chess";
  static constexpr const char* FindBack = "FindBack";
  static constexpr const char* VipGift = "VipGift";
  static constexpr const char* LoginGift = "LoginGift";
  static constexpr const char* PetFly = "PetFly";
  // The activity strip's order; "DanTiao" and "ExpPool" stand twice, as the strip reads it.
  static const std::vector<std::string>& SortActivites();

  // --- Feature switches: off at start, turned on by unlocks, never off again
  enum Switch {
    FriendEnabled,
    PrivateSpeakEnabled,
    GrowPointDistributeEnabled,
    SaoDangEnabled,
    ZhaoCaiEnabled,
    ExpPoolTopEnabled,
    DuoBaoEnabled,
    LingPoEnabled,
    LoginGiftEnabled,
    WorldSpeakEnabled,
    QiShuEnabled,
    ActiveEnabled,
  };
  static bool enabled(Switch feature);
  static void enable(Switch feature);

  // The lowest level for meditation, also the HUD's automatic one.
  static constexpr int PRACTICE_LEVEL_LIMIT = 20;
};

}  // namespace hud
