#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "fatecard/dialogs/ISelectDialog.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class TextField;
}

namespace fatecard {

class DlgItemInfo;

// The pick-list dialog: symbol "selectDlg" of the "SelectDialog" movie with `_okBtn` and
// `_closeBtn`; up to eight rows, four to a line below a 42-unit header, taken from a pool of
// rows that are reused; a centred notice while no row is listed.
class SelectDialog : public core::TitleWindow, public ISelectDialog {
 public:
  static constexpr const char* ASSET = "SelectDialog";
  static constexpr int MAX_DLG_INFO_NUM = 8;
  static constexpr double HEADER = 42;
  static constexpr double ROW_X = 50;

  SelectDialog();
  ~SelectDialog() override;

  // --- ISelectDialog
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void onClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void onOk(std::function<void(const std::vector<Object>&)> callback) override {
    m_onOk = std::move(callback);
  }
  void onRemoveCallBack(std::function<void(const Object&)> callback) override {
    m_onRemove = std::move(callback);
  }
  bool pushData(const std::string& name, const std::string& num, Object data) override;
  void setTitle(const std::string&) override {}
  void clear() override;

  // A free row of the pool, or a new one whose tap takes it out.
  std::shared_ptr<DlgItemInfo> getFreeDlg();
  void removeItem(DlgItemInfo& row);
  const std::vector<std::shared_ptr<DlgItemInfo>>& rows() const { return _itemDataList; }
  // The list the last OK handed over.
  const std::vector<Object>& logicDataArray() const { return _logicDataArray; }
  // The empty notice while it is shown, else null.
  std::shared_ptr<platform::TextField> notice() const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void layoutRows();
  void updateNotice();

  platform::SpritePtr m_rowLayer;
  std::vector<std::shared_ptr<DlgItemInfo>> _itemList;
  std::vector<std::shared_ptr<DlgItemInfo>> _itemDataList;
  std::vector<Object> _logicDataArray;
  std::shared_ptr<platform::TextField> m_notice;
  std::function<void()> m_onClose;
  std::function<void(const std::vector<Object>&)> m_onOk;
  std::function<void(const Object&)> m_onRemove;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
