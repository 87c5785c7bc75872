#include "core/mvc/window/Layout.h"

#include <memory>
#include <stdexcept>

#include "core/RunContext.h"
#include "platform/display/DisplayObjectContainer.h"

namespace core {

namespace {

// The layout factory of the run: the one the run made (owned) or the one a caller made.
struct Slot {
  Layout* single = nullptr;
  std::unique_ptr<Layout> owned;
};

Layout*& single() { return RunContext::current().get<Slot>().single; }
std::unique_ptr<Layout>& owned() { return RunContext::current().get<Slot>().owned; }

}  // namespace

Layout& Layout::getInstance() {
  if (single() == nullptr) owned() = std::make_unique<Layout>();
  return *single();
}

void Layout::destroyInstance() { owned().reset(); }

Layout::Layout() {
  if (single() != nullptr) throw std::runtime_error("单例模式，无法通过构造函数创建实例！");
  single() = this;
}

Layout::~Layout() {
  if (single() == this) single() = nullptr;
}

void Layout::uivisible(bool visible) {
  for (const auto& [type, kept] : m_objects) {
    if (kept.content == nullptr) continue;
    if (const auto content = kept.content->content()) content->setVisible(visible);
  }
}

}  // namespace core
