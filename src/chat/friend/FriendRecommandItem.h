#pragma once

#include <functional>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace chat {

// One player of a recommendations or added-me dialog (symbol "FriendRecommandItem"): name,
// level, sex mark and the add button, the only part that takes taps.
class FriendRecommandItem : public core::BaseSpritePane, public core::IContent {
 public:
  FriendRecommandItem();
  ~FriendRecommandItem() override;

  void setData(const FriendInfoPtr& record);
  const FriendInfoPtr& data() const { return m_record; }
  std::function<void(const FriendInfoPtr&)> onClick;
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  const platform::MovieClipPtr& sex() const { return m_sex; }
  const platform::TextFieldPtr& nameText() const { return m_name; }
  const platform::DisplayObjectPtr& light() const { return m_light; }
  // Releases the button handler.
  void clear();

 protected:
  void configBaseUI() override;

 private:
  FriendInfoPtr m_record;
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_level;
  platform::MovieClipPtr m_sex;
  platform::DisplayObjectPtr m_light;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
