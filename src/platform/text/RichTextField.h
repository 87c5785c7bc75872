#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/text/declarations.h"

namespace platform {

// A text field with pictures inside its text. It is fed documents of the form
//   <rtf><text>HTML</text><sprites><sprite src="NAME" index="N"/>...</sprites></rtf>
// each appended as a paragraph of its own: the HTML is shown, and for every sprite the owner's
// lookup makes a display object from its src name, which stands in a gap opened in the text at
// character N of that paragraph (an index past the paragraph's end puts it at the end).
// A document that is malformed or over the caps adds nothing.
class RichTextField : public Sprite {
 public:
  using SpriteLookup = std::function<DisplayObjectPtr(const std::string& src)>;

  // Caps on what one document may bring, and on the pictures the field holds.
  static constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
  static constexpr std::size_t kMaxSprites = 64;

  explicit RichTextField(SpriteLookup lookup);

  // The text's box; the pictures are laid over it.
  void setSize(double width, double height);
  // Room kept left and right of each picture inside its gap.
  void setPlaceholderMargin(double margin);

  // Appends the document as a new paragraph; false when it is refused.
  bool appendXml(std::string_view document);
  void clear();

  const TextFieldPtr& textField() const { return m_textField; }
  const SpritePtr& spriteLayer() const { return m_layer; }
  // The pictures shown, with the character index of the gap each stands in.
  struct Placed {
    int index;
    DisplayObjectPtr sprite;
  };
  const std::vector<Placed>& sprites() const { return m_placed; }

 private:
  struct Request {
    std::string src;
    std::size_t index;
  };
  // The HTML and the pictures of a document; false when it is malformed.
  static bool read(std::string_view document, std::string& html, std::vector<Request>& sprites);
  // Widens each new gap to its picture and lays every picture over its gap.
  void layoutSprites(std::size_t firstNew);

  SpriteLookup m_lookup;
  TextFieldPtr m_textField;
  SpritePtr m_layer;
  std::vector<Placed> m_placed;
  double m_margin = 0;
};

}  // namespace platform
