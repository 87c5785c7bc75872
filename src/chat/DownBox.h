#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "chat/MCBox.h"
#include "platform/display/declarations.h"

namespace chat {

// The drop-down action menu that windows open over a tapped row: one column of MCBox rows
// standing without gaps. The owner's player record comes back with every choice.
class DownBox {
 public:
  using SendData = std::function<void(const DownBoxRecord&, const std::any& player)>;

  DownBox();

  void setBoxWidth(double width) { _boxWidth = width; }
  // Replaces the rows by one row per record.
  void setBoxData(const std::vector<DownBoxRecord>& records);
  void setOnPlayerData(std::any player) { _onPlayerData = std::move(player); }
  void setOnSendData(SendData fn) { _onSendData = std::move(fn); }
  const std::vector<std::shared_ptr<MCBox>>& rows() const { return m_rows; }
  const platform::SpritePtr& content() const { return m_content; }
  // Releases and removes every row and forgets the player data.
  void clear();

 private:
  void releaseRows();

  platform::SpritePtr m_content;
  double _boxWidth = 140;
  std::vector<std::shared_ptr<MCBox>> m_rows;
  SendData _onSendData;
  std::any _onPlayerData;
};

}  // namespace chat
