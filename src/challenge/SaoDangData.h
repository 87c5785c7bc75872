#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace challenge {

// The sweep model: the state of the normal and the elite sweep as the update push (406)
// reports it, and the award logs of both. One instance serves both sweep windows.
class SaoDangData : public core::SubData {
 public:
  // Operations of the request.
  static constexpr int SAODANG_REQUEST_BEGIN = 0;
  static constexpr int SAODANG_REQUEST_SPEEDUP = 1;
  static constexpr int SAODANG_REQUEST_STOP = 2;
  static constexpr int SAODANG_REQUEST_CLOSE = 3;
  static constexpr int SAODANG_REQUEST_ELITECOPYSCENE = 4;
  // Modes of the begin request: as many rounds as the action points allow, or a count.
  static constexpr int SAODANG_MODE_ALL = -1;
  static constexpr int SAODANG_MODE_TIME = 1;
  static constexpr int MODE_LSIT[] = {SAODANG_MODE_ALL, SAODANG_MODE_TIME};
  // Modes of the update.
  static constexpr int MODE_NORMAL = 0;
  static constexpr int MODE_HERO = 1;
  // Bits of the update's flags, read in this order.
  static constexpr int SAODANG_UPDATE_STOP = 0;
  static constexpr int SAODANG_UPDATE_COOLDOWN = 1;
  static constexpr int SAODANG_UPDATE_SPEEDUP = 2;
  static constexpr int SAODANG_UPDATE_GROUP = 3;
  static constexpr int SAODANG_UPDATE_AUTOSELL = 4;
  static constexpr int SAODANG_UPDATE_REMAINTIME = 5;
  static constexpr int SAODANG_UPDATE_MODE = 6;
  static constexpr int SAODANG_UPDATE_RESID = 7;
  static constexpr int SAODANG_UPDATE_REMAINCOUNT = 8;
  static constexpr int SAODANG_UPDATE_ROUND = 9;
  static constexpr int SAODANG_UPDATE_AWARD = 10;
  static constexpr int SAODANG_UPDATE_COUNT = 11;
  // The group of a mission's clear award.
  static constexpr int GROUP_END = -1;

  static constexpr int actionPointEachRound = 5;
  static inline int defaultLun = 2;

  // A hero mission of the chooser's town.
  struct HeroMission {
    int id = 0;
    std::string name;
  };
  struct ExpEntry {
    std::string guid;
    std::int32_t exp = 0;
    std::string name;  // HTML-safe
  };
  struct RewardEntry {
    std::int32_t type = 0;
    std::string name;   // HTML: a label, or an item link whose text is the table id
    std::string color;  // six hexadecimal digits
    std::int32_t count = 0;
  };
  struct Award {
    std::vector<ExpEntry> exp;
    std::vector<RewardEntry> obj;
  };
  struct GroupEntry {
    int id = 0;
    Award data;
    std::optional<std::string> name;  // the hero mission's, in the elite log
  };
  // Entries keep the order of their making; the index maps find them by id.
  struct RoundEntry {
    int id = 0;
    std::vector<GroupEntry> data;
    GroupEntry& group(int groupId);
  };
  struct Log {
    std::vector<RoundEntry> rounds;
    RoundEntry& round(int roundId);
    bool empty() const { return rounds.empty(); }
  };

  // --- Parser of push 406; a body that ends early changes nothing.
  void updateSaoDang(platform::ByteArray& buffer);

  // --- Queries
  int packSpace() const;
  int MaxSaoDangTimes() const;
  bool checkActionPointEnough(int mode, int times) const;
  // The mission's monster names, each followed by a line break, once its template is at hand;
  // no call when the template cannot be had.
  void getMonsters(std::function<void(const std::string&)> callback) const;
  int lifeTime() const;
  // Never below 0, also once the deadline has passed.
  std::uint32_t coolLifeTime() const;

  bool isSaoDanging = false;
  bool isHeroSaoDanging = false;
  bool isAutoSell = false;
  bool isAccing = false;
  int missionId = 0;
  int groupIndex = 0;
  int roundIndex = 0;
  int _roundIndex = 0;
  int _fightingNum = 2010;
  bool bSaoDangEnd = false;
  Log msgList;
  Log msgListHero;
  std::vector<HeroMission> missionList;
  // What the last update said of itself: its mode, and the mission it named (bit 7), if any.
  int lastMode = MODE_NORMAL;
  std::optional<int> lastResId;

 private:
  std::int64_t nowSeconds() const;
  std::int64_t actionPoints() const;
  Award readAward(platform::ByteArray& buffer) const;

  std::optional<std::int64_t> m_lifeDeadline;  // whole seconds of the loop's clock
  std::optional<std::int64_t> m_coolDeadline;
};

}  // namespace challenge
