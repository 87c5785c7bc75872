#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/mvc/window/IView.h"

namespace core {

// A window class as the window rule lists name it. A window belongs to it when it is an
// instance of the class or of a class derived from it.
class ViewClass {
 public:
  using Test = std::function<bool(const IView&)>;

  ViewClass(std::string name, Test test) : m_name(std::move(name)), m_test(std::move(test)) {}

  template <class T>
  static ViewClass of(std::string name) {
    return ViewClass(std::move(name),
                     [](const IView& view) { return dynamic_cast<const T*>(&view) != nullptr; });
  }
  // A class matched by name without namespaces: the window's class or one of its bases has
  // it. So a list may name a class that is not built yet, and its derived classes belong too.
  static ViewClass named(std::string name);

  const std::string& name() const { return m_name; }
  bool matches(const IView& view) const { return m_test(view); }

 private:
  std::string m_name;
  Test m_test;
};

struct ViewClassPair {
  ViewClass first;
  ViewClass second;
};

}  // namespace core
