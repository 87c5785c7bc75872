#include "devserver/GameSession.h"

#include <chrono>
#include <exception>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Mod.h"
#include "core/protocols/Mod_Time.h"
#include "core/protocols/Protocol.h"
#include "devserver/Accounts.h"
#include "devserver/NameCheck.h"
#include "devserver/RequestLog.h"
#include "launcher/LoginView.h"

namespace devserver {

namespace {

using character::Mod_Player;
using core::DataUtils;

// Width of the login time text and of the login signature in Connect.
constexpr std::size_t kTimeTextWidth = 16;
constexpr std::size_t kSignatureWidth = 40;

std::string describe(const core::ActionRecord& record) {
  return core::Protocol::getProtocolDescription(record.request);
}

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

// Every detail attribute of a role, each in its wire form: what it has gathered, the rest at
// a new role's values.
std::vector<character::PlayerDetailDelta::Attr> detailOf(const Role& role, const RoleStats& stats) {
  using Attr = character::PlayerDetailAttrEnum;
  using Form = character::PlayerDetailDelta::Form;
  std::vector<character::PlayerDetailDelta::Attr> attrs;
  for (int index = 0; index < Attr::SIZE; ++index) {
    const Form form = character::PlayerDetailDelta::formOf(index);
    core::Value value = std::int64_t{0};
    if (form == Form::Text32 || form == Form::Guid) value = std::string();
    if (form == Form::Award) value = core::ValueList{};
    attrs.push_back({index, std::move(value)});
  }
  attrs[Attr::NAME].value = role.name;
  attrs[Attr::SEX].value = role.role < 3 ? 1 : 2;  // the first three role bytes are male
  attrs[Attr::LEVEL].value = stats.level;
  attrs[Attr::EXP].value = stats.exp;
  attrs[Attr::ACTION_POINT].value = 200;
  attrs[Attr::ROLE_ID].value = role.role;
  attrs[Attr::HP].value = 100;
  attrs[Attr::MAX_HP].value = 100;
  attrs[Attr::HUMAN_DETAIL_ATTR_MONEY].value = stats.silver;
  attrs[Attr::HUMAN_DETAIL_ATTR_GOLD].value = stats.ingots;
  attrs[Attr::HUMAN_DETAIL_ATTR_CAVE_GUID].value = DataUtils::GUID_INVALID;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_HOME_TYPE].value = -1;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL].value = stats.vipLevel;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_FAMILYGUID].value = DataUtils::GUID_INVALID;
  attrs[Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCITY].value = -1;
  attrs[Attr::LAST_TOWN].value = role.townId;
  return attrs;
}

// One whole pet record: the stored values and the rest of a new pet's.
void writePet(platform::ByteArray& body, const PetRow& pet) {
  DataUtils::write(DataUtils::GuidUtil, pet.guid, body);
  body.writeBytes(DataUtils::transStrToByteArray(pet.name, DataUtils::SIZE32).data(),
                  DataUtils::SIZE32);
  body.writeByte(pet.level);
  body.writeUnsignedInt(0);  // experience
  body.writeInt(pet.model);
  body.writeInt(0);  // resting
  body.writeInt(pet.tableId);
  for (const std::int32_t value : {1, 1, 1}) body.writeInt(value);  // element, profession, quality
  for (const std::int32_t value : {100, 100, 100, 0, 10}) body.writeInt(value);  // life to speed
  for (const std::int32_t value : {20, 10}) body.writeInt(value);                // attack, defense
  for (int i = 0; i < 10; ++i) body.writeInt(0);  // ratings to damage reduction
  body.writeInt(0);                               // no open holes
  for (int i = 0; i < 5; ++i) body.writeInt(0);   // life cases
  body.writeByte(0);                              // no skills
  body.writeInt(-1);                              // no fate card
  body.writeByte(0);
}

}  // namespace

const std::map<int, GameSession::Handler>& GameSession::handlers() {
  static const std::map<int, Handler> table{
      {Mod_Player::Connect.protocol_req,
       {&Mod_Player::Connect, {kTimeTextWidth, kSignatureWidth}, &GameSession::onConnect}},
      {Mod_Player::Register.protocol_req,
       {&Mod_Player::Register, {DataUtils::SIZE32}, &GameSession::onRegister}},
      {Mod_Player::GET_SCENE_INFO.protocol_req,
       {&Mod_Player::GET_SCENE_INFO, {}, &GameSession::onSceneInfo}},
      {Mod_Player::Server_Tick.protocol_req,
       {&Mod_Player::Server_Tick, {}, &GameSession::onServerTick}},
      {Mod_Player::Prepare_Enter_TOWN.protocol_req,
       {&Mod_Player::Prepare_Enter_TOWN, {}, &GameSession::onEnterTown}},
      {Mod_Player::Get_Player_Detail.protocol_req,
       {&Mod_Player::Get_Player_Detail, {}, &GameSession::onPlayerDetail}},
  };
  return table;
}

const std::map<int, std::string>& GameSession::requestNames() {
  static const std::map<int, std::string> names = [] {
    std::map<int, std::string> m;
    for (const auto& [module, table] : core::Mod::Modules()) {
      for (const core::NamedRecord& named : table.Actions()) {
        const core::ActionRecord& record = *named.record;
        if (record.protocol_req < 0) continue;
        m.emplace(record.protocol_req,
                  std::string(table.name) + "(module:" + std::to_string(record.module) + "), " +
                      std::string(named.name) + "(action:" + std::to_string(record.action) + ")");
      }
    }
    return m;
  }();
  return names;
}

GameSession::GameSession(asio::ip::tcp::socket socket, Accounts& accounts, RequestLog& log,
                         std::string loginKey)
    : m_socket(std::move(socket)),
      m_accounts(accounts),
      m_log(log),
      m_loginKey(std::move(loginKey)) {
  std::error_code error;
  const auto remote = m_socket.remote_endpoint(error);
  m_peer = error ? "?" : remote.address().to_string() + ":" + std::to_string(remote.port());
}

void GameSession::start() {
  log("connected");
  readGatewayHeader();
}

void GameSession::close() {
  std::error_code ignored;
  m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  m_socket.close(ignored);
}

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

void GameSession::readFrameHeader() {
  asio::async_read(m_socket, asio::buffer(m_header),
                   [self = shared_from_this()](std::error_code error, std::size_t) {
                     if (error) return self->log("disconnected");
                     platform::ByteArray bytes(self->m_header.data(), self->m_header.size());
                     const core::FrameHeader header = core::FrameHeader::read(bytes);
                     // Requests go by their 16 wire bits, 0 to 65535.
                     const int request = static_cast<std::uint16_t>(header.number);
                     const std::int32_t length = header.length;
                     if (length < 0 || length > MAX_BODY) {
                       self->log("refused request " + std::to_string(request) + ": body length " +
                                 std::to_string(length));
                       return self->close();
                     }
                     self->readBody(request, static_cast<std::size_t>(length));
                   });
}

void GameSession::readBody(int request, std::size_t length) {
  m_body.resize(length);
  asio::async_read(m_socket, asio::buffer(m_body),
                   [self = shared_from_this(), request](std::error_code error, std::size_t) {
                     if (error) return self->log("disconnected inside a request");
                     platform::ByteArray body(self->m_body.data(), self->m_body.size());
                     body.setEndian(platform::Endian::Little);
                     self->route(request, body);
                     self->readFrameHeader();
                   });
}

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

core::ValueList GameSession::decode(const Handler& handler, platform::ByteArray& body) {
  core::ValueList values;
  auto width = handler.blockWidths.begin();
  for (const core::Field& field : handler.record->request) {
    if (field.type == core::FieldType::MultiByteUtil && width != handler.blockWidths.end()) {
      values.emplace_back(body.readUTFBytes(*width++));
    } else {
      values.push_back(DataUtils::read(field.type, body));
    }
  }
  return values;
}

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
  const auto role = m_accounts.findByOpenId(m_openId);
  log("answered " + describe(Mod_Player::Connect) + " for \"" + m_openId +
      "\": " + (role ? "SUCCEED " + role->guid : std::string("FIRST_TIME")));
  sendConnectReply(m_openId, role);
  sendServerTime();
}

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

void GameSession::onSceneInfo(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  const auto role = m_accounts.findByGuid(guid);
  if (!role || role->openId != m_openId) {
    log("refused " + describe(Mod_Player::GET_SCENE_INFO) + ": no role " + guid + " for \"" +
        m_openId + "\"");
    return;
  }
  log("answered " + describe(Mod_Player::GET_SCENE_INFO) + " for " + guid + ": town " +
      std::to_string(role->townId));
  sendReply(Mod_Player::GET_SCENE_INFO.protocol_res, Mod_Player::GET_SCENE_INFO.response,
            {m_serverId, role->townId, role->x, role->y});
  sendPlayerDetail(*role);
  sendPets(*role);
}

void GameSession::onEnterTown(const core::ValueList& values) {
  const auto role = m_accounts.findByOpenId(m_openId);
  if (m_openId.empty() || !role) {
    log("refused " + describe(Mod_Player::Prepare_Enter_TOWN) + ": no role for \"" + m_openId +
        "\"");
    return;
  }
  const int town = static_cast<int>(values.at(0).asInt());
  log("answered " + describe(Mod_Player::Prepare_Enter_TOWN) + " for " + role->guid + ": town " +
      std::to_string(town));
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(0);  // entered
  body.writeInt(town);
  body.writeByte(0);
  body.writeFloat(static_cast<float>(values.at(1).asNumber()));
  body.writeFloat(static_cast<float>(values.at(2).asNumber()));
  DataUtils::write(DataUtils::GuidUtil, role->guid, body);
  sendFrame(Mod_Player::Prepare_Enter_TOWN.protocol_res, body);
}

void GameSession::onPlayerDetail(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  const auto role = m_accounts.findByGuid(guid);
  if (m_openId.empty() || !role) {
    log("refused " + describe(Mod_Player::Get_Player_Detail) + ": no role " + guid);
    return;
  }
  log("answered " + describe(Mod_Player::Get_Player_Detail) + " for " + guid);
  sendPlayerDetail(*role);
}

void GameSession::sendPlayerDetail(const Role& role) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(body, role.guid, detailOf(role, m_accounts.stats(role.guid)));
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, body);
}

void GameSession::sendPets(const Role& role) {
  const std::vector<PetRow> pets = m_accounts.pets(role.guid);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, DataUtils::GUID_INVALID, body);  // the own pets
  body.writeByte(0);                                                     // the carried list
  body.writeInt(0);                                                      // its size stays
  body.writeByte(static_cast<int>(pets.size()));
  for (const PetRow& pet : pets) {
    body.writeByte(pet.slot);
    writePet(body, pet);
  }
  log("pushed " + std::string(Mod_Player::NAME) + " NewPet for " + role.guid + ": " +
      std::to_string(pets.size()) + " pets");
  sendFrame(Mod_Player::NewPet.protocol_res, body);
}

void GameSession::onServerTick(const core::ValueList&) {}

void GameSession::sendConnectReply(const std::string& openId, const std::optional<Role>& role) {
  core::TypeList types{DataUtils::OPENIDUtil, DataUtils::IntUtil, DataUtils::IntUtil};
  core::ValueList values{openId, m_serverId, role ? 1 : 0};
  if (role) {
    types.emplace_back(DataUtils::GuidUtil);
    values.emplace_back(role->guid);
  }
  sendReply(Mod_Player::Connect.protocol_res, types, values);
}

void GameSession::sendServerTime() {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch());
  sendReply(core::Mod_Time::UpdateTime.protocol_res, {DataUtils::UintUtil},
            {static_cast<std::int64_t>(now.count())});
}

void GameSession::sendReply(int number, const core::TypeList& types,
                            const core::ValueList& values) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  core::Protocol::synthesize(values, types, body);
  sendFrame(number, body);
}

void GameSession::sendFrame(int number, const platform::ByteArray& body) {
  platform::ByteArray frame;
  core::FrameHeader{.number = static_cast<std::int16_t>(number),
                    .length = static_cast<std::int32_t>(body.length())}
      .write(frame);
  frame.writeBytes(body);
  m_outbox.push_back(frame.bytes());
  if (m_outbox.size() == 1) writeNext();
}

void GameSession::writeNext() {
  asio::async_write(m_socket, asio::buffer(m_outbox.front()),
                    [self = shared_from_this()](std::error_code error, std::size_t) {
                      if (error) {
                        self->m_outbox.clear();
                        return;
                      }
                      self->m_outbox.pop_front();
                      if (!self->m_outbox.empty()) self->writeNext();
                    });
}

void GameSession::log(const std::string& line) { m_log.write("game " + m_peer + " " + line); }

}  // namespace devserver
