/*
 * Resolves font names to pango family lists and sets up a private fontconfig configuration, font
 * map and context for drawing them. Font files are added to that configuration, and the family
 * name found in the file is stored under the name the caller chose. Lookups try registered fonts
 * first, then added aliases, then the built-in table. Registering a font or adding an alias raises
 * the generation, which tells holders of cached layouts to rebuild.
 */
#include "platform/text/FontTable.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <iterator>

#include <cairo.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace platform {

namespace {

constexpr const char* kCjk = "WenQuanYi Micro Hei";
constexpr const char* kSans = "DejaVu Sans,WenQuanYi Micro Hei";
constexpr const char* kSerif = "DejaVu Serif,WenQuanYi Micro Hei";
constexpr const char* kMono = "DejaVu Sans Mono,WenQuanYi Micro Hei Mono";

// The families string is a comma-separated list that pango tries in order for each glyph.
struct FontAlias {
  std::string_view name;
  const char* families;
};

// Latin faces keep Latin glyphs of a similar width and take CJK glyphs from the fallback;
// Chinese faces and the game's embedded faces use the CJK family for every glyph.
constexpr FontAlias kAliases[] = {
    {"Verdana", kSans},     {"Arial", kSans},
    {"Tahoma", kSans},      {"Helvetica", kSans},
    {"_sans", kSans},       {"Times New Roman", kSerif},
    {"Times", kSerif},      {"_serif", kSerif},
    {"Courier New", kMono}, {"Courier", kMono},
    {"_typewriter", kMono}, {"宋体", kCjk},
    {"SimSun", kCjk},       {"新宋体", kCjk},
    {"微软雅黑", kCjk},     {"Microsoft YaHei", kCjk},
    {"黑体", kCjk},         {"SimHei", kCjk},
    {"楷体", kCjk},         {"隶书", kCjk},
    {"幼圆", kCjk},
};

}  // namespace

// fontconfig keeps parts of its font cache behind offset-encoded pointers that the leak
// checker cannot follow; those blocks live until exit on purpose.
#if defined(__SANITIZE_ADDRESS__)
#define VORN_TEXT_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_TEXT_LEAK_CHECK 1
#endif
#endif
#ifdef VORN_TEXT_LEAK_CHECK
// The leak checker looks this function up by name; each "leak:" line hides leaks whose stack
// passes through a matching module.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpango\nleak:libharfbuzz.so\nleak:libcairo.so\n";
}
#endif

FontTable& FontTable::shared() {
  // Never destroyed: pango and fontconfig keep caches until exit.
  static FontTable* table = new FontTable();
  return *table;
}

FontTable::FontTable() {
  m_config = FcInitLoadConfigAndFonts();
  // The FreeType backend is requested explicitly because the casts to PangoFcFontMap need a
  // fontconfig-based map.
  m_fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_fontMap), m_config);
  pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(m_fontMap), 72.0);
  m_context = pango_font_map_create_context(m_fontMap);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(m_context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(m_context, FALSE);
  // Han characters share code points between languages, so the language steers which regional
  // glyph forms are picked.
  pango_context_set_language(m_context, pango_language_from_string("zh-cn"));
}

FontTable::~FontTable() {
  // Released in reverse order of creation: the context uses the map, and the map uses the
  // configuration.
  g_object_unref(m_context);
  g_object_unref(m_fontMap);
  FcConfigDestroy(m_config);
}

// Names are compared exactly, including case. An unknown name is tried as a family itself, so
// "Foo" gives "Foo,DejaVu Sans,WenQuanYi Micro Hei"; an empty name gives the sans list alone.
std::string FontTable::familiesFor(std::string_view name) const {
  if (auto it = m_registered.find(name); it != m_registered.end()) return it->second;
  if (auto it = m_aliases.find(name); it != m_aliases.end()) return it->second;
  auto alias = std::find_if(std::begin(kAliases), std::end(kAliases),
                            [&](const FontAlias& a) { return a.name == name; });
  if (alias != std::end(kAliases)) return alias->families;
  if (name.empty()) return kSans;
  return std::string(name) + "," + kSans;
}

bool FontTable::registerFontFile(const std::string& name, const std::string& path) {
  FcFontSet* before = FcConfigGetFonts(m_config, FcSetApplication);
  // Fontconfig appends new fonts to the set, so entries from this index on came from the file
  // added next. The set may be null before the first font is added.
  const int known = before ? before->nfont : 0;
  if (!FcConfigAppFontAddFile(m_config, reinterpret_cast<const FcChar8*>(path.c_str())))
    return false;
  FcFontSet* fonts = FcConfigGetFonts(m_config, FcSetApplication);
  std::string family;
  for (int i = known; fonts && i < fonts->nfont && family.empty(); ++i) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &value) == FcResultMatch)
      family = reinterpret_cast<const char*>(value);
  }
  // A file added before keeps its first entry; find it by path.
  for (int i = 0; fonts && i < fonts->nfont && family.empty(); ++i) {
    FcChar8* file = nullptr;
    FcChar8* value = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
        path == reinterpret_cast<const char*>(file) &&
        FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &value) == FcResultMatch)
      family = reinterpret_cast<const char*>(value);
  }
  if (family.empty()) return false;
  // Registering a name again replaces its family. The CJK family follows as a fallback for glyphs
  // the embedded font lacks.
  m_registered[name] = family + "," + kCjk;
  // Pango caches font lookups, so both the map and the context must be told, or a name that was
  // resolved earlier could keep its old font.
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_fontMap));
  pango_context_changed(m_context);
  ++m_generation;
  return true;
}

void FontTable::addAlias(const std::string& name, std::string_view sameAs) {
  // The families are resolved now and stored as text, so registering sameAs later does not change
  // this alias. An alias for a name that is itself registered has no effect, since registered
  // fonts are looked up first.
  m_aliases[name] = familiesFor(sameAs);
  ++m_generation;
}

bool FontTable::isRegistered(std::string_view name) const {
  return m_registered.find(name) != m_registered.end();
}

}  // namespace platform
