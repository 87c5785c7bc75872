/*
 * Declares the dialog as a titled window behind the IFamilyInviteJoin interface. The owner sets
 * the callbacks and the texts, puts content() on a layer, and calls clear when done, which unhooks
 * the buttons and empties the callbacks.
 */
#pragma once

#include "core/mvc/window/TitleWindow.h"
#include "family/IFamilyInviteJoin.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace family {

// The invitation dialog, the symbol "InviteJoin" of the "FamilyInviteJoin" movie: the
// invitation line `_invitetip`, the family line `_familyinfo`, accept `_ok`, decline `_cancel`.
class FamilyInviteJoin : public core::TitleWindow, public IFamilyInviteJoin {
 public:
  static constexpr const char* ASSET = "FamilyInviteJoin";

  FamilyInviteJoin();
  ~FamilyInviteJoin() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOk(Callback callback) override { m_onOk = std::move(callback); }
  void setCancel(Callback callback) override { m_onCancel = std::move(callback); }
  // Replaces both lines at once, also while the dialog is showing.
  void setTexts(const std::string& inviteTip, const std::string& familyInfo) override;
  void clear() override;

  const platform::TextFieldPtr& inviteTip() const { return m_inviteTip; }
  const platform::TextFieldPtr& familyInfo() const { return m_familyInfo; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  // The pointer must stay valid as long as the listener; both callers pass members of this object.
  void onButton(const char* name, const Callback* callback);

  platform::TextFieldPtr m_inviteTip;
  platform::TextFieldPtr m_familyInfo;
  // Mutable because the const content() creates it on first use.
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  Callback m_onOk;
  Callback m_onCancel;
  // Holds the button listeners, whose handlers point into this object; emptied by clear and by the
  // destructor.
  platform::ListenerScope m_listeners;
};

}  // namespace family
