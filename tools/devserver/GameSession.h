#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/ip/tcp.hpp>

#include "core/protocols/ActionRecord.h"
#include "core/protocols/FrameHeader.h"
#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"

namespace devserver {

class Accounts;
class RequestLog;
class Towns;
struct Role;

// One game connection: the gateway header, then request frames, each answered from the
// accounts or logged as not answered yet.
class GameSession : public std::enable_shared_from_this<GameSession> {
 public:
  static constexpr std::size_t GATEWAY_HEADER_SIZE = 128;
  // Larger request bodies end the connection; no request of the game comes near it.
  static constexpr std::int32_t MAX_BODY = 64 * 1024;
  static constexpr std::string_view GATEWAY_PREFIX = "kvg_l7_forward\r\n";

  // `loginKey` checks the signature of Connect; empty, every login is refused.
  GameSession(asio::ip::tcp::socket socket, Accounts& accounts, Towns& towns, RequestLog& log,
              std::string loginKey);

  void start();
  void close();
  // The name of the role that entered the scene on this connection; empty before.
  std::string roleName();
  // Raises the role's level: stores it, pushes the level delta (105) and one unlock push (1000)
  // for every unlock whose level lies above the old level and at most the new one.
  void raiseLevel(int level);

 private:
  using Answer = void (GameSession::*)(const core::ValueList&);
  struct Handler {
    const core::ActionRecord* record;
    // Widths of the record's fixed-width text blocks, in field order.
    std::vector<std::size_t> blockWidths;
    Answer answer;
  };
  // Request number → how it is read and answered.
  static const std::map<int, Handler>& handlers();
  // Request number → "Mod_X(module:M), Name(action:A)" of the first listed record sending it.
  static const std::map<int, std::string>& requestNames();

  // --- Reading
  void readGatewayHeader();
  void readFrameHeader();
  void readBody(int request, std::size_t length);
  void route(int request, platform::ByteArray& body);
  static core::ValueList decode(const Handler& handler, platform::ByteArray& body);

  // --- Answers
  void onConnect(const core::ValueList& values);
  void onRegister(const core::ValueList& values);
  void onSceneInfo(const core::ValueList& values);
  void onServerTick(const core::ValueList& values);
  void onNewItem(const core::ValueList& values);
  void onUseItem(const core::ValueList& values);
  void onMoveItem(const core::ValueList& values);
  void onDiscardItem(const core::ValueList& values);
  void onSortItem(const core::ValueList& values);
  void onOpenBox(const core::ValueList& values);
  void onEnterTown(const core::ValueList& values);
  void onPlayerDetail(const core::ValueList& values);
  void onBaseAttr(const core::ValueList& values);
  void onMoveTo(const core::ValueList& values);
  void onLeaveFamilyCity(const core::ValueList& values);
  // The connection's player leaves its town, for the others there.
  void leaveTown();

  // --- Writing
  void sendConnectReply(const std::string& openId, const std::optional<Role>& role);
  void sendServerTime();
  // The player detail delta of a role with every attribute.
  void sendPlayerDetail(const Role& role);
  // The role's pets as one carried list.
  void sendPets(const Role& role);
  void sendReply(int number, const core::TypeList& types, const core::ValueList& values);
  void sendFrame(int number, const platform::ByteArray& body);
  // A new-items message (201) of the role's own container with its size (flag 1: no gains).
  void sendContainer(int container);
  void sendDiscard(int container, int slot, const std::string& guid);
  void writeNext();

  void log(const std::string& line);

  asio::ip::tcp::socket m_socket;
  Accounts& m_accounts;
  Towns& m_towns;
  RequestLog& m_log;
  std::string m_loginKey;
  std::string m_peer;
  std::array<std::uint8_t, GATEWAY_HEADER_SIZE> m_gateway{};
  std::array<std::uint8_t, core::FrameHeader::SIZE> m_header{};
  std::vector<std::uint8_t> m_body;
  std::deque<std::vector<std::uint8_t>> m_outbox;
  // The user of this connection once it sent Connect.
  std::string m_openId;
  int m_serverId = 0;
  // The role that entered the scene on this connection; its items answer the item requests.
  std::string m_role;
  // The role standing in a town on this connection; empty before its first entry.
  std::string m_inTown;
};

}  // namespace devserver
