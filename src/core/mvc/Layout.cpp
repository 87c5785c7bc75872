/*
 * Keeps the single Layout and shows or hides the content of the objects it tracks. The constructor
 * registers the object and the destructor clears the entry, so getInstance can build a new one
 * after destroyInstance.
 */
#include "core/mvc/Layout.h"

#include <memory>
#include <stdexcept>

#include "platform/display/DisplayObjectContainer.h"

namespace core {

namespace {

Layout*& single() {
  static Layout* instance = nullptr;
  return instance;
}

std::unique_ptr<Layout>& owned() {
  static std::unique_ptr<Layout> instance;
  return instance;
}

}  // namespace

Layout& Layout::getInstance() {
  // The constructor fills single(), which is why the return below can dereference it.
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
