#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace familywar {

// A family's guardian boss in the war scene.
struct BossRecord {
  std::string guid;  // the boss
  int tableId = 0;   // its monster table row
  int level = 0;
  std::string name;
  int maxHp = 0;
  std::string fid;  // the family it guards
  int hp = 0;
};

// One side of the war scene: the family's GUID.
struct Side {
  std::string fid;
};

// The stages of a round.
struct RoundStage {
  static constexpr int NOT_BEGUN = -1;
  static constexpr int BETTING = 0;  // its betting phase is open
  static constexpr int FOUGHT = 1;   // being fought
  static constexpr int DECIDED = 2;
};

// One family of the last bracket push. Entries are reused by arrival index from push to push,
// so the entry at an index need not be the same family after the next push.
struct BracketEntry {
  std::string guid;
  std::string name;
  int icon = 0;  // logo number
  int step = 0;  // rounds won
  bool hasGuess = false;
  // The stage of rounds 1 to 5, each copied in when the entry is placed in that round.
  std::array<int, 5> pass{RoundStage::NOT_BEGUN, RoundStage::NOT_BEGUN, RoundStage::NOT_BEGUN,
                          RoundStage::NOT_BEGUN, RoundStage::NOT_BEGUN};
  int pass16() const { return pass[0]; }
  int pass8() const { return pass[1]; }
  int pass4() const { return pass[2]; }
  int pass2() const { return pass[3]; }
  int pass1() const { return pass[4]; }
};

// Two families that meet in a round; b is null for a bye. Both are owned by the model.
struct BracketPair {
  const BracketEntry* a = nullptr;
  const BracketEntry* b = nullptr;
};
// The pairs of a round, pair n at index n - 1.
using BracketRound = std::vector<BracketPair>;

// One family of a pair as reply 151 describes it.
struct PairInfo {
  std::string guid;
  std::string name;
  int icon = 0;
  int level = 0;
  int memberCount = 0;
  std::uint32_t guessMoney = 0;  // silver staked, in whole ten-thousands
  std::uint32_t guessGold = 0;   // ingots staked
};

// The family war's model: it reads every reply and push of module 23. Each reader reads its
// whole layout before it changes anything and tells whether it took the reply; a body shorter
// than the layout changes nothing.
class FamilyWarData : public core::SubData {
 public:
  static constexpr int ROUNDS = 5;

  // --- Readers of the module's replies
  bool prepareEnterScene(platform::ByteArray& body);        // 120, only while a 125 is out
  bool updateFamilyList(platform::ByteArray& body);         // 154
  bool updateBossInfo(platform::ByteArray& body);           // 118; a body of no family is refused
  bool updateWarTime(platform::ByteArray& body);            // 783
  bool updateWarReward(platform::ByteArray& body);          // 148
  bool updateBettingInfo(platform::ByteArray& body);        // 149, the bracket push
  bool updateGuessInfo(platform::ByteArray& body);          // 151
  bool updateFamilyWarActState(platform::ByteArray& body);  // 158
  bool updateOperateResult(platform::ByteArray& body);      // 160, also shown as a tip
  bool updateBettingRecord(platform::ByteArray& body);      // 176

  // --- The war scene
  // Marks a 125 of the war as sent: the next 120 is then the war's (the mission's creation
  // shares both numbers).
  void expectEnter() { m_enterOutstanding = true; }
  bool enterOutstanding() const { return m_enterOutstanding; }
  int result() const { return m_result; }
  int serverFamilyWarSceneId() const { return m_serverFamilyWarSceneId; }
  const std::map<std::string, BossRecord>& bossInfo() const { return m_bossInfo; }
  // Families in the order their first boss push came.
  const std::vector<std::string>& bossIds() const { return m_bossIds; }
  // Left side first; the placeholders "1" and "2" until reply 154.
  const std::array<Side, 2>& bossList() const { return m_bossList; }
  int warPrepareTime() const { return m_warPrepareTime; }
  int warLeftTime() const { return m_warLeftTime; }
  const std::optional<std::string>& reward() const { return m_reward; }
  // The first family's boss for position -1, the second's for any other; null when unknown.
  const BossRecord* getFamilyBossInfo(int position) const;
  // Forgets the first two families' bosses and the reward.
  void clear();

  // --- The bracket
  int state() const { return m_state; }
  const BracketRound& teamList16() const { return m_rounds[0]; }
  const BracketRound& teamList8() const { return m_rounds[1]; }
  const BracketRound& teamList4() const { return m_rounds[2]; }
  const BracketRound& teamList2() const { return m_rounds[3]; }
  const BracketRound& teamList1() const { return m_rounds[4]; }
  const BracketEntry* winner() const { return m_winner; }
  int pass16() const { return m_pass[0]; }
  int pass8() const { return m_pass[1]; }
  int pass4() const { return m_pass[2]; }
  int pass2() const { return m_pass[3]; }
  int pass1() const { return m_pass[4]; }
  // Index 0 family A, index 1 family B, of the last reply 151.
  const std::array<PairInfo, 2>& teamInfo() const { return m_teamInfo; }
  const std::string& currentStep() const { return m_currentStep; }
  // HTML; the family name in it is escaped.
  const std::string& bettingRecord() const { return m_record; }

  // --- The activity
  int actState() const { return m_actState; }
  int actLeftTime() const { return m_actLeftTime; }
  const std::string& actTip() const { return m_actTip; }

 private:
  int m_result = 0;
  int m_serverFamilyWarSceneId = 0;
  bool m_enterOutstanding = false;
  std::map<std::string, BossRecord> m_bossInfo;
  std::vector<std::string> m_bossIds;
  std::array<Side, 2> m_bossList{Side{"1"}, Side{"2"}};
  int m_warPrepareTime = 0;
  int m_warLeftTime = 0;
  std::optional<std::string> m_reward;
  int m_state = 0;
  std::array<BracketRound, ROUNDS> m_rounds;
  const BracketEntry* m_winner = nullptr;
  // Entry objects by arrival index, kept for the run; the pairs point into them.
  std::vector<std::unique_ptr<BracketEntry>> m_playerCache;
  std::array<int, ROUNDS> m_pass{RoundStage::NOT_BEGUN, RoundStage::NOT_BEGUN,
                                 RoundStage::NOT_BEGUN, RoundStage::NOT_BEGUN,
                                 RoundStage::NOT_BEGUN};
  std::array<PairInfo, 2> m_teamInfo;
  int m_actState = 0;
  int m_actLeftTime = 0;
  std::string m_actTip;
  std::string m_record;
  std::string m_currentStep;
  // The entries of one round's input and of the next, reused from push to push.
  std::vector<BracketEntry*> m_roundInput;
  std::vector<BracketEntry*> m_nextInput;
};

}  // namespace familywar
