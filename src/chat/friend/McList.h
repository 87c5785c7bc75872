#pragma once

#include <functional>
#include <memory>
#include <string>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace chat {

// A friend row (symbol "McListBase"): the name and level in `_Info`, the sex icon `_OnLine`
// (frame 1 male, 2 female; grey while offline, shaking while lines are unread), the farm and
// tree markers and the touch light `_Back`. The farm's friend row derives from it with its
// own movie and without the level.
class McList : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "FriendList";
  static constexpr std::int64_t SHAKE_MS = 400;

  explicit McList(const std::string& assetName = ASSET);
  ~McList() override;

  void setFriendData(const FriendInfoPtr& entry);
  const FriendInfoPtr& friendData() const { return m_entry; }
  void setBoxId(int id) { m_boxId = id; }
  int boxId() const { return m_boxId; }
  void setShowLevel(bool on) { m_showLevel = on; }
  // Draws the online look and remembers it as the entry's tempOnLine.
  void getOnLine(int onLine);
  // Keeps the unread count in the entry; the icon shakes while it is above 0.
  void getMsgNum(int count);

  // A tap: openMenu is false on either marker, true elsewhere.
  std::function<void(int index, bool openMenu)> onClick;
  std::function<void(int index)> onDoubleData;
  // The pointer came over the row.
  std::function<void(const FriendInfoPtr&)> onSenderData;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  const platform::MovieClipPtr& sexIcon() const { return m_onLine; }
  const platform::TextFieldPtr& info() const { return m_info; }
  const platform::DisplayObjectPtr& farmMarker() const { return m_canFarm; }
  const platform::DisplayObjectPtr& treeMarker() const { return m_canTree; }
  const platform::DisplayObjectPtr& back() const { return m_back; }
  // Forgets the entry, removes the listeners and drops the timer.
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void drawInfo();
  void shake();

  FriendInfoPtr m_entry;
  int m_boxId = 0;
  bool m_showLevel = true;
  std::uint32_t m_nameColor = 0x00FFFF;
  std::uint32_t m_levelColor = 0xFFFFFF;
  double m_iconX = 0;
  bool m_shakeLeft = true;
  platform::MovieClipPtr m_onLine;
  platform::TextFieldPtr m_info;
  platform::DisplayObjectPtr m_back;
  platform::DisplayObjectPtr m_canFarm;
  platform::DisplayObjectPtr m_canTree;
  std::unique_ptr<platform::Timer> m_timer;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
