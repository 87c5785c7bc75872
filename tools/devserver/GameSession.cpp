/*
 * Serves one game client over its socket: it checks the gateway header, then repeats header, body
 * and handler for each frame, and sends answers through an ordered outbox. Login sets m_openId,
 * the scene request sets m_role and a town entry sets m_inTown; handlers refuse when the one they
 * need is empty, so the client has to go through these steps in order. Accounts and its stores are
 * shared by all sessions, while action points, queues, practice time and used codes belong to this
 * connection. Pending reads and writes hold the shared pointer that keeps the session alive.
 */
#include "devserver/GameSession.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <string>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Mod.h"
#include "core/protocols/Mod_Time.h"
#include "core/protocols/Protocol.h"
#include "devserver/Accounts.h"
#include "devserver/ActivityStore.h"
#include "devserver/FateCardStore.h"
#include "devserver/ItemStore.h"
#include "devserver/MissionStore.h"
#include "devserver/NameCheck.h"
#include "devserver/NpcTable.h"
#include "devserver/OnlinePlayers.h"
#include "devserver/ProgressStore.h"
#include "devserver/QuestStore.h"
#include "devserver/RequestLog.h"
#include "devserver/Towns.h"
#include "devserver/Unlocks.h"
#include "family/Family.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "familywar/Mod_FamilyWar.h"
#include "hud/FunctionEnum.h"
#include "hud/Mod_GuideTip.h"
#include "items/ItemData.h"
#include "launcher/LoginView.h"
#include "timedevent/Mod_Boss.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Task.h"
#include "town/Mod_Town.h"
#include "town/NpcData.h"

namespace devserver {

namespace {

using character::Mod_Player;
using core::DataUtils;
using town::Mod_Npc;

// Width of the login time text and of the login signature in Connect.
constexpr std::size_t kTimeTextWidth = 16;
constexpr std::size_t kSignatureWidth = 40;
// Action points cost 5 ingots and 5 more for each purchase of the day; one buys this many.
constexpr std::int64_t kPowerPrice = 5;
constexpr std::int64_t kBoughtPower = 20;

// The role's mark of a tutorial guide it has reported done.
std::string guideMark(int guideId) { return "guide:" + std::to_string(guideId); }

// Gives the log line of onRegister a readable code; a value without its own case, UNKNOWN_ERROR
// among them, takes the default.
const char* outcomeName(int code) {
  switch (code) {
    case Mod_Player::SUCCEED:
      return "SUCCEED";
    case Mod_Player::SAME_NAME:
      return "SAME_NAME";
    case Mod_Player::ILLEGAL_NAME:
      return "ILLEGAL_NAME";
    case Mod_Player::TOP_LIMIT:
      return "TOP_LIMIT";
    default:
      return "UNKNOWN_ERROR";
  }
}

}  // namespace

// The item record after the table id: bind, GUID, then the star and no holes for equipment,
// the level 1 of a soul item or the count of any other item.
void writeItemRecord(platform::ByteArray& body, const StoredItem& item) {
  // The class is the millions part of the table id: 10000123 / 1000000 gives 10, equipment, and
  // 17000005 gives 17, a soul item. Callers write the slot and the table id themselves before
  // calling this.
  const int itemClass = item.tableId / 1000000;
  body.writeByte(0);
  DataUtils::write(DataUtils::GuidUtil, item.guid, body);
  if (itemClass == 10) {
    body.writeByte(item.star);
    body.writeByte(0);
  } else {
    // A soul item keeps its level in the star field, and one stored with star 0 still goes out as
    // level 1.
    body.writeByte(itemClass == 17 ? std::max(1, item.star) : item.count);
  }
}

namespace {

// Every detail attribute of a role, each in its wire form: what it has gathered, the rest at
// a new role's values.
std::vector<character::PlayerDetailDelta::Attr> detailOf(const Role& role, const RoleStats& stats) {
  using Attr = character::PlayerDetailAttrEnum;
  using Form = character::PlayerDetailDelta::Form;
  // Filled in index order without gaps, so that attrs[Attr::NAME] and the other lookups below hit
  // the attribute of that index. Leaving one out of the loop would shift every attribute after it.
  std::vector<character::PlayerDetailDelta::Attr> attrs;
  for (int index = 0; index < Attr::SIZE; ++index) {
    const Form form = character::PlayerDetailDelta::formOf(index);
    core::Value value = std::int64_t{0};
    // The default has to be of the kind its form is written as: a string for text and GUID forms,
    // a list for awards, and the number 0 for the rest.
    if (form == Form::Text32 || form == Form::Guid) value = std::string();
    if (form == Form::Award) value = core::ValueList{};
    attrs.push_back({index, std::move(value)});
  }
  attrs[Attr::NAME].value = role.name;
  attrs[Attr::SEX].value = role.role < 3 ? 1 : 2;  // the first three role bytes are male
  attrs[Attr::LEVEL].value = stats.level;
  attrs[Attr::EXP].value = stats.exp;
  // This value stays only for the seeded player; sendPlayerDetail replaces it with the session's
  // own action points.
  attrs[Attr::ACTION_POINT].value = 200;
  attrs[Attr::ROLE_ID].value = role.modelId();
  attrs[Attr::HP].value = 100;
  attrs[Attr::MAX_HP].value = 100;
  attrs[Attr::HUMAN_DETAIL_ATTR_MONEY].value = stats.silver;
  attrs[Attr::HUMAN_DETAIL_ATTR_GOLD].value = stats.ingots;
  attrs[Attr::HUMAN_DETAIL_ATTR_CAVE_GUID].value = DataUtils::GUID_INVALID;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_HOME_TYPE].value = -1;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL].value = stats.vipLevel;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_VIP_EXP].value = stats.vipExp;
  // Holds for a role without a family; sendPlayerDetail puts the family's GUID here when it finds
  // a membership.
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_FAMILYGUID].value = DataUtils::GUID_INVALID;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCITY].value = -1;
  attrs[Attr::LAST_TOWN].value = role.townId;
  return attrs;
}

// The seeded player's equipment slots and carried-pet slots.
constexpr int kEquipSlots = 10;
constexpr int kSeededPetSlots = 5;

}  // namespace

// Writes one pet record without its slot, which the callers write first. The fields have no tags,
// so their order is the format, and the record's length changes only with the number of open stone
// holes.
void writePet(platform::ByteArray& body, const PetRow& pet, int grow,
              const std::array<int, PetStoneStore::HOLES>& stones, std::int64_t exp) {
  DataUtils::write(DataUtils::GuidUtil, pet.guid, body);
  // The name fills a fixed block of SIZE32 bytes, so the fields after it keep their offsets
  // whatever the length of the name.
  body.writeBytes(DataUtils::transStrToByteArray(pet.name, DataUtils::SIZE32).data(),
                  DataUtils::SIZE32);
  body.writeByte(pet.level);
  // Experience is held in 64 bits but travels as an unsigned 32-bit number.
  body.writeUnsignedInt(static_cast<std::uint32_t>(exp));
  body.writeInt(pet.model);
  body.writeInt(0);  // resting
  body.writeInt(pet.tableId);
  for (const std::int32_t value : {1, 1, 1}) body.writeInt(value);  // element, profession, quality
  for (const std::int32_t value : {100, 100, grow, 0, 10}) body.writeInt(value);  // life to speed
  for (const std::int32_t value : {20, 10}) body.writeInt(value);                 // attack, defense
  for (int i = 0; i < 10; ++i) body.writeInt(0);  // ratings to damage reduction
  // The number of holes follows from the pet's level, not from the stones set in them. It is
  // written ahead of the stones so the reader knows how many follow, and it must not exceed
  // PetStoneStore::HOLES, the size of the array read below.
  const int open = PetStoneStore::openHoles(pet.level);
  body.writeInt(open);
  for (int hole = 0; hole < open; ++hole) body.writeInt(stones[static_cast<std::size_t>(hole)]);
  for (int i = 0; i < 5; ++i) body.writeInt(0);  // life cases
  body.writeByte(0);                             // no skills
  body.writeInt(-1);                             // no fate card
  body.writeByte(0);
}

// Builds the request table at the first call and shares it between all sessions. An entry joins
// the record that decode() reads the body by, the widths of its fixed byte blocks in field order,
// and the method that answers.
const std::map<int, GameSession::Handler>& GameSession::handlers() {
  static const std::map<int, Handler> table = [] {
    std::map<int, Handler> entries{
        {Mod_Player::Connect.protocol_req,
         {&Mod_Player::Connect, {kTimeTextWidth, kSignatureWidth}, &GameSession::onConnect}},
        {Mod_Player::Register.protocol_req,
         {&Mod_Player::Register, {DataUtils::SIZE32}, &GameSession::onRegister}},
        {Mod_Player::GET_SCENE_INFO.protocol_req,
         {&Mod_Player::GET_SCENE_INFO, {}, &GameSession::onSceneInfo}},
        {Mod_Player::Server_Tick.protocol_req,
         {&Mod_Player::Server_Tick, {}, &GameSession::onServerTick}},
        {Mod_Player::NewItem.protocol_req, {&Mod_Player::NewItem, {}, &GameSession::onNewItem}},
        {Mod_Player::UseItem.protocol_req, {&Mod_Player::UseItem, {}, &GameSession::onUseItem}},
        {Mod_Player::MoveItem.protocol_req, {&Mod_Player::MoveItem, {}, &GameSession::onMoveItem}},
        {Mod_Player::DiscardItem.protocol_req,
         {&Mod_Player::DiscardItem, {}, &GameSession::onDiscardItem}},
        {Mod_Player::RequestSortItem.protocol_req,
         {&Mod_Player::RequestSortItem, {}, &GameSession::onSortItem}},
        {Mod_Player::OpenBox.protocol_req, {&Mod_Player::OpenBox, {}, &GameSession::onOpenBox}},
        {Mod_Player::Prepare_Enter_TOWN.protocol_req,
         {&Mod_Player::Prepare_Enter_TOWN, {}, &GameSession::onEnterTown}},
        {Mod_Player::Get_Player_Detail.protocol_req,
         {&Mod_Player::Get_Player_Detail, {}, &GameSession::onPlayerDetail}},
        {town::Mod_Town::RequestBaseAttr.protocol_req,
         {&town::Mod_Town::RequestBaseAttr, {}, &GameSession::onBaseAttr}},
        {town::Mod_Town::Move_To.protocol_req,
         {&town::Mod_Town::Move_To, {}, &GameSession::onMoveTo}},
        {town::Mod_Town::LeaveFamilyCity.protocol_req,
         {&town::Mod_Town::LeaveFamilyCity, {}, &GameSession::onLeaveFamilyCity}},
        {Mod_Npc::ShowEventList.protocol_req,
         {&Mod_Npc::ShowEventList, {}, &GameSession::onShowEventList}},
        {Mod_Npc::OpenShop.protocol_req, {&Mod_Npc::OpenShop, {}, &GameSession::onOpenShop}},
        {Mod_Npc::Keys.protocol_req, {&Mod_Npc::Keys, {DataUtils::SIZE32}, &GameSession::onKeys}},
        {Mod_Player::START_PRACTICE.protocol_req,
         {&Mod_Player::START_PRACTICE, {}, &GameSession::onPractice}},
        {Mod_Player::QueueAccelerate.protocol_req,
         {&Mod_Player::QueueAccelerate, {}, &GameSession::onQueueAccelerate}},
        {Mod_Player::QueueOpen.protocol_req,
         {&Mod_Player::QueueOpen, {}, &GameSession::onQueueOpen}},
        {hud::Mod_GuideTip::Guide_Tip_Open.protocol_req,
         {&hud::Mod_GuideTip::Guide_Tip_Open, {}, &GameSession::onTipOpened}},
        {town::Mod_Task::AcceptTask.protocol_req,
         {&town::Mod_Task::AcceptTask, {}, &GameSession::onAcceptQuest}},
        {town::Mod_Task::SubmitTask.protocol_req,
         {&town::Mod_Task::SubmitTask, {}, &GameSession::onSubmitQuest}},
        {town::Mod_Task::CanceledTask.protocol_req,
         {&town::Mod_Task::CanceledTask, {}, &GameSession::onCancelQuest}},
        {Mod_Player::BUY_POWER.protocol_req,
         {&Mod_Player::BUY_POWER, {}, &GameSession::onBuyPower}},
        {Mod_Player::System_Setting.protocol_req,
         {&Mod_Player::System_Setting, {}, &GameSession::onSystemSetting}},
    };
    // merge() takes over only numbers that the table does not hold yet, so for a number used twice
    // the entry added earlier wins. Requests that share a number therefore have to be told apart
    // inside one handler, as onEnterTown does.
    entries.merge(formationHandlers());
    entries.merge(fightHandlers());
    entries.merge(missionHandlers());
    entries.merge(duelHandlers());
    entries.merge(arenaHandlers());
    entries.merge(escortHandlers());
    entries.merge(roleHandlers());
    entries.merge(stoneHandlers());
    entries.merge(recruitHandlers());
    entries.merge(sweepHandlers());
    entries.merge(forgeHandlers());
    entries.merge(towerHandlers());
    entries.merge(nightmareHandlers());
    entries.merge(chatHandlers());
    entries.merge(mailHandlers());
    entries.merge(friendHandlers());
    entries.merge(familyHandlers());
    entries.merge(familyDonateHandlers());
    entries.merge(familyWarHandlers());
    entries.merge(activityHandlers());
    entries.merge(rewardShopHandlers());
    entries.merge(commerceHandlers());
    entries.merge(familyShopHandlers());
    entries.merge(rankHandlers());
    entries.merge(marketHandlers());
    entries.merge(homeHandlers());
    entries.merge(fateCardHandlers());
    entries.merge(lootHandlers());
    entries.merge(progressHandlers());
    return entries;
  }();
  return table;
}

std::string GameSession::describe(const core::ActionRecord& record) {
  // A module that names none of its records is logged by the request's number.
  std::string described = core::Protocol::getProtocolDescription(record.request);
  return described.empty() ? "request " + std::to_string(record.protocol_req) : described;
}

// Collects the request names of the registered modules once, so that route() can name a request in
// the log even when no handler exists for it.
const std::map<int, std::string>& GameSession::requestNames() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> m;
    for (const auto& [module, table] : core::Mod::Modules()) {
      for (const core::NamedRecord& named : table.Actions()) {
        const core::ActionRecord& record = *named.record;
        // Requests arrive as 0 to 65535, so a record with a negative number can never be looked
        // up.
        if (record.protocol_req < 0) continue;
        // emplace keeps the first name when two records share a request number; the later one is
        // dropped.
        m.emplace(record.protocol_req,
                  std::string(table.name) + "(module:" + std::to_string(record.module) + "), " +
                      std::string(named.name) + "(action:" + std::to_string(record.action) + ")");
      }
    }
    return m;
  }();
  return names;
}

// The timers take their executor from m_socket, so that member has to be declared, and thereby
// built, before them.
GameSession::GameSession(asio::ip::tcp::socket socket, Accounts& accounts, Towns& towns,
                         OnlinePlayers& online, RequestLog& log, std::string loginKey,
                         const platform::WallClock& clock)
    : m_socket(std::move(socket)),
      m_accounts(accounts),
      m_towns(towns),
      m_online(online),
      m_log(log),
      m_loginKey(std::move(loginKey)),
      m_clock(clock),
      m_sweepTimer(m_socket.get_executor()),
      m_treeTimer(m_socket.get_executor()),
      m_warClock(m_socket.get_executor()) {
  // The error-code form keeps a peer that has already gone from throwing out of the constructor;
  // its log lines then carry "?". The text is stored now because a closed socket can no longer be
  // asked for its remote end.
  std::error_code error;
  const auto remote = m_socket.remote_endpoint(error);
  m_peer = error ? "?" : remote.address().to_string() + ":" + std::to_string(remote.port());
}

// Reading begins here and not in the constructor, because shared_from_this() works only once a
// shared_ptr owns the session.
void GameSession::start() {
  log("connected");
  readGatewayHeader();
}

// Ends the session from this side. The clock is read first because disconnected() stamps the time
// the role went offline, and the timers are cancelled before the socket goes so that their waits
// do not keep running for a closed connection.
void GameSession::close() {
  readClock();
  m_sweepTimer.cancel();
  m_treeTimer.cancel();
  m_warClock.cancel();
  if (m_towerClimb) m_towerClimb->cancel();
  m_towerClimb.reset();
  if (m_researchEnd) m_researchEnd->cancel();
  m_researchEnd.reset();
  // A read still pending when the socket closes ends with an error and calls disconnected() again,
  // so the steps there can run twice for one session.
  disconnected();
  // Shutdown and close fail on a socket the client has already dropped; the error codes keep that
  // from throwing.
  std::error_code ignored;
  m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  m_socket.close(ignored);
}

// Reads the fixed block that comes before the first frame. Only its beginning is compared with the
// prefix and the remaining bytes are dropped. The captured shared pointer matters here: the server
// keeps just a weak one, so without it the session would be destroyed while the read is pending.
void GameSession::readGatewayHeader() {
  asio::async_read(m_socket, asio::buffer(m_gateway),
                   [self = shared_from_this()](std::error_code error, std::size_t) {
                     if (error) return self->log("closed before the gateway header");
                     const std::string_view text(
                         reinterpret_cast<const char*>(self->m_gateway.data()),
                         self->m_gateway.size());
                     if (!text.starts_with(GATEWAY_PREFIX)) {
                       self->log("refused: not a gateway header");
                       return self->close();
                     }
                     self->readFrameHeader();
                   });
}

// One turn of the request loop: the header, then readBody(), then route(), then back here. One
// read is pending at a time, which is why m_header and m_body can be reused for each frame.
void GameSession::readFrameHeader() {
  asio::async_read(m_socket, asio::buffer(m_header),
                   [self = shared_from_this()](std::error_code error, std::size_t) {
                     // An error here is the ordinary end of a connection. No new read is started,
                     // so the session goes away once its other pending operations are done.
                     if (error) {
                       self->readClock();
                       self->disconnected();
                       return self->log("disconnected");
                     }
                     platform::ByteArray bytes(self->m_header.data(), self->m_header.size());
                     const core::FrameHeader header = core::FrameHeader::read(bytes);
                     // Requests go by their 16 wire bits, 0 to 65535.
                     const int request = static_cast<std::uint16_t>(header.number);
                     const std::int32_t length = header.length;
                     // Checked before the body buffer is sized, since a negative length would turn
                     // into a huge std::size_t. A refused length ends the connection: without
                     // reading that body, the start of the next frame cannot be found.
                     if (length < 0 || length > MAX_BODY) {
                       self->log("refused request " + std::to_string(request) + ": body length " +
                                 std::to_string(length));
                       return self->close();
                     }
                     self->readBody(request, static_cast<std::size_t>(length));
                   });
}

// The length has passed the limit in readFrameHeader(). For a length of 0 the read completes at
// once without an error, so requests without a body take the same path.
void GameSession::readBody(int request, std::size_t length) {
  m_body.resize(length);
  asio::async_read(m_socket, asio::buffer(m_body),
                   [self = shared_from_this(), request](std::error_code error, std::size_t) {
                     // The time is read once for each request, so whatever the handler stamps or
                     // compares uses the same second.
                     self->readClock();
                     if (error) {
                       self->disconnected();
                       return self->log("disconnected inside a request");
                     }
                     platform::ByteArray body(self->m_body.data(), self->m_body.size());
                     // Body fields are little-endian; the answers built below set the same order
                     // before their first write.
                     body.setEndian(platform::Endian::Little);
                     self->route(request, body);
                     // The next header is awaited only after the handler has returned, so the
                     // requests of one client are answered in the order they came. When the
                     // handler has closed the socket, this read fails and the loop ends there.
                     self->readFrameHeader();
                   });
}

// Finds the handler, decodes the body and calls it. A request without a handler is logged and
// skipped; its body has already been read in full, so the stream still stands at the next frame.
void GameSession::route(int request, platform::ByteArray& body) {
  const auto& table = handlers();
  const auto handler = table.find(request);
  if (handler == table.end()) {
    const auto& names = requestNames();
    const auto name = names.find(request);
    log("unhandled request " + std::to_string(request) + ": " +
        (name == names.end() ? std::string("unknown record") : name->second) + ", " +
        std::to_string(body.length()) + " bytes");
    return;
  }
  // An exception costs the client this one request, not the connection. A body that ends too early
  // is caught first and logged as malformed, anything else as failed. Changes a handler made
  // before it threw are not taken back.
  try {
    const core::ValueList values = decode(handler->second, body);
    (this->*handler->second.answer)(values);
  } catch (const platform::EndOfDataError&) {
    log("malformed " + describe(*handler->second.record) + ": " + std::to_string(body.length()) +
        " bytes");
  } catch (const std::exception& error) {
    log("failed " + describe(*handler->second.record) + ": " + error.what());
  }
}

// Turns a body into values by the field types of the request's record, so the index a handler uses
// in values.at() is the field's position in that record. Bytes left after the last field are
// ignored.
core::ValueList GameSession::decode(const Handler& handler, platform::ByteArray& body) {
  core::ValueList values;
  auto width = handler.blockWidths.begin();
  for (const core::Field& field : handler.record->request) {
    // Such a field carries no length of its own, so it takes the next width of the handler entry.
    // In Connect the time text gets 16 bytes and the signature 40; once the widths are used up,
    // DataUtils::read decides.
    if (field.type == core::FieldType::MultiByteUtil && width != handler.blockWidths.end()) {
      values.emplace_back(body.readUTFBytes(*width++));
    } else if (field.type == core::FieldType::List) {
      // A list without a count: its records fill the rest of the body.
      core::ValueList records;
      // A list type without nested fields would consume nothing and loop forever, so it gives an
      // empty list. As the loop takes all remaining bytes, a list can only be the last field of a
      // request.
      while (body.bytesAvailable() > 0 && !field.nested.empty()) {
        core::ValueList record;
        for (const core::Field& inner : field.nested) {
          record.push_back(DataUtils::read(inner.type, body));
        }
        records.emplace_back(std::move(record));
      }
      values.emplace_back(std::move(records));
    } else {
      values.push_back(DataUtils::read(field.type, body));
    }
  }
  return values;
}

// Logs a user in on this connection. The user's id is kept only after the signature has matched,
// so an empty m_openId means nobody has logged in, which later handlers test.
void GameSession::onConnect(const core::ValueList& values) {
  const std::string openId = values.at(0).asText();
  // The signature is the client's: over the id, the time text and the shared key.
  const std::string time = values.at(4).asText();
  if (m_loginKey.empty() ||
      values.at(5).asText() != launcher::LoginView::signature(openId, time, m_loginKey)) {
    log("refused " + describe(Mod_Player::Connect) + " for \"" + openId +
        "\": " + (m_loginKey.empty() ? "no login key (--settings)" : "wrong signature"));
    return close();
  }
  m_openId = openId;
  m_serverId = static_cast<int>(values.at(1).asInt());
  // A user without a role is no error: the reply then says there is none, and the client can go on
  // to register one.
  const auto role = m_accounts.findByOpenId(m_openId);
  log("answered " + describe(Mod_Player::Connect) + " for \"" + m_openId +
      "\": " + (role ? "SUCCEED " + role->guid : std::string("FIRST_TIME")));
  sendConnectReply(m_openId, role);
  sendServerTime();
}

// Creates a role for the user logged in on this connection. The checks run from cheap to costly,
// and the first that fails sets the code, so the accounts are touched only for an acceptable name.
void GameSession::onRegister(const core::ValueList& values) {
  const std::string openId = values.at(0).asText();
  const int chosen = static_cast<int>(values.at(1).asInt());
  const std::string name = values.at(2).asText();
  int code = Mod_Player::SUCCEED;
  std::optional<Role> created;
  if (openId.empty() || openId != m_openId) {
    code = Mod_Player::UNKNOWN_ERROR;  // not the user that logged in on this connection
  } else if (!NameCheck::acceptable(name)) {
    code = Mod_Player::ILLEGAL_NAME;
  } else {
    const Accounts::Creation creation = m_accounts.create(openId, name, chosen);
    // at() throws for an outcome missing from this map, and route() would then log the request as
    // failed without a reply; a new Accounts::Outcome needs an entry here.
    static const std::map<Accounts::Outcome, int> codes{
        {Accounts::Outcome::Created, Mod_Player::SUCCEED},
        {Accounts::Outcome::SameName, Mod_Player::SAME_NAME},
        {Accounts::Outcome::HasRole, Mod_Player::TOP_LIMIT},
    };
    code = codes.at(creation.outcome);
    created = creation.role;
  }
  log("answered " + describe(Mod_Player::Register) + " for \"" + openId + "\" name \"" + name +
      "\": " + outcomeName(code) + (created ? " " + created->guid : std::string()));
  sendReply(Mod_Player::Register.protocol_res, Mod_Player::Register.response,
            {openId, chosen, code});
  // The client learns its new role from a login reply that it does not ask for again.
  if (created) sendConnectReply(openId, created);
}

// Ties the connection to a role and pushes what the client needs on entry. The scene reply goes
// first and m_role is set right after it, because most of the pushes below look up their data by
// m_role.
void GameSession::onSceneInfo(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  const auto role = m_accounts.findByGuid(guid);
  // The GUID comes from the client, so the role behind it must belong to the user who logged in
  // here.
  if (!role || role->openId != m_openId) {
    log("refused " + describe(Mod_Player::GET_SCENE_INFO) + ": no role " + guid + " for \"" +
        m_openId + "\"");
    return;
  }
  log("answered " + describe(Mod_Player::GET_SCENE_INFO) + " for " + guid + ": town " +
      std::to_string(role->townId));
  sendReply(Mod_Player::GET_SCENE_INFO.protocol_res, Mod_Player::GET_SCENE_INFO.response,
            {m_serverId, role->townId, role->x, role->y});
  m_role = guid;
  // The session pointer marks whose entry this is: disconnected() hands the same pointer to
  // leave(), so that an old connection can be told from a newer one of the same role.
  m_online.join({.guid = role->guid,
                 .name = role->name,
                 .modelId = role->modelId(),
                 .send = toThisSession(),
                 .session = this});
  tellFriendsOnline(true);
  sendPlayerDetail(*role);
  joinEntryFamily();
  // Seeding and topping up come before the containers are sent; done later, the client would show
  // a bag without those items until the next update.
  if (m_accounts.items().seed(m_role)) log("seeded the items of " + m_role);
  if (m_accounts.items().topUpStones(m_role)) log("topped up the stones of " + m_role);
  sendContainer(ItemStore::BAG);
  sendContainer(ItemStore::EQUIP);
  sendFateCards();
  sendGoal();
  sendPets(*role);
  sendDuelActivity(*role);
  const auto member = m_accounts.families().memberOf(m_role);
  // Posts are compared by rank, so an elder and each post numbered above it hear of waiting
  // applicants.
  if (member && member->post >= family::Family::ELDER) tellApplicantsWaiting(member->family, true);
  if (member) pushIncenseCounters();
  // A client starts with the event closed: only an open one is told.
  if (m_accounts.worldBoss().current(serverSeconds())) {
    sendFrame(timedevent::Mod_Boss::ACTIVITY_SWITCH.protocol_res,
              bossSwitchBody(m_accounts, serverSeconds()));
  }
  if (m_accounts.nightmare().open()) sendNightmareOpen();
  // A family signed up for the war hears the war's state.
  if (member && m_accounts.familyWar().entry(member->family)) {
    sendFrame(familywar::Mod_FamilyWar::FAMILY_WAR_ACT_CLICK.protocol_res,
              warStateBody(m_accounts.familyWar(), serverSeconds()));
  }
  // The client starts from none bought; only a day with purchases is told.
  if (m_accounts.shops().marketGroups(m_role, serverDay()) > 0) sendMarket();
  sendEntryAnnouncements();
}

// Empty until the scene request has set a role, or when that role is not found.
// GameServer::raiseLevel relies on this to pass over connections that are not in the scene.
std::string GameSession::roleName() {
  if (m_role.empty()) return {};
  const auto role = m_accounts.findByGuid(m_role);
  return role ? role->name : std::string();
}

// Called by the server's control and not by a request, so it reads the clock itself. It stores the
// level, then tells the client the new value, the functions it unlocks and the goal, in that
// order.
void GameSession::raiseLevel(int level) {
  if (m_role.empty()) return;
  readClock();
  RoleStats stats = m_accounts.stats(m_role);
  // The old level has to be kept before it is overwritten: unlocksBetween() needs both ends to
  // find the functions the raise opens.
  const int before = stats.level;
  stats.level = level;
  m_accounts.setStats(m_role, stats);
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  // A delta carries just the attributes that changed. It goes out under the same number as the
  // full detail.
  character::PlayerDetailDelta::write(
      delta, m_role, {{character::PlayerDetailAttrEnum::LEVEL, core::Value(std::int64_t{level})}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
  log("raised " + m_role + " from level " + std::to_string(before) + " to " +
      std::to_string(level));
  for (const int id : unlocksBetween(before, level)) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    body.writeInt(id);
    sendFrame(hud::Mod_GuideTip::Guide_Function_Open.protocol_res, body);
    log("pushed " + describe(hud::Mod_GuideTip::Guide_Function_Open) + ": " + std::to_string(id));
    if (id == hud::FunctionEnum::FRIEND) sendRecommendations();
  }
  // The goal the new level reaches becomes claimable.
  sendGoal();
}

// The role enters the town at the position it stands at (design units): the request's
// position is in scene pixels and only says where the client stood.
void GameSession::onEnterTown(const core::ValueList& values) {
  // The mission entry shares the request number; its first value is then the role's run, or
  // the war town for the family war scene.
  if (entersMissionRun(values)) return onEnterMission(values);
  if (values.at(0).asInt() == FamilyWarStore::WAR_TOWN) return enterWarScene(values);
  // The role is looked up by the login and not taken from the request, so a client can bring only
  // its own role into a town.
  const auto role = m_accounts.findByOpenId(m_openId);
  if (m_openId.empty() || !role) {
    log("refused " + describe(Mod_Player::Prepare_Enter_TOWN) + ": no role for \"" + m_openId +
        "\"");
    return;
  }
  const int town = static_cast<int>(values.at(0).asInt());
  log("answered " + describe(Mod_Player::Prepare_Enter_TOWN) + " for " + role->guid + ": town " +
      std::to_string(town));
  // A town entry ends any stay in the war scene.
  m_warClock.cancel();
  m_war.reset();
  // Only the town changes; the stored x and y are written back as they were.
  m_accounts.setPlace(role->guid, town, role->x, role->y);
  // The town gets a callback to this connection, through which it can send frames about other
  // players. m_inTown is set next and marks that there is a figure to take out again in
  // leaveTown().
  m_towns.enter({.guid = role->guid,
                 .name = role->name,
                 .roleId = role->modelId(),
                 .townId = town,
                 .x = role->x,
                 .y = role->y},
                toThisSession());
  m_inTown = role->guid;
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(0);  // entered
  body.writeInt(town);
  body.writeByte(0);
  body.writeFloat(static_cast<float>(role->x));
  body.writeFloat(static_cast<float>(role->y));
  DataUtils::write(DataUtils::GuidUtil, role->guid, body);
  sendFrame(Mod_Player::Prepare_Enter_TOWN.protocol_res, body);
  sendQueues();
  // The marks are kept in the accounts and not in the session, so guides reported on an earlier
  // connection count too.
  const auto reported = [this, &role](int guideId) {
    return m_accounts.activities().marked(role->guid, guideMark(guideId)).has_value();
  };
  if (const auto guide = m_guide.start(reported)) sendTipOpen(*guide);
  sendQuestState(role->guid);
  if (town == WorldBossStore::TOWN) sendBossEntry();
}

void GameSession::onBaseAttr(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  // Answers only for the role this connection brought into a town.
  if (m_inTown.empty() || guid != m_inTown) {
    log("refused " + describe(town::Mod_Town::RequestBaseAttr) + ": " + guid + " is in no town");
    return;
  }
  log("answered " + describe(town::Mod_Town::RequestBaseAttr) + " for " + guid + ": town " +
      std::to_string(m_towns.find(guid)->townId));
  m_towns.announce(guid);
}

// A walk in a town is told to the town's other players and kept as the role's place; a walk
// in a mission run, which no other player sees, is only logged.
void GameSession::onMoveTo(const core::ValueList& values) {
  // Past the refusal below exactly one of the two holds: the figure for a role in a town, the run
  // for one in a mission. The run is looked up only when there is no figure, so testing the figure
  // is enough from there on.
  const Towns::Figure* figure = m_inTown.empty() ? nullptr : m_towns.find(m_inTown);
  const auto run =
      figure != nullptr || m_role.empty() ? std::nullopt : m_accounts.missions().run(m_role);
  if (figure == nullptr && !run) {
    log("refused " + describe(town::Mod_Town::Move_To) + ": no role in a town or a mission run");
    return;
  }
  const int stop = static_cast<int>(values.at(0).asInt());
  const double x = values.at(3).asNumber();
  const double y = values.at(4).asNumber();
  const std::string where = figure != nullptr ? " in town " + std::to_string(figure->townId)
                                              : " in mission run " + std::to_string(run->mission);
  const std::string& guid = figure != nullptr ? m_inTown : m_role;
  // The start point is taken from the request for the log alone; the stored place and the figure
  // use the target at indexes 3 and 4.
  log("moved " + guid + where + " from " + std::to_string(values.at(1).asInt()) + "," +
      std::to_string(values.at(2).asInt()) + " to " + std::to_string(static_cast<int>(x)) + "," +
      std::to_string(static_cast<int>(y)) + " stop " + std::to_string(stop));
  if (figure == nullptr) return;
  // A walk in the war scene leaves the role's place in its town.
  if (!m_war) m_accounts.setPlace(m_inTown, figure->townId, x, y);
  m_towns.move(m_inTown, stop, x, y);
}

// Out of the family city the role goes back to the starting town.
void GameSession::onLeaveFamilyCity(const core::ValueList&) {
  const auto role = m_accounts.findByOpenId(m_openId);
  if (m_openId.empty() || !role) {
    log("refused " + describe(town::Mod_Town::LeaveFamilyCity) + ": no role");
    return;
  }
  log("answered " + describe(town::Mod_Town::LeaveFamilyCity) + " for " + role->guid);
  // Changes the stored place only; m_inTown and the figure in Towns stay as they are until another
  // call moves them.
  m_accounts.setPlace(role->guid, Accounts::START_TOWN, Accounts::START_X, Accounts::START_Y);
  sendReply(town::Mod_Town::LeaveFamilyCity.protocol_res, town::Mod_Town::LeaveFamilyCity.response,
            {Accounts::START_TOWN, static_cast<float>(Accounts::START_X),
             static_cast<float>(Accounts::START_Y)});
}

// Clearing m_inTown makes a second call do nothing, which disconnected() needs because it can run
// more than once.
void GameSession::leaveTown() {
  if (m_inTown.empty()) return;
  m_towns.leave(m_inTown);
  m_inTown.clear();
}

// Takes the role out of what the sessions share: its town, the online list and its family's
// presence. A connection that never reached the scene has an empty m_role and stops after the
// town. The friends are told last, since the answer depends on whether the role is still listed
// after this connection has left.
void GameSession::disconnected() {
  leaveTown();
  m_war.reset();
  if (m_role.empty()) return;
  m_online.leave(m_role, this);
  m_accounts.families().setOffline(m_role, serverSeconds());
  // A role that logged in again on another connection stays online.
  if (m_online.find(m_role) == nullptr) tellFriendsOnline(false);
}

void GameSession::onPlayerDetail(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  // The seeded player is not looked up in the accounts; its data is made up in sendSeededPlayer()
  // and sent under the other-player number.
  if (!m_openId.empty() && guid == SEEDED_GUID) {
    log("answered " + describe(Mod_Player::Get_OtherPlayer_Detail) + " for " + guid);
    sendSeededPlayer();
    return;
  }
  const auto role = m_accounts.findByGuid(guid);
  if (m_openId.empty() || !role) {
    log("refused " + describe(Mod_Player::Get_Player_Detail) + ": no role " + guid);
    return;
  }
  log("answered " + describe(Mod_Player::Get_Player_Detail) + " for " + guid);
  sendPlayerDetail(*role);
  // The formation list follows the first detail unasked, once the client's HUD waits for it.
  if (!m_formationsPushed && guid == m_role) {
    m_formationsPushed = true;
    sendDeployList("pushed ");
  }
}

void GameSession::onShowEventList(const core::ValueList& values) {
  const int npc = static_cast<int>(values.at(0).asInt());
  const auto quests =
      m_role.empty() ? std::vector<StoredQuest>{} : m_accounts.quests().list(m_role);
  // The events depend on the role's quests and on the phase of the family war, so the list is
  // worked out again for each request. Without a role the quest list is empty and the NPC shows
  // what it offers regardless of quests.
  const auto events = NpcTable::events(npc, quests, m_accounts.familyWar().phase());
  log("answered " + describe(Mod_Npc::ShowEventList) + " for NPC " + std::to_string(npc) + ": " +
      std::to_string(events.size()) + " events");
  sendFrame(Mod_Npc::ShowEventList.protocol_res, NpcTable::eventList(npc, events));
}

// Request 133 opens a shop (kinds 1 and 2) or runs a family war operation (kinds 8, 9, 12).
void GameSession::onOpenShop(const core::ValueList& values) {
  const int npc = static_cast<int>(values.at(0).asInt());
  const int id = static_cast<int>(values.at(1).asInt());
  const int kind = static_cast<int>(values.at(2).asInt());
  // The NPC's family war services run the war operation of their kind.
  static const std::map<int, int> kWarOperations{
      {town::NpcData::EVENT_FAMILY_SIGN, familywar::FamilyWarActivityEnum::SIGN},
      {town::NpcData::EVENT_FAMILY_WAR_GUESS, familywar::FamilyWarActivityEnum::BETTING},
      {town::NpcData::EVENT_FAMILY_WAR_SCENE, familywar::FamilyWarActivityEnum::WAR}};
  // War services are handled before the goods are looked up, so they are not refused for having no
  // shop.
  if (const auto operation = kWarOperations.find(kind); operation != kWarOperations.end()) {
    return familyWarOperate(operation->second);
  }
  const auto goods = NpcTable::goods(npc, id);
  if (!goods || (kind != town::NpcData::EVENT_SHOP && kind != town::NpcData::EVENT_RANDOM_SHOP)) {
    return log("refused " + describe(Mod_Npc::OpenShop) + ": NPC " + std::to_string(npc) +
               " keeps no shop " + std::to_string(id) + " of kind " + std::to_string(kind));
  }
  // The empty role is tested first, so the stats are asked only for a role that exists.
  if (npc == NpcTable::BAG_NPC &&
      (m_role.empty() || m_accounts.stats(m_role).vipLevel < NpcTable::BAG_SHOP_VIP)) {
    return log("refused " + describe(Mod_Npc::OpenShop) + ": the bag's shop needs VIP " +
               std::to_string(NpcTable::BAG_SHOP_VIP));
  }
  log("answered " + describe(Mod_Npc::OpenShop) + ": shop " + std::to_string(id) + ", " +
      std::to_string(goods->size()) + " goods");
  sendFrame(Mod_Npc::OpenShop.protocol_res, NpcTable::shopContents(npc, id, *goods));
}

void GameSession::onKeys(const core::ValueList& values) {
  // The codes already used are kept in the session and passed along, so redeem() can judge a code
  // by what this connection has redeemed before.
  const int result = NpcTable::redeem(values.at(1).asText(), m_usedCodes);
  log("answered Mod_Npc Keys: result " + std::to_string(result));
  sendReply(Mod_Npc::Keys.protocol_res, {DataUtils::IntUtil}, {result});
}

// Meditation codes: 0 sit, 1 stand, 2 take the rest of today's time at once, 3 double; each
// answered with today's time left and experience.
void GameSession::onPractice(const core::ValueList& values) {
  constexpr std::uint32_t kExpPerUnit = 10;  // experience per 15 seconds
  const int code = static_cast<int>(values.at(0).asInt());
  // Code 2 is the only one that changes anything; the others are answered with the values as they
  // stand.
  if (code == 2) {
    // With 3600 s left this adds 3600 / 15 * 10 = 2400 experience. The time is set to 0
    // afterwards, not before, and a repeated code 2 then adds nothing.
    m_practiceExp += m_practiceLeft / 15 * kExpPerUnit;
    m_practiceLeft = 0;
  }
  log("answered " + describe(Mod_Player::START_PRACTICE) + " code " + std::to_string(code) + ": " +
      std::to_string(m_practiceLeft) + " s left");
  sendReply(Mod_Player::UPDATE_PRACTICE.protocol_res, Mod_Player::UPDATE_PRACTICE.response,
            {static_cast<std::int64_t>(m_practiceLeft), static_cast<std::int64_t>(m_practiceExp)});
}

void GameSession::onAcceptQuest(const core::ValueList& values) {
  const int questId = static_cast<int>(values.at(1).asInt());
  QuestStore& quests = m_accounts.quests();
  const auto stored = m_role.empty() ? std::nullopt : quests.find(m_role, questId);
  // Without a role, or while the quest is still open, the quest counts as alive. A finished one is
  // refused once its count reaches the day's limit: with a limit of 3 it can be accepted again
  // after the first and second finish, but not after the third. Code 0 stands for acceptance and
  // is not sent.
  const int code = m_role.empty() || (stored && stored->status != QuestStore::DONE)
                       ? core::OperatorResult::QUEST_ACCEPT_FAIL_ALIVE
                   : stored && stored->finishTimes >= QuestStore::timesPerDay(questId)
                       ? core::OperatorResult::QUEST_ACCEPT_HAVE_FINISH
                       : 0;
  if (code != 0) {
    log("refused " + describe(town::Mod_Task::AcceptTask) + ": quest " + std::to_string(questId));
    return sendResult(code, questId);
  }
  // The finish count is carried into the new run; starting it at 0 would defeat the limit tested
  // above.
  const StoredQuest quest{questId, QuestStore::ACCEPTED, stored ? stored->finishTimes : 0};
  quests.put(m_role, quest);
  log("answered " + describe(town::Mod_Task::AcceptTask) + ": quest " + std::to_string(questId));
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  writeAcceptedQuest(body, quest);
  sendFrame(town::Mod_Task::AcceptTask.protocol_res, body);
}

void GameSession::onSubmitQuest(const core::ValueList& values) {
  const int questId = static_cast<int>(values.at(1).asInt());
  QuestStore& quests = m_accounts.quests();
  const auto stored = m_role.empty() ? std::nullopt : quests.find(m_role, questId);
  // Any stored quest that is not done can be submitted; no further condition is tested.
  if (!stored || stored->status == QuestStore::DONE) {
    log("refused " + describe(town::Mod_Task::SubmitTask) + ": quest " + std::to_string(questId));
    return sendResult(core::OperatorResult::QUEST_SUBMIT_QUEST_NOTALIVE, questId);
  }
  const StoredQuest done{questId, QuestStore::DONE, stored->finishTimes + 1};
  // Stored before doneFlags() is read below, so that the flags sent already include this quest.
  quests.put(m_role, done);
  log("answered " + describe(town::Mod_Task::SubmitTask) + ": quest " + std::to_string(questId));
  platform::ByteArray status;
  status.setEndian(platform::Endian::Little);
  status.writeInt(questId);
  status.writeInt(QuestStore::DONE);
  for (const std::uint32_t word : quests.doneFlags(m_role)) status.writeUnsignedInt(word);
  sendFrame(town::Mod_Task::UpdateTaskStatus.protocol_res, status);
  if (QuestStore::typeOf(questId) != 2) return;
  // A repeatable quest closes its run with its finish count.
  platform::ByteArray count;
  count.setEndian(platform::Endian::Little);
  for (const int value : {questId, 10, 0, done.finishTimes}) count.writeInt(value);
  sendFrame(town::Mod_Task::UpdateTaskParams.protocol_res, count);
}

void GameSession::onCancelQuest(const core::ValueList& values) {
  // The quest id is the first value here, while accepting and submitting carry it as the second.
  const int questId = static_cast<int>(values.at(0).asInt());
  QuestStore& quests = m_accounts.quests();
  const auto stored = m_role.empty() ? std::nullopt : quests.find(m_role, questId);
  if (!stored || stored->status == QuestStore::DONE) {
    log("refused " + describe(town::Mod_Task::CanceledTask) + ": quest " + std::to_string(questId));
    return sendResult(core::OperatorResult::QUEST_ABANDON_QUEST_NOTALIVE, questId);
  }
  quests.remove(m_role, questId);
  log("answered " + describe(town::Mod_Task::CanceledTask) + ": quest " + std::to_string(questId));
  // Success is told as an operator result too, unlike accepting and submitting, which answer with
  // frames of their own.
  sendResult(core::OperatorResult::QUEST_ABANDON_SUCCESS, questId);
}

// Sends all quest data at once on a town entry: the open quests, the repeatable ones with their
// finish counts, and the done flags.
void GameSession::sendQuestState(const std::string& role) {
  QuestStore& quests = m_accounts.quests();
  std::vector<StoredQuest> accepted;
  std::vector<StoredQuest> special;
  for (const StoredQuest& quest : quests.list(role)) {
    if (quest.status != QuestStore::DONE) accepted.push_back(quest);
    // The two lists may overlap: a quest of type 2 finished once and accepted again is in both, as
    // its status is open and its count is 1.
    if (QuestStore::typeOf(quest.questId) == 2 && quest.finishTimes > 0) special.push_back(quest);
  }
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(static_cast<std::int32_t>(accepted.size()));
  for (const StoredQuest& quest : accepted) writeAcceptedQuest(body, quest);
  // This count is one byte, while the count of the open quests above is a full int; the reader has
  // to follow the same widths.
  body.writeByte(static_cast<int>(special.size()));
  for (const StoredQuest& quest : special) {
    body.writeInt(quest.questId);
    body.writeInt(quest.finishTimes);
    body.writeInt(quest.finishTimes);
  }
  for (const std::uint32_t word : quests.doneFlags(role)) body.writeUnsignedInt(word);
  log("pushed " + std::string(town::Mod_Task::NAME) + " UpdateTask for " + role + ": " +
      std::to_string(accepted.size()) + " accepted");
  sendFrame(town::Mod_Task::UpdateTask.protocol_res, body);
}

// Shared by the accept answer and the full quest list, so both describe an open quest in the same
// layout.
void GameSession::writeAcceptedQuest(platform::ByteArray& body, const StoredQuest& quest) {
  body.writeInt(quest.questId);
  body.writeInt(QuestStore::typeOf(quest.questId));
  body.writeInt(quest.status);
  body.writeInt(0);  // the stand-in quests carry no conditions
  body.writeUnsignedInt(0);
}

void GameSession::sendResult(int code, int parameter) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(code);
  body.writeInt(parameter);
  sendFrame(Mod_Player::OperatorResult.protocol_res, body);
}

// Starts from the defaults of detailOf() and lays over them what the session and the stores know.
// Every attribute is sent, so a value missing here reaches the client as its default and not as
// unchanged.
void GameSession::sendPlayerDetail(const Role& role) {
  using Attr = character::PlayerDetailAttrEnum;
  auto attrs = detailOf(role, m_accounts.stats(role.guid));
  attrs[Attr::ACTION_POINT].value = m_actionPoints;
  attrs[Attr::HUMAN_DETAIL_ATTR_CurrentReputation].value = m_accounts.arena().reputation(role.guid);
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_BUYACTIONPOINT_TIMES].value = m_powerBuys;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY].value =
      std::int64_t{m_accounts.progress().draws(role.guid, serverDay())};
  attrs[Attr::SOUND_MUTE].value = m_soundMute;
  attrs[Attr::HUMAN_DETAIL_ATTR_GrowRate].value =
      std::int64_t{m_accounts.petGrowth().points(role.guid).growPoints};
  attrs[Attr::HUMAN_DETAIL_ATTR_HunLi].value = m_accounts.fateCards().soulPower(role.guid);
  // Both lookups must succeed; otherwise the invalid GUID from detailOf() stays and the client
  // sees no family.
  if (const auto member = m_accounts.families().memberOf(role.guid)) {
    if (const auto family = m_accounts.families().family(member->family)) {
      attrs[Attr::EM_HUMAN_DETAIL_ATTR_FAMILYGUID].value = family->guid;
      attrs[Attr::FAMILY_NAME].value = family->name;
    }
  }
  const FamilyStore::Purse purse = m_accounts.families().purse(role.guid);
  attrs[Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU].value = purse.beads;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION].value = purse.contribution;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_FAMILYPARYCOUNT].value = purse.prayers;
  const NightmareStore::Climb climb = m_accounts.nightmare().climb(role.guid);
  attrs[Attr::MENG_YAN_CURR_LAYER].value = std::int64_t{climb.layer};
  attrs[Attr::MENG_YAN_MAX_LAYER].value = std::int64_t{climb.best};
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(body, role.guid, attrs);
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, body);
}

void GameSession::onBuyPower(const core::ValueList&) {
  using Attr = character::PlayerDetailAttrEnum;
  if (m_role.empty()) return log("refused " + describe(Mod_Player::BUY_POWER) + ": no role");
  RoleStats stats = m_accounts.stats(m_role);
  // The price comes from the count before this purchase: 5 ingots with none bought, 10 after one
  // and 15 after two.
  const std::int64_t price = kPowerPrice + kPowerPrice * m_powerBuys;
  if (stats.ingots < price) {
    return log("refused " + describe(Mod_Player::BUY_POWER) + ": " + std::to_string(stats.ingots) +
               " ingots for a price of " + std::to_string(price));
  }
  // Nothing has been changed up to this point, so a refusal leaves ingots, counter and points as
  // they were. The delta below carries the three values that change together.
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  ++m_powerBuys;
  m_actionPoints += kBoughtPower;
  log("answered " + describe(Mod_Player::BUY_POWER) + ": " + std::to_string(price) + " ingots, " +
      std::to_string(m_actionPoints) + " action points");
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(
      delta, m_role,
      {{Attr::ACTION_POINT, m_actionPoints},
       {Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots},
       {Attr::EM_HUMAN_DETAIL_ATTR_BUYACTIONPOINT_TIMES, m_powerBuys}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
}

void GameSession::onSystemSetting(const core::ValueList& values) {
  if (m_role.empty()) return log("refused " + describe(Mod_Player::System_Setting) + ": no role");
  // Any value but 0 is stored as 1. The setting is a member of the session and is not written to
  // the accounts.
  m_soundMute = values.at(0).asInt() != 0 ? 1 : 0;
  log("answered " + describe(Mod_Player::System_Setting) + ": sound mute " +
      std::to_string(m_soundMute));
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(delta, m_role,
                                      {{character::PlayerDetailAttrEnum::SOUND_MUTE, m_soundMute}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
}

void GameSession::sendPets(const Role& role) {
  const std::vector<PetRow> pets = m_accounts.pets(role.guid);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  // The invalid GUID in the owner's place means the receiving player; sendSeededPlayer() writes
  // the other player's GUID in the same place.
  DataUtils::write(DataUtils::GuidUtil, DataUtils::GUID_INVALID, body);  // the own pets
  body.writeByte(0);                                                     // the carried list
  body.writeInt(1);                                                      // with its size
  body.writeInt(m_accounts.petSlots(role.guid));
  // The count is a single byte. Each record is led by its slot, which writePet() leaves to its
  // caller.
  body.writeByte(static_cast<int>(pets.size()));
  for (const PetRow& pet : pets) {
    body.writeByte(pet.slot);
    writePet(body, pet, m_accounts.petGrowth().grow(pet.guid),
             m_accounts.petStones().holes(pet.guid), m_accounts.homes().petExp(pet.guid));
  }
  log("pushed " + std::string(Mod_Player::NAME) + " NewPet for " + role.guid + ": " +
      std::to_string(pets.size()) + " pets");
  sendFrame(Mod_Player::NewPet.protocol_res, body);
}

// Shows a fixed player that has no stored role, in three frames: detail, equipment and pets. Each
// frame carries the same GUID, which tells the client whose data it is. The role and stats are
// local objects, so nothing here is saved.
void GameSession::sendSeededPlayer() {
  Role role;
  role.guid = SEEDED_GUID;
  role.name = SEEDED_NAME;
  role.role = 1;
  RoleStats stats;
  stats.level = 30;
  platform::ByteArray detail;
  detail.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(detail, role.guid, detailOf(role, stats));
  sendFrame(Mod_Player::Get_OtherPlayer_Detail.protocol_res, detail);

  platform::ByteArray equipment;
  equipment.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, role.guid, equipment);
  equipment.writeByte(ItemStore::EQUIP);
  equipment.writeInt(1);
  equipment.writeInt(kEquipSlots);
  // No equipment: the slot count is still sent, followed by zero items.
  equipment.writeByte(0);
  sendFrame(Mod_Player::NewItem.protocol_res, equipment);

  platform::ByteArray pets;
  pets.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, role.guid, pets);
  pets.writeByte(0);  // the carried list
  pets.writeInt(1);
  pets.writeInt(kSeededPetSlots);
  // One pet follows, in slot 0.
  pets.writeByte(1);
  pets.writeByte(0);
  PetRow pet;
  pet.guid = SEEDED_PET_GUID;
  pet.name = "小白";
  pet.level = 20;
  pet.tableId = 1;
  pet.model = 1;
  writePet(pets, pet, PetGrowthStore::START_GROW, m_accounts.petStones().holes(pet.guid), 0);
  sendFrame(Mod_Player::NewPet.protocol_res, pets);
}

// A tick needs no answer. The handler exists so that route() does not log each tick as an
// unhandled request.
void GameSession::onServerTick(const core::ValueList&) {}

void GameSession::onNewItem(const core::ValueList& values) {
  const int container = static_cast<int>(values.at(0).asInt());
  // Only the warehouse is sent on request; the bag and the equipment are pushed by onSceneInfo().
  if (m_role.empty() || container != ItemStore::WAREHOUSE) {
    return log("refused " + describe(Mod_Player::NewItem) + " for container " +
               std::to_string(container));
  }
  log("answered " + describe(Mod_Player::NewItem) + " for container " + std::to_string(container));
  sendContainer(container);
}

void GameSession::onUseItem(const core::ValueList& values) {
  const int container = static_cast<int>(values.at(0).asInt());
  const int slot = static_cast<int>(values.at(1).asInt());
  const std::string guid = values.at(2).asText();
  const bool all = values.at(5).asInt() == 1;
  // Using an item that is worn means taking it off, which has its own path.
  if (container == ItemStore::EQUIP) return takeOff(slot, guid);
  ItemStore& items = m_accounts.items();
  std::optional<StoredItem> item =
      m_role.empty() ? std::nullopt : items.at(m_role, container, slot);
  // Only stacks of common items are used up here.
  if (!item || item->guid != guid || item->tableId / 1000000 != 12) {
    return log("refused " + describe(Mod_Player::UseItem) + " at " + std::to_string(container) +
               "/" + std::to_string(slot));
  }
  // From a stack of 5 a single use leaves 4, and using all leaves 0.
  item->count = all ? 0 : item->count - 1;
  log("answered " + describe(Mod_Player::UseItem) + ": " + std::to_string(item->count) + " left");
  // A used-up stack leaves the store and is told to the client as a discard, instead of an update
  // with a count of 0.
  if (item->count <= 0) {
    items.remove(m_role, container, slot);
    return sendDiscard(container, slot, guid);
  }
  items.put(m_role, *item);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(container);
  DataUtils::write(DataUtils::GuidUtil, guid, body);
  body.writeShort(1 << 2);  // the count follows
  body.writeInt(item->tableId);
  body.writeByte(slot);
  body.writeByte(1);  // no gain to announce
  body.writeByte(item->count);
  sendFrame(Mod_Player::UseItem.protocol_res, body);
}

void GameSession::onMoveItem(const core::ValueList& values) {
  // Soul items get the first look at a move; when moveSoul() has dealt with it, the common path
  // must not run as well.
  if (moveSoul(values)) return;
  const int from = static_cast<int>(values.at(0).asInt());
  const int fromSlot = static_cast<int>(values.at(1).asInt());
  const std::string guid = values.at(2).asText();
  const int to = static_cast<int>(values.at(3).asInt());
  ItemStore& items = m_accounts.items();
  std::optional<StoredItem> moving =
      m_role.empty() ? std::nullopt : items.at(m_role, from, fromSlot);
  // A target of -1 asks for the first free slot. A negative result, or a slot at or past the
  // container's size, is refused below.
  const int toSlot = values.at(4).asInt() == -1 || m_role.empty()
                         ? items.firstFree(m_role, to)
                         : static_cast<int>(values.at(4).asInt());
  if (!moving || moving->guid != guid || toSlot < 0 || toSlot >= items.size(m_role, to)) {
    return log("refused " + describe(Mod_Player::MoveItem) + " from " + std::to_string(from) + "/" +
               std::to_string(fromSlot));
  }
  // The item at the target is read before anything changes and, if there is one, goes to the
  // source slot, so the two swap places. The target slot is not cleared first: the last put() has
  // to replace what lies there.
  std::optional<StoredItem> other = items.at(m_role, to, toSlot);
  items.remove(m_role, from, fromSlot);
  if (other) {
    other->container = from;
    other->slot = fromSlot;
    items.put(m_role, *other);
  }
  moving->container = to;
  moving->slot = toSlot;
  items.put(m_role, *moving);
  log("answered " + describe(Mod_Player::MoveItem) + ": " + std::to_string(to) + "/" +
      std::to_string(toSlot));
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(from);
  body.writeByte(fromSlot);
  DataUtils::write(DataUtils::GuidUtil, guid, body);
  body.writeByte(to);
  body.writeByte(toSlot);
  // The GUID of the item that came back in exchange, when the target slot was taken.
  DataUtils::write(DataUtils::GuidUtil, other ? other->guid : std::string(), body);
  sendFrame(Mod_Player::MoveItem.protocol_res, body);
}

void GameSession::onDiscardItem(const core::ValueList& values) {
  const int container = static_cast<int>(values.at(0).asInt());
  const int slot = static_cast<int>(values.at(1).asInt());
  const std::string guid = values.at(2).asText();
  ItemStore& items = m_accounts.items();
  const std::optional<StoredItem> item =
      m_role.empty() ? std::nullopt : items.at(m_role, container, slot);
  // The GUID must match the slot's present item, so a request based on an outdated view does not
  // delete something else.
  if (!item || item->guid != guid) {
    return log("refused " + describe(Mod_Player::DiscardItem) + " at " + std::to_string(container) +
               "/" + std::to_string(slot));
  }
  items.remove(m_role, container, slot);
  log("answered " + describe(Mod_Player::DiscardItem) + " of " + guid);
  sendDiscard(container, slot, guid);
}

void GameSession::onSortItem(const core::ValueList& values) {
  const int container = static_cast<int>(values.at(0).asInt());
  ItemStore& items = m_accounts.items();
  // A container of size 0 has no slots to sort and is refused like a missing role.
  if (m_role.empty() || items.size(m_role, container) == 0) {
    return log("refused " + describe(Mod_Player::RequestSortItem) + " for container " +
               std::to_string(container));
  }
  // Packs the items to the front, in their slot order.
  std::vector<StoredItem> sorted = items.list(m_role, container);
  // All items are taken out before any is put back. Items in slots 2, 5 and 9 go to 0, 1 and 2;
  // without this step the entries at 5 and 9 would remain as second copies.
  for (const StoredItem& item : sorted) items.remove(m_role, container, item.slot);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(container);
  body.writeByte(static_cast<int>(sorted.size()));
  for (std::size_t slot = 0; slot < sorted.size(); ++slot) {
    StoredItem& item = sorted[slot];
    item.slot = static_cast<int>(slot);
    items.put(m_role, item);
    body.writeByte(item.slot);
    body.writeInt(item.tableId);
    writeItemRecord(body, item);
  }
  log("answered " + describe(Mod_Player::RequestSortItem) + " for container " +
      std::to_string(container));
  sendFrame(Mod_Player::RequestSortItem.protocol_res, body);
}

void GameSession::onOpenBox(const core::ValueList& values) {
  const int container = static_cast<int>(values.at(0).asInt());
  const int lastIndex = static_cast<int>(values.at(1).asInt());
  // The container number of the other player's equipment means pet slots in this request, so it
  // branches off before the item containers are looked at.
  if (container == items::ItemData::CONTAINER_OTHER_EQUIP) return openPetSlots(lastIndex);
  ItemStore& items = m_accounts.items();
  const bool opens = container == ItemStore::BAG || container == ItemStore::WAREHOUSE ||
                     container == ItemStore::SOUL_BAG;
  const int size = m_role.empty() ? 0 : items.size(m_role, container);
  const std::string where =
      " for container " + std::to_string(container) + " up to slot " + std::to_string(lastIndex);
  // The last index has to lie beyond the open boxes. With 30 open, index 29 is refused because it
  // is open already, while index 30 opens one more.
  if (m_role.empty() || !opens || lastIndex < size ||
      lastIndex >= items::ItemData::MAX_CONTAINER_SIZE) {
    return log("refused " + describe(Mod_Player::OpenBox) + where);
  }
  const int price = items::ItemData::openBoxCost(container, size, lastIndex);
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.ingots < price) {
    return log("refused " + describe(Mod_Player::OpenBox) + where + ": " +
               std::to_string(stats.ingots) + " ingots for a price of " + std::to_string(price));
  }
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  // Slots count from 0, so opening up to index 34 makes a size of 35.
  items.setSize(m_role, container, lastIndex + 1);
  log("answered " + describe(Mod_Player::OpenBox) + where + ": " + std::to_string(price) +
      " ingots");
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(
      delta, m_role, {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
  // The whole container is sent again, since its new size travels in that frame.
  sendContainer(container);
}

// Sends a container in full: its size, then each item as slot, table id and item record. The items
// must be stored before the call, because the list is read from the store and not passed in. The
// item count is one byte.
void GameSession::sendContainer(int container) {
  ItemStore& items = m_accounts.items();
  const std::vector<StoredItem> list = items.list(m_role, container);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, std::string(launcher::LoginView::GUID_INVALID), body);
  body.writeByte(container);
  body.writeInt(1);
  body.writeInt(items.size(m_role, container));
  body.writeByte(static_cast<int>(list.size()));
  for (const StoredItem& item : list) {
    body.writeByte(item.slot);
    body.writeInt(item.tableId);
    writeItemRecord(body, item);
  }
  sendFrame(Mod_Player::NewItem.protocol_res, body);
}

// Tells the client that a slot is empty now. It does not touch the store, so the caller removes
// the item first.
void GameSession::sendDiscard(int container, int slot, const std::string& guid) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(container);
  body.writeByte(1);
  body.writeByte(slot);
  DataUtils::write(DataUtils::GuidUtil, guid, body);
  sendFrame(Mod_Player::DiscardItem.protocol_res, body);
}

// Answers a login, and also follows a registration that created a role. The types are put together
// by hand because the GUID is present only when the flag before it is 1; both lists must grow
// together.
void GameSession::sendConnectReply(const std::string& openId, const std::optional<Role>& role) {
  core::TypeList types{DataUtils::OPENIDUtil, DataUtils::IntUtil, DataUtils::IntUtil};
  core::ValueList values{openId, m_serverId, role ? 1 : 0};
  if (role) {
    types.emplace_back(DataUtils::GuidUtil);
    values.emplace_back(role->guid);
  }
  sendReply(Mod_Player::Connect.protocol_res, types, values);
}

std::int64_t GameSession::serverSeconds(const platform::WallClock& clock) {
  constexpr std::int64_t kMillisecondsPerSecond = 1000;
  const std::int64_t ms = clock.nowMs();
  // Rounds down also for times before the epoch, where integer division rounds towards zero: -1 ms
  // gives 0 - 1 = -1, -1000 ms gives -1 with no remainder to correct, and 1999 ms gives 1.
  return ms / kMillisecondsPerSecond - (ms % kMillisecondsPerSecond < 0 ? 1 : 0);
}

// Sets the time that one request or control call works with. Code entered in any other way than
// through a frame, such as raiseLevel() and dayTurned(), has to call it first, or it would use the
// time of the last request.
void GameSession::readClock() { m_now = serverSeconds(m_clock); }

std::int64_t GameSession::serverDay() const {
  constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
  // Whole days of server time plus the days turned by hand: 172800 s make day 2, and after one
  // turn it is day 3. Counts looked up by this number therefore start anew when the day is turned,
  // without moving the clock.
  return serverSeconds() / kDaySeconds + m_accounts.daysTurned();
}

// Sends again the values that depend on the day. GameServer::turnDay() turns the accounts first,
// so serverDay() already gives the new day here.
void GameSession::dayTurned() {
  if (m_role.empty()) return;
  readClock();
  sendMarket();
  // The login gift's run starts at the role's first list request; before it there is no list.
  if (m_accounts.activities().marked(m_role, "logingift-startday")) sendLoginGiftList();
  sendActiveValue();
  if (m_accounts.families().memberOf(m_role)) pushIncenseCounters();
  sendOwnDelta({{character::PlayerDetailAttrEnum::EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY,
                 std::int64_t{m_accounts.progress().draws(m_role, serverDay())}}});
}

void GameSession::sendServerTime() {
  sendReply(core::Mod_Time::UpdateTime.protocol_res, {DataUtils::UintUtil}, {serverSeconds()});
}

// Writes the values in the order of the types, so both lists must agree in length and order.
// Bodies whose layout depends on their content are built by hand and go straight to sendFrame().
void GameSession::sendReply(int number, const core::TypeList& types,
                            const core::ValueList& values) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  core::Protocol::synthesize(values, types, body);
  sendFrame(number, body);
}

// Puts the header before the body and queues the frame. Handlers may send several frames in a row;
// they reach the client in the order of these calls.
void GameSession::sendFrame(int number, const platform::ByteArray& body) {
  platform::ByteArray frame;
  // The number is stored in 16 signed bits: one above 32767 turns negative here but keeps its
  // bits, which route() sees undone for requests by the cast to unsigned.
  core::FrameHeader{.number = static_cast<std::int16_t>(number),
                    .length = static_cast<std::int32_t>(body.length())}
      .write(frame);
  frame.writeBytes(body);
  m_outbox.push_back(frame.bytes());
  // A size of 1 means no write was running, so one is started. Otherwise the running write picks
  // the frame up when it is done; a second write started now could mix its bytes with the first.
  if (m_outbox.size() == 1) writeNext();
}

// Gives the shared registries a way to send to this client. It holds a weak pointer, so an entry
// left in a registry does not keep the session alive, and a call after the session has ended does
// nothing.
std::function<void(int, const platform::ByteArray&)> GameSession::toThisSession() {
  return [self = weak_from_this()](int number, const platform::ByteArray& body) {
    if (const auto session = self.lock()) session->sendFrame(number, body);
  };
}

void GameSession::writeNext() {
  // The buffer refers to the frame inside the outbox and does not copy it, so the frame is removed
  // only after the write has ended.
  asio::async_write(m_socket, asio::buffer(m_outbox.front()),
                    [self = shared_from_this()](std::error_code error, std::size_t) {
                      if (error) {
                        // The frames still waiting are dropped. Taking the role offline is left to
                        // the read handlers, which call disconnected() when the socket fails.
                        self->m_outbox.clear();
                        return;
                      }
                      self->m_outbox.pop_front();
                      if (!self->m_outbox.empty()) self->writeNext();
                    });
}

void GameSession::log(const std::string& line) { m_log.write("game " + m_peer + " " + line); }

// Sends the whole queue board, so it follows each change to a queue as well as a town entry.
void GameSession::sendQueues() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  m_queues.write(body);
  sendFrame(Mod_Player::QueueUpdate.protocol_res, body);
}

// Takes a price from the role's ingots and tells the client the new amount; false means nothing
// was taken and the refusal is already logged. Callers need a role and should have made their
// other checks before, since there is no step that gives ingots back.
bool GameSession::chargeIngots(int price, const std::string& what) {
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.ingots < price) {
    log("refused " + what + ": " + std::to_string(stats.ingots) + " ingots for a price of " +
        std::to_string(price));
    return false;
  }
  // A free action succeeds without a write to the store or a frame, as the ingots do not change.
  if (price == 0) return true;
  stats.ingots -= price;
  m_accounts.setStats(m_role, stats);
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(
      delta, m_role, {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
  return true;
}

void GameSession::onQueueAccelerate(const core::ValueList& values) {
  const int id = static_cast<int>(values.at(0).asInt());
  const std::string what =
      describe(Mod_Player::QueueAccelerate) + " of queue " + std::to_string(id);
  // No price means the queue is not busy or there is no role, and the request ends before any
  // ingots are taken.
  const auto price = m_role.empty() ? std::nullopt : m_queues.acceleratePrice(id);
  if (!price) return log("refused " + what + ": not busy");
  if (!chargeIngots(*price, what)) return;
  m_queues.accelerate(id);
  log("answered " + what + ": " + std::to_string(*price) + " ingots");
  sendQueues();
  // Research has an end of its own besides the queue's, so a sped-up research queue has to end the
  // research as well. The client gets the new queue state before that.
  if (id == QueueBoard::RESEARCH_QUEUE) endResearchNow();
}

void GameSession::onQueueOpen(const core::ValueList& values) {
  const int id = static_cast<int>(values.at(0).asInt());
  const std::string what = describe(Mod_Player::QueueOpen) + " of queue " + std::to_string(id);
  // The pointer is null without a role or for an unknown id, so it is tested before the status is
  // read. Only an unopened queue is charged, which keeps a repeated request from paying twice.
  const QueueBoard::Queue* queue = m_role.empty() ? nullptr : m_queues.find(id);
  if (!queue || queue->status != QueueBoard::UNOPENED)
    return log("refused " + what + ": not unopened");
  if (!chargeIngots(queue->openPrice, what)) return;
  m_queues.open(id);
  log("answered " + what);
  sendQueues();
}

void GameSession::sendTipOpen(int guideId) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(guideId);
  body.writeByte(0);  // open
  sendFrame(hud::Mod_GuideTip::Guide_Tip_Open.protocol_res, body);
}

void GameSession::onTipOpened(const core::ValueList& values) {
  const int id = static_cast<int>(values.at(0).asInt());
  log("tip done: guide " + std::to_string(id));
  const auto finished = m_guide.done(id);
  // Without a result there is no mark, no item and no further guide.
  if (!finished) return;
  // A reported guide is not opened again at the role's next entry.
  m_accounts.activities().mark(m_role, guideMark(id), serverSeconds());
  if (!finished->items.empty()) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    body.writeInt(static_cast<std::int32_t>(finished->items.size()));
    for (const GuideScript::Item& item : finished->items) {
      body.writeInt(item.tableId);
      body.writeInt(item.count);
    }
    sendFrame(hud::Mod_GuideTip::GUIDE_ITEM_GET.protocol_res, body);
    // The items are given one by one, so one that does not fit in the bag is logged and the rest
    // are still tried.
    for (const GuideScript::Item& item : finished->items) {
      if (!giveItem(item.tableId, item.count))
        log("the bag is full: guide item " + std::to_string(item.tableId) + " not given");
    }
  }
  // The next guide opens last, after the items of this one have been announced and given.
  if (finished->next) sendTipOpen(*finished->next);
}

}  // namespace devserver
