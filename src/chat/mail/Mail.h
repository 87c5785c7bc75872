#pragma once

#include <memory>
#include <vector>

#include "chat/mail/IMail.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class PageGrid;
}
namespace ui {
class CheckBox;
}

namespace chat {

class MailBox;

// The mail box window, the symbol "Win" of the "Mail" movie: four filter tabs (each with its
// highlight `_McLight` and label `_txt`), the write, delete and delete-all buttons, the
// tick-all box, and a paged list of four rows where `_Item0` stood. Ticks mark the rows of the
// page shown; they clear whenever the rows show other mails (a page flip, a filter change, a
// new list), so a tick never moves to a mail the player did not tick.
class Mail : public core::TitleWindow, public IMail {
 public:
  static constexpr const char* ASSET = "Mail";
  static constexpr int ROWS = 4;

  Mail();
  ~Mail() override;

  // --- IMail
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnWrite(Callback callback) override { m_onWrite = std::move(callback); }
  void setOnRead(MailCallback callback) override { m_onRead = std::move(callback); }
  void setOnDelete(MailsCallback callback) override { m_onDelete = std::move(callback); }
  void setOnDeleteAll(Callback callback) override { m_onDeleteAll = std::move(callback); }
  void updateMailList(const std::vector<MailInfoPtr>& list) override;
  void clear() override;

  // --- Read by tests
  int currentType() const { return m_type; }
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  const std::vector<std::shared_ptr<MailBox>>& rows() const { return m_rows; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void bindTab(const char* name, int type, const char* label);
  void render();
  void lightTabs();
  void clearTicks();
  void tickPage();
  void deleteTicked();
  void onButton(const char* name, const Callback* callback);

  std::vector<MailInfoPtr> m_list;
  int m_type;
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<MailBox>> m_rows;
  std::shared_ptr<ui::CheckBox> m_checkAll;
  // The tabs by type, with their highlights.
  std::vector<std::pair<int, platform::DisplayObjectPtr>> m_lights;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  Callback m_onWrite;
  MailCallback m_onRead;
  MailsCallback m_onDelete;
  Callback m_onDeleteAll;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
