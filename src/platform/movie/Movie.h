#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "platform/movie/MovieAssets.h"
#include "platform/movie/declarations.h"
#include "platform/sound/declarations.h"

namespace platform {

// A loaded movie: its symbols, defined in its own domain, and their content. Nothing in a
// movie runs; it is data that builds display objects.
//
// Lookups by class name go through the movie's domain, parent first, so a class the game
// defines wins over a symbol of the same name, and a class the movie lacks may come from a
// parent. Sprites, clips and buttons are built fresh for every instance with their named
// children; a bitmap class gives one BitmapData (decoded once, shared), a sound class one
// Sound, a text class its document's text.
//
// Errors for a class no domain defines: ClassNotFoundError "Class <name> not found in
// <movie>"; asking a class for the wrong kind (a sound as a bitmap) is std::invalid_argument.
class Movie : public std::enable_shared_from_this<Movie> {
 public:
  // On the loop thread. Defines the symbols in `domain`, decodes the sounds and registers
  // the fonts; null with `error` set when some part cannot be used.
  static MoviePtr create(Loop& loop, std::string name, ApplicationDomainPtr domain,
                         MovieAssets assets, std::string& error);

  Movie(Loop& loop, std::string name, ApplicationDomainPtr domain, MovieAssets assets);
  Movie(const Movie&) = delete;
  Movie& operator=(const Movie&) = delete;

  const std::string& name() const { return m_name; }
  const ApplicationDomainPtr& domain() const { return m_domain; }
  const MovieManifest& manifest() const { return m_assets.manifest; }

  // --- By class name, through the domain
  DisplayObjectPtr createDisplayObject(const std::string& className);
  BitmapDataPtr getBitmapData(const std::string& className);
  SoundPtr getSound(const std::string& className);
  std::string getText(const std::string& className);
  // A new instance of the manifest's root symbol; null when the manifest names none.
  DisplayObjectPtr createRoot();

  // --- This movie's own symbols (domains call these)
  DisplayObjectPtr createSymbol(const std::string& className);
  BitmapDataPtr ownBitmapData(const std::string& className);
  SoundPtr ownSound(const std::string& className) const;
  std::string ownText(const std::string& className) const;

  // Stops every sound of this movie that still plays.
  void stopSounds();

 private:
  // Movie and symbol of a class, checked for its kind.
  MoviePtr ownerOf(const std::string& className, const char* what, bool (*fits)(SymbolKind)) const;
  std::string validateReferences() const;
  std::string prepareSoundsAndFonts();

  // --- Building (MovieSymbols.cpp)
  DisplayObjectPtr build(const SymbolSpec& symbol);
  DisplayObjectPtr buildChild(const ChildSpec& child);
  DisplayObjectPtr buildControl(const ChildSpec& child);
  DisplayObjectPtr buildShape(const ChildSpec& child) const;
  DisplayObjectPtr buildText(const ChildSpec& child) const;
  DisplayObjectPtr buildState(const std::vector<ChildSpec>& children);
  DisplayObjectPtr buildClip(const SymbolSpec& symbol);

  Loop& m_loop;
  std::string m_name;
  ApplicationDomainPtr m_domain;
  MovieAssets m_assets;
  std::map<std::string, BitmapDataPtr> m_bitmaps;
  std::map<std::string, SoundPtr> m_sounds;
  int m_depth = 0;  // of symbols being built, against runaway nesting through game classes
};

}  // namespace platform
