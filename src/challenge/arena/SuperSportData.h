#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace challenge::arena {

// An opponent offered by the arena.
struct SuperPersonData {
  std::string playerId;
  std::string name;
  std::string showName;  // the name as HTML text
  int level = 0;
  std::string url;  // the head picture
  int rank = 0;     // from 1
  bool challenged = false;
  int sucMoney = 0;
  int sucRep = 0;
  int failMoney = 0;
  int failRep = 0;
  double liveX = 0;
};

// One line of the arena's battle history, with what its replay sends.
struct SportReportData {
  bool isYou = false;         // the own player challenged
  bool isDefenseYou = false;  // the other challenged the own player
  std::string defensePlayerId;
  std::string defensePlayerName;
  std::string showDefensePlayerName;
  std::string attackPlayerId;
  std::string attackPlayerName;
  std::string showAttackPlayerName;
  int isRankUp = 2;  // 0 rose, 1 fell, 2 unchanged
  int newRank = 0;   // from 1
  bool isWin = false;
  std::string chatInfo;  // kind "_" label "_" data
  std::string guid;      // the report's owner
  std::string label;
  std::string data;
};

// A row of the arena ranking.
struct SportRankData {
  int rank = 0;  // from 1
  std::string id;
  std::string name;
  int level = 0;
  int sex = 2;  // 1 male, 2 female
  std::int64_t power = 0;
};

using PersonList = std::vector<std::shared_ptr<SuperPersonData>>;
using ReportList = std::vector<std::shared_ptr<SportReportData>>;
using RankList = std::vector<std::shared_ptr<SportRankData>>;

// The arena model: filled only by the replies 954, 965 and 970. Records are kept by index and
// rewritten in place; every list follows its reply's count. A reply whose counts the body
// cannot hold, or that ends early, changes nothing.
class SuperSportData : public core::SubData {
 public:
  static constexpr std::size_t PERSON_SIZE = 84;
  static constexpr std::size_t REPORT_SIZE = 460;
  static constexpr std::size_t RANK_SIZE = 76;
  // Ranking rows a reply keeps, the best ranks, listed from the best whatever the reply's
  // order: the ranking window pages them five at a time
  // with a numbered button a page, so 200 ranks (40 pages) are more than a player leafs
  // through and bound the window's page buttons.
  static constexpr std::size_t MAX_RANK_NUM = 200;

  // --- Parsers, each from the start of the body
  void updateInfo(platform::ByteArray& body);
  void updateRankList(platform::ByteArray& body);
  // Reply 970 is a signal only.
  void updateClearCDState(platform::ByteArray& body);

  PersonList& playerList() { return m_playerList; }
  ReportList& reportList() { return m_reportList; }
  RankList& rankList() { return m_rankList; }

  int rank = 0;  // from 1; 0 before the first info
  int winTimes = 0;
  int leftChallengeTimes = 0;
  int nextBuyPrice = 0;  // -1: none can be bought
  int cdTime = 0;
  int awardCoin = 0;
  int awardFame = 0;
  int awardTime = 0;

 private:
  PersonList m_playerList;
  ReportList m_reportList;
  RankList m_rankList;
};

}  // namespace challenge::arena
