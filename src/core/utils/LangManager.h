#pragma once

#include <string>

#include "platform/formats/Xml.h"

namespace core {

// The language table: texts by integer id, from the document of the "Lang" movie, whose
// root holds a `Langs` element of `Lang` entries (attribute `id`, child `text` in CDATA).
class LangManager {
 public:
  // Takes the document's first `Langs` element as the table, then fills, in this order, the
  // static text tables that need it: the family result texts, the operation result texts,
  // the family war round names, the dragon cave texts and the dice board award names.
  static void init(const platform::Xml& document);
  // "" before init and for an id the table lacks; "\n" written as backslash-n becomes a line
  // feed. Each id is looked up in the table once and then served from the cache.
  static std::string Text(int id);
  static bool loaded();
  // Number of ids answered from the table so far.
  static std::size_t cachedCount();
  // Forgets the table and the cache, as before init.
  static void reset();

 private:
  // The static text tables filled once the table is taken, in order; the game's assembly
  // lists them.
  static void fillTextTables();
};

}  // namespace core
