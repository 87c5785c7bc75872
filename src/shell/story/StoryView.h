#pragma once

#include <memory>

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/SubView.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/core/WhileAlive.h"

namespace shell {

// The view of a full-screen story panel (a StoryPane over the asset movie `asset`): opens it,
// loading the asset first when needed, and runs `finish` when the story has played to its end.
// The layout keeps one panel; closing forgets it, so the next opening plays the story anew.
template <class Pane>
class StoryView : public core::SubView {
 public:
  void show() override;
  void close() override;
  void clear() override;

  // The open panel's layout; null while closed.
  const std::shared_ptr<Pane>& layout() const { return m_layout; }

 protected:
  explicit StoryView(const char* asset) : m_asset(asset) {}

  virtual void finish() = 0;
  // The panel is open, made now or before.
  virtual void opened(Pane&) {}

 private:
  void open();

  const char* m_asset;
  std::shared_ptr<Pane> m_layout;
  bool m_loading = false;
};

template <class Pane>
void StoryView<Pane>::show() {
  if (_view->hasResource(m_asset)) {
    open();
    return;
  }
  if (m_loading) return;
  m_loading = true;
  _view->loadResources({m_asset},
                       std::make_shared<core::LoadResponder>(
                           platform::whileAlive(this,
                                                [](StoryView& self) {
                                                  self.m_loading = false;
                                                  self.open();
                                                }),
                           nullptr,
                           // A later opening tries the load again.
                           platform::whileAlive(this, [](StoryView& self, const std::string&) {
                             self.m_loading = false;
                           })));
}

template <class Pane>
void StoryView<Pane>::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Pane>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->setOnFinish(platform::whileAlive(this, [](StoryView& self) { self.finish(); }));
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  opened(*m_layout);
}

template <class Pane>
void StoryView<Pane>::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

template <class Pane>
void StoryView<Pane>::clear() {
  core::Layout::getInstance().delLayoutObject<Pane>();
  if (m_layout) {
    m_layout->clear();
    m_layout.reset();
  }
  _ui = {};
}

}  // namespace shell
