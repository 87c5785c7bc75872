#pragma once

#include <functional>
#include <string>

#include "core/mvc/connection/DataBase.h"
#include "core/mvc/connection/DataListener.h"

namespace character {
struct PlayerRoleInfo;
}
namespace core {
class Data;
}

namespace chat {

// One wait for another player's detail: its listener acts on the reply about the player asked
// for, with the record's head picture address set, and then leaves; the listeners that other
// windows keep on the detail reply stay.
class DetailRequest {
 public:
  using Handler = std::function<void(character::PlayerRoleInfo& info)>;

  explicit DetailRequest(Handler handler) : m_handler(std::move(handler)) {}
  ~DetailRequest();
  DetailRequest(const DetailRequest&) = delete;
  DetailRequest& operator=(const DetailRequest&) = delete;

  // Asks for the player's detail in place of the wait before; `guard` records the send for
  // the repeat guard.
  core::CallResult send(core::Data& data, const std::string& guid, bool guard);
  void cancel();
  const std::string& guid() const { return m_guid; }

  // The address of a player's head picture, from his model's role sign.
  static void setHeadUrl(character::PlayerRoleInfo& info);

 private:
  void onReply();

  core::Data* m_data = nullptr;  // the data root of the last send, not owned
  std::string m_guid;
  Handler m_handler;
  core::DataListener m_listener{[this] { onReply(); }};
};

}  // namespace chat
