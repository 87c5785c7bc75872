/*
 * Feeds manifest text to ManifestParser and checks both the model it builds and the reasons it
 * gives for a refusal. One large valid manifest covers the many kinds of element, and a table
 * pairs small broken ones with a piece of the expected message. The remaining tests cover where an
 * error is said to be, the limits on expansion and nesting, and the rule for file names.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/movie/ManifestParser.h"

namespace platform {
namespace {

// The checks below read children and frames by index and expect the files in this order, so moving
// an element here means changing them too. Panel uses Spin and Btn before they are defined, which
// shows that the order of definitions is free. Its last symbol has no name, which is allowed.
const char* const kGood = R"(<?xml version="1.0" encoding="UTF-8"?>
<movie name="demo" root="Panel">
  <bitmap class="Icon" file="img/icon.png"/>
  <sound class="Click" file="click.wav"/>
  <font class="GameFont" file="game.ttf" family="Game Sans"/>
  <text class="Lang" file="lang.xml"/>
  <sprite class="Panel">
    <shape name="_bg"><rect width="200" height="-40" color="0x19202B" alpha="0"/></shape>
    <symbol name="_clip" class="Spin" x="10" y="-5.5" scaleX="2" alpha="0.5" visible="false"/>
    <bitmap name="_icon" class="Icon" width="32" height="32"/>
    <text name="_txt" type="input" font="Verdana" size="14" color="#ff0000" bold="true"
          align="center" multiline="true" wordWrap="true" autoSize="left" restrict="0-9">Hi</text>
    <control name="_ok" class="Button" x="5" width="100" height="45">
      <param name="text" value="OK"/>
      <param name="style" value="red"/>
      <shape name="_floor"><rect width="10" height="10"/></shape>
    </control>
    <symbol class="Btn"/>
  </sprite>
  <movieclip class="Spin">
    <frame label="start"><shape name="a"/></frame>
    <frame/>
    <frame label="end"/>
  </movieclip>
  <button class="Btn">
    <up><shape name="u"/></up>
    <hit><shape name="h"/></hit>
  </button>
</movie>)";

TEST(ManifestParserTest, ReadsEveryKindOfSymbolAndChild) {
  const auto result = ManifestParser::parse(kGood);
  ASSERT_TRUE(result.manifest) << result.error;
  const MovieManifest& m = *result.manifest;
  EXPECT_EQ(m.name, "demo");
  EXPECT_EQ(m.root, "Panel");
  // Four symbols with a file, then the sprite, the movieclip and the button. Symbols placed inside
  // Panel add nothing to this count.
  ASSERT_EQ(m.symbols.size(), 7u);
  EXPECT_EQ(m.files(),
            (std::vector<std::string>{"img/icon.png", "click.wav", "game.ttf", "lang.xml"}));
  EXPECT_EQ(m.find("GameFont")->family, "Game Sans");

  const SymbolSpec& panel = *m.find("Panel");
  // Only direct children count: the _floor shape belongs to the _ok control and is checked there.
  ASSERT_EQ(panel.children.size(), 6u);
  const ChildSpec& bg = panel.children[0];
  EXPECT_EQ(bg.kind, ChildKind::Shape);
  ASSERT_EQ(bg.rects.size(), 1u);
  EXPECT_EQ(bg.rects[0].color, 0x19202Bu);
  // A negative height is kept as written, and so is an alpha of 0, which must not be mistaken for
  // an absent attribute.
  EXPECT_EQ(bg.rects[0].height, -40);
  EXPECT_EQ(bg.rects[0].alpha, 0);

  const ChildSpec& clip = panel.children[1];
  EXPECT_EQ(clip.className, "Spin");
  EXPECT_EQ(clip.y, -5.5);
  EXPECT_EQ(clip.scaleX, 2);
  // The manifest gives only scaleX here, so this is the default.
  EXPECT_EQ(clip.scaleY, 1);
  EXPECT_FALSE(clip.visible);
  EXPECT_EQ(panel.children[2].width, 32);

  const TextSpec& text = panel.children[3].text;
  EXPECT_EQ(text.content, "Hi");
  EXPECT_TRUE(text.input && text.bold && text.multiline && text.wordWrap);
  // Colours may be written as #ff0000 or, like the rect above, as 0x19202B. Both end up as a plain
  // RGB number.
  EXPECT_EQ(text.color, 0xFF0000u);
  EXPECT_EQ(text.align, "center");
  EXPECT_EQ(text.autoSize, "left");
  EXPECT_EQ(text.restrict, "0-9");

  const ChildSpec& ok = panel.children[4];
  EXPECT_EQ(ok.kind, ChildKind::Control);
  // Parameters are kept as a list of pairs in the order of the manifest.
  EXPECT_EQ(ok.parameters,
            (std::vector<std::pair<std::string, std::string>>{{"text", "OK"}, {"style", "red"}}));
  ASSERT_EQ(ok.children.size(), 1u);
  EXPECT_EQ(ok.children[0].name, "_floor");

  const SymbolSpec& spin = *m.find("Spin");
  // The middle frame has neither a label nor children but still counts, so "end" is at index 2.
  ASSERT_EQ(spin.frames.size(), 3u);
  EXPECT_EQ(spin.frames[0].label, "start");
  EXPECT_EQ(spin.frames[2].label, "end");
  EXPECT_EQ(m.find("Btn")->up.size(), 1u);
  EXPECT_EQ(m.find("Btn")->hit.size(), 1u);
}

TEST(ManifestParserTest, RejectsBadManifestsWithAReason) {
  // Each case should break just one rule, or another message could come first. Several sit right
  // at an edge: 0x1000000 is one more than the largest RGB colour, 0xFFFFFF, and "nan" must be
  // refused although common number parsers accept it. In the longer cycle, A holds B and B leads
  // back to A through a child of a control, so the search for cycles must also enter the children
  // of controls. Class C is defined nowhere there, yet the cycle is what gets reported.
  const struct {
    const char* xml;
    const char* reason;
  } cases[] = {
      {"<movie><sprite class='A'>", "not well-formed"},
      {"<film/>", "<movie>"},
      {"<movie><widget class='A'/></movie>", "unknown element <widget>"},
      {"<movie><sprite/></movie>", "without a class"},
      {"<movie><sprite class='A'/><sprite class='A'/></movie>", "defined twice"},
      {"<movie><sprite class='A' colour='1'/></movie>", "unknown attribute \"colour\""},
      {"<movie><sprite class='A'><shape name='s' x='ten'/></sprite></movie>", "not a number"},
      {"<movie><sprite class='A'><shape name='s' x='1e9'/></sprite></movie>", "out of range"},
      {"<movie><sprite class='A'><shape name='s' width='1e12'/></sprite></movie>", "out of range"},
      {"<movie><sprite class='A'><shape name='s' x='nan'/></sprite></movie>", "not a number"},
      {"<movie><sprite class='A'><shape name='s' visible='yes'/></sprite></movie>",
       "true or false"},
      {"<movie><sprite class='A'><shape><rect color='0x1000000'/></shape></sprite></movie>",
       "colour"},
      {"<movie><sprite class='A'><text name='t' type='static'/></sprite></movie>", "unknown value"},
      {"<movie><bitmap class='B'/></movie>", "missing attribute file"},
      {"<movie><bitmap class='B' file='../x.png'/></movie>", "unsafe file name"},
      {"<movie><bitmap class='B' file='/etc/passwd'/></movie>", "unsafe file name"},
      {"<movie><font class='F' file='f.ttf'/></movie>", "without a family"},
      {"<movie><movieclip class='M'/></movie>", "without a frame"},
      {"<movie><movieclip class='M'><frame label='a'/><frame label='a'/></movieclip></movie>",
       "used twice"},
      {"<movie><button class='B'><up/><up/></button></movie>", "twice"},
      {"<movie><sprite class='A'><symbol name='x'/></sprite></movie>", "without a class"},
      {"<movie><sprite class='A'><shape name='s' class='A'/></sprite></movie>", "takes no class"},
      {"<movie root='Nope'><sprite class='A'/></movie>", "root \"Nope\""},
      {"<movie><sound class='S' file='s.wav'/><sprite class='A'><symbol "
       "class='S'/></sprite></movie>",
       "not a display symbol"},
      {"<movie><sprite class='B'/><sprite class='A'><bitmap name='i' class='B'/></sprite></movie>",
       "not a bitmap"},
      {"<movie><sprite class='A'><symbol name='b' class='B'/></sprite>"
       "<sprite class='B'><control class='C'><symbol class='A'/></control></sprite></movie>",
       "cycle"},
      {"<movie><sprite class='A'><symbol class='A'/></sprite></movie>", "cycle"},
  };
  for (const auto& c : cases) {
    const auto result = ManifestParser::parse(c.xml);
    EXPECT_FALSE(result.manifest) << c.xml;
    // Only a fragment is compared, so the rest of the message may be reworded without touching the
    // table.
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.xml << " -> " << result.error;
  }
}

TEST(ManifestParserTest, NamesTheSymbolAndChildOfAnError) {
  const auto result = ManifestParser::parse(
      "<movie><sprite class='Win'><shape name='_bg' alpha='2'/></sprite></movie>");
  // The message must give both the enclosing symbol and the child, so that the bad attribute can
  // be found in a long manifest.
  EXPECT_NE(result.error.find("symbol \"Win\" at child \"_bg\""), std::string::npos)
      << result.error;
}

TEST(ManifestParserTest, CapsWhatOneInstanceExpandsTo) {
  // Ten levels of ten copies each would be 10^10 objects from a few hundred bytes.
  std::string xml = "<movie><sprite class='L0'><shape/></sprite>";
  // Each level places the one below it ten times. The text grows by ten elements a level while the
  // result grows tenfold: 10 copies of L0 in L1, 100 in L2. There is no cycle, so only a count of
  // the expanded objects can refuse this.
  for (int level = 1; level <= 10; ++level) {
    xml += "<sprite class='L" + std::to_string(level) + "'>";
    for (int i = 0; i < 10; ++i) xml += "<symbol class='L" + std::to_string(level - 1) + "'/>";
    xml += "</sprite>";
  }
  xml += "</movie>";
  const auto result = ManifestParser::parse(xml);
  EXPECT_FALSE(result.manifest);
  EXPECT_NE(result.error.find("expands to more than"), std::string::npos) << result.error;

  std::string deep = "<movie><sprite class='A'>";
  // These controls form a single chain, so this tests depth and not the number of copies. The
  // closing tags keep the text well-formed, which leaves the nesting as the reason for the
  // refusal.
  for (int i = 0; i < 1000; ++i) deep += "<control class='C'>";
  for (int i = 0; i < 1000; ++i) deep += "</control>";
  deep += "</sprite></movie>";
  EXPECT_NE(ManifestParser::parse(deep).error.find("nested too deeply"), std::string::npos);
}

TEST(ManifestParserTest, SafeFileNames) {
  // "..a.png" is allowed because only a whole path part of two dots leads to the parent folder.
  for (const char* good : {"a.png", "img/a.png", "a/b/c.wav", "..a.png"})
    EXPECT_TRUE(ManifestParser::isSafeFileName(good)) << good;
  // Refused are an empty name, an absolute path, empty, "." and ".." parts, a backslash and a
  // trailing slash. "a/../b" is refused although it would stay inside the movie.
  for (const char* bad : {"", "/a.png", "a//b.png", "./a.png", "a/../b", "a\\b", "dir/"})
    EXPECT_FALSE(ManifestParser::isSafeFileName(bad)) << bad;
}

}  // namespace
}  // namespace platform
