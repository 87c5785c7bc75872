/*
 * Declares the head card that its controller fills with a name and a level and equips with
 * callbacks. Callbacks are stored as members, and the click listeners read them through pointers,
 * so they can be set or replaced after construction.
 */
#pragma once

#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "role/IOtherHead.h"

namespace role {

// The head card over the symbol "MCHead": the name and level texts and the buttons of view
// info, private chat, mail and add friend, each calling the callback given for it.
class OtherHead : public core::BaseSpritePane, public IOtherHead {
 public:
  static constexpr const char* ASSET = "OtherHead";

  OtherHead();

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setOnViewInfo(Callback callback) override { m_onViewInfo = std::move(callback); }
  void setOnSendMsg(Callback callback) override { m_onSendMsg = std::move(callback); }
  void setOnFocus(Callback callback) override { m_onFocus = std::move(callback); }
  void setOnFlower(Callback callback) override { m_onFlower = std::move(callback); }
  void setName(const std::string& name) override;
  void setLevel(std::int64_t level) override;
  void setSendMsgVisible(bool on) override;
  void setAddFocusVisible(bool on) override;
  void setOnSendMail(Callback callback) override { m_onSendMail = std::move(callback); }

  // This and the accessors below return null when the symbol has no such part.
  const platform::DisplayObjectPtr& btnMsg() const { return m_btnMsg; }
  const platform::DisplayObjectPtr& btnTalk() const { return m_btnTalk; }
  const platform::DisplayObjectPtr& btnMail() const { return m_btnMail; }
  const platform::DisplayObjectPtr& btnFocus() const { return m_btnFocus; }
  const platform::TextFieldPtr& nameText() const { return m_name; }
  const platform::TextFieldPtr& levelText() const { return m_level; }

 private:
  // The listener keeps `callback` as a pointer and reads it at each click, so it must point to
  // something that lives as long as the listener, such as a member of this card.
  void onTap(const platform::DisplayObjectPtr& button, const Callback* callback);

  // Listeners hold the addresses of these members, so the card has to stay at one place in memory
  // while it is in use.
  Callback m_onViewInfo;
  Callback m_onSendMsg;
  Callback m_onFocus;
  Callback m_onFlower;
  Callback m_onSendMail;
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_level;
  platform::DisplayObjectPtr m_btnMsg;
  platform::DisplayObjectPtr m_btnTalk;
  platform::DisplayObjectPtr m_btnMail;
  platform::DisplayObjectPtr m_btnFocus;
  // Declared last and so destroyed first, while the callbacks and buttons that its listeners refer
  // to still exist.
  platform::ListenerScope m_listeners;
};

}  // namespace role
