#pragma once

#include "core/mvc/window/TitleWindow.h"
#include "family/IFamilyInvite.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace family {

// The invite window, the symbol "Invite" of the "FamilyInvite" movie: the name field `_name`,
// the invite button `_Iinvite` and the close button `_cancel`.
class FamilyInvite : public core::TitleWindow, public IFamilyInvite {
 public:
  static constexpr const char* ASSET = "FamilyInvite";

  FamilyInvite();
  ~FamilyInvite() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setIinvite(NameCallback callback) override { m_onInvite = std::move(callback); }
  void setCancel(Callback callback) override { m_onCancel = std::move(callback); }
  void clear() override;

  const platform::TextFieldPtr& nameField() const { return m_name; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  platform::TextFieldPtr m_name;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  NameCallback m_onInvite;
  Callback m_onCancel;
  platform::ListenerScope m_listeners;
};

}  // namespace family
