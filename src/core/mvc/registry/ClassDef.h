#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/mvc/declarations.h"

namespace core {

// The fully qualified name of a type as written in code ("core::TimeData").
std::string qualifiedClassName(const std::type_info& type);
// A qualified class name without its namespaces ("TimeData").
std::string withoutNamespaces(const std::string& qualifiedName);

// A class description a registry creates sub-objects from: the class's fully qualified
// name and a factory that makes a fresh instance without arguments.
class ClassDef {
 public:
  using Factory = std::function<SuperSubBasePtr()>;

  ClassDef(std::string name, Factory factory);

  // The one description of T, which must derive from SuperSubBase.
  template <class T>
  static const ClassDef& of() {
    static const ClassDef def(qualifiedClassName(typeid(T)), [] { return std::make_shared<T>(); });
    return def;
  }

  const std::string& name() const { return m_name; }
  // The name without its namespaces ("TimeData").
  std::string shortName() const;
  SuperSubBasePtr create() const { return m_factory(); }

 private:
  std::string m_name;
  Factory m_factory;
};

}  // namespace core
