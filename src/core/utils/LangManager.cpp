/*
 * Serves language texts by id from a table held in the current run context. init stores the
 * document and its Langs node, after which Text finds an entry, converts its line breaks and
 * caches the result; reset replaces the whole state with an empty one.
 */
#include "core/utils/LangManager.h"

#include <string_view>
#include <unordered_map>

#include "core/RunContext.h"

namespace core {

namespace {

struct Table {
  platform::Xml document;
  pugi::xml_node langs;
  std::unordered_map<int, std::string> cache;
};

Table& table() { return RunContext::current().get<Table>(); }

std::string entryText(pugi::xml_node entry) {
  const pugi::xml_node text = entry.child("text");
  // The first CDATA part wins, so blanks or line breaks around it in the document do not get into
  // the text. Without one, the element's plain text is used.
  for (pugi::xml_node part = text.first_child(); part; part = part.next_sibling()) {
    if (part.type() == pugi::node_cdata) return part.value();
  }
  return platform::Xml::text(text);
}

// Turns each written "\\n" into a line break.
std::string withLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end or before another character is kept as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void LangManager::init(const platform::Xml& document) {
  Table& state = table();
  state.document = document;
  state.langs = platform::Xml::child(document.root(), "Langs");
  // Comes last because Text returns "" until the table is set.
  fillTextTables();
}

std::string LangManager::Text(int id) {
  Table& state = table();
  if (!state.langs) return "";
  if (const auto cached = state.cache.find(id); cached != state.cache.end()) return cached->second;
  for (pugi::xml_node entry : platform::Xml::rowsWhere(state.langs, "id", id)) {
    if (std::string_view(entry.name()) != "Lang") continue;
    // Only found entries are cached; an unknown id is searched for again on each call.
    return state.cache.emplace(id, withLineBreaks(entryText(entry))).first->second;
  }
  return "";
}

bool LangManager::loaded() { return static_cast<bool>(table().langs); }

std::size_t LangManager::cachedCount() { return table().cache.size(); }

void LangManager::reset() { table() = Table{}; }

}  // namespace core
