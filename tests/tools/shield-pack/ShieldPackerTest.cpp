#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ShieldPacker.h"
#include "launcher/LoadView.h"
#include "platform/core/ByteArray.h"

namespace {

TEST(ShieldPackerTest, JoinsOneWordPerLineLeavingOutBlanksAndComments) {
  std::istringstream list("# banned\n法轮\r\n  admin \n\n\t\nGM\n#end\n");
  EXPECT_EQ(shieldpack::ShieldPacker::joinWords(list), "法轮||admin||GM");
}

// The file the build packs at the package root reads back as the login reads it: the
// header's size is the real one, so the whole word text comes out.
TEST(ShieldPackerTest, BuiltFileDecodesToTheDevWordList) {
  std::ifstream words(VORN_SHIELD_WORDS);
  const std::string expected = shieldpack::ShieldPacker::joinWords(words);
  ASSERT_FALSE(expected.empty());

  std::ifstream in(VORN_SHIELD_FILE, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const auto text =
      launcher::LoadView::decodeShield(platform::ByteArray(bytes.data(), bytes.size()));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, expected);
}

}  // namespace
