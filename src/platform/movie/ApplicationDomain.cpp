/*
 * Resolves class names along a chain of domains and makes display objects from what it finds.
 * Registration writes to this domain's own map, while lookup asks the parent chain first.
 * createInstance then branches: a code class is made by its factory, a symbol by its movie.
 */
#include "platform/movie/ApplicationDomain.h"

#include <stdexcept>

#include "platform/movie/ClassNotFoundError.h"
#include "platform/movie/Movie.h"
#include "platform/movie/PlacedInstance.h"

namespace platform {

ApplicationDomainPtr ApplicationDomain::create(std::string name, ApplicationDomainPtr parent) {
  return std::make_shared<ApplicationDomain>(std::move(name), std::move(parent));
}

ApplicationDomain::ApplicationDomain(std::string name, ApplicationDomainPtr parent)
    : m_name(std::move(name)), m_parent(std::move(parent)) {}

void ApplicationDomain::define(ClassDefinitionPtr definition) {
  // Copied so that the key does not depend on the pointer being moved away.
  const std::string name = definition->name();
  m_definitions[name] = std::move(definition);
}

void ApplicationDomain::registerClass(const std::string& name, ClassDefinition::Factory factory) {
  define(std::make_shared<ClassDefinition>(name, std::move(factory)));
}

ClassDefinitionPtr ApplicationDomain::findDefinition(const std::string& name) const {
  // The recursion reaches the outermost domain first, so its definition hides those of the same
  // name nearer to the caller.
  if (m_parent)
    if (ClassDefinitionPtr inherited = m_parent->findDefinition(name)) return inherited;
  const auto own = m_definitions.find(name);
  return own == m_definitions.end() ? nullptr : own->second;
}

ClassDefinitionPtr ApplicationDomain::getDefinition(const std::string& name) const {
  ClassDefinitionPtr definition = findDefinition(name);
  if (!definition) throw ClassNotFoundError(name, m_name);
  return definition;
}

DisplayObjectPtr ApplicationDomain::createInstance(const std::string& name) const {
  const ClassDefinitionPtr definition = getDefinition(name);
  if (definition->isCode()) return definition->factory()(PlacedInstance{});
  // Definitions hold the movie weakly, so it may be gone. This local pointer keeps it alive while
  // the symbol is made.
  const MoviePtr movie = definition->movie();
  if (!movie) throw ClassNotFoundError(name, m_name);
  return movie->createSymbol(name);
}

}  // namespace platform
