/*
 * Tests the path of the blocked-word list: an LZMA file is decoded to text, and the text is split
 * into a lookup of words. Decoding gives either the whole text or no value at all, so damaged
 * input never yields a partial list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/LoadView.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Lzma.h"
#include "shell/wordfilter/ShieldStr.h"

namespace launcher {
namespace {

platform::ByteArray compressed(const std::string& text) {
  const auto result = platform::Lzma::encodeAlone(text.data(), text.size());
  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value.
  EXPECT_TRUE(result.ok()) << result.error;
  return platform::ByteArray(result.bytes);
}

TEST(ShieldListTest, DecodesAnLzmaAloneFile) {
  const std::string words = "Bad||  坏词||\xE3\x80\x80词语||";
  const auto text = LoadView::decodeShield(compressed(words));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, words);
}

TEST(ShieldListTest, RefusesShortTruncatedAndCorruptInput) {
  const std::string words(200, 'a');
  const auto good = compressed(words + "||" + words);

  std::vector<std::uint8_t> truncated(good.bytes().begin(), good.bytes().end() - 8);
  std::vector<std::uint8_t> corrupt = good.bytes();
  // The header is left intact, so the refusal has to come from the stream itself.
  for (std::size_t i = platform::Lzma::kHeaderSize; i < corrupt.size(); ++i) corrupt[i] ^= 0x5A;
  // A header that claims more output than the stream holds.
  std::vector<std::uint8_t> overclaimed = good.bytes();
  // The size field starts at byte 5, lowest byte first. The real size is 200 + 2 + 200 = 402, and
  // these two bytes raise it to 65535.
  overclaimed[5] = 0xFF;
  overclaimed[6] = 0xFF;

  for (const auto& bytes :
       {std::vector<std::uint8_t>(good.bytes().begin(), good.bytes().begin() + 15), truncated,
        corrupt, overclaimed}) {
    EXPECT_FALSE(LoadView::decodeShield(platform::ByteArray(bytes)).has_value());
  }
}

TEST(ShieldListTest, OnlyTheLowerHalfOfTheSizeFieldCounts) {
  auto bytes = compressed("abc||def").bytes();
  bytes[9] = 0x7F;  // the upper half of the 64-bit size field
  const auto text = LoadView::decodeShield(platform::ByteArray(bytes));
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "abc||def");
}

TEST(ShieldStrTest, IndexesEachWordLowerCasedWithoutLeadingBlanks) {
  shell::ShieldStr filter;
  // ASCII blanks and the wide blank U+3000 are stripped in any mix. The empty piece after the last
  // separator adds no head.
  filter.unCompress1("Bad||  坏词||\xE3\x80\x80 词语||", "||");
  EXPECT_TRUE(filter.isWord("bad"));
  EXPECT_TRUE(filter.isWord("坏词"));
  EXPECT_TRUE(filter.isWord("词语"));
  EXPECT_FALSE(filter.isWord("坏"));  // a prefix, not a word
  // Stored words are lower-cased but the text asked for is not, so a caller has to lower it first.
  EXPECT_FALSE(filter.isWord("Bad"));
  EXPECT_EQ(filter.headCount(), 3u);  // "b", "坏", "词"

  shell::ShieldStr empty;
  empty.unCompress1("", "||");
  EXPECT_EQ(empty.headCount(), 0u);
}

}  // namespace
}  // namespace launcher
