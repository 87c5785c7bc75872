/*
 * Turns checked assets into a movie and hands out its content by class name. Creation keeps a
 * fixed order: references, then sounds and fonts, then the domain's definitions, so a failure in
 * the first two steps defines nothing. The get methods ask the domain which movie owns a class and
 * then call the own method on that movie, which need not be the one that was asked. Images stay in
 * the assets until first requested, whereas sounds are decoded up front.
 */
#include "platform/movie/Movie.h"

#include <stdexcept>

#include "platform/image/ImageDecoder.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/ClassNotFoundError.h"
#include "platform/sound/Sound.h"
#include "platform/text/FontTable.h"

namespace platform {

namespace {

bool isDisplay(SymbolKind k) {
  return k == SymbolKind::Sprite || k == SymbolKind::MovieClip || k == SymbolKind::Button;
}
bool isBitmap(SymbolKind k) { return k == SymbolKind::Bitmap; }
bool isSound(SymbolKind k) { return k == SymbolKind::Sound; }
bool isText(SymbolKind k) { return k == SymbolKind::Text; }

}  // namespace

MoviePtr Movie::create(Loop& loop, std::string name, ApplicationDomainPtr domain,
                       MovieAssets assets, std::string& error) {
  auto movie = std::make_shared<Movie>(loop, std::move(name), std::move(domain), std::move(assets));
  error = movie->validateReferences();
  if (error.empty()) error = movie->prepareSoundsAndFonts();
  if (!error.empty()) return nullptr;
  // Each definition gets a weak pointer, because the movie already owns its domain through
  // m_domain; a strong one held there would keep the two alive through each other.
  for (const SymbolSpec& symbol : movie->manifest().symbols)
    movie->m_domain->define(std::make_shared<ClassDefinition>(symbol.className, symbol.kind,
                                                              std::weak_ptr<Movie>(movie)));
  return movie;
}

Movie::Movie(Loop& loop, std::string name, ApplicationDomainPtr domain, MovieAssets assets)
    : m_loop(loop),
      m_name(std::move(name)),
      m_domain(std::move(domain)),
      m_assets(std::move(assets)) {}

// Every class a child names must be this movie's own or come from a parent domain.
std::string Movie::validateReferences() const {
  std::string error;
  // A lambda cannot name itself in its own body, so it is passed in as `self`. The owner stays the
  // same on the way down: a bad class three levels deep is still reported under its symbol.
  const auto check = [&](const auto& self, const std::string& owner,
                         const std::vector<ChildSpec>& children) -> void {
    for (const ChildSpec& child : children) {
      // Keeps the first error, as later iterations and calls return before they can overwrite it.
      if (!error.empty()) return;
      // The symbols are not defined in m_domain yet at this point, so the movie's own classes are
      // looked up in the manifest. A child without a class name passes, but its children are still
      // checked.
      if (!child.className.empty() && !manifest().find(child.className) &&
          !(m_domain->parentDomain() && m_domain->parentDomain()->hasDefinition(child.className)))
        error = "class \"" + child.className + "\" used in symbol \"" + owner + "\" is not defined";
      self(self, owner, child.children);
    }
  };
  for (const SymbolSpec& symbol : manifest().symbols) {
    check(check, symbol.className, symbol.children);
    for (const FrameSpec& frame : symbol.frames) check(check, symbol.className, frame.children);
    for (const auto* state : {&symbol.up, &symbol.over, &symbol.down, &symbol.hit})
      check(check, symbol.className, *state);
  }
  return error;
}

std::string Movie::prepareSoundsAndFonts() {
  for (const auto& [className, bytes] : m_assets.sounds) {
    std::string error;
    SoundPtr sound = Sound::fromBytes(m_loop, bytes.data(), bytes.size(), error);
    if (!sound) return "sound \"" + className + "\": " + error;
    m_sounds[className] = std::move(sound);
  }
  m_assets.sounds.clear();
  for (const auto& [className, path] : m_assets.fontFiles) {
    // No null check is needed as long as the keys of fontFiles are class names from this same
    // manifest, which is how the loader fills it.
    const SymbolSpec* font = manifest().find(className);
    if (!FontTable::shared().registerFontFile(font->family, path))
      return "font \"" + className + "\" is not a readable font";
  }
  return {};
}

// Resolves the class through the domain, then rejects it in order: a class defined by game code, a
// class whose movie is gone, a class of the wrong kind. The `what` text only completes the error
// message, as in "is not a bitmap".
MoviePtr Movie::ownerOf(const std::string& className, const char* what,
                        bool (*fits)(SymbolKind)) const {
  const ClassDefinitionPtr definition = m_domain->getDefinition(className);
  if (definition->isCode())
    throw std::invalid_argument("Class " + className + " of the game is not " + what);
  MoviePtr owner = definition->movie();
  // The definition was made with a weak pointer, so it can outlive its movie; the class then
  // counts as not found.
  if (!owner) throw ClassNotFoundError(className, m_name);
  if (!fits(definition->kind()))
    throw std::invalid_argument("Class " + className + " of " + owner->name() + " is not " + what);
  return owner;
}

DisplayObjectPtr Movie::createDisplayObject(const std::string& className) {
  return m_domain->createInstance(className);
}

BitmapDataPtr Movie::getBitmapData(const std::string& className) {
  return ownerOf(className, "a bitmap", isBitmap)->ownBitmapData(className);
}

SoundPtr Movie::getSound(const std::string& className) {
  return ownerOf(className, "a sound", isSound)->ownSound(className);
}

std::string Movie::getText(const std::string& className) {
  return ownerOf(className, "a text", isText)->ownText(className);
}

// Goes straight to this movie's manifest instead of the domain, so a parent's class of the same
// name does not replace the root itself.
DisplayObjectPtr Movie::createRoot() {
  return manifest().root.empty() ? nullptr : createSymbol(manifest().root);
}

DisplayObjectPtr Movie::createSymbol(const std::string& className) {
  const SymbolSpec* symbol = manifest().find(className);
  if (!symbol) throw ClassNotFoundError(className, m_name);
  if (!isDisplay(symbol->kind))
    throw std::invalid_argument("Class " + className + " of " + m_name + " is not a display class");
  return build(*symbol);
}

// The first call converts the decoded pixels and moves the class from m_assets.images to
// m_bitmaps; later calls return that same object, so a change made to it shows for every holder.
BitmapDataPtr Movie::ownBitmapData(const std::string& className) {
  if (const auto cached = m_bitmaps.find(className); cached != m_bitmaps.end())
    return cached->second;
  const auto image = m_assets.images.find(className);
  if (image == m_assets.images.end()) throw ClassNotFoundError(className, m_name);
  BitmapDataPtr bitmap = ImageDecoder::toBitmapData(image->second);
  // Erased only after the conversion succeeded: if that throws, the image is still there for
  // another try.
  m_assets.images.erase(image);
  m_bitmaps[className] = bitmap;
  return bitmap;
}

SoundPtr Movie::ownSound(const std::string& className) const {
  const auto found = m_sounds.find(className);
  if (found == m_sounds.end()) throw ClassNotFoundError(className, m_name);
  return found->second;
}

std::string Movie::ownText(const std::string& className) const {
  const auto found = m_assets.texts.find(className);
  if (found == m_assets.texts.end()) throw ClassNotFoundError(className, m_name);
  return found->second;
}

// Covers this movie's own sounds; one that getSound took from a parent's movie belongs to that
// movie and plays on.
void Movie::stopSounds() {
  for (const auto& [className, sound] : m_sounds) sound->stopAll();
}

}  // namespace platform
