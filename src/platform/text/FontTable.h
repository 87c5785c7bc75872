#pragma once

#include <map>
#include <string>
#include <string_view>

using PangoContext = struct _PangoContext;
using PangoFontMap = struct _PangoFontMap;
using FcConfig = struct _FcConfig;

namespace platform {

// Maps the font names that texts ask for to installed families, and owns the pango context
// that every text layout uses: fixed 72 dpi (a size is pixels), no hinting and unrounded glyph
// positions, so that metrics are the same on every machine with the same fonts. Names without
// an entry fall back to families that have CJK glyphs.
//
// One table serves the process, as the runtime's font registry does; it is used on the loop
// thread only.
class FontTable {
 public:
  static FontTable& shared();

  // The pango family list for a font name ("DejaVu Sans,WenQuanYi Micro Hei").
  std::string familiesFor(std::string_view name) const;
  // Makes the font file usable under `name` (an embedded font of an asset movie). Returns
  // false when the file cannot be read as a font.
  bool registerFontFile(const std::string& name, const std::string& path);
  bool isRegistered(std::string_view name) const;
  // Makes `name` draw with the families of the name `sameAs` (a face the game names but
  // does not embed).
  void addAlias(const std::string& name, std::string_view sameAs);
  // Grows whenever registered fonts change, so that cached layouts know to rebuild.
  unsigned generation() const { return m_generation; }

  PangoContext* context() const { return m_context; }

  FontTable(const FontTable&) = delete;
  FontTable& operator=(const FontTable&) = delete;

 private:
  FontTable();
  ~FontTable();

  FcConfig* m_config = nullptr;
  PangoFontMap* m_fontMap = nullptr;
  PangoContext* m_context = nullptr;
  std::map<std::string, std::string, std::less<>> m_registered;  // name -> family list
  std::map<std::string, std::string, std::less<>> m_aliases;     // name -> family list
  unsigned m_generation = 0;
};

}  // namespace platform
