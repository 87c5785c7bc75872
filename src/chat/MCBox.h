#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace chat {

// A row record of a drop-down list: the row's HTML text and the owner's action id, which
// comes back with the choice so that owners act by id, never by the text.
struct DownBoxRecord {
  std::string name;
  int id = 0;
};

// One row of a drop-down list (symbol "MCBox" of the Chat movie): `_Back` lights on frame 2
// under the pointer; a tap chooses the row until the owner releases it.
class MCBox : public core::BaseSpritePane, public core::IContent {
 public:
  using SendData = std::function<void(const DownBoxRecord&, int index)>;

  MCBox();
  ~MCBox() override;

  void setText(const std::string& html) { setHtmlText(html); }
  void setHtmlText(const std::string& html);
  void setMcData(const DownBoxRecord& record);
  void setBoxId(int id) { _boxId = id; }
  void setOnSendData(SendData fn) { _onSendData = std::move(fn); }
  void setMcWidth(double width);
  void setMcHeight(double height);
  // Sets the chosen flag and shows frame 1 whatever the value.
  void setIsPitch(bool on);
  bool isPitch() const { return _isPitch; }
  double rowHeight() const;
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  // Forgets the record, turns the children's taps off and removes the row's listeners.
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void onTap();

  platform::MovieClipPtr m_back;
  platform::TextFieldPtr m_name;
  std::optional<DownBoxRecord> _mcData;
  bool _isPitch = false;
  int _boxId = 0;
  SendData _onSendData;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
