#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/declarations.h"
#include "platform/movie/MovieManifest.h"
#include "platform/movie/declarations.h"

namespace platform {

// A class known to a domain by name: either a class of the game's own code (a factory) or
// a symbol of a loaded movie. The definition's address is its identity, usable as a map key.
class ClassDefinition {
 public:
  using Factory = std::function<DisplayObjectPtr(const PlacedInstance&)>;

  ClassDefinition(std::string name, Factory factory)
      : m_name(std::move(name)), m_factory(std::move(factory)) {}
  ClassDefinition(std::string name, SymbolKind kind, std::weak_ptr<Movie> movie)
      : m_name(std::move(name)), m_kind(kind), m_movie(std::move(movie)) {}

  const std::string& name() const { return m_name; }
  bool isCode() const { return static_cast<bool>(m_factory); }
  const Factory& factory() const { return m_factory; }
  // For a movie symbol; meaningless for code.
  SymbolKind kind() const { return m_kind; }
  // The symbol's movie; null for code and once the movie is gone.
  MoviePtr movie() const { return m_movie.lock(); }

 private:
  std::string m_name;
  Factory m_factory;
  SymbolKind m_kind = SymbolKind::Sprite;
  std::weak_ptr<Movie> m_movie;
};

}  // namespace platform
