#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace platform {

// A parsed XML document, shared by copies, plus the few node helpers the configuration
// readers need. Everything else (XPath included) is pugixml's own API on the nodes.
// Whitespace-only text between elements is dropped, comments and processing
// instructions are skipped.
class Xml {
 public:
  // Parses UTF-8 text; a leading byte order mark is skipped.
  static Xml parse(std::string_view text);
  // Parses bytes whose encoding is found from the byte order mark (UTF-8, UTF-16, UTF-32),
  // UTF-8 without one.
  static Xml parse(const void* data, std::size_t size);

  // False when parsing failed; error() then says why and where.
  bool ok() const { return m_document != nullptr; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return m_error; }
  // The top element; empty when parsing failed.
  pugi::xml_node root() const;
  // The document node, for XPath queries and edits; empty when parsing failed.
  pugi::xml_node document() const;

  // --- Node helpers; each accepts an empty node and then returns nothing.
  static pugi::xml_node child(pugi::xml_node parent, std::string_view name);
  // The attribute's text, "" when it is absent.
  static std::string attribute(pugi::xml_node node, std::string_view name);
  // The node's direct text and CDATA children joined, without surrounding whitespace.
  static std::string text(pugi::xml_node node);
  // The first CDATA child's text, untouched.
  static std::string cdata(pugi::xml_node node);
  // Child elements in document order; all of them when name is empty.
  static std::vector<pugi::xml_node> rows(pugi::xml_node section, std::string_view name = {});
  // Child elements whose attribute, read as a number, equals value. Like the runtime's
  // comparison, an empty attribute reads as 0 and text that is no number never matches.
  static std::vector<pugi::xml_node> rowsWhere(pugi::xml_node section, std::string_view attribute,
                                               double value);
  // Reads an attribute text as the runtime's comparison does: an empty text is 0, a leading
  // "+" and surrounding whitespace are allowed; false for text that is no number.
  static bool number(std::string_view text, double& out);
  static std::size_t childCount(pugi::xml_node node);
  // Removes every child of the section, which stays in place and then reads as empty.
  static void release(pugi::xml_node section);

 private:
  static Xml load(const void* data, std::size_t size, pugi::xml_encoding encoding);

  std::shared_ptr<pugi::xml_document> m_document;
  std::string m_error;
};

}  // namespace platform
