/*
 * Decodes the family war replies and pushes into the state that the war windows and the controller
 * read. Each update method rewinds the body and reads its fields in wire order. Most of them read
 * into locals before assigning, so a read that throws leaves the old state whole. The bracket push
 * also sets the round label that the bet record text uses later, so that text depends on the last
 * bracket push.
 */
#include "familywar/FamilyWarData.h"

#include <utility>

#include "battle/MonsterType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/HtmlText.h"
#include "family/FamilyLang.h"
#include "familywar/FamilyWarBettingLang.h"
#include "mission/MissionPracticeLang.h"
#include "platform/core/ByteArray.h"
#include "platform/text/HtmlEscape.h"

namespace familywar {

namespace {

constexpr std::size_t kNameBytes = core::DataUtils::SIZE32;
constexpr std::size_t kRewardBytes = 256;
// A bracket entry: GUID, name, logo, rounds won.
constexpr std::size_t kEntryBytes = core::DataUtils::SIZE20 + kNameBytes + 2 * 4;

// The round stages and the round label that a phase of the bracket push sets.
struct PhaseRow {
  // Betting phase 2n - 1 puts 0 at round n and fight phase 2n puts 1, with 2 for the rounds before
  // and -1 for those after. Phase 3 thus gives 2, 0, -1, -1, -1: round 1 is over and betting on
  // round 2 is open.
  int phase;
  std::array<int, FamilyWarData::ROUNDS> stages;
  const char* label;  // null: the label stays
};
constexpr PhaseRow kPhases[] = {
    {-1, {2, 2, 2, 2, 2}, nullptr},
    {0, {-1, -1, -1, -1, -1}, nullptr},
    {1, {0, -1, -1, -1, -1}, FamilyWarBettingLang::STEP16},
    {2, {1, -1, -1, -1, -1}, nullptr},
    {3, {2, 0, -1, -1, -1}, FamilyWarBettingLang::STEP8},
    {4, {2, 1, -1, -1, -1}, nullptr},
    {5, {2, 2, 0, -1, -1}, FamilyWarBettingLang::STEP4},
    {6, {2, 2, 1, -1, -1}, nullptr},
    {7, {2, 2, 2, 0, -1}, FamilyWarBettingLang::STEP2},
    {8, {2, 2, 2, 1, -1}, nullptr},
    {9, {2, 2, 2, 2, 0}, FamilyWarBettingLang::STEP1},
    {10, {2, 2, 2, 2, 1}, nullptr},
};

// Returns null for a phase outside the table; the caller then treats every round as not begun and
// keeps the label.
const PhaseRow* phaseRow(int phase) {
  for (const PhaseRow& row : kPhases) {
    if (row.phase == phase) return &row;
  }
  return nullptr;
}

void fromStart(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
}

PairInfo readPairInfo(platform::ByteArray& body) {
  PairInfo info;
  info.guid = core::SubData::readGuid(body);
  info.name = body.readUTFBytes(kNameBytes);
  info.icon = body.readInt();
  info.level = body.readInt();
  info.memberCount = body.readInt();
  // Whole ten-thousands, rounded down: 25999 becomes 2. The ingot pot below is kept as sent.
  info.guessMoney = body.readUnsignedInt() / 10000;
  info.guessGold = body.readUnsignedInt();
  return info;
}

}  // namespace

bool FamilyWarData::prepareEnterScene(platform::ByteArray& body) {
  fromStart(body);
  const int result = body.readInt();
  const int sceneId = body.readInt();
  // Accepts one reply per expected entry. The flag is cleared on acceptance, so a repeated or
  // unasked reply returns false and changes neither result nor scene.
  if (!m_enterOutstanding) return false;
  m_enterOutstanding = false;
  m_result = result;
  m_serverFamilyWarSceneId = sceneId;
  return true;
}

bool FamilyWarData::updateFamilyList(platform::ByteArray& body) {
  fromStart(body);
  std::string left = readGuid(body);
  std::string right = readGuid(body);
  m_bossList[0].fid = std::move(left);
  m_bossList[1].fid = std::move(right);
  return true;
}

bool FamilyWarData::updateBossInfo(platform::ByteArray& body) {
  fromStart(body);
  std::string guid = readGuid(body);
  const int tableId = body.readInt();
  const int hp = body.readInt();
  const int maxHp = body.readInt();
  std::string fid = readGuid(body);
  if (fid == core::DataUtils::GUID_INVALID) return false;
  // The first push for a family creates its record and looks up the monster's level and name;
  // later ones change only hp, so maxHp stays as first sent.
  const auto [record, added] = m_bossInfo.try_emplace(fid);
  if (added) {
    const std::string id = std::to_string(tableId);
    record->second = BossRecord{std::move(guid),
                                tableId,
                                battle::MonsterType::getMonsterLevelById(id),
                                battle::MonsterType::getMonsterNameById(id),
                                maxHp,
                                fid,
                                hp};
    // fid is moved only after the record has taken its copy. The list keeps the order of arrival,
    // which getFamilyBossInfo relies on.
    m_bossIds.push_back(std::move(fid));
  }
  record->second.hp = hp;
  return true;
}

bool FamilyWarData::updateWarTime(platform::ByteArray& body) {
  fromStart(body);
  const int prepare = body.readInt();
  const int left = body.readInt();
  m_warPrepareTime = prepare;
  m_warLeftTime = left;
  return true;
}

bool FamilyWarData::updateWarReward(platform::ByteArray& body) {
  fromStart(body);
  m_reward = body.readUTFBytes(kRewardBytes);
  return true;
}

bool FamilyWarData::updateBettingInfo(platform::ByteArray& body) {
  fromStart(body);
  const bool hasBet = body.readByte() == 1;
  const int phase = body.readInt();
  // Throws before anything changes when the body cannot hold the entries; the fixed-size
  // reads below then stay inside it.
  const std::size_t count = readCount(body, kEntryBytes);

  // The pairs and the winner point into the cached entries that are overwritten below, so they are
  // dropped first.
  for (BracketRound& round : m_rounds) round.clear();
  m_winner = nullptr;
  m_state = phase;
  const PhaseRow* row = phaseRow(phase);
  for (int r = 0; r < ROUNDS; ++r)
    m_pass[r] = row != nullptr ? row->stages[r] : RoundStage::NOT_BEGUN;
  // Only betting phases carry a label, so during a fight the label of the betting phase before it
  // still holds.
  if (row != nullptr && row->label != nullptr) m_currentStep = row->label;

  m_roundInput.clear();
  for (std::size_t i = 0; i < count; ++i) {
    // Entries are allocated one by one and reused by later pushes, so the pointers to them stay
    // valid while the cache grows.
    if (i == m_playerCache.size()) m_playerCache.push_back(std::make_unique<BracketEntry>());
    BracketEntry& entry = *m_playerCache[i];
    entry.guid = readGuid(body);
    entry.name = body.readUTFBytes(kNameBytes);
    entry.icon = body.readInt();
    entry.step = body.readInt();
    // The push has a single bet flag, and every entry gets the same value.
    entry.hasGuess = hasBet;
    entry.pass.fill(RoundStage::NOT_BEGUN);
    m_roundInput.push_back(&entry);
  }

  // Each round pairs its input in order; those with more wins than rounds so far go on.
  for (int r = 0; r < ROUNDS; ++r) {
    // With five entries whose steps are 1, 0, 2, 0, 1, round 1 pairs first with second, third with
    // fourth, and leaves the fifth a bye. First, third and fifth have step > 0 and go on, so round
    // 2 holds first against third and another bye for the fifth.
    BracketRound& round = m_rounds[r];
    m_nextInput.clear();
    for (std::size_t position = 0; position < m_roundInput.size(); ++position) {
      BracketEntry* entry = m_roundInput[position];
      if (position % 2 == 0) {
        // b stays null when the input has an odd count, which the bracket window shows as a bye.
        round.push_back({entry, nullptr});
      } else {
        round.back().b = entry;
      }
      entry->pass[r] = m_pass[r];
      if (entry->step > r) m_nextInput.push_back(entry);
    }
    std::swap(m_roundInput, m_nextInput);
  }
  // Only entries with more than four wins are left after the last round, so before the final is
  // won there is no winner.
  if (!m_roundInput.empty()) m_winner = m_roundInput.back();
  return true;
}

bool FamilyWarData::updateGuessInfo(platform::ByteArray& body) {
  fromStart(body);
  PairInfo a = readPairInfo(body);
  PairInfo b = readPairInfo(body);
  m_teamInfo = {std::move(a), std::move(b)};
  return true;
}

bool FamilyWarData::updateFamilyWarActState(platform::ByteArray& body) {
  fromStart(body);
  const int state = body.readInt();
  const int left = body.readInt();
  m_actState = state;
  m_actLeftTime = left;
  return true;
}

bool FamilyWarData::updateOperateResult(platform::ByteArray& body) {
  fromStart(body);
  const auto& tips = family::FamilyLang::Tips();
  const auto tip = tips.find(body.readInt());
  // An unknown result code gives an empty tip, and then nothing is shown. The view is asked for
  // only if it already exists, so the model does not create it.
  m_actTip = tip == tips.end() ? std::string() : tip->second;
  if (!m_actTip.empty() && core::View::hasInstance()) core::View::getInstance().showTip(m_actTip);
  return true;
}

bool FamilyWarData::updateBettingRecord(platform::ByteArray& body) {
  fromStart(body);
  // The GUID is not used, but it must be read to reach the fields behind it.
  readGuid(body);
  const bool hasBet = body.readByte() == 1;
  const int currency = body.readByte();
  const int amount = body.readInt();
  const std::string family = body.readUTFBytes(kNameBytes);
  if (!hasBet) {
    m_record = FamilyWarBettingLang::NO_BETTING;
    return true;
  }
  // The record is HTML, so the family name is escaped before it goes in; otherwise markup
  // characters in a name would change the text. Currency 0 is named as coin, any other value as
  // ingot.
  m_record = m_currentStep + "      " + FamilyWarBettingLang::BETTING + "【" +
             platform::escapeHtml(family) + "】" + core::HtmlText::green(std::to_string(amount)) +
             (currency == 0 ? mission::MissionPracticeLang::Coin()
                            : mission::MissionPracticeLang::Ingot()) +
             FamilyWarBettingLang::WAIT_RESULT;
  return true;
}

const BossRecord* FamilyWarData::getFamilyBossInfo(int position) const {
  // Position -1 means the family whose boss was recorded first, any other value the second. The
  // result is null until that many families have been recorded.
  const std::size_t index = position == -1 ? 0 : 1;
  if (index >= m_bossIds.size()) return nullptr;
  const auto found = m_bossInfo.find(m_bossIds[index]);
  return found == m_bossInfo.end() ? nullptr : &found->second;
}

void FamilyWarData::clear() {
  // Every known family is in bossIds, so no record outlives the list that finds it.
  for (const std::string& fid : m_bossIds) m_bossInfo.erase(fid);
  // Only the boss records and the reward are dropped; the bracket, the war times and the two side
  // ids stay until their next push.
  m_bossIds.clear();
  m_reward.reset();
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarData> Data::familyWar() {
  return createObject<familywar::FamilyWarData>();
}

}  // namespace core
