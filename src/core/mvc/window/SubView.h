#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/mvc/registry/SuperSubBase.h"
#include "core/mvc/window/IView.h"
#include "core/mvc/window/Layout.h"
#include "platform/display/declarations.h"

namespace core {

class BaseSpritePane;
class PopUp;
class Structure;

// Base of every feature window: a sub-object of the view root that opens its window through
// one asset-loading step and answers whether the window is open.
class SubView : public SuperSubBase, public IView {
 public:
  // The window's current layout object: a pane, a plain display container, or nothing.
  using Ui =
      std::variant<std::monostate, std::shared_ptr<BaseSpritePane>, platform::DisplayObjectPtr>;

  SubView() = default;
  ~SubView() override;

  std::string sign() const override { return SuperSubBase::sign(); }
  // Throws inheritError() when created by a registry other than the view root.
  void settle(const std::string& className, View* view, Controller* ctrl, Data* data,
              SuperBase* base) override;
  // Takes the window out of the view root's registry; does not close it.
  void destroy();

  bool inStage() const override;
  // Shows the pop-up tip first when the window is open and has a tip title.
  bool inStageWithTip();
  bool requested() const { return _requested; }
  bool ignoreKeyboardEvent() const override { return _ignoreKeyboardEvent; }
  // Closes the window when it is open, else shows it.
  void switchSelf();

  // The descendant of the layout named `name`, or null.
  platform::DisplayObjectPtr getControlByName(const std::string& name) const;
  const Ui& getControl() const { return _ui; }
  const std::string& instanceName() const { return _instanceName; }
  // This window as the window layer keys it.
  IViewPtr self();

  bool _assetsLoaded = false;
  bool serverDataOk = false;
  bool clientResOk = false;

 protected:
  void loadAssets(const std::string& sign, std::function<void()> callback,
                  const std::string& description = "", bool hideLoading = false,
                  bool ignoreCheck = false);
  // Opens once every movie of the list is loaded.
  void loadAssets(const std::vector<std::string>& signs, std::function<void()> callback,
                  const std::string& description = "", bool hideLoading = false,
                  bool ignoreCheck = false);

  // Takes the window off the window layer while it stands there.
  void leaveWindowLayer();
  // Forgets the window's layout object, out of the layout pool and the view, and only then
  // clears it, so that what its clear sets off finds the window already gone.
  template <class LayoutObject>
  void dropLayout(std::shared_ptr<LayoutObject>& layout) {
    Layout::getInstance().delLayoutObject<LayoutObject>();
    _ui = std::monostate{};
    if (!layout) return;
    const auto held = std::move(layout);
    held->clear();
  }

  std::string _instanceName;
  View* _view = nullptr;        // the view root, not owned
  Controller* _ctrl = nullptr;  // the controller root, not owned
  Data* _data = nullptr;        // the data root, not owned
  Structure* _structure = nullptr;
  PopUp* _popupLayer = nullptr;  // the window layer, lives for the run
  Ui _ui;
  bool _requested = false;
  std::string _inStageTipTitle;
  std::string _inStageTipContent;
  bool _ignoreKeyboardEvent = false;

 private:
  void finishOpening(const std::function<void()>& callback, bool ignoreCheck);
};

}  // namespace core
