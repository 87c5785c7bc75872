#pragma once

#include <functional>

#include "chat/mail/MailInfo.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "shell/paging/IPageGridItem.h"

namespace ui {
class CheckBox;
}

namespace chat {

// One row of the mail box, the symbol "MailBox" of the "Mail" movie: sender, state, date and
// title of its mail, a tick box, a highlight while the pointer is over it and a transparent
// button over the row. A row without a mail hides.
class MailBox : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  using ReadCallback = std::function<void(const MailInfoPtr&)>;

  MailBox();
  ~MailBox() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;

  // The row's mail, or null.
  MailInfoPtr mail() const;
  bool checked() const;
  void setChecked(bool on);
  void setOnRead(ReadCallback callback) { m_onRead = std::move(callback); }

 protected:
  void configBaseUI() override;

 private:
  void setText(const char* child, const std::string& text);

  Datum m_data;
  std::shared_ptr<ui::CheckBox> m_checkBox;
  platform::DisplayObjectPtr m_shine;
  ReadCallback m_onRead;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
