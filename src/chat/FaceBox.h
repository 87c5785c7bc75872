#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace platform {
class TextField;
}

namespace chat {

// The face picker: the 50 faces of the "Chat" movie on a grid of 10 columns and 5 rows.
class FaceBox : public platform::Sprite {
 public:
  static constexpr int FACE_COUNT = 50;
  static constexpr int COLUMNS = 10;

  struct Cell {
    platform::SpritePtr btn;  // an `EipBtn`; its `_Black` is the highlight
    platform::DisplayObjectPtr eip;
    std::string name;  // the face's code, "*" and two digits
    int id = 0;        // 1 to 50
  };

  FaceBox();
  ~FaceBox() override;

  // Appends a picked face's code to an input and puts the caret after it, so typing goes on
  // behind the face.
  static void appendCode(platform::TextField& input, const std::string& code);

  void onSendEip(std::function<void(const Cell&)> callback) { m_onSendEip = std::move(callback); }
  const std::vector<Cell>& cells() const { return m_cells; }
  void clear();

 private:
  std::vector<Cell> m_cells;
  std::function<void(const Cell&)> m_onSendEip;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
