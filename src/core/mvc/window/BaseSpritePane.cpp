/*
 * Ties a display instance to the pane object that drives it, through a map from instance name to
 * pane kept for the run. Adoption names the instance, enters the pane in the map and then calls
 * the configBaseUI hook; paneOf climbs the display tree to get from an inner object back to its
 * pane. The forwarding methods use the instance without a null check, so an adoption has to
 * succeed before they are called.
 */
#include "core/mvc/window/BaseSpritePane.h"

#include <stdexcept>

#include "core/RunContext.h"
#include "core/mvc/window/View.h"

namespace core {

BaseSpritePane::~BaseSpritePane() {
  // A pane that goes without baseClear must not stay reachable by its name.
  auto& pools = SpritePools();
  // The pointer comparison leaves the entry alone when another pane has since been entered under
  // the same name.
  if (const auto found = pools.find(_tempName); found != pools.end() && found->second == this) {
    found->second = nullptr;
  }
}

namespace {

struct Pools {
  std::map<std::string, BaseSpritePane*> panes;
  int index = 0;
};

// Map and counter live in the run context rather than in statics, so the names and the panes they
// lead to belong to the same run.
Pools& pools() { return RunContext::current().get<Pools>(); }

}  // namespace

std::map<std::string, BaseSpritePane*>& BaseSpritePane::SpritePools() { return pools().panes; }
int& BaseSpritePane::_intanceIndex() { return pools().index; }

BaseSpritePane* BaseSpritePane::paneOf(const platform::DisplayObject* object) {
  auto& pools = SpritePools();
  for (const platform::DisplayObject* at = object; at != nullptr; at = at->parent().get()) {
    const auto found = pools.find(at->name());
    // An emptied entry does not end the search: the climb goes on past a cleared pane to an outer
    // one.
    if (found != pools.end() && found->second != nullptr) return found->second;
  }
  return nullptr;
}

void BaseSpritePane::setSpriteInstance(const std::string& className, const std::string& assetName) {
  const std::string asset = assetName.empty() ? className : assetName;
  // getInstance throws std::logic_error while no View exists, so the view root has to be made
  // before a pane loads its symbol.
  adoptSpriteInstance(View::getInstance().getAssetsObject(asset, className), className);
}

void BaseSpritePane::adoptSpriteInstance(platform::DisplayObjectPtr instance,
                                         const std::string& className) {
  // The cast yields null for a null instance as well as for a non-sprite, so the one check below
  // covers both before any state is registered.
  _spriteInstance = std::dynamic_pointer_cast<platform::Sprite>(instance);
  if (!_spriteInstance) throw std::invalid_argument(className + " is no sprite class");
  // One counter serves all classes. With the counter at 7, class "Bag" gives "Bag7" and leaves 8
  // for the next pane of whatever class.
  _tempName = className + std::to_string(_intanceIndex()++);
  _spriteInstance->setName(_tempName);
  SpritePools()[_tempName] = this;
  // Runs last because overrides need the instance in place; TitleWindow, for one, adds its close
  // listener to it here.
  configBaseUI();
}

platform::DisplayObjectPtr BaseSpritePane::getChild(const std::string& name) const {
  return _spriteInstance ? _spriteInstance->getChildByName(name) : nullptr;
}

void BaseSpritePane::baseClear() {
  if (const auto found = SpritePools().find(_tempName); found != SpritePools().end()) {
    // Only the lookup ends here; the pane keeps its instance, and the forwarding methods go on
    // working.
    found->second = nullptr;
  }
}

std::string BaseSpritePane::name() const { return _spriteInstance->name(); }
// The pool key stays _tempName, while paneOf compares the keys with an object's current name.
void BaseSpritePane::setName(const std::string& name) { _spriteInstance->setName(name); }
double BaseSpritePane::x() const { return _spriteInstance->x(); }
void BaseSpritePane::setX(double x) { _spriteInstance->setX(x); }
double BaseSpritePane::y() const { return _spriteInstance->y(); }
void BaseSpritePane::setY(double y) { _spriteInstance->setY(y); }
double BaseSpritePane::width() const { return _spriteInstance->width(); }
double BaseSpritePane::height() const { return _spriteInstance->height(); }
bool BaseSpritePane::visible() const { return _spriteInstance->visible(); }

void BaseSpritePane::setVisible(bool visible) {
  if (_spriteInstance->visible() != visible) _spriteInstance->setVisible(visible);
}

void BaseSpritePane::setAlpha(double alpha) { _spriteInstance->setAlpha(alpha); }
void BaseSpritePane::setMouseChildren(bool on) { _spriteInstance->setMouseChildren(on); }
// The argument is ignored: caching is switched off whatever the caller passes.
void BaseSpritePane::setCacheAsBitmap(bool) { _spriteInstance->setCacheAsBitmap(false); }

platform::DisplayObjectPtr BaseSpritePane::addChild(platform::DisplayObjectPtr child) {
  return _spriteInstance->addChild(std::move(child));
}

platform::DisplayObjectPtr BaseSpritePane::removeChild(const platform::DisplayObjectPtr& child) {
  return _spriteInstance->removeChild(child);
}

platform::ListenerId BaseSpritePane::addEventListener(const std::string& type,
                                                      platform::EventDispatcher::Listener listener,
                                                      bool useCapture, int priority,
                                                      bool useWeakReference) {
  // Weak: the listener goes with this pane even when the instance outlives it.
  if (useWeakReference) {
    return m_listeners.listen(*_spriteInstance, type, std::move(listener), useCapture, priority);
  }
  return _spriteInstance->addEventListener(type, std::move(listener), useCapture, priority);
}

bool BaseSpritePane::removeEventListener(platform::ListenerId id) {
  // The id may come from either path of addEventListener, so the scope is asked first and the
  // instance only when the scope returns false.
  return m_listeners.remove(id) || _spriteInstance->removeEventListener(id);
}

}  // namespace core
