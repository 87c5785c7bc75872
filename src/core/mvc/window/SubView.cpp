/*
 * Binds a window to the view root and the window layer, and runs its opening. settle supplies the
 * pointers the other methods work with. loadAssets reaches the opening callback through
 * finishOpening, either at once when the movies are present or when the loader reports completion,
 * and finishOpening may still refuse on the window layer's word.
 */
#include "core/mvc/window/SubView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Structure.h"
#include "core/mvc/registry/GlobalFunction.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/core/LogOutput.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"

namespace core {

SubView::~SubView() = default;

void SubView::settle(const std::string& className, View* view, Controller* ctrl, Data* data,
                     SuperBase* base) {
  // The name and the roots are fixed by the first call; later calls leave them as they are.
  if (_view == nullptr) {
    _instanceName = className;
    _view = view;
    if (static_cast<SuperBase*>(view) != base) throw std::runtime_error(inheritError());
    _ctrl = ctrl;
    _data = data;
  }
  // Tried on each call, so a window settled before the view had its structure can still get its
  // window layer from a later one.
  if (_view != nullptr && _view->structure() != nullptr) {
    _structure = _view->structure();
    _popupLayer = _structure->popupLayer().get();
  }
}

void SubView::destroy() {
  if (_view != nullptr) _view->destroyObject(_instanceName);
}

void SubView::leaveWindowLayer() {
  if (_popupLayer != nullptr && inStage()) _popupLayer->closeView(*this);
}

bool SubView::inStage() const { return _popupLayer != nullptr && _popupLayer->hasView(*this); }

bool SubView::inStageWithTip() {
  const bool open = inStage();
  if (open && !_inStageTipTitle.empty() && _view != nullptr) {
    _view->showTip(_inStageTipTitle, _inStageTipContent);
  }
  return open;
}

void SubView::switchSelf() {
  // The flag blocks both directions: a window that ignores the keyboard is neither opened nor
  // closed here.
  if (_ignoreKeyboardEvent) return;
  if (_popupLayer != nullptr && _popupLayer->hasView(*this)) {
    close();
  } else {
    show();
  }
}

// Works only while a shared_ptr owns the window, since shared_from_this has no owner to share
// otherwise.
IViewPtr SubView::self() { return std::dynamic_pointer_cast<SubView>(shared_from_this()); }

platform::DisplayObjectPtr SubView::getControlByName(const std::string& name) const {
  // A pane is searched through its instance, a plain display directly; with no layout set neither
  // branch matches and the result is null.
  if (const auto* pane = std::get_if<std::shared_ptr<BaseSpritePane>>(&_ui)) {
    return *pane ? GlobalFunction::getUI(name, (*pane)->Instance()) : nullptr;
  }
  if (const auto* display = std::get_if<platform::DisplayObjectPtr>(&_ui)) {
    return GlobalFunction::getUI(name, *display);
  }
  return nullptr;
}

void SubView::finishOpening(const std::function<void()>& callback, bool ignoreCheck) {
  // Hidden before the permission check, so that a refused opening does not leave the loading bar
  // standing.
  if (_view != nullptr) _view->hideLoading();
  // A refusal drops the callback without telling the caller; ignoreCheck skips the question.
  if (!ignoreCheck && _popupLayer != nullptr && !_popupLayer->allowToOpen(*this)) return;
  if (callback) callback();
}

void SubView::loadAssets(const std::string& sign, std::function<void()> callback,
                         const std::string& description, bool hideLoading, bool ignoreCheck) {
  loadAssets(std::vector<std::string>{sign}, std::move(callback), description, hideLoading,
             ignoreCheck);
}

void SubView::loadAssets(const std::vector<std::string>& signs, std::function<void()> callback,
                         const std::string& description, bool hideLoading, bool ignoreCheck) {
  if (inStage()) return;
  // An empty list counts as loaded, so the callback runs at once, before this call returns.
  if (std::all_of(signs.begin(), signs.end(),
                  [this](const std::string& sign) { return _view->hasResource(sign); })) {
    finishOpening(callback, ignoreCheck);
    return;
  }
  // The flag is set when a load starts, not when it ends. A second call during the load returns
  // here and its callback is dropped; once the movies are present, the check above answers first.
  if (_assetsLoaded) return;
  _assetsLoaded = true;
  // The callbacks receive the window through whileAlive instead of capturing this, because the
  // load can finish after the window is gone.
  auto responder = std::make_shared<core::LoadResponder>(
      platform::whileAlive(this, [callback, ignoreCheck](
                                     SubView& self) { self.finishOpening(callback, ignoreCheck); }),
      platform::whileAlive(
          this,
          [description, hideLoading](SubView& self, const std::string&, int percent) {
            // Keeps the bar within its range: 130 is shown as 100 and -5 as 0.
            if (!hideLoading) self._view->showLoading(description, std::clamp(percent, 0, 100));
          }),
      platform::whileAlive(this, [](SubView& self, const std::string& name) {
        // The loading bar and its mask go, and a later open loads again.
        self._view->hideLoading();
        self._assetsLoaded = false;
        platform::LogOutput::write("error", "window", self._instanceName, "could not load", name);
      }));
  _view->loadResources(signs, responder);
}

}  // namespace core
