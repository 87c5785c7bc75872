#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "fatecard/dialogs/ISelectDialog.h"

namespace fatecard {

class SelectDialog;

// The pick-list dialog for other windows: they set the title and callbacks, show it, then push
// entries while it is shown; OK hands back the listed objects, and every entry that leaves the
// list passes through the remove callback. A free window at the bottom right of the screen.
class SelectDialogView : public core::SubView {
 public:
  using Object = ISelectDialog::Object;

  SelectDialogView();
  ~SelectDialogView() override;

  // Opens the dialog, loading its movie first; nothing while it is shown.
  void show() override;
  void SetTitle(std::string title) { _title = std::move(title); }
  void SetCallBack(std::function<void(const std::vector<Object>&)> callback) {
    _callBackOnOk = std::move(callback);
  }
  void SetRemoveCallBack(std::function<void(const Object&)> callback) {
    _onRemoveCallBack = std::move(callback);
  }
  // False while the dialog is not shown.
  bool pushDataItem(const std::string& name, const std::string& num, Object data);
  // Empties the list, then takes the dialog off the window layer and drops it.
  void close() override;
  void hide() { close(); }
  void clear() override;

  const std::shared_ptr<SelectDialog>& layoutObject() const { return _selDlg; }

 private:
  void render();

  std::shared_ptr<SelectDialog> _selDlg;
  std::string _title;
  std::function<void(const std::vector<Object>&)> _callBackOnOk;
  std::function<void(const Object&)> _onRemoveCallBack;
};

}  // namespace fatecard
