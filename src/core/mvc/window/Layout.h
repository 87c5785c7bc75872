#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/mvc/window/IContent.h"

namespace core {

// The one factory of layout objects: keeps one object per layout class until it is forgotten.
class Layout {
 public:
  static Layout& getInstance();
  // Destroys the one made by getInstance, with every kept object; the engine's shutdown.
  static void destroyInstance();
  // Throws "单例模式，无法通过构造函数创建实例！" when the instance exists.
  Layout();
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  // With single, the kept object of T (made and kept on the first call); else a new one. The
  // arguments go to T's constructor when it is made (a layout that needs the stage takes it).
  template <class T, class... Args>
  std::shared_ptr<T> createLayoutObject(bool single = true, Args&&... args) {
    if (!single) return std::make_shared<T>(std::forward<Args>(args)...);
    auto& slot = m_objects[std::type_index(typeid(T))];
    if (!slot.object) {
      auto made = std::make_shared<T>(std::forward<Args>(args)...);
      slot.object = made;
      if constexpr (std::is_base_of_v<IContent, T>) slot.content = made.get();
    }
    return std::static_pointer_cast<T>(slot.object);
  }
  // Forgets the kept object of T without clearing it.
  template <class T>
  void delLayoutObject() {
    m_objects.erase(std::type_index(typeid(T)));
  }
  // Sets visible on the content of every kept object that offers one.
  void uivisible(bool visible);

 private:
  struct Kept {
    std::shared_ptr<void> object;
    IContent* content = nullptr;  // the same object seen as IContent, when it is one
  };
  std::map<std::type_index, Kept> m_objects;
};

}  // namespace core
