/*
 * Turns a movie manifest in XML into a MovieManifest or one error text. The Reader first reads the
 * symbols in document order, checking attributes, ranges and nesting as it goes, and then checks
 * the references between them, which needs the complete list. A failed check throws BadManifest,
 * which parse catches, so no partly filled manifest gets out. The current symbol and child names
 * are kept as members just to tell the error text where the problem is.
 */
#include "platform/movie/ManifestParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include <pugixml.hpp>

namespace platform {

namespace {

// Raised inside the parser only; parse() turns it into the error text.
class BadManifest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The keys view string literals, so they stay valid for the whole run.
const std::map<std::string_view, SymbolKind> kSymbolKinds = {
    {"sprite", SymbolKind::Sprite}, {"movieclip", SymbolKind::MovieClip},
    {"button", SymbolKind::Button}, {"bitmap", SymbolKind::Bitmap},
    {"sound", SymbolKind::Sound},   {"font", SymbolKind::Font},
    {"text", SymbolKind::Text},
};

const std::map<std::string_view, ChildKind> kChildKinds = {
    {"symbol", ChildKind::Symbol}, {"shape", ChildKind::Shape},     {"bitmap", ChildKind::Bitmap},
    {"text", ChildKind::Text},     {"control", ChildKind::Control},
};

// "class" is allowed for every child here; readChild then rejects it on the kinds that take none.
const std::vector<std::string_view> kPlacementAttributes = {
    "name",  "class",  "x",        "y",     "scaleX", "scaleY",
    "width", "height", "rotation", "alpha", "visible"};
const std::vector<std::string_view> kTextAttributes = {
    "html",     "type", "multiline", "wordWrap", "selectable", "autoSize",
    "restrict", "font", "size",      "color",    "bold",       "align"};

// The kinds that can be the manifest's root or be placed as a symbol child.
bool isDisplayKind(SymbolKind kind) {
  return kind == SymbolKind::Sprite || kind == SymbolKind::MovieClip || kind == SymbolKind::Button;
}

// Good for one read: the manifest is moved out at the end, and an exception leaves the context and
// depth as they were at the failure.
class Reader {
 public:
  MovieManifest read(const pugi::xml_node& root) {
    if (std::string_view(root.name()) != "movie") throw BadManifest("root element must be <movie>");
    checkAttributes(root, {"name", "root"});
    m_manifest.name = root.attribute("name").value();
    m_manifest.root = root.attribute("root").value();
    for (const pugi::xml_node& node : root.children()) {
      if (node.type() != pugi::node_element) continue;
      readSymbol(node);
    }
    // Runs after the loop so that a symbol may refer to one defined further down.
    checkReferences();
    return std::move(m_manifest);
  }

 private:
  // Makes a misspelled attribute an error instead of silently falling back to a default: "scalex"
  // fails, since names are compared with case.
  void checkAttributes(const pugi::xml_node& node, const std::vector<std::string_view>& allowed,
                       const std::vector<std::string_view>& more = {}) {
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view name = a.name();
      if (std::find(allowed.begin(), allowed.end(), name) == allowed.end() &&
          std::find(more.begin(), more.end(), name) == more.end())
        fail("unknown attribute \"" + std::string(name) + "\" on <" + node.name() + ">");
    }
  }

  // Adds the context to the message, for example: unknown attribute "foo" on <rect> in symbol
  // "Hero" at child "body". It does not return, so callers can go on to use an iterator they have
  // just tested.
  [[noreturn]] void fail(const std::string& what) const {
    std::string where;
    if (!m_symbol.empty()) where += " in symbol \"" + m_symbol + "\"";
    if (!m_child.empty()) where += " at child \"" + m_child + "\"";
    throw BadManifest(what + where);
  }

  // Returns the fallback for an absent attribute without checking its range. A present one must be
  // a number from end to end, so "", "12px", " 12" and "+12" fail, and both bounds are allowed
  // values.
  double number(const pugi::xml_node& node, const char* attr, double fallback, double min,
                double max) const {
    const pugi::xml_attribute a = node.attribute(attr);
    if (!a) return fallback;
    const std::string_view text = a.value();
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", and NaN would pass both range comparisons below,
    // hence the isfinite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
      fail(std::string("attribute ") + attr + " is not a number: \"" + std::string(text) + "\"");
    if (value < min || value > max)
      fail(std::string("attribute ") + attr + " is out of range: " + std::string(text));
    return value;
  }

  // Keeps "not given" apart from a given 0, which number alone could not do without a reserved
  // fallback.
  std::optional<double> optionalNumber(const pugi::xml_node& node, const char* attr, double min,
                                       double max) const {
    if (!node.attribute(attr)) return std::nullopt;
    return number(node, attr, 0, min, max);
  }

  // Accepts these two exact spellings; "1" or "True" is an error.
  bool boolean(const pugi::xml_node& node, const char* attr, bool fallback) const {
    const pugi::xml_attribute a = node.attribute(attr);
    if (!a) return fallback;
    const std::string_view text = a.value();
    if (text == "true") return true;
    if (text == "false") return false;
    fail(std::string("attribute ") + attr + " must be true or false");
  }

  // "#FF8800", "0xFF8800" and "16746496" give the same value. An absent attribute is black, and a
  // sign, a bare prefix or anything above 0xFFFFFF fails.
  std::uint32_t color(const pugi::xml_node& node, const char* attr) const {
    const pugi::xml_attribute a = node.attribute(attr);
    if (!a) return 0;
    std::string_view text = a.value();
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
      text.remove_prefix(2);
      base = 16;
    } else if (text.starts_with("#")) {
      text.remove_prefix(1);
      base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The message quotes the attribute again because text has lost its prefix by now.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > 0xFFFFFF)
      fail(std::string("attribute ") + attr + " is not a colour: \"" + a.value() + "\"");
    return value;
  }

  // The fallback is returned as it is, so the caller must pass one that belongs to the list.
  std::string oneOf(const pugi::xml_node& node, const char* attr, const char* fallback,
                    std::initializer_list<std::string_view> values) const {
    const pugi::xml_attribute a = node.attribute(attr);
    if (!a) return fallback;
    const std::string_view text = a.value();
    if (std::find(values.begin(), values.end(), text) == values.end())
      fail(std::string("attribute ") + attr + " has an unknown value \"" + std::string(text) +
           "\"");
    return std::string(text);
  }

  // An absent attribute reads as empty text, so it and file="" give the same error.
  std::string fileName(const pugi::xml_node& node) const {
    const std::string file = node.attribute("file").value();
    if (file.empty()) fail("missing attribute file");
    if (!ManifestParser::isSafeFileName(file)) fail("unsafe file name \"" + file + "\"");
    return file;
  }

  void readSymbol(const pugi::xml_node& node) {
    const auto kind = kSymbolKinds.find(node.name());
    // Cleared until the class is known, so an error before that names no symbol.
    m_symbol.clear();
    if (kind == kSymbolKinds.end()) fail(std::string("unknown element <") + node.name() + ">");
    SymbolSpec symbol;
    symbol.kind = kind->second;
    symbol.className = node.attribute("class").value();
    if (symbol.className.empty()) fail(std::string("<") + node.name() + "> without a class");
    m_symbol = symbol.className;
    // Stores the position the symbol will have once it is pushed at the end. This holds because
    // nothing in between adds to the list, and it needs the list to keep its order afterwards.
    if (!m_index.emplace(symbol.className, m_manifest.symbols.size()).second)
      fail("class defined twice");

    switch (symbol.kind) {
      case SymbolKind::Sprite:
        checkAttributes(node, {"class"});
        symbol.children = readChildren(node);
        break;
      case SymbolKind::MovieClip:
        checkAttributes(node, {"class"});
        readFrames(node, symbol);
        break;
      case SymbolKind::Button:
        checkAttributes(node, {"class"});
        readStates(node, symbol);
        break;
      case SymbolKind::Font:
        checkAttributes(node, {"class", "file", "family"});
        symbol.file = fileName(node);
        symbol.family = node.attribute("family").value();
        if (symbol.family.empty()) fail("font without a family");
        break;
      // Bitmaps, sounds and texts are described by their file alone.
      default:
        checkAttributes(node, {"class", "file"});
        symbol.file = fileName(node);
        break;
    }
    m_manifest.symbols.push_back(std::move(symbol));
    m_symbol.clear();
  }

  void readFrames(const pugi::xml_node& node, SymbolSpec& symbol) {
    std::set<std::string> labels;
    for (const pugi::xml_node& frameNode : node.children()) {
      if (frameNode.type() != pugi::node_element) continue;
      if (std::string_view(frameNode.name()) != "frame")
        fail(std::string("unknown element <") + frameNode.name() + "> in a movieclip");
      checkAttributes(frameNode, {"label"});
      // Tested before the frame is added, so exactly kMaxFrames frames are still accepted.
      if (symbol.frames.size() == ManifestParser::kMaxFrames) fail("too many frames");
      FrameSpec frame;
      frame.label = frameNode.attribute("label").value();
      // Frames without a label are left out of the set, so there can be many of them.
      if (!frame.label.empty() && !labels.insert(frame.label).second)
        fail("frame label \"" + frame.label + "\" used twice");
      frame.children = readChildren(frameNode);
      symbol.frames.push_back(std::move(frame));
    }
    if (symbol.frames.empty()) fail("movieclip without a frame");
  }

  void readStates(const pugi::xml_node& node, SymbolSpec& symbol) {
    // Maps each element name to the list it fills, so the states may come in any order. A state
    // that is left out keeps an empty list.
    const std::map<std::string_view, std::vector<ChildSpec>*> states = {
        {"up", &symbol.up}, {"over", &symbol.over}, {"down", &symbol.down}, {"hit", &symbol.hit}};
    std::set<std::string_view> seen;
    for (const pugi::xml_node& stateNode : node.children()) {
      if (stateNode.type() != pugi::node_element) continue;
      const auto state = states.find(stateNode.name());
      if (state == states.end())
        fail(std::string("unknown element <") + stateNode.name() + "> in a button");
      // Without this test a second <up> would replace the children of the first.
      if (!seen.insert(state->first).second)
        fail("button state <" + std::string(state->first) + "> twice");
      checkAttributes(stateNode, {});
      *state->second = readChildren(stateNode);
    }
  }

  // Serves sprites, frames, button states and controls alike, keeping document order. Text between
  // the elements is ignored.
  std::vector<ChildSpec> readChildren(const pugi::xml_node& parent) {
    std::vector<ChildSpec> children;
    for (const pugi::xml_node& node : parent.children()) {
      if (node.type() != pugi::node_element) continue;
      // readParameters collects these for a control. Under another parent a <param> goes on to
      // readChild and fails as an unknown child.
      if (parent.name() == std::string_view("control") && node.name() == std::string_view("param"))
        continue;
      children.push_back(readChild(node));
    }
    return children;
  }

  // Reads one child and, for a control, the children inside it by way of readChildren. The depth
  // and the name for error texts are set on entry and put back on exit, so siblings start from the
  // same state.
  ChildSpec readChild(const pugi::xml_node& node) {
    const auto kind = kChildKinds.find(node.name());
    if (kind == kChildKinds.end()) fail(std::string("unknown child element <") + node.name() + ">");
    // A child directly in a symbol, frame or state has depth 1; each enclosing control adds one.
    // The limit also bounds the recursion.
    if (++m_depth > ManifestParser::kMaxNesting) fail("children nested too deeply");
    ChildSpec child;
    child.kind = kind->second;
    child.name = node.attribute("name").value();
    const std::string outer = m_child;
    // A child without a name appears in error texts by its element, such as <shape>.
    m_child = child.name.empty() ? std::string("<") + node.name() + ">" : child.name;

    if (child.kind == ChildKind::Text)
      checkAttributes(node, kPlacementAttributes, kTextAttributes);
    else
      checkAttributes(node, kPlacementAttributes);

    child.className = node.attribute("class").value();
    // Shapes and texts carry their content in the manifest, so a class on them is an error, just
    // as a missing one is on the other three kinds.
    const bool needsClass = child.kind == ChildKind::Symbol || child.kind == ChildKind::Bitmap ||
                            child.kind == ChildKind::Control;
    if (needsClass && child.className.empty())
      fail(std::string("<") + node.name() + "> without a class");
    if (!needsClass && !child.className.empty())
      fail(std::string("<") + node.name() + "> takes no class");

    const double c = ManifestParser::kMaxCoordinate;
    const double s = ManifestParser::kMaxScale;
    child.x = number(node, "x", 0, -c, c);
    child.y = number(node, "y", 0, -c, c);
    child.scaleX = number(node, "scaleX", 1, -s, s);
    child.scaleY = number(node, "scaleY", 1, -s, s);
    child.width = optionalNumber(node, "width", 0, ManifestParser::kMaxExtent);
    child.height = optionalNumber(node, "height", 0, ManifestParser::kMaxExtent);
    // Ten full turns either way.
    child.rotation = number(node, "rotation", 0, -3600, 3600);
    child.alpha = number(node, "alpha", 1, 0, 1);
    child.visible = boolean(node, "visible", true);

    switch (child.kind) {
      case ChildKind::Shape:
        readRects(node, child);
        break;
      case ChildKind::Text:
        readText(node, child.text);
        break;
      case ChildKind::Control:
        // Parameters and nested children share one element, so it is walked twice, each pass
        // picking its own part.
        readParameters(node, child);
        child.children = readChildren(node);
        break;
      default:
        if (node.first_child().type() == pugi::node_element)
          fail(std::string("<") + node.name() + "> has no content");
        break;
    }
    m_child = outer;
    --m_depth;
    return child;
  }

  // Keeps the rectangles in document order. Sizes left out are 0, and the radius, unlike the
  // sizes, cannot be negative.
  void readRects(const pugi::xml_node& node, ChildSpec& child) {
    const double e = ManifestParser::kMaxExtent;
    const double c = ManifestParser::kMaxCoordinate;
    for (const pugi::xml_node& r : node.children()) {
      if (r.type() != pugi::node_element) continue;
      if (std::string_view(r.name()) != "rect")
        fail(std::string("unknown element <") + r.name() + "> in a shape");
      checkAttributes(r, {"x", "y", "width", "height", "radius", "color", "alpha"});
      ShapeRect rect;
      rect.x = number(r, "x", 0, -c, c);
      rect.y = number(r, "y", 0, -c, c);
      // Negative sizes draw mirrored, as in the drawing API.
      rect.width = number(r, "width", 0, -e, e);
      rect.height = number(r, "height", 0, -e, e);
      rect.radius = number(r, "radius", 0, 0, e);
      rect.color = color(r, "color");
      rect.alpha = number(r, "alpha", 1, 0, 1);
      child.rects.push_back(rect);
    }
  }

  void readText(const pugi::xml_node& node, TextSpec& text) {
    // Markup for an HTML text therefore has to be escaped or put in CDATA, since real child
    // elements are refused.
    for (const pugi::xml_node& n : node.children())
      if (n.type() == pugi::node_element) fail("a text holds characters only");
    text.content = node.text().get();
    text.html = boolean(node, "html", false);
    text.input = oneOf(node, "type", "dynamic", {"dynamic", "input"}) == "input";
    text.multiline = boolean(node, "multiline", false);
    text.wordWrap = boolean(node, "wordWrap", false);
    text.selectable = boolean(node, "selectable", true);
    text.autoSize = oneOf(node, "autoSize", "none", {"none", "left", "center", "right"});
    text.restrict = node.attribute("restrict").value();
    text.font = node.attribute("font").value();
    text.size = number(node, "size", 12, 1, 1000);
    text.color = color(node, "color");
    text.bold = boolean(node, "bold", false);
    text.align = oneOf(node, "align", "left", {"left", "center", "right"});
  }

  // Pairs stay in document order and a repeated name is kept each time. A missing value becomes an
  // empty string.
  void readParameters(const pugi::xml_node& node, ChildSpec& child) {
    for (const pugi::xml_node& p : node.children("param")) {
      checkAttributes(p, {"name", "value"});
      const std::string name = p.attribute("name").value();
      if (name.empty()) fail("<param> without a name");
      child.parameters.emplace_back(name, p.attribute("value").value());
    }
  }

  // Nested references among the manifest's own symbols: kinds, cycles and expanded size.
  void checkReferences() {
    // The errors about the root belong to no symbol or child.
    m_symbol.clear();
    m_child.clear();
    if (!m_manifest.root.empty()) {
      const SymbolSpec* root = lookup(m_manifest.root);
      // The root must be one of the manifest's own symbols; the class of a child need not be.
      if (!root || !isDisplayKind(root->kind))
        fail("root \"" + m_manifest.root + "\" is not a display symbol of the movie");
    }
    // Starts from every display symbol, not just the root, so a cycle that the root does not reach
    // is found too.
    for (const SymbolSpec& symbol : m_manifest.symbols)
      if (isDisplayKind(symbol.kind)) expandedSize(symbol);
  }

  // Counts the objects one instance of the symbol can bring, itself included, over all frames and
  // button states. A sprite with two shapes counts 1 + 1 + 1 = 3, and a sprite holding three of
  // those counts 1 + 3 * 3 = 10. Finished sizes are remembered, so a symbol used in many places is
  // walked once.
  std::size_t expandedSize(const SymbolSpec& symbol) {
    if (const auto done = m_sizes.find(symbol.className); done != m_sizes.end())
      return done->second;
    // The set holds the symbols on the current path, so meeting one again means that it contains
    // itself, as when A holds B and B holds A.
    if (!m_visiting.insert(symbol.className).second)
      throw BadManifest("cycle of nested symbols through \"" + symbol.className + "\"");
    if (m_visiting.size() > ManifestParser::kMaxNesting)
      throw BadManifest("symbols nested too deeply at \"" + symbol.className + "\"");
    std::size_t total = 1;
    auto addAll = [&](const std::vector<ChildSpec>& children) {
      for (const ChildSpec& child : children) total = add(total, childSize(symbol, child));
    };
    addAll(symbol.children);
    for (const FrameSpec& frame : symbol.frames) addAll(frame.children);
    for (const auto* state : {&symbol.up, &symbol.over, &symbol.down, &symbol.hit}) addAll(*state);
    // Off the path again, so that using the same symbol twice is not taken for a cycle.
    m_visiting.erase(symbol.className);
    m_sizes[symbol.className] = total;
    return total;
  }

  // A class the manifest does not define counts as one object and is not an error here. Children
  // inside a control are added on top of the control itself.
  std::size_t childSize(const SymbolSpec& owner, const ChildSpec& child) {
    std::size_t total = 1;
    const SymbolSpec* target = lookup(child.className);
    // Set for each child, because expanding an earlier sibling leaves the names of an inner symbol
    // behind.
    m_symbol = owner.className;
    m_child = child.name;
    if (child.kind == ChildKind::Symbol && target) {
      if (!isDisplayKind(target->kind)) fail("\"" + child.className + "\" is not a display symbol");
      total = expandedSize(*target);
    } else if (child.kind == ChildKind::Bitmap && target && target->kind != SymbolKind::Bitmap) {
      fail("\"" + child.className + "\" is not a bitmap");
    }
    for (const ChildSpec& inner : child.children) total = add(total, childSize(owner, inner));
    return total;
  }

  // Checks after each addition, so a total stops growing as soon as it passes the cap. This
  // matters because nesting multiplies: if each symbol holds the previous one twice, the sizes run
  // 1, 3, 7, 15 and reach 1023 at the tenth.
  std::size_t add(std::size_t a, std::size_t b) const {
    if (a + b > ManifestParser::kMaxInstanceObjects)
      throw BadManifest("symbol expands to more than " +
                        std::to_string(ManifestParser::kMaxInstanceObjects) + " objects");
    return a + b;
  }

  // The pointer goes into the symbols vector and would dangle if it grew, so this is called only
  // after reading is done.
  const SymbolSpec* lookup(const std::string& className) const {
    const auto found = m_index.find(className);
    return found == m_index.end() ? nullptr : &m_manifest.symbols[found->second];
  }

  MovieManifest m_manifest;
  std::map<std::string, std::size_t> m_index;  // class name -> position in symbols
  std::string m_symbol;                        // context of the error text
  std::string m_child;
  // Finished sizes by class name.
  std::map<std::string, std::size_t> m_sizes;
  // Classes being expanded right now, from the starting symbol down to the current one.
  std::set<std::string> m_visiting;
  std::size_t m_depth = 0;
};

}  // namespace

// Limits the size before any XML is parsed. On failure the error is set and the manifest keeps its
// default value.
ManifestParser::Result ManifestParser::parse(std::string_view xml) {
  Result result;
  if (xml.size() > kMaxManifestBytes) {
    result.error = "manifest is larger than " + std::to_string(kMaxManifestBytes) + " bytes";
    return result;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    result.error = std::string("manifest is not well-formed XML: ") + parsed.description() +
                   " at byte " + std::to_string(parsed.offset);
    return result;
  }
  try {
    result.manifest = Reader().read(doc.document_element());
  } catch (const BadManifest& e) {
    result.error = std::string("manifest: ") + e.what();
  }
  return result;
}

// Accepts a relative path whose parts between slashes are neither empty nor "." nor "..":
// "img/a.png" passes, while "/a", "a//b" and "../a" fail. Backslashes and null characters are
// refused anywhere.
bool ManifestParser::isSafeFileName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // The "<=" gives a trailing slash its empty last part: for "a/" the second round starts at 2,
  // the size, and fails. For "a" start becomes 2, past the size of 1, and the loop ends.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace platform
