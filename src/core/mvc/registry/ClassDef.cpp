/*
 * Turns type information into readable class names and stores them with a factory, giving the
 * registries the names they derive their keys from.
 */
#include "core/mvc/registry/ClassDef.h"

#include <cstdlib>
#include <cxxabi.h>

namespace core {

std::string qualifiedClassName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // If demangling fails, the raw type name is used; freeing the null result is harmless.
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

ClassDef::ClassDef(std::string name, Factory factory)
    : m_name(std::move(name)), m_factory(std::move(factory)) {}

std::string withoutNamespaces(const std::string& qualifiedName) {
  const auto cut = qualifiedName.rfind("::");
  return cut == std::string::npos ? qualifiedName : qualifiedName.substr(cut + 2);
}

std::string ClassDef::shortName() const { return withoutNamespaces(m_name); }

}  // namespace core
