#pragma once

#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "core/protocols/DataUtils.h"
#include "platform/display/declarations.h"

namespace character {
struct PlayerInfo;
}

namespace role {

class IOtherHead;

// The head card of another player tapped in the scene: name, level and head picture of the
// player, with the view-info, private-chat, mail and add-friend buttons. Its texts fill from
// that player's detail reply; its buttons act on the player whose request went out.
class OtherHeadView : public core::SubView {
 public:
  static constexpr const char* ASSET = "OtherHead";
  static constexpr double X = 360;
  static constexpr double Y = 16;

  // Shows the card for _playerInfo and asks the player's detail; no record or the own player
  // hides it; nothing changes while the escort road is open.
  void show() override;
  void close() override { hide(); }
  void hide();
  void clear() override {}

  void ShowPlayer();
  void AddBuddy();
  // Opens the write window addressed to the player.
  void SendMail();

  const std::shared_ptr<IOtherHead>& layout() const { return m_layout; }
  // The player the buttons act on; GUID_INVALID before the first request.
  const std::string& guid() const { return m_guid; }

  std::shared_ptr<character::PlayerInfo> _playerInfo;

 private:
  void render();
  void build();
  void onDetail();
  // The inspected player's name when the inspected record is the card's player.
  std::string playerName() const;

  std::shared_ptr<IOtherHead> m_layout;
  platform::SpritePtr m_head;
  std::string m_guid = core::DataUtils::GUID_INVALID;
  core::DataListener m_onDetail{[this] { onDetail(); }};
};

}  // namespace role
