// The daily activity of module 0 and the gifts of module 16: the active value and the month's
// days, the chests of the day's value and of the month's logins, the timed activities, and the
// server's gift packs with the new-hand gift's cool-down. The numbers mirror the stand-in game
// configuration (assets/dev/library.movie/config.xml: Activitychests, Zumochests, GiftPacks,
// ActiveEvents, HuoDongs).
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "activity/FindBackData.h"
#include "activity/FindBackItemInfo.h"
#include "activity/GiftData.h"
#include "activity/LoginGiftData.h"
#include "activity/Mod_FindBack.h"
#include "activity/Mod_Gift.h"
#include "activity/Mod_LoginGift.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyWarStore.h"
#include "devserver/FriendStore.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/LittleEndian.h"
#include "devserver/NpcTable.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/WorldBossStore.h"
#include "mission/Mod_Mission.h"
#include "town/Mod_Npc.h"

namespace devserver {

namespace {

using activity::GiftData;
using activity::Mod_LoginGift;
using character::Mod_Player;

// Fixed for each role, so onReceiveAward lets the day's chests for 30 and 60 through and refuses
// those for 90 and 120.
constexpr int kTodayValue = 60;
// The month's starting figure. monthActiveValue takes the month's spending off it, so the balance
// itself is not stored anywhere.
constexpr int kMonthValue = 600;
constexpr int kChests = 4;
// The day's value and the month's login days each chest needs, and the pack it gives.
constexpr std::array<int, kChests> kActiveNeeds{30, 60, 90, 120};
// Compared with the number of days marked as logins in the current month, which need not follow
// one another.
constexpr std::array<int, kChests> kLoginNeeds{1, 7, 14, 28};
// Shared by both kinds of chest: chest i gives the same pack whether it belongs to the day's value
// or to the month's logins. Each number needs an entry in packItems, or the reward goes out empty.
constexpr std::array<int, kChests> kChestPacks{5, 6, 7, 8};
// Used for each month, whatever its length. In a 30-day month the key for day 31 is still looked
// up, but no login can have marked it.
constexpr int kMonthDays = 31;

// The day's events of the active-event table: the sign-in, done by the login; the arena's
// challenges and the family incense, counted as they are done; and the family war, listed
// while the war is on, whose row opens the war's tip.
constexpr int kSignInEvent = 1;
constexpr int kArenaEvent = 2;
constexpr int kArenaEventTimes = 5;
constexpr int kIncenseEvent = 3;
constexpr int kFamilyWarEvent = 4;

// A timed activity: schedule id, state, param (the world boss's town, -1 none), open level.
struct Timed {
  int id;
  int state;
  int param;
  int openLevel;
};
// These three values are written to the client as they are, so their numbers are part of the
// protocol.
constexpr int kNotOpen = 0;
constexpr int kJoinable = 1;
constexpr int kOver = 2;
constexpr int kWorldBossId = 1;
// The family war's activities: sign-up (phase 0) and the rounds' bets and fights, one id a
// phase.
constexpr int kFamilyWarFirstId = 3;
// All four ids share one state, taken from accounts.nightmare().
constexpr int kNightmareIds[] = {14, 15, 16, 17};
constexpr int kDuelIds[] = {18, 19, 20, 21, 22, 23};
// The dragon caves and the escort road's two runs, open all day here.
constexpr int kAlwaysOpenIds[] = {28, 29, 30};

// The timed activities as the server's own state has them at the moment.
std::vector<Timed> timedActivities(Accounts& accounts, std::int64_t now) {
  // Rebuilt on each call from the world boss, family war and nightmare state, so a caller that
  // holds on to the list holds a snapshot. onTimeActivity sends it whole and pushTimedActivities
  // sends a range of it.
  std::vector<Timed> list;
  const auto boss = accounts.worldBoss().current(now);
  list.push_back({kWorldBossId, boss ? kJoinable : kNotOpen, boss ? boss->town : -1, 20});
  const int phase = accounts.familyWar().phase();
  // Compares each phase with the current one. In phase 2, phases 0 and 1 are over, 2 is joinable
  // and the later ones are not open. The NO_PHASE test comes first so that without a war all
  // phases read as not open, whatever number NO_PHASE has.
  for (int p = FamilyWarStore::SIGN_PHASE; p <= FamilyWarStore::LAST_PHASE; ++p) {
    const int state = phase == FamilyWarStore::NO_PHASE || p > phase ? kNotOpen
                      : p == phase                                   ? kJoinable
                                                                     : kOver;
    // The id is the phase plus 3. LAST_PHASE has to stay at 10 or below, or these ids would run
    // into the nightmare ids that start at 14.
    list.push_back({kFamilyWarFirstId + p, state, 0, 20});
  }
  const int nightmare = accounts.nightmare().open() ? kJoinable : kNotOpen;
  for (const int id : kNightmareIds) list.push_back({id, nightmare, 0, 30});
  for (const int id : kDuelIds) list.push_back({id, kJoinable, 0, 30});
  for (const int id : kAlwaysOpenIds) list.push_back({id, kJoinable, 0, 30});
  return list;
}

// Claimed once per role, as its mark carries no date. The salary and VIP packs carry the day in
// theirs and come back each day.
constexpr int kNewHandPack = 1;
constexpr int kSalaryPack = 3;
constexpr int kVipPack = 4;
// In seconds, because it is added to a serverSeconds() time.
constexpr std::int64_t kNewHandCoolDown = 30;

// The items each pack gives: item id and count. The login gift's packs 101 to 115: day 2 one
// stone pair, day 3 one of each of six items, every other day d the first 1 + d % 4 items,
// the first d times.
const std::map<int, std::vector<std::pair<int, int>>>& packItems() {
  // Built once, on the first call, and kept until the program ends, so the returned reference and
  // iterators into it stay valid.
  static const std::map<int, std::vector<std::pair<int, int>>> table = [] {
    std::map<int, std::vector<std::pair<int, int>>> packs{
        {1, {{12010001, 2}, {12010002, 1}}},
        {3, {{12010001, 1}}},
        {4, {{12010001, 2}, {12010002, 2}}},
        {5, {{12010001, 1}}},
        {6, {{12010002, 1}}},
        {7, {{12010001, 1}, {12010002, 1}}},
        {8, {{12010001, 2}, {12010002, 2}}},
    };
    // The order matters: a day takes items from the front, and the first one is the item whose
    // count grows with the day.
    constexpr std::array<int, 6> kLoginItems{12010001, 12040001, 12040002,
                                             10010001, 10020001, 11010001};
    // Day 5 gives 1 + 5 % 4 = 2 kinds: five of 12010001 and one of 12040001. Day 4 gives 1 + 0 = 1
    // kind: four of 12010001.
    for (int day = 1; day <= 15; ++day) {
      auto& items = packs[100 + day];
      if (day == 2) {
        items = {{12040001, 2}};
        continue;
      }
      // The formula gives at most 4 kinds, and day 3 takes all 6, so the index below stays inside
      // kLoginItems. Raising either number means adding items there.
      const int kinds = day == 3 ? 6 : 1 + day % 4;
      for (int k = 0; k < kinds; ++k) {
        items.emplace_back(kLoginItems[static_cast<std::size_t>(k)], k == 0 && day != 3 ? day : 1);
      }
    }
    return packs;
  }();
  return table;
}

// Converts in the time zone of the machine, so day and month marks change at the server's local
// midnight. localtime_r fills the caller's own struct instead of a shared static one.
std::tm localTime(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// tm_year counts from 1900 and tm_mon from 0: March 2024 has 124 and 2, which gives 202400 + 2 + 1
// = 202403. The result is the suffix of all marks that last a month.
std::string month(const std::tm& t) {
  return std::to_string((t.tm_year + 1900) * 100 + t.tm_mon + 1);
}

// The day is passed apart from t so that callers can walk through the whole month of t. March 2024
// with day 5 gives 20240305.
std::string day(const std::tm& t, int dayOfMonth) {
  return month(t) + (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth);
}

// --- Find-back and quiz
// A missed day: kind, days before today, the day's figure and the award lost.
struct MissedDay {
  int kind;
  int daysAgo;
  int value;
  int award;
};
// The days are relative to today, so the dates move on with the calendar: a row claimed today is
// gone, but tomorrow the same entry stands for a new date and is listed again.
constexpr MissedDay kMissedDays[] = {
    {0, 1, 30, 20000}, {3, 2, 12, 50000}, {4, 1, 30, 500}, {5, 2, 88, 300}, {7, 1, 3, 200}};
constexpr int kFindBackActivity = 2013;
constexpr int kQuizQueue = 11;
constexpr auto kQuizCoolDown = std::chrono::seconds(60);

// Steps back in seconds and lets the calendar conversion deal with month and year ends: one day
// before 1 March 2024 gives 20240229. The date is a number because it travels in the find-back
// rows and comes back in the request.
std::uint32_t dateBefore(std::int64_t now, int daysAgo) {
  const std::tm local = localTime(now - std::int64_t{daysAgo} * 86400);
  return static_cast<std::uint32_t>((local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 +
                                    local.tm_mday);
}

// Kind 3 on 28 February 2024 gives findback:3@20240228. findBackRows reads this mark and
// onFindBackOne writes it, so both must build it here.
std::string findBackMark(int kind, std::uint32_t date) {
  return "findback:" + std::to_string(kind) + "@" + std::to_string(date);
}

}  // namespace

// Keyed by the request's protocol number; each key must come from the same descriptor as its
// entry, or a request would reach the wrong handler.
std::map<int, GameSession::Handler> GameSession::activityHandlers() {
  return {{Mod_Player::RequestActiveValue.protocol_req,
           {&Mod_Player::RequestActiveValue, {}, &GameSession::onActiveValue}},
          {Mod_Player::ReceiveAward.protocol_req,
           {&Mod_Player::ReceiveAward, {}, &GameSession::onReceiveAward}},
          {Mod_Player::REQ_TIME_ACTIVITY.protocol_req,
           {&Mod_Player::REQ_TIME_ACTIVITY, {}, &GameSession::onTimeActivity}},
          {activity::Mod_FindBack::REQUEST_ALL_LIST.protocol_req,
           {&activity::Mod_FindBack::REQUEST_ALL_LIST, {}, &GameSession::onFindBackList}},
          {activity::Mod_FindBack::REQUEST_FIND_BACK_ONE.protocol_req,
           {&activity::Mod_FindBack::REQUEST_FIND_BACK_ONE, {}, &GameSession::onFindBackOne}},
          {Mod_Player::Answer_Request.protocol_req,
           {&Mod_Player::Answer_Request, {}, &GameSession::onAnswer}}};
}

void GameSession::onActiveValue(const core::ValueList&) {
  if (m_role.empty())
    return log("refused " + describe(Mod_Player::RequestActiveValue) + ": no role");
  const std::tm now = localTime(serverSeconds());
  // Has to come before sendActiveValue, which reads the same mark; otherwise today would be sent
  // as a day without a login. The login chests count these marks too.
  m_accounts.activities().mark(m_role, "login@" + day(now, now.tm_mday), serverSeconds());
  log("answered " + describe(Mod_Player::RequestActiveValue) + " for " + m_role);
  sendActiveValue();
  sendGifts();
  sendFindBackActivity();
}

// Writes the day's value, the month's balance, 31 pairs of day flags and then the counted event
// rows. The reader depends on this order and on the field widths.
void GameSession::sendActiveValue() {
  ActivityStore& store = m_accounts.activities();
  const std::tm now = localTime(serverSeconds());
  platform::ByteArray body = littleEndian();
  body.writeByte(kTodayValue);
  body.writeShort(static_cast<int>(monthActiveValue()));
  for (int d = 1; d <= kMonthDays; ++d) {
    // The first flag says that the day has come, the second that the role logged in on it. On the
    // 10th, days 1 to 10 carry a first flag of 1 and the rest 0.
    body.writeByte(d <= now.tm_mday ? 1 : 0);
    body.writeByte(store.marked(m_role, "login@" + day(now, d)) ? 1 : 0);
  }
  DailyCountStore& counts = m_accounts.dailyCounts();
  // Caps the count at what the event requires: 7 arena challenges are reported as 5 of 5.
  const auto done = [&](DailyCountStore::Kind kind, int times) {
    return std::min(counts.count(m_role, kind, serverDay()), times);
  };
  // Event id, times done, times required.
  std::vector<std::array<int, 3>> events{
      {kSignInEvent, 1, 1},
      {kArenaEvent, done(DailyCountStore::ARENA, kArenaEventTimes), kArenaEventTimes},
      {kIncenseEvent, done(DailyCountStore::INCENSE, 1), 1}};
  // The row is left out entirely without a war, so the number of events varies between 3 and 4 and
  // has to be written from the list's size.
  if (m_accounts.familyWar().phase() != FamilyWarStore::NO_PHASE) {
    events.push_back({kFamilyWarEvent, 0, 1});
  }
  body.writeByte(static_cast<int>(events.size()));
  for (const auto& [id, times, total] : events) {
    body.writeInt(id);
    body.writeByte(times);
    body.writeByte(total);
  }
  sendFrame(Mod_Player::RequestActiveValue.protocol_res, body);
}

// Sends two bit masks with bit i for chest i: chests 0 and 2 claimed give 1 + 4 = 5. The marks are
// those that onReceiveAward sets, so the key formats in both places must agree.
void GameSession::sendAwardInfo() {
  ActivityStore& store = m_accounts.activities();
  const std::tm now = localTime(serverSeconds());
  int active = 0;
  int login = 0;
  for (int i = 0; i < kChests; ++i) {
    // The day chests are keyed by day and the login chests by month, so the bits clear themselves
    // when the date moves on and no reset is needed.
    if (store.marked(m_role, "active:" + std::to_string(i) + "@" + day(now, now.tm_mday)))
      active |= 1 << i;
    if (store.marked(m_role, "loginchest:" + std::to_string(i) + "@" + month(now))) login |= 1 << i;
  }
  platform::ByteArray body = littleEndian();
  body.writeByte(active);
  body.writeByte(login);
  sendFrame(Mod_Player::ReceiveAwardInfo.protocol_res, body);
}

// The request carries the kind, 0 for the day's value or 1 for the month's logins, and the chest's
// index from 0 to 3.
void GameSession::onReceiveAward(const core::ValueList& values) {
  const int kind = static_cast<int>(values.at(0).asInt());
  const int index = static_cast<int>(values.at(1).asInt());
  const std::string what = describe(Mod_Player::ReceiveAward) + " of chest " +
                           std::to_string(kind) + "/" + std::to_string(index);
  // The index is checked here because it is used below in arrays whose operator[] does no range
  // check.
  if (m_role.empty() || index < 0 || index >= kChests || (kind != 0 && kind != 1))
    return log("refused " + what);
  ActivityStore& store = m_accounts.activities();
  const std::tm now = localTime(serverSeconds());
  // With 7 logins in the month, chests 0 and 1 are reached and chest 2, which needs 14, is
  // refused.
  int logins = 0;
  for (int d = 1; d <= kMonthDays; ++d) {
    if (store.marked(m_role, "login@" + day(now, d))) ++logins;
  }
  const bool reached = kind == 0 ? kTodayValue >= kActiveNeeds[static_cast<std::size_t>(index)]
                                 : logins >= kLoginNeeds[static_cast<std::size_t>(index)];
  const std::string mark = kind == 0
                               ? "active:" + std::to_string(index) + "@" + day(now, now.tm_mday)
                               : "loginchest:" + std::to_string(index) + "@" + month(now);
  if (!reached) return log("refused " + what + ": not reached");
  if (store.marked(m_role, mark)) return log("refused " + what + ": claimed already");
  // Marked before sendAwardInfo, so that the mask sent there already shows this chest as claimed.
  store.mark(m_role, mark, serverSeconds());
  log("answered " + what);
  sendAwardInfo();
  sendPackReward(kChestPacks[static_cast<std::size_t>(index)]);
}

void GameSession::onTimeActivity(const core::ValueList&) {
  const std::tm now = localTime(serverSeconds());
  platform::ByteArray body = littleEndian();
  // tm_wday counts Sunday as 0; here the week runs from Monday as 1 to Sunday as 7.
  body.writeInt(now.tm_wday == 0 ? 7 : now.tm_wday);
  // The time as one number: 14:05 becomes 1405 and 00:30 becomes 30.
  body.writeInt(now.tm_hour * 100 + now.tm_min);
  const std::vector<Timed> timed = timedActivities(m_accounts, serverSeconds());
  body.writeInt(static_cast<std::int32_t>(timed.size()));
  for (const Timed& entry : timed) {
    body.writeInt(entry.id);
    body.writeInt(entry.state);
    body.writeInt(entry.param);
    body.writeInt(entry.openLevel);
  }
  log("answered " + describe(Mod_Player::REQ_TIME_ACTIVITY));
  sendFrame(Mod_Player::TIME_ACTIVITY.protocol_res, body);
}

// Sends one frame for each activity whose id lies between firstId and lastId, both included;
// passing 1 and 1 pushes only the world boss. The open level is not part of an update, unlike in
// the full list. It works from its arguments alone and uses no session's role.
void GameSession::pushTimedActivities(Accounts& accounts, const OnlinePlayers& online,
                                      std::int64_t now, int firstId, int lastId) {
  for (const Timed& entry : timedActivities(accounts, now)) {
    if (entry.id < firstId || entry.id > lastId) continue;
    platform::ByteArray body = littleEndian();
    body.writeInt(entry.id);
    body.writeInt(entry.state);
    body.writeInt(entry.param);
    online.sendToAll(Mod_Player::TIME_ACTIVITY_UPDATE.protocol_res, body);
  }
}

void GameSession::sendGifts() {
  if (m_role.empty()) return;
  ActivityStore& store = m_accounts.activities();
  const std::tm now = localTime(serverSeconds());
  // The first call for a role starts the new-hand cool-down. Later calls rely on mark keeping the
  // earlier time; if it were replaced, the cool-down would start again with each call.
  store.mark(m_role, "newhand-start", serverSeconds());
  const bool newHand = !store.marked(m_role, "gift:" + std::to_string(kNewHandPack));
  const std::int64_t started = store.marked(m_role, "newhand-start").value_or(serverSeconds());
  // Started at 1000 and asked at 1012, 18 seconds are left. The floor of 0 matters because the
  // value is sent unsigned, where a negative one would turn into a huge wait.
  const std::int64_t left = std::max<std::int64_t>(0, started + kNewHandCoolDown - serverSeconds());
  std::vector<int> listed;
  // Both packs are listed until they are claimed for the day, and return with the next day's key.
  for (const int pack : {kSalaryPack, kVipPack}) {
    if (!store.marked(m_role, "gift:" + std::to_string(pack) + "@" + day(now, now.tm_mday)))
      listed.push_back(pack);
  }
  platform::ByteArray body = littleEndian();
  body.writeByte(GiftData::GIFT_PACK_FRESH_INVALID);
  // A pack id of -1 says that the new-hand gift has been claimed already.
  body.writeInt(newHand ? kNewHandPack : -1);
  body.writeUnsignedInt(static_cast<std::uint32_t>(left));
  body.writeInt(static_cast<std::int32_t>(listed.size()));
  for (const int pack : listed) body.writeInt(pack);
  sendFrame(activity::Mod_Gift::GIF_UPDATE.protocol_res, body);
}

// Returns whether the claim was dealt with here, not whether it succeeded: a refusal of one of
// these packs also returns true. False leaves the pack to the caller.
bool GameSession::claimGift(int pack) {
  if (claimLoginGift(pack)) return true;
  if (pack != kNewHandPack && pack != kSalaryPack && pack != kVipPack) return false;
  // A mission run that waits for this very box takes it.
  if (!m_role.empty()) {
    const auto run = m_accounts.missions().run(m_role);
    if (run && run->gift == pack && !run->picked) return false;
  }
  const std::string what =
      describe(activity::Mod_Gift::GIF_ACTION) + " of pack " + std::to_string(pack);
  if (m_role.empty()) {
    log("refused " + what + ": no role");
    return true;
  }
  ActivityStore& store = m_accounts.activities();
  const std::tm now = localTime(serverSeconds());
  // Must match the keys that sendGifts looks up, or a claimed pack would stay on the list.
  const std::string mark =
      "gift:" + std::to_string(pack) + (pack == kNewHandPack ? "" : "@" + day(now, now.tm_mday));
  if (store.marked(m_role, mark)) {
    log("refused " + what + ": claimed already");
    return true;
  }
  // The cool-down is checked again here, whatever time the client was told. A role for which
  // sendGifts has not yet run has no start time and is refused as well.
  if (pack == kNewHandPack) {
    const auto started = store.marked(m_role, "newhand-start");
    if (!started || serverSeconds() < *started + kNewHandCoolDown) {
      log("refused " + what + ": cooling down");
      return true;
    }
  }
  // Set before sendGifts, so that the refreshed list no longer offers this pack.
  store.mark(m_role, mark, serverSeconds());
  log("answered " + what);
  sendPackReward(pack);
  sendGifts();
  return true;
}

// Shared by the chests, the gift packs and the login boxes. A pack without an entry in the table
// still sends a frame, with an item count of 0.
void GameSession::sendPackReward(int pack) {
  const auto found = packItems().find(pack);
  const std::vector<std::pair<int, int>> items =
      found != packItems().end() ? found->second : std::vector<std::pair<int, int>>{};
  platform::ByteArray body = littleEndian();
  body.writeInt(pack);
  body.writeByte(static_cast<int>(items.size()));
  for (const auto& [item, count] : items) {
    body.writeInt(item);
    body.writeInt(count);
  }
  sendFrame(mission::Mod_Mission::SHOW_REWARD.protocol_res, body);
}

// --- The active-value shop and the login gift

namespace {

// packItems fills boxes for days 1 to 15 only. A larger value would need more days there, as the
// added boxes would show no items.
constexpr int kLoginDays = activity::LoginGiftData::MAX_DAY_COUNT;
// Day n's box is the gift pack 100 + n (config.xml: LoginChests, GiftPacks 101 to 115).
constexpr int kLoginPackBase = 100;

}  // namespace

// Covers only the list and the giving to friends. Claiming a login box arrives as a gift pack
// claim and goes through claimGift to claimLoginGift.
std::map<int, GameSession::Handler> GameSession::rewardShopHandlers() {
  return {{Mod_LoginGift::REQUEST_GIFT_LIST.protocol_req,
           {&Mod_LoginGift::REQUEST_GIFT_LIST, {}, &GameSession::onLoginGiftList}},
          {Mod_LoginGift::REQUEST_GIVE_TO_FRIEND.protocol_req,
           {&Mod_LoginGift::REQUEST_GIVE_TO_FRIEND, {}, &GameSession::onLoginGiftGive}}};
}

// After 150 spent this month the result is 600 - 150 = 450. The spending is kept under the month's
// key, so a new month begins at 600 again.
std::int64_t GameSession::monthActiveValue() {
  return kMonthValue -
         m_accounts.activities().total(m_role, "spent@" + month(localTime(serverSeconds())));
}

// Checks the shop, the good, the price and the bag space before anything is changed, so a refusal
// costs the role nothing.
void GameSession::onBuyActiveShopGood(const core::ValueList& values) {
  const int shop = static_cast<int>(values.at(1).asInt());
  const int tableId = static_cast<int>(values.at(2).asInt());
  const int slot = static_cast<int>(values.at(3).asInt());
  const std::string what = describe(town::Mod_Npc::BuyItem) + " of " + std::to_string(tableId) +
                           " in slot " + std::to_string(slot) + " of shop " + std::to_string(shop);
  if (m_role.empty() || shop != NpcTable::ACTIVE_SHOP) return log("refused " + what);
  const auto goods = NpcTable::goods(NpcTable::NO_NPC, shop);
  // The slot and the table id must both match the server's goods. The slot picks the good, and the
  // id confirms that the client means the same one.
  if (slot < 0 || static_cast<std::size_t>(slot) >= goods->size() ||
      (*goods)[static_cast<std::size_t>(slot)].tableId != tableId) {
    return log("refused " + what + ": no such good");
  }
  const NpcTable::Good& good = (*goods)[static_cast<std::size_t>(slot)];
  if (monthActiveValue() < good.price) return log("refused " + what + ": the value is short");
  ItemStore& items = m_accounts.items();
  const int free = items.firstFree(m_role, ItemStore::BAG);
  if (free < 0) return log("refused " + what + ": the bag is full");
  m_accounts.activities().add(m_role, "spent@" + month(localTime(serverSeconds())), good.price);
  items.put(m_role, {ItemStore::BAG, free, m_role.substr(0, 12) + "s" + std::to_string(free),
                     tableId, good.count});
  log("answered " + what);
  platform::ByteArray body = littleEndian();
  // Read after the spending was added, so this is the balance left over.
  body.writeShort(static_cast<int>(monthActiveValue()));
  sendFrame(Mod_Player::MonthActiveValueChange.protocol_res, body);
  sendContainer(ItemStore::BAG);
}

int GameSession::loginGiftDay() {
  ActivityStore& store = m_accounts.activities();
  // The run counts server days from the first day the role asked for it.
  store.mark(m_role, "logingift-startday", serverDay());
  // This mark holds a server day number, while most marks here hold seconds. The calculation
  // relies on mark keeping the first day; if it were replaced, the result would stay at 1.
  const std::int64_t started = store.marked(m_role, "logingift-startday").value_or(serverDay());
  // Started on server day 100, day 102 is day 3 of the run. Once the run is over, the clamp keeps
  // it at the last day.
  const std::int64_t day = serverDay() - started + 1;
  return static_cast<int>(std::clamp<std::int64_t>(day, 1, kLoginDays));
}

// Bit n - 1 of the mask stands for day n: gifts of days 1 and 3 given make 1 + 4 = 5. The claim
// flag covers today's box only.
void GameSession::sendLoginGiftList() {
  ActivityStore& store = m_accounts.activities();
  const int today = loginGiftDay();
  std::uint32_t given = 0;
  for (int n = 1; n <= kLoginDays; ++n) {
    if (store.marked(m_role, "logingift-give:" + std::to_string(n))) given |= 1U << (n - 1);
  }
  platform::ByteArray body = littleEndian();
  body.writeInt(today);
  body.writeInt(store.marked(m_role, "logingift-claim:" + std::to_string(today)) ? 1 : 0);
  body.writeInt(static_cast<std::int32_t>(given));
  sendFrame(Mod_LoginGift::REQUEST_GIFT_LIST.protocol_res, body);
}

void GameSession::onLoginGiftList(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + describe(Mod_LoginGift::REQUEST_GIFT_LIST));
  log("answered " + describe(Mod_LoginGift::REQUEST_GIFT_LIST) + " for " + m_role);
  sendLoginGiftList();
}

// Takes over each pack from 101 up to the last login day, and returns true for refusals too, so
// that claimGift stops there. Other packs, and sessions without a role, return false.
bool GameSession::claimLoginGift(int pack) {
  if (m_role.empty() || pack <= kLoginPackBase || pack > kLoginPackBase + kLoginDays) return false;
  const int today = loginGiftDay();
  const std::string what =
      describe(activity::Mod_Gift::GIF_ACTION) + " of login box " + std::to_string(pack);
  const std::string mark = "logingift-claim:" + std::to_string(today);
  ActivityStore& store = m_accounts.activities();
  // Only today's box opens: on day 4 that is pack 104, and a box missed on an earlier day is
  // refused.
  if (pack != kLoginPackBase + today) {
    log("refused " + what + ": not today's");
  } else if (store.marked(m_role, mark)) {
    log("refused " + what + ": claimed already");
  } else {
    store.mark(m_role, mark, serverSeconds());
    log("answered " + what);
    sendPackReward(pack);
    sendLoginGiftList();
  }
  return true;
}

// The mark names the day but not the friend, so each day's gift can be given once in all, not once
// to each friend.
void GameSession::onLoginGiftGive(const core::ValueList& values) {
  const std::string friendGuid = values.at(0).asText();
  const int day = static_cast<int>(values.at(1).asInt());
  const std::string what = describe(Mod_LoginGift::REQUEST_GIVE_TO_FRIEND) + " of day " +
                           std::to_string(day) + " to " + friendGuid;
  if (m_role.empty() || !m_accounts.friends().has(m_role, friendGuid, FriendStore::FRIENDS)) {
    return log("refused " + what + ": no friend");
  }
  ActivityStore& store = m_accounts.activities();
  const int today = loginGiftDay();
  // On day 4, days 1 to 3 can be given whether or not their boxes were claimed, day 4 only after
  // its box was claimed, and day 5 not yet. As today is at most kLoginDays, this also bounds the
  // day from above.
  const bool reached =
      day >= 1 &&
      (day < today ||
       (day == today && store.marked(m_role, "logingift-claim:" + std::to_string(today))));
  const std::string mark = "logingift-give:" + std::to_string(day);
  if (!reached) return log("refused " + what + ": not to give yet");
  if (store.marked(m_role, mark)) return log("refused " + what + ": given already");
  store.mark(m_role, mark, serverSeconds());
  log("answered " + what);
  sendLoginGiftList();
}

// Builds the rows that are still open, leaving out those marked as found back. The notice, the
// list and the purchase all use it, so they agree on what is on offer. Without a role the list is
// empty.
std::vector<activity::FindBackItemInfo> GameSession::findBackRows() {
  std::vector<activity::FindBackItemInfo> rows;
  if (m_role.empty()) return rows;
  ActivityStore& store = m_accounts.activities();
  for (const MissedDay& missed : kMissedDays) {
    activity::FindBackItemInfo row(missed.kind);
    row.date = dateBefore(serverSeconds(), missed.daysAgo);
    row.value = missed.value;
    row.award = missed.award;
    row.times = 1;
    if (!store.marked(m_role, findBackMark(row.em, row.date))) rows.push_back(row);
  }
  return rows;
}

// Sent only while at least one row is open, so a role with nothing left to find back gets no
// notice.
void GameSession::sendFindBackActivity() {
  if (findBackRows().empty()) return;
  platform::ByteArray body = littleEndian();
  body.writeInt(kFindBackActivity);
  sendFrame(Mod_Player::Activity_Open.protocol_res, body);
}

void GameSession::sendFindBackList() {
  const std::vector<activity::FindBackItemInfo> rows = findBackRows();
  platform::ByteArray body = littleEndian();
  // The kind itself is not written, so the reader knows it from the position. That is why a kind
  // without rows still writes its count of 0; skipping it would shift all later kinds.
  for (int kind = 0; kind < activity::FindBackData::EM_RETRIEVE_NUMBER; ++kind) {
    std::int32_t count = 0;
    for (const auto& row : rows) count += row.em == kind ? 1 : 0;
    body.writeInt(count);
    for (const auto& row : rows) {
      if (row.em != kind) continue;
      body.writeUnsignedInt(row.date);
      body.writeInt(row.value);
      body.writeInt(row.award);
      body.writeInt(row.times);
    }
  }
  sendFrame(activity::Mod_FindBack::UPDATE_ALL_LIST.protocol_res, body);
}

void GameSession::onFindBackList(const core::ValueList&) {
  const std::string what = "the find-back list (178)";
  if (m_role.empty()) return log("refused " + what + ": no role");
  log("answered " + what + " for " + m_role);
  sendFindBackList();
}

// The request names only the date, the kind and the currency. The row and its price come from the
// server's own list, and a row found back before is no longer in it, which stops a second
// purchase.
void GameSession::onFindBackOne(const core::ValueList& values) {
  using Attr = character::PlayerDetailAttrEnum;
  using activity::FindBackData;
  const auto date = static_cast<std::uint32_t>(values.at(0).asInt());
  const int kind = static_cast<int>(values.at(1).asInt());
  const int flag = static_cast<int>(values.at(2).asInt());
  const std::string what =
      "the find-back (180) of kind " + std::to_string(kind) + " on " + std::to_string(date);
  if (m_role.empty()) return log("refused " + what + ": no role");
  if (flag != FindBackData::MONEY_FIND_BACK_FLAG && flag != FindBackData::GOLD_FIND_BACK_FLAG)
    return log("refused " + what + ": no such currency");
  const std::vector<activity::FindBackItemInfo> rows = findBackRows();
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& listed) {
    return listed.em == kind && listed.date == date;
  });
  if (row == rows.end()) return log("refused " + what + ": not a listed row");
  const std::int64_t price = row->getFindBackCost(flag);
  RoleStats stats = m_accounts.stats(m_role);
  const bool silver = flag == FindBackData::MONEY_FIND_BACK_FLAG;
  // A reference into the local stats, so that one path serves both currencies. The deduction
  // reaches the account only through setStats below.
  std::int64_t& balance = silver ? stats.silver : stats.ingots;
  // A balance equal to the price is enough and leaves 0.
  if (balance < price) return log("refused " + what + ": " + std::to_string(balance) + " held");
  balance -= price;
  m_accounts.setStats(m_role, stats);
  m_accounts.activities().mark(m_role, findBackMark(kind, date), serverSeconds());
  log("answered " + what + ": " + std::to_string(price) + (silver ? " silver" : " ingots"));
  // Sends the new balance, not the amount taken off.
  sendOwnDelta({{silver ? Attr::HUMAN_DETAIL_ATTR_MONEY : Attr::HUMAN_DETAIL_ATTR_GOLD, balance}});
  sendFindBackList();
}

void GameSession::onAnswer(const core::ValueList& values) {
  using Attr = character::PlayerDetailAttrEnum;
  const int question = static_cast<int>(values.at(0).asInt());
  const int answer = static_cast<int>(values.at(1).asInt());
  const std::string what = "the answer (926) of question " + std::to_string(question) + " with " +
                           std::to_string(answer);
  if (m_role.empty()) return log("refused " + what + ": no role");
  if (question < 0 || (answer != 0 && answer != 1))
    return log("refused " + what + ": no such answer");
  ActivityStore& store = m_accounts.activities();
  const std::tm now = localTime(serverSeconds());
  // Counts today's answers by trying the numbered marks from 0 up. They are set in order, so the
  // first one missing is the count: after two answers, marks 0 and 1 exist and used is 2.
  int used = 0;
  while (used < character::PlayerData::Answer_Max_One_Day &&
         store.marked(m_role, "answer:" + std::to_string(used) + "@" + day(now, now.tm_mday)))
    ++used;
  // The daily limit and the running cool-down get the same reply, a cooling quiz queue.
  if (used >= character::PlayerData::Answer_Max_One_Day || !m_queues.isFree(kQuizQueue)) {
    log("refused " + what + ": cooling");
    return sendResult(core::OperatorResult::QUEUE_COOLING, kQuizQueue);
  }
  store.mark(m_role, "answer:" + std::to_string(used) + "@" + day(now, now.tm_mday),
             serverSeconds());
  // Started before sendQueues, so that the queues sent there already include the quiz's cool-down.
  m_queues.startCooling(kQuizQueue, kQuizCoolDown);
  log("answered " + what);
  sendResult(core::OperatorResult::ANSWER_QUEST_SUCCESS, 0);
  sendQueues();
  // used was counted before this answer was marked, so 1 is added: the third answer of the day
  // finds 2 and reports 3.
  sendOwnDelta({{Attr::EM_HUMAN_DETAIL_ATTR_ANSWERQUESTCOUNT, used + 1}});
}

}  // namespace devserver
