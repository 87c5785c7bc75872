#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/declarations.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/declarations.h"

namespace platform {

// A class domain: definitions by name, with an optional parent asked first, so a name the
// game itself defines resolves to the game's class even when a movie has a symbol of that
// name. The game's document domain holds the game's own classes (registerClass) and is the
// parent of every movie's domain.
class ApplicationDomain {
 public:
  // `name` is used in error texts: the movie's name for a movie's domain.
  static ApplicationDomainPtr create(std::string name, ApplicationDomainPtr parent = nullptr);

  ApplicationDomain(std::string name, ApplicationDomainPtr parent);
  ApplicationDomain(const ApplicationDomain&) = delete;
  ApplicationDomain& operator=(const ApplicationDomain&) = delete;

  const std::string& name() const { return m_name; }
  const ApplicationDomainPtr& parentDomain() const { return m_parent; }

  // A definition of this domain; a second one of the same name replaces the first.
  void define(ClassDefinitionPtr definition);
  void registerClass(const std::string& name, ClassDefinition::Factory factory);
  // Forgets this domain's own definitions (the movie was unloaded).
  void clear() { m_definitions.clear(); }

  bool hasDefinition(const std::string& name) const { return findDefinition(name) != nullptr; }
  // Parent first, then this domain; null when none defines it.
  ClassDefinitionPtr findDefinition(const std::string& name) const;
  // As findDefinition; raises ClassNotFoundError ("Class <name> not found in <domain>").
  ClassDefinitionPtr getDefinition(const std::string& name) const;

  // A new instance of a display class: a game class (made as by code) or a movie's sprite,
  // clip or button symbol. Raises ClassNotFoundError, and std::invalid_argument for a class
  // that is no display class.
  DisplayObjectPtr createInstance(const std::string& name) const;

 private:
  std::string m_name;
  ApplicationDomainPtr m_parent;
  std::map<std::string, ClassDefinitionPtr> m_definitions;
};

}  // namespace platform
