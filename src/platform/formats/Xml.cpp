/*
 * Loads XML through pugixml and offers lookups over its nodes. Both parse overloads go through
 * load, which keeps the document only when the text parsed and its top level passed the check, so
 * a null document is the one sign of failure. Nodes handed out are plain handles into that
 * document: they are valid only while some copy of the Xml keeps it alive.
 */
#include "platform/formats/Xml.h"

#include <charconv>

namespace platform {

namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Reads the whole text as a decimal number the way the runtime converts text to a
// number: surrounding whitespace ignored, empty text is 0, anything else fails.
bool readNumber(std::string_view text, double& out) {
  // from_chars takes neither whitespace nor a leading plus, so both are removed first. " +5 "
  // reads as 5, while "12px" fails with 12 already stored in out, so callers must look at the
  // result before using the number.
  text = trim(text);
  if (text.empty()) {
    out = 0;
    return true;
  }
  if (text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Parsed as a fragment so that stray top-level text shows; a document has one element
// and nothing but markup beside it.
bool wellFormedTopLevel(const pugi::xml_document& document) {
  // Fragment parsing also accepts text without an element, so the count has to be exactly one
  // rather than at most one.
  int elements = 0;
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_element) ++elements;
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return false;
  }
  return elements == 1;
}

}  // namespace

Xml Xml::parse(std::string_view text) {
  return load(text.data(), text.size(), pugi::encoding_utf8);
}

Xml Xml::parse(const void* data, std::size_t size) { return load(data, size, pugi::encoding_auto); }

Xml Xml::load(const void* data, std::size_t size, pugi::xml_encoding encoding) {
  auto document = std::make_shared<pugi::xml_document>();
  const pugi::xml_parse_result result =
      document->load_buffer(data, size, pugi::parse_default | pugi::parse_fragment, encoding);
  Xml xml;
  if (!result) {
    xml.m_error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
  } else if (!wellFormedTopLevel(*document)) {
    xml.m_error = "Content follows the document element";
  } else {
    xml.m_document = std::move(document);
  }
  return xml;
}

pugi::xml_node Xml::root() const {
  return m_document ? m_document->document_element() : pugi::xml_node();
}

pugi::xml_node Xml::document() const {
  return m_document ? pugi::xml_node(*m_document) : pugi::xml_node();
}

// Checks the type as well as the name, because a processing instruction has a name too. The first
// match in document order wins.
pugi::xml_node Xml::child(pugi::xml_node parent, std::string_view name) {
  for (pugi::xml_node node : parent.children()) {
    if (node.type() == pugi::node_element && name == node.name()) return node;
  }
  return {};
}

std::string Xml::attribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attr : node.attributes()) {
    if (name == attr.name()) return attr.value();
  }
  return {};
}

// Trims once, after joining, so whitespace at the inner joints stays: " a <b/> c " gives "a  c"
// with two spaces.
std::string Xml::text(pugi::xml_node node) {
  std::string joined;
  for (pugi::xml_node part : node.children()) {
    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
      joined += part.value();
    }
  }
  return std::string(trim(joined));
}

std::string Xml::cdata(pugi::xml_node node) {
  for (pugi::xml_node part : node.children()) {
    if (part.type() == pugi::node_cdata) return part.value();
  }
  return {};
}

std::vector<pugi::xml_node> Xml::rows(pugi::xml_node section, std::string_view name) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node node : section.children()) {
    if (node.type() == pugi::node_element && (name.empty() || name == node.name())) {
      out.push_back(node);
    }
  }
  return out;
}

// Compares numbers, not spellings: "7", "07" and "+7.0" all match 7. A row without the attribute
// does not match, not even for 0.
std::vector<pugi::xml_node> Xml::rowsWhere(pugi::xml_node section, std::string_view attribute,
                                           double value) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node node : section.children()) {
    if (node.type() != pugi::node_element) continue;
    for (pugi::xml_attribute attr : node.attributes()) {
      if (attribute != attr.name()) continue;
      double number = 0;
      if (readNumber(attr.value(), number) && number == value) out.push_back(node);
      break;
    }
  }
  return out;
}

bool Xml::number(std::string_view text, double& out) { return readNumber(text, out); }

std::size_t Xml::childCount(pugi::xml_node node) {
  std::size_t count = 0;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) ++count;
  }
  return count;
}

// The handle is a copy, but the nodes belong to the shared document, so all copies of the Xml see
// the section emptied. Handles to the removed nodes must not be used afterwards.
void Xml::release(pugi::xml_node section) { section.remove_children(); }

}  // namespace platform
