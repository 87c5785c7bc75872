/*
 * Reads the dragon cave pushes into a model that windows can query, and builds the drop messages
 * as HTML. Each push reader checks the body's length through start() before it changes anything,
 * then reads the fields in their fixed order. fightResult() and updateCaveList() both choose the
 * current cave through currCaveLevel(), which empties the drop messages on a change, and store its
 * state and hit points through setState(). Cave records are made on first use. init() must run
 * before texts are needed; until then award names are empty and no tip is found.
 */
#include "loot/DragonData.h"

#include <array>

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "loot/DragonViewLang.h"
#include "platform/core/ByteArray.h"
#include "platform/text/HtmlEscape.h"

namespace loot {

namespace {

// Least body sizes in bytes, at 4 bytes an integer: two integers here, three for a fight result.
constexpr std::size_t kOperResultSize = 8;
constexpr std::size_t kFightResultSize = 12;
constexpr std::size_t kGuidSize = 20;
constexpr std::size_t kNameSize = 32;
// Owner, flag, guid, name and six awards of three integers: 4 + 4 + 20 + 32 + 72 = 132 bytes. The
// 6 must stay equal to AWARD_SLOT_COUNT.
constexpr std::size_t kDropMsgSize = 4 + 4 + kGuidSize + kNameSize + 12 * 6;
// More flags than caves: all eleven are read to reach the level, state and hit points behind them,
// but only indexes 1 to 5 are used.
constexpr int kOpenFlagCount = 11;
constexpr std::size_t kCaveListSize = 4 * kOpenFlagCount + 12;
constexpr std::size_t kDropListSize = 12 * DragonData::MAX_DROP_ITEM_LIST_SIZE;
constexpr std::size_t kKingHpSize = 4;
constexpr int kEmptyAward = -1;
constexpr int kOpenFlag = 1;

// The body from its start, little-endian, when it holds at least `size` bytes.
bool start(platform::ByteArray& body, std::size_t size) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  return body.bytesAvailable() >= size;
}

struct Award {
  int type = 0;
  int value = kEmptyAward;
  int num = 0;
};

// Takes 12 bytes without checking the length, so the caller's start() size must cover every award
// it reads.
Award readAward(platform::ByteArray& body) {
  Award award;
  award.type = body.readInt();
  award.value = body.readInt();
  award.num = body.readInt();
  return award;
}

// Kinds whose value is an item id for CreateItem; drop messages show them as a link instead of an
// amount.
bool linksItem(int type) { return type == DragonData::AWARD_ITEM || type == DragonData::AWARD_MINGHUN; }

}  // namespace

std::vector<std::string> DragonData::AwardNames;
std::map<std::int32_t, std::string> DragonData::Tips;
const std::map<int, std::string> DragonData::AwardColor = {{AWARD_REPUTATION, "0000FF"},
                                                           {AWARD_PLAYEREXP, "00FF00"},
                                                           {AWARD_PETEXP, "00FF00"},
                                                           {AWARD_AP, "7D26CD"}};

void DragonData::init() {
  // The position is the award kind, so the order must follow the AWARD_ constants from 0 to 5.
  AwardNames = {DragonViewLang::Award0(), DragonViewLang::Award1(), DragonViewLang::Award2(),
                DragonViewLang::Award3(), DragonViewLang::Award4(), DragonViewLang::Award5()};
  // Keyed by the result code that operResult() reads; a code without an entry shows no tip.
  Tips = {
      {0, DragonViewLang::DRAGON_FAIL()},
      {1, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_SUCCESS()},
      {2, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_DRAGONLEVEL_FAIL()},
      {3, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_HUMANLEVEL_FAIL()},
      {4, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_MONEY_NOTENOUGH()},
      {5, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_ALREADY()},
      {6, DragonViewLang::DRAGON_ENTER_DRAGONCAVE_SUCCESS()},
      {7, DragonViewLang::DRAGON_ENTER_DRAGONCAVE_NOTOPEN()},
      {8, DragonViewLang::DRAGON_ENTER_DRAGONCAVE_HUMANLEVEL_FAIL()},
      {9, DragonViewLang::DRAGON_COMBAT_SUCCESS()},
      {10, DragonViewLang::DRAGON_COMBAT_ATTACK_NOTEXIST()},
      {11, DragonViewLang::DRAGON_COMBAT_MONEY_NOTENOUGH()},
      {12, DragonViewLang::DRAGON_DROPITEM_BAGFULL()},
      {13, DragonViewLang::DRAGON_LITTLE_CRITICAL_STRIKE_DEATH()},
      {14, DragonViewLang::DRAGON_BOSS_DEATH_ALREADY()},
      {15, DragonViewLang::DRAGON_ENTER_BOSSCAVE_SUCCESS()},
      {16, DragonViewLang::DRAGON_COMBATBOSS_SUCCESS()},
      {17, DragonViewLang::DRAGON_LEAVE_BOSSCAVE_SUCCESS()},
      {18, DragonViewLang::DRAGON_BOSS_APPEAR()},
      {19, DragonViewLang::DRAGON_BOSS_DISAPPEAR()},
      {20, DragonViewLang::DRAGON_COMBAT_ITEM_NOTENOUGH()},
      {21, DragonViewLang::DRAGON_BOSS_DISAPPEAR_TIMEOUT()},
  };
}

const std::vector<DragonCaveInfoPtr>& DragonData::caveList() {
  // Built once, in level order, so level 3 sits at index 2; getCaveByLevel() relies on this.
  if (m_caveList.empty()) {
    for (int level = 1; level <= MAX_DRAGON_CAVE_COUNT; ++level) {
      m_caveList.push_back(std::make_shared<DragonCaveInfo>(level, _data));
    }
  }
  return m_caveList;
}

DragonCaveInfoPtr DragonData::getCaveByLevel(int level) {
  if (level < 1 || level > MAX_DRAGON_CAVE_COUNT) return nullptr;
  return caveList()[static_cast<std::size_t>(level - 1)];
}

void DragonData::currCaveLevel(int level) {
  // A push that repeats the level keeps the messages. The level starts at 1, so a first push for
  // cave 1 raises no flag either.
  if (level == m_currCaveLevel) return;
  m_currCaveLevel = level;
  clearDorpList();
  m_currCaveIsChange = true;
}

bool DragonData::currCaveIsChange() {
  const bool changed = m_currCaveIsChange;
  m_currCaveIsChange = false;
  return changed;
}

const DragonCaveInfoPtr& DragonData::kingCaveInfo() {
  if (!m_kingCaveInfo) {
    // The king's record stands outside caveList(), so cave pushes never touch it; the level 1 is
    // only what its constructor is given.
    m_kingCaveInfo = std::make_shared<DragonCaveInfo>(1, _data);
    m_kingCaveInfo->state = DRAGON_COMBAT_KING_DRAGON;
  }
  return m_kingCaveInfo;
}

void DragonData::clearDorpList() {
  m_myDropMsg.clear();
  m_otherDropMsg.clear();
}

std::string DragonData::getDropMsg(bool isMine, bool isKing) const {
  std::string text;
  for (const DropMsg& entry : isMine ? m_myDropMsg : m_otherDropMsg) {
    // Any owner other than DROP_OWNER_DRAGONBOSS counts as a cave drop.
    if ((entry.dropType == DROP_OWNER_DRAGONBOSS) != isKing) continue;
    // A kind outside the table, or a call before init(), gives an empty name instead of reading
    // past the end.
    const std::string awardName =
        entry.type >= 0 && entry.type < static_cast<int>(AwardNames.size())
            ? AwardNames[static_cast<std::size_t>(entry.type)]
            : std::string();
    std::string award;
    if (linksItem(entry.type)) {
      const auto item = items::ItemBase::CreateItem(entry.value, false);
      // Without an item the whole entry is dropped, the player's name included.
      if (!item) continue;
      award = "<font color='#" + item->color() + "'>" + awardName + " <u><a href='event:" +
              std::to_string(entry.value) + "'>" + platform::escapeHtml(item->name()) +
              "</a></u></font>\n";
    } else if (const auto colour = AwardColor.find(entry.type); colour != AwardColor.end()) {
      // Kind 1 with num 50 gives "50" and AwardNames[1] in colour 0000FF. A kind that is neither
      // linked nor coloured adds only the name line.
      award = "<font color='#" + colour->second + "'>" + std::to_string(entry.num) + awardName +
              "</font>\n";
    }
    text += platform::escapeHtml(entry.name) + DragonViewLang::Attack() + "\n" + award;
  }
  return text;
}

std::vector<DragonData::DropMsg> DragonData::getNewDropList(bool isKing) {
  std::vector<DropMsg> fresh;
  for (DropMsg& entry : m_myDropMsg) {
    if (!entry.isNew || (entry.dropType == DROP_OWNER_DRAGONBOSS) != isKing) continue;
    // Cleared before the copy, so the returned entries are no longer marked new either; they also
    // stay in the own list.
    entry.isNew = false;
    fresh.push_back(entry);
  }
  return fresh;
}

std::string DragonData::ownGuid() const {
  return _data == nullptr ? std::string() : _data->player()->playerId;
}

void DragonData::setState(int level, int state, int hp) {
  const DragonCaveInfoPtr cave = getCaveByLevel(level);
  if (!cave) return;
  cave->state = state;
  cave->hp = hp;
}

// --- Pushes

bool DragonData::operResult(platform::ByteArray& body) {
  if (!start(body, kOperResultSize)) return false;
  const int code = body.readInt();
  const int parameter = body.readInt();
  // Kept for every code, including those without a case or a tip.
  m_operResultId = code;
  switch (code) {
    case DRAGON_OPEN_DRAGONCAVE_SUCCESS:
      // The parameter is taken as a cave level for this code only; a level outside 1 to 5 is
      // ignored.
      if (const DragonCaveInfoPtr cave = getCaveByLevel(parameter)) cave->open = true;
      break;
    case DRAGON_LITTLE_CRITICAL_STRIKE_DEATH:
      // Calls a copy, so the callback may replace or clear onMaxKill while it runs.
      if (const auto maxKill = onMaxKill) maxKill();
      break;
    case DRAGON_BOSS_APPEAR:
      m_hasKing = true;
      break;
    case DRAGON_BOSS_DISAPPEAR:
    case DRAGON_BOSS_DISAPPEAR_TIMEOUT:
      m_hasKing = false;
      break;
    default:
      break;
  }
  const auto tip = Tips.find(code);
  // Without a view the tip is skipped, but the push still counts as read.
  if (tip != Tips.end() && core::View::hasInstance()) {
    core::View::getInstance().showTip(tip->second, DragonViewLang::AutoBack());
  }
  return true;
}

bool DragonData::fightResult(platform::ByteArray& body) {
  if (!start(body, kFightResultSize)) return false;
  const int level = body.readInt();
  const int state = body.readInt();
  const int hp = body.readInt();
  currCaveLevel(level);
  setState(level, state, hp);
  return true;
}

bool DragonData::updateDropMsg(platform::ByteArray& body) {
  if (!start(body, kDropMsgSize)) return false;
  const int owner = body.readInt();
  const int flag = body.readInt();
  const std::string guid = readGuid(body);
  const std::string name = body.readUTFBytes(kNameSize);
  std::array<Award, AWARD_SLOT_COUNT> awards{};
  for (Award& award : awards) award = readAward(body);
  // Without player data ownGuid() is empty; the check for an empty guid keeps such a message from
  // matching it and landing in the own list.
  const bool mine = !guid.empty() && guid == ownGuid();
  auto& list = mine ? m_myDropMsg : m_otherDropMsg;
  for (const Award& award : awards) {
    // Unused slots carry the value -1. The others become one entry each, so one push can add up to
    // six.
    if (award.value == kEmptyAward) continue;
    list.push_back({award.type, award.value, award.num, owner, mine ? OWN_NAME : name, flag == 0});
  }
  return true;
}

bool DragonData::updateCaveList(platform::ByteArray& body) {
  if (!start(body, kCaveListSize)) return false;
  std::array<int, kOpenFlagCount> flags{};
  for (int& flag : flags) flag = body.readInt();
  const int level = body.readInt();
  const int state = body.readInt();
  const int hp = body.readInt();
  for (int cave = 1; cave <= MAX_DRAGON_CAVE_COUNT; ++cave) {
    // Index 0 is passed over because levels start at 1. Only the value 1 means open, and the level
    // is in range, so the record is never null.
    getCaveByLevel(cave)->open = flags[static_cast<std::size_t>(cave)] == kOpenFlag;
  }
  currCaveLevel(level);
  setState(level, state, hp);
  return true;
}

bool DragonData::updateDropList(platform::ByteArray& body) {
  if (!start(body, kDropListSize)) return false;
  std::vector<items::ItemPtr> slots(MAX_DROP_ITEM_LIST_SIZE);
  for (items::ItemPtr& slot : slots) {
    const Award award = readAward(body);
    // Skipped only after its 12 bytes were read, so the next slot stays aligned; the slot itself
    // stays null and later items keep their positions.
    if (award.type != AWARD_ITEM) continue;
    slot = items::ItemBase::CreateItem(award.value, false);
    if (slot) slot->num(award.num);
  }
  // The list is replaced as a whole, so items of an earlier push do not remain.
  m_dropList = std::move(slots);
  return true;
}

bool DragonData::updateKingHp(platform::ByteArray& body) {
  if (!start(body, kKingHpSize)) return false;
  // kingCaveInfo() makes the record if needed, so this push may come before anyone has asked for
  // the king.
  kingCaveInfo()->hp = body.readInt();
  return true;
}

}  // namespace loot

namespace core {

std::shared_ptr<loot::DragonData> Data::dragon() { return createObject<loot::DragonData>(); }

}  // namespace core
