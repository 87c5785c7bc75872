// The farm: entering the own farm or a friend's, unlocking, planting, reaping and stealing;
// the gold tree: watering and harvesting; the experience pool: putting drugs in, refreshing
// their grade and giving the stored experience to pets.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "character/Mod_Home.h"
#include "character/PetData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "chat/Mod_Friend.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/HomeStore.h"
#include "devserver/OnlinePlayers.h"
#include "launcher/ServerConfig.h"
#include "platform/core/ByteArray.h"

namespace devserver {

using character::Mod_Home;
using core::DataUtils;
using core::OperatorResult;

namespace {

constexpr int kWholeFarm = -1;
// Only the whole-farm push carries this value, as a constant; the push of a single field goes from
// the index straight to the field.
constexpr int kGodCoolDown = 1800;
constexpr int kUnlock = 1;
constexpr int kPlant = 2;
constexpr int kReapAll = 6;
constexpr int kStealAll = 8;
// Bounds the count a client names before it is added to 2 in the size check, so a negative or huge
// count is refused before it takes part in arithmetic.
constexpr int kMaxParameters = 2;
constexpr int kStealShare = 5;  // a thief takes a fifth of a ripe crop, at least one bead
constexpr int kTreeWater = 0;
constexpr int kTreeHarvest = 1;
// The first integer of a tree push picks its layout: -1 announces the full record with its
// waterers, while kTreeStatus announces just id, status and seconds left.
constexpr int kWholeTree = -1;
constexpr int kTreeStatus = 1;  // a tree update of the status alone
constexpr int kTreeId = 1;
constexpr int kWaterLimit = 20;  // waterings a role makes a day
constexpr int kTreeGold = 20;    // ingots of a harvest
// The awards of watering a friend's tree: the stand-in configuration's WaterCount row 1.
constexpr int kWaterAwardRow = 1;
constexpr int kWaterSilver = 200;
constexpr int kWaterBeads = 5;
// Beads of this type are kept in the role's family purse, not in the home store, so they have to
// go through beadCounts() and addBeads().
constexpr int kEarth = 4;
// The experience pool's operations.
constexpr int kPoolFill = 0;
constexpr int kPoolGiveAll = 2;
constexpr int kPoolGiveCount = 4;
constexpr int kPoolRefresh = 5;
constexpr int kPoolRefreshTop = 7;
// Goes out as one byte ahead of the pool's four integers, with its four low bits set.
constexpr std::uint8_t kWholePool = 0x0F;
constexpr int kRefreshTopVip = 4;
constexpr int kPetLevelMax = launcher::ServerConfig::PetLevelMax;

// FARM_ACTION read as plain ints: the generic list reader gives one record per int.
const core::ActionRecord kFarmActionInts = [] {
  // The record is copied and only its request layout replaced, so the protocol numbers stay those
  // of Mod_Home::FARM_ACTION. Each integer then arrives as a record of one value, which is why
  // onFarmAction() unwraps it with at(0).
  core::ActionRecord record = Mod_Home::FARM_ACTION;
  record.request = {DataUtils::list({DataUtils::IntUtil})};
  return record;
}();

// The day as YYYYMMDD in UTC.
std::int64_t dayStamp(std::int64_t now) {
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm parts{};
  gmtime_r(&t, &parts);
  // tm_year counts from 1900 and tm_mon from 0, hence both offsets. Month 3 and day 5 add 305 to
  // the year times 10000, so later days give larger stamps and a new day gives a different one.
  return (parts.tm_year + 1900) * 10000LL + (parts.tm_mon + 1) * 100LL + parts.tm_mday;
}

// The hour as YYYYMMDDHH in UTC.
std::int64_t hourStamp(std::int64_t now) {
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm parts{};
  gmtime_r(&t, &parts);
  return (parts.tm_year + 1900) * 1000000LL + (parts.tm_mon + 1) * 10000LL + parts.tm_mday * 100LL +
         parts.tm_hour;
}

// Relies on the five bead attributes having consecutive numbers in the order of the bead types:
// type 0 is the named attribute itself, type 4 lies four above it.
int beadAttr(int type) {
  return character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_RESOURCE_JINLINGZHU + type;
}

// Writes seven 4-byte values whatever the field's state, so the records of a whole farm can follow
// each other without separators. `thief` is true when the reader is not the owner, and `at` must
// be the time the field was read for.
void writeField(platform::ByteArray& body, const HomeStore::Field& field, bool thief,
                std::int64_t at) {
  const HomeStore::Crop* crop = HomeStore::crop(field.crop);
  const int yield = crop == nullptr ? 0 : crop->production;
  // A crop of 600 seconds planted 250 seconds ago has 350 left. The clamp to 0 matters because the
  // value is sent unsigned, where a negative rest would turn into a huge waiting time.
  const std::int64_t left = field.state == HomeStore::GROWING && crop != nullptr
                                ? std::max<std::int64_t>(0, crop->seconds - (at - field.plantedAt))
                                : 0;
  body.writeInt(field.state);
  body.writeInt(field.crop);
  body.writeInt(0);
  // The first of the two yields is what can be taken now, so it is 0 until the crop is ripe; the
  // second is the crop's full production in any state.
  body.writeInt(field.state == HomeStore::RIPE ? yield : 0);
  body.writeInt(yield);
  body.writeUnsignedInt(static_cast<std::uint32_t>(left));
  // The steal mark is 1 only for a visitor looking at a ripe crop nobody has stolen from, the same
  // conditions stealAll() applies.
  body.writeInt(thief && field.state == HomeStore::RIPE && !field.stolen ? 1 : 0);
}

}  // namespace

// Maps each request number to the layout it is read with and the method that answers it. The farm
// entry uses kFarmActionInts instead of the module's own record, because onFarmAction() expects
// plain integers.
std::map<int, GameSession::Handler> GameSession::homeHandlers() {
  return {
      {Mod_Home::ENTER_HOME.protocol_req, {&Mod_Home::ENTER_HOME, {}, &GameSession::onEnterHome}},
      {Mod_Home::FARM_ACTION.protocol_req, {&kFarmActionInts, {}, &GameSession::onFarmAction}},
      {Mod_Home::TREE_ACTION.protocol_req,
       {&Mod_Home::TREE_ACTION, {}, &GameSession::onTreeAction}},
      {Mod_Home::POOL_ACTION.protocol_req,
       {&Mod_Home::POOL_ACTION, {}, &GameSession::onPoolAction}}};
}

// Sends the success code first, then the farm, the tree and the role's own beads. A refusal is
// only logged and leaves the farm entered before in place.
void GameSession::onEnterHome(const core::ValueList& values) {
  const std::string name = describe(Mod_Home::ENTER_HOME);
  if (m_role.empty()) return log("refused " + name + ": no role");
  const std::string owner = values.at(0).asText();
  if (!isHomeOf(owner)) {
    return log("refused " + name + ": " + owner + " is neither the role nor a friend");
  }
  // Later farm actions name no owner and work on this one, and a flowering timer started for
  // another owner stays silent once this has changed.
  m_farmOwner = owner;
  log("answered " + name + ": the farm of " + owner);
  platform::ByteArray entered;
  entered.setEndian(platform::Endian::Little);
  entered.writeInt(OperatorResult::ENTER_FARM_SUCCESS);
  sendFrame(Mod_Home::ENTER_HOME.protocol_res, entered);
  sendFarm(owner, kWholeFarm);
  sendTree(owner);
  sendBeads();
}

// True for the role itself and for an owner the role holds in the friend relation; both entering a
// farm and acting on a tree depend on it.
bool GameSession::isHomeOf(const std::string& owner) {
  return owner == m_role ||
         m_accounts.friends().has(m_role, owner, chat::Mod_Friend::EM_RELATION_FRIEND);
}

// Pushes one field, or all of them when index is kWholeFarm. Any other index is used directly as a
// position in the field list, so the caller must pass the number of an existing field.
void GameSession::sendFarm(const std::string& owner, int index) {
  // One reading of the time serves both the state of the fields and the seconds left, so a crop
  // cannot be shown as growing by one clock and finished by another.
  const std::int64_t at = serverSeconds();
  const auto fields = m_accounts.homes().fields(owner, at);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, owner, body);
  body.writeInt(index);
  const bool thief = owner != m_role;
  if (index == kWholeFarm) {
    body.writeUnsignedInt(kGodCoolDown);
    for (const auto& field : fields) writeField(body, field, thief, at);
  } else {
    writeField(body, fields[static_cast<std::size_t>(index)], thief, at);
  }
  sendFrame(Mod_Home::GET_FARM_INFO.protocol_res, body);
}

// The request is a flat list of integers: operation, number of parameters, then the parameters.
// Planting crop 7 on field 3 arrives as 2, 2, 3, 7.
void GameSession::onFarmAction(const core::ValueList& values) {
  const std::string name = describe(Mod_Home::FARM_ACTION);
  if (m_role.empty() || m_farmOwner.empty()) return log("refused " + name + ": no farm entered");
  const core::ValueList& ints = values.at(0).asList();
  std::vector<int> numbers;
  for (const core::Value& record : ints) {
    numbers.push_back(static_cast<int>(record.asList().at(0).asInt()));
  }
  // The length is tested first, so numbers[1] exists when it is read. The list must then hold
  // exactly two integers plus the announced parameters: planting needs 2 + 2 = 4, and a longer or
  // shorter list is refused.
  if (numbers.size() < 2 || numbers[1] < 0 || numbers[1] > kMaxParameters ||
      numbers.size() != 2 + static_cast<std::size_t>(numbers[1])) {
    // The size is logged in bytes, at four for each integer received.
    return log("refused " + name + ": " + std::to_string(numbers.size() * 4) + " bytes");
  }
  const int operation = numbers[0];
  const bool mine = m_farmOwner == m_role;
  // Each operation is accepted only with its own parameter count, which guarantees that numbers[2]
  // and numbers[3] exist where they are passed on. Unlocking, planting and reaping need the own
  // farm, stealing a friend's.
  if (operation == kUnlock && mine && numbers[1] == 1) return unlockField(numbers[2]);
  if (operation == kPlant && mine && numbers[1] == 2) return plantField(numbers[2], numbers[3]);
  if (operation == kReapAll && mine && numbers[1] == 0) return reapAll();
  if (operation == kStealAll && !mine && numbers[1] == 0) return stealAll();
  log("refused " + name + ": operation " + std::to_string(operation) + " on " +
      (mine ? "the own farm" : "a friend's farm"));
}

void GameSession::unlockField(int field) {
  const std::string name = describe(Mod_Home::FARM_ACTION);
  HomeStore& homes = m_accounts.homes();
  auto fields = homes.fields(m_role, serverSeconds());
  int next = 0;
  // Fields open in ascending order, so the walk stops at the first locked one. With fields 0 to 2
  // open, next is 3 and a request for field 4 is refused.
  while (next < HomeStore::FIELDS &&
         fields[static_cast<std::size_t>(next)].state != HomeStore::LOCKED) {
    ++next;
  }
  if (field != next)
    return log("refused " + name + ": field " + std::to_string(field) + " is not next");
  RoleStats stats = m_accounts.stats(m_role);
  const int price = HomeStore::unlockPrice(field);
  if (stats.ingots < price) {
    log("refused " + name + ": " + std::to_string(stats.ingots) + " ingots for " +
        std::to_string(price));
    return sendResult(OperatorResult::UNLOCK_FIELD_LACK_GOLD, 0);
  }
  // `stats` is a local copy: the new balance takes effect only through setStats(), and the same
  // copy supplies the total sent to the client below.
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  // An open field is stored without a crop (-1), without a planting time and with the stolen mark
  // cleared; reapAll() returns fields to the same state.
  homes.setField(m_role, field, {HomeStore::OPEN, -1, 0, false});
  log("answered " + name + ": unlocked field " + std::to_string(field) + " for " +
      std::to_string(price) + " ingots");
  sendResult(OperatorResult::UNLOCK_FIELD_SUCCESS, 0);
  sendFarm(m_role, field);
  // Despite the method's name the value sent is the new balance, not the difference; the other
  // calls here follow the same rule.
  sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
}

void GameSession::plantField(int field, int crop) {
  const std::string name = describe(Mod_Home::FARM_ACTION);
  HomeStore& homes = m_accounts.homes();
  const auto fields = homes.fields(m_role, serverSeconds());
  // The range is tested before the field is looked up, so an arbitrary number from the client
  // never becomes an index. The field must be open and the crop known, otherwise the client gets
  // the failure code and nothing is stored.
  if (field < 0 || field >= HomeStore::FIELDS ||
      fields[static_cast<std::size_t>(field)].state != HomeStore::OPEN ||
      HomeStore::crop(crop) == nullptr) {
    log("refused " + name + ": crop " + std::to_string(crop) + " on field " +
        std::to_string(field));
    return sendResult(OperatorResult::PLANT_CROP_FAILED, 0);
  }
  // Only the planting time is stored. The seconds left are worked out from it at each push, so no
  // timer runs for crops.
  homes.setField(m_role, field, {HomeStore::GROWING, crop, serverSeconds(), false});
  log("answered " + name + ": planted crop " + std::to_string(crop) + " on field " +
      std::to_string(field));
  sendResult(OperatorResult::PLANT_CROP_SUCCESS, 0);
  sendFarm(m_role, field);
}

// Collects every ripe field first, then credits the beads by type and writes one message for the
// whole harvest. With nothing ripe it changes nothing and answers with its own code.
void GameSession::reapAll() {
  const std::string name = describe(Mod_Home::FARM_ACTION);
  HomeStore& homes = m_accounts.homes();
  const auto fields = homes.fields(m_role, serverSeconds());
  // Sums by bead type; a crop's type is used directly as the index, so it must lie between 0 and
  // 4.
  std::array<int, 5> reaped{};
  for (int id = 0; id < HomeStore::FIELDS; ++id) {
    const HomeStore::Field& field = fields[static_cast<std::size_t>(id)];
    const HomeStore::Crop* crop = HomeStore::crop(field.crop);
    if (field.state != HomeStore::RIPE || crop == nullptr) continue;
    // The owner loses exactly what stealAll() gave the thief, by the same formula. A crop of 12
    // gives the thief 12 / 5 = 2 and the owner 10; a crop of 3 would give 3 / 5 = 0, raised to 1,
    // and leaves 2.
    const int kept = field.stolen ? crop->production - std::max(1, crop->production / kStealShare)
                                  : crop->production;
    reaped[static_cast<std::size_t>(crop->type)] += kept;
    homes.setField(m_role, id, {HomeStore::OPEN, -1, 0, false});
  }
  std::vector<std::pair<int, int>> entries;
  for (int type = 0; type < 5; ++type) {
    // Only types with a yield become entries, in ascending order, so the entry list is empty
    // exactly when nothing was reaped.
    if (reaped[static_cast<std::size_t>(type)] > 0) {
      entries.emplace_back(type, reaped[static_cast<std::size_t>(type)]);
    }
  }
  if (entries.empty()) {
    log("refused " + name + ": nothing ripe");
    return sendResult(OperatorResult::REAP_NOTHING, 0);
  }
  HomeStore::Message message;
  // Type 2 marks a harvest by the owner; stealAll() writes its message with type 0.
  message.type = 2;
  message.actor = m_role;
  message.actorName = roleName();
  message.hour = hourStamp(serverSeconds());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    addBeads(entries[i].first, entries[i].second);
    // A message has a fixed number of entry slots. Kinds beyond them are still credited in full,
    // they are just not listed in the message.
    if (i < message.entries.size()) message.entries[i] = entries[i];
  }
  // The message has to be stored before sendFarmMessages() runs, because that method reads the
  // list back from the store.
  homes.addMessage(m_role, message);
  log("answered " + name + ": reaped " + std::to_string(entries.size()) + " kinds of beads");
  sendFarmYield(OperatorResult::REAP_ALL_SUCCESS, entries);
  sendFarm(m_role, kWholeFarm);
  sendBeads();
  sendFarmMessages(m_role, false);
}

// Takes a share of every ripe crop on the entered friend's farm that has not been stolen from yet.
// The crops stay in the ground for the owner to reap, less that share.
void GameSession::stealAll() {
  const std::string name = describe(Mod_Home::FARM_ACTION);
  HomeStore& homes = m_accounts.homes();
  const std::string owner = m_farmOwner;
  const auto fields = homes.fields(owner, serverSeconds());
  std::array<int, 5> taken{};
  for (int id = 0; id < HomeStore::FIELDS; ++id) {
    HomeStore::Field field = fields[static_cast<std::size_t>(id)];
    const HomeStore::Crop* crop = HomeStore::crop(field.crop);
    if (field.state != HomeStore::RIPE || field.stolen || crop == nullptr) continue;
    taken[static_cast<std::size_t>(crop->type)] += std::max(1, crop->production / kStealShare);
    // The mark belongs to the crop, not to the thief: once set, no other visitor can take from
    // this field either. It goes when the field is reaped and stored anew.
    field.stolen = true;
    field.state = HomeStore::GROWING;  // stored as planted; read back as ripe
    homes.setField(owner, id, field);
  }
  std::vector<std::pair<int, int>> entries;
  for (int type = 0; type < 5; ++type) {
    if (taken[static_cast<std::size_t>(type)] > 0) {
      entries.emplace_back(type, taken[static_cast<std::size_t>(type)]);
    }
  }
  if (entries.empty()) {
    log("refused " + name + ": nothing to steal from " + owner);
    return sendResult(OperatorResult::FARM_STEAL_CROP_NOTHING, 0);
  }
  HomeStore::Message message;
  message.type = 0;
  message.actor = m_role;
  message.actorName = roleName();
  message.hour = hourStamp(serverSeconds());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    addBeads(entries[i].first, entries[i].second);
    if (i < message.entries.size()) message.entries[i] = entries[i];
  }
  // The message goes into the owner's list, while actor and actorName are the thief's, so the
  // owner can see who came.
  homes.addMessage(owner, message);
  log("answered " + name + ": stole " + std::to_string(entries.size()) + " kinds of beads from " +
      owner);
  sendFarmYield(OperatorResult::FARM_STEAL_CROP_SUCCESS, entries);
  sendFarm(owner, kWholeFarm);
  sendBeads();
  // This one push goes to the owner through the online players, not to the thief, who receives the
  // yield, the farm and the beads above.
  sendFarmMessages(owner, true);
  // The thief's marks of that friend: nothing left to steal.
  platform::ByteArray marks;
  marks.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, m_role, marks);
  marks.writeInt(1);
  DataUtils::write(DataUtils::GuidUtil, owner, marks);
  marks.writeInt(0);
  marks.writeInt(0);
  sendFrame(Mod_Home::UPDATE_FRIEND_CAN_FRAM_TREE.protocol_res, marks);
}

// Joins two stores into one array: types 0 to 3 come from the home store, and slot 4 is
// overwritten with the beads of the family purse.
std::array<std::int64_t, 5> GameSession::beadCounts() {
  std::array<std::int64_t, 5> counts = m_accounts.homes().beads(m_role);
  counts[kEarth] = m_accounts.families().purse(m_role).beads;
  return counts;
}

// The writing side of beadCounts(), with the same split by type. A negative count takes beads
// away, as fillPool() does with its price; the balance is not tested here, so the caller must do
// it first.
void GameSession::addBeads(int type, std::int64_t count) {
  if (type != kEarth) return m_accounts.homes().addBeads(m_role, type, count);
  FamilyStore& purses = m_accounts.families();
  // The purse is read, changed and saved as a whole, which keeps its other contents as they were.
  FamilyStore::Purse purse = purses.purse(m_role);
  purse.beads += count;
  purses.savePurse(m_role, purse);
}

// Sends the totals of all five types, so the client ends up right whichever types an action
// touched.
void GameSession::sendBeads() {
  const auto beads = beadCounts();
  sendOwnDelta({{beadAttr(0), beads[0]},
                {beadAttr(1), beads[1]},
                {beadAttr(2), beads[2]},
                {beadAttr(3), beads[3]},
                {beadAttr(4), beads[4]}});
}

void GameSession::sendFarmYield(int code, const std::vector<std::pair<int, int>>& entries) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(code);
  // The length counts integers, not pairs: three kinds of beads announce 6 and are followed by six
  // integers.
  body.writeInt(static_cast<std::int32_t>(entries.size() * 2));
  for (const auto& [type, count] : entries) {
    body.writeInt(type);
    body.writeInt(count);
  }
  sendFrame(Mod_Home::HOME_ACTION_RESULT.protocol_res, body);
}

// Pushes the owner's complete message list, either to this session or, with toOwner, to the
// owner's session. The owner's list is read in both cases.
void GameSession::sendFarmMessages(const std::string& owner, bool toOwner) {
  const auto messages = m_accounts.homes().messages(owner);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(0);
  // The count travels in a single byte, so the stored list must stay within 255 messages for the
  // client to read it correctly.
  body.writeByte(static_cast<int>(messages.size()));
  for (const HomeStore::Message& message : messages) {
    body.writeInt(message.type);
    DataUtils::write(DataUtils::GuidUtil, message.actor, body);
    std::string actorName = message.actorName;
    // resize() pads a short name with zero bytes and cuts a long one, so the name always takes
    // SIZE32 bytes and the fields after it keep their place.
    actorName.resize(DataUtils::SIZE32, '\0');
    body.writeBytes(actorName.data(), actorName.size());
    body.writeUnsignedInt(static_cast<std::uint32_t>(message.hour));
    // All entry slots are written, used or not, which keeps the message records equally long.
    for (const auto& [kind, count] : message.entries) {
      body.writeInt(kind);
      body.writeInt(count);
    }
  }
  if (toOwner) {
    m_online.sendTo(owner, Mod_Home::MSG_UPDATE.protocol_res, body);
  } else {
    sendFrame(Mod_Home::MSG_UPDATE.protocol_res, body);
  }
}

// Pushes the full tree record. It also starts the wait for the end of flowering, so a tree that
// has just begun to flower is watched as soon as it is shown.
void GameSession::sendTree(const std::string& owner) {
  const HomeStore::Tree tree = m_accounts.homes().tree(owner, serverSeconds());
  if (tree.status == HomeStore::TREE_FLOWERING) watchFlowering(owner, tree.left);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(kWholeTree);
  body.writeInt(kTreeId);
  body.writeInt(tree.status);
  body.writeUnsignedInt(static_cast<std::uint32_t>(tree.left));
  body.writeInt(tree.waterings);
  // The number of waterers comes before their records, each a guid and a name of SIZE32 bytes.
  body.writeInt(static_cast<std::int32_t>(tree.waterers.size()));
  for (const HomeStore::Waterer& waterer : tree.waterers) {
    DataUtils::write(DataUtils::GuidUtil, waterer.guid, body);
    std::string name = waterer.name;
    name.resize(DataUtils::SIZE32, '\0');
    body.writeBytes(name.data(), name.size());
  }
  sendFrame(Mod_Home::TREE_UPDATE.protocol_res, body);
}

// Unlike farm actions, the request names the owner itself, so the relation is checked on each
// action rather than taken from the farm entered.
void GameSession::onTreeAction(const core::ValueList& values) {
  const std::string name = describe(Mod_Home::TREE_ACTION);
  if (m_role.empty()) return log("refused " + name + ": no role");
  const std::string owner = values.at(0).asText();
  const std::int64_t operation = values.at(1).asInt();
  if (!isHomeOf(owner)) {
    return log("refused " + name + ": " + owner + " is neither the role nor a friend");
  }
  if (operation == kTreeWater) return waterTree(owner);
  // Only the owner harvests; a harvest asked for on a friend's tree falls through to the refusal
  // below.
  if (operation == kTreeHarvest && owner == m_role) return harvestTree();
  log("refused " + name + ": operation " + std::to_string(operation) + " on the tree of " + owner);
}

void GameSession::waterTree(const std::string& owner) {
  const std::string name = describe(Mod_Home::TREE_ACTION);
  HomeStore& homes = m_accounts.homes();
  const HomeStore::Tree tree = homes.tree(owner, serverSeconds());
  // A role waters a tree once for as long as its guid stands among the tree's waterers.
  const bool watered =
      std::any_of(tree.waterers.begin(), tree.waterers.end(),
                  [this](const HomeStore::Waterer& w) { return w.guid == m_role; });
  const std::int64_t day = dayStamp(serverSeconds());
  // This is the count before the present watering: with a limit of 20, a role at 19 may still
  // water and one at 20 may not. The value sent afterwards is therefore today + 1.
  const int today = homes.wateredOn(m_role, day);
  if (tree.status != HomeStore::TREE_WATERING || watered || today >= kWaterLimit) {
    return log("refused " + name + ": the tree of " + owner + " is in status " +
               std::to_string(tree.status) + ", watered by the role " + (watered ? "yes" : "no") +
               ", " + std::to_string(today) + " waterings today");
  }
  // Two separate records are kept: the tree of the owner gains a waterer, and the watering role's
  // own count for the day goes up.
  homes.water(owner, {m_role, roleName()}, serverSeconds());
  homes.countWatering(m_role, day);
  log("answered " + name + ": watered the tree of " + owner);
  sendTree(owner);
  sendOwnDelta({{character::PlayerDetailAttrEnum::TREE_WATER_TIMES_TODAY, today + 1}});
  // Silver and earth beads are paid only for a friend's tree; watering the own one earns neither.
  if (owner != m_role) {
    RoleStats stats = m_accounts.stats(m_role);
    stats.silver += kWaterSilver;
    m_accounts.setStats(m_role, stats);
    addBeads(kEarth, kWaterBeads);
    sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY, stats.silver},
                  {beadAttr(kEarth), beadCounts()[kEarth]}});
  }
  sendResult(OperatorResult::TREE_WATHER_SUCCESS, kWaterAwardRow);
}

void GameSession::harvestTree() {
  const std::string name = describe(Mod_Home::TREE_ACTION);
  HomeStore& homes = m_accounts.homes();
  const HomeStore::Tree tree = homes.tree(m_role, serverSeconds());
  if (tree.status != HomeStore::TREE_RIPE) {
    return log("refused " + name + ": the own tree is in status " + std::to_string(tree.status));
  }
  // The tree is reset before the ingots are credited, so the push below shows the new state and a
  // repeated request no longer finds it ripe.
  homes.resetTree(m_role);
  RoleStats stats = m_accounts.stats(m_role);
  stats.ingots += kTreeGold;
  m_accounts.setStats(m_role, stats);
  log("answered " + name + ": harvested " + std::to_string(kTreeGold) + " ingots");
  sendTree(m_role);
  sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  // The parameter here is the number of ingots gained, whereas waterTree() passes the row of an
  // award table in the same place.
  sendResult(OperatorResult::TREE_GAIN_SUCCESS, kTreeGold);
}

// Waits until flowering should be over and then pushes the new status without a request from the
// client.
void GameSession::watchFlowering(const std::string& owner, std::int64_t seconds) {
  // Setting a new expiry cancels a wait still pending on this timer, so a session watches one tree
  // at a time, the one shown last.
  m_treeTimer.expires_after(std::chrono::seconds(seconds));
  // The handler holds only a weak pointer: a waiting timer does not keep a closed session alive,
  // and lock() then gives null. The owner is captured by value because the wait outlasts the
  // caller's string.
  m_treeTimer.async_wait([weak = weak_from_this(), owner](std::error_code error) {
    const auto self = weak.lock();
    // A cancelled wait arrives with an error set. The owner is compared as well, so a player who
    // has gone to another farm gets no update about this tree.
    if (error || !self || self->m_farmOwner != owner) return;
    self->readClock();
    const HomeStore::Tree tree = self->m_accounts.homes().tree(owner, self->serverSeconds());
    // If the timer fires a little before the store considers flowering finished, it tries again a
    // second later instead of sending an unchanged status.
    if (tree.status == HomeStore::TREE_FLOWERING) return self->watchFlowering(owner, 1);
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    body.writeInt(kTreeStatus);
    body.writeInt(kTreeId);
    body.writeInt(tree.status);
    body.writeUnsignedInt(0);
    self->sendFrame(Mod_Home::TREE_UPDATE.protocol_res, body);
  });
}

void GameSession::enterPool() {
  log("answered " + describe(Mod_Home::ENTER_BUILDING) + " of the experience pool of " + m_role);
  sendHomeResult(OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  sendPool();
}

HomeStore::Pool GameSession::todaysPool() {
  // A changed copy is returned and the store stays as it is; the reset count is saved only when a
  // caller such as fillPool() writes the pool back.
  HomeStore::Pool pool = m_accounts.homes().pool(m_role);
  // Put-ins of an earlier day are none today.
  if (pool.inputsDay != serverDay()) {
    pool.inputs = 0;
    pool.inputsDay = serverDay();
  }
  return pool;
}

void GameSession::sendPool() {
  const HomeStore::Pool pool = todaysPool();
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(kWholePool);
  body.writeInt(pool.inputs);
  body.writeInt(pool.freeRefreshes);
  // The stored experience is a 64-bit value but goes out as 32 bits.
  body.writeInt(static_cast<std::int32_t>(pool.exp));
  body.writeInt(pool.drug);
  sendFrame(Mod_Home::POOL_UPDATE.protocol_res, body);
}

void GameSession::onPoolAction(const core::ValueList& values) {
  const std::string name = describe(Mod_Home::POOL_ACTION);
  if (m_role.empty()) return log("refused " + name + ": no role");
  // The other three values are read only for the two giving operations; filling and refreshing
  // ignore them.
  const int operation = static_cast<int>(values.at(0).asInt());
  if (operation == kPoolFill) return fillPool();
  if (operation == kPoolGiveAll || operation == kPoolGiveCount) {
    return givePoolExp(operation, values.at(1).asInt(), static_cast<int>(values.at(2).asInt()),
                       values.at(3).asText());
  }
  if (operation == kPoolRefresh || operation == kPoolRefreshTop) {
    return refreshDrug(operation == kPoolRefreshTop);
  }
  log("refused " + name + ": operation " + std::to_string(operation));
}

// Pays earth beads for the experience of the current drug grade. The checks for a full pool and
// for the price both come before any change.
void GameSession::fillPool() {
  using launcher::ServerConfig;
  const std::string name = describe(Mod_Home::POOL_ACTION) + " putting a drug in";
  HomeStore& homes = m_accounts.homes();
  HomeStore::Pool pool = todaysPool();
  const std::int64_t capacity = HomeStore::poolCapacity(m_accounts.stats(m_role).level);
  if (pool.exp >= capacity) {
    log("refused " + name + ": the pool is full");
    return sendResult(OperatorResult::EXPERIENCE_POOL_FULL, 0);
  }
  // Each put-in of a day costs one step more than the one before: with inputs at 0 it is the first
  // price alone, with 2 it is the first price plus two steps. The count restarts through
  // todaysPool().
  const std::int64_t price =
      ServerConfig::ExperiencePoolFillNeedResourceFirstCount +
      static_cast<std::int64_t>(pool.inputs) * ServerConfig::ExperiencePoolFillNeedResourceCount;
  const std::int64_t beads = beadCounts()[kEarth];
  if (beads < price) {
    return log("refused " + name + ": " + std::to_string(beads) + " earth beads for " +
               std::to_string(price));
  }
  addBeads(kEarth, -price);
  // Experience beyond the capacity is lost, not refused: with room for 100, a drug worth 300 adds
  // 100 at the full price.
  pool.exp = std::min(capacity, pool.exp + HomeStore::drugExp(pool.drug));
  // Raised after the price was worked out, so it affects the next put-in only.
  ++pool.inputs;
  homes.setPool(m_role, pool);
  log("answered " + name + ": grade " + std::to_string(pool.drug) + " for " +
      std::to_string(price) + " earth beads, " + std::to_string(pool.exp) + " stored");
  sendPool();
  sendOwnDelta({{beadAttr(kEarth), beads - price}});
}

// Moves stored experience into one carried pet, raising as many levels as it pays for, and takes
// from the pool only what the pet could use.
void GameSession::givePoolExp(int mode, std::int64_t amount, int position, const std::string& pet) {
  const std::string name = describe(Mod_Home::POOL_ACTION) + " giving to " + pet;
  const std::vector<PetRow> pets = m_accounts.pets(m_role);
  // Both guid and slot must match the same pet, so a request made before the pets were rearranged
  // finds nothing.
  const auto row = std::find_if(pets.begin(), pets.end(), [&](const PetRow& carried) {
    return carried.guid == pet && carried.slot == position;
  });
  if (row == pets.end()) {
    return log("refused " + name + ": no carried pet in slot " + std::to_string(position));
  }
  HomeStore& homes = m_accounts.homes();
  // The pool is taken as stored, without the daily reset: put-ins and their day are written back
  // unchanged and stay a matching pair.
  HomeStore::Pool pool = homes.pool(m_role);
  std::int64_t given = mode == kPoolGiveAll ? pool.exp : amount;
  // Zero and negative amounts are refused along with those beyond the store; a negative one would
  // otherwise add to the pool. This also covers giving everything from an empty pool.
  if (given <= 0 || given > pool.exp) {
    return log("refused " + name + ": " + std::to_string(given) + " of " +
               std::to_string(pool.exp) + " stored");
  }
  // A pet stands at most the VIP level's addition above the role (the stand-in VIP rows add
  // their own level).
  const RoleStats stats = m_accounts.stats(m_role);
  // A role of level 30 with VIP level 2 can raise its pets to 32, but never beyond kPetLevelMax.
  const int cap = std::min(kPetLevelMax, stats.level + stats.vipLevel);
  int level = row->level;
  std::int64_t exp = homes.petExp(pet);
  // A pet at the cap may still take an amount that leaves it short of its next level. One that
  // would fill the level is refused whole, and at the highest level nothing is taken at all.
  if (level >= kPetLevelMax || (level >= cap && exp + given >= HomeStore::petNeedExp(level))) {
    return log("refused " + name + ": level " + std::to_string(level) + " at the cap " +
               std::to_string(cap));
  }
  exp += given;
  // Each round pays one level and tests the rest against the need of the next. With 230 experience
  // and a need of 100, the level rises once and 130 is compared with the following need.
  while (level < cap && exp >= HomeStore::petNeedExp(level)) {
    exp -= HomeStore::petNeedExp(level);
    ++level;
  }
  // At the cap the pet takes only what keeps it below its next level; the rest stays stored.
  if (const std::int64_t room = HomeStore::petNeedExp(level) - 1; exp > room) {
    given -= exp - room;
    exp = room;
  }
  pool.exp -= given;
  homes.setPool(m_role, pool);
  homes.setPetExp(pet, exp);
  // `row` points into the local list fetched at the start, so row->level is still the old level
  // here and at the push below, even after setPetLevel().
  if (level != row->level) m_accounts.setPetLevel(m_role, pet, level);
  log("answered " + name + ": " + std::to_string(given) + " experience, level " +
      std::to_string(level));
  sendPool();
  if (level != row->level) {
    sendPetDelta(pet, character::PetData::EM_PET_DETAIL_ATTR_LEVEL, level);
  }
  sendPetDelta(pet, character::PetData::EM_PET_DETAIL_ATTR_EXP, static_cast<std::int32_t>(exp));
}

// Raises the grade of the drug to be put in next, by one step or, for a high enough VIP level,
// straight to the top.
void GameSession::refreshDrug(bool toTop) {
  using launcher::ServerConfig;
  const std::string name =
      describe(Mod_Home::POOL_ACTION) + (toTop ? " refreshing to the top" : " refreshing");
  HomeStore& homes = m_accounts.homes();
  HomeStore::Pool pool = homes.pool(m_role);
  if (pool.drug >= HomeStore::TOP_DRUG) return log("refused " + name + ": at the top grade");
  RoleStats stats = m_accounts.stats(m_role);
  if (toTop && stats.vipLevel < kRefreshTopVip) {
    return log("refused " + name + ": VIP " + std::to_string(stats.vipLevel));
  }
  // Free refreshes cover single steps only; going straight to the top always costs its price and
  // leaves them untouched.
  const bool free = !toTop && pool.freeRefreshes > 0;
  const int price = toTop ? ServerConfig::DurgRefreshToTopCost
                          : (free ? 0 : ServerConfig::ExperiencePoolFreshFirstGold);
  if (stats.ingots < price) {
    return log("refused " + name + ": " + std::to_string(stats.ingots) + " ingots for " +
               std::to_string(price));
  }
  if (free) --pool.freeRefreshes;
  countToday(DailyCountStore::POOL);
  // The development server's refresh always rises one grade.
  pool.drug = toTop ? HomeStore::TOP_DRUG : pool.drug + 1;
  homes.setPool(m_role, pool);
  stats.ingots -= price;
  // A free refresh leaves the ingots alone, so the stats are neither saved nor pushed.
  if (price > 0) m_accounts.setStats(m_role, stats);
  log("answered " + name + ": grade " + std::to_string(pool.drug) + " for " +
      std::to_string(price) + " ingots");
  sendPool();
  if (price > 0) {
    sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  }
}

}  // namespace devserver
