/*
 * Runs a real clip through VideoDecoder, from a path and from memory, then gives it input that
 * must be refused or must end early. A refusal shows as an empty result from open or fromBytes
 * with text in the error string; trouble after opening shows as nextFrame returning false with
 * ended() true. readFile supplies bytes for the tests to cut or scramble, and decodeAll drains a
 * decoder into one checksum per picture. A drained decoder gives no more frames, so a comparison
 * needs two of them.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/video/LibAv.h"
#include "platform/video/VideoDecoder.h"

namespace platform {
namespace {

std::vector<std::uint8_t> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators do not skip whitespace, so binary bytes survive; a file that cannot be
  // opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ignores alpha and ranges from 0 to 765: 0xFF102030 gives 16 + 32 + 48 = 96.
int brightness(std::uint32_t argb) {
  return int((argb >> 16) & 0xFF) + int((argb >> 8) & 0xFF) + int(argb & 0xFF);
}

// Decodes every frame; the pictures' checksums in order.
std::vector<std::uint64_t> decodeAll(VideoDecoder& video) {
  // The bitmap must match the video's size, or nextFrame ends the video. It is reused, so each sum
  // is taken before the next picture overwrites it.
  BitmapData frame(video.width(), video.height(), false, 0xFF000000);
  std::vector<std::uint64_t> sums;
  while (video.nextFrame(frame)) {
    std::uint64_t sum = 0;
    // The multiplier makes pixel order count: pixels 1, 2 give 33, but 2, 1 give 63. Unsigned
    // overflow wraps, which is harmless here.
    for (int i = 0; i < frame.width() * frame.height(); ++i) sum = sum * 31 + frame.data()[i];
    sums.push_back(sum);
  }
  return sums;
}

TEST(VideoDecoderTest, DecodesTheStandInClip) {
  std::string error;
  auto video = VideoDecoder::open(VORN_STANDIN_VIDEO, error);
  ASSERT_TRUE(video) << error;
  EXPECT_EQ(video->width(), 160);
  EXPECT_EQ(video->height(), 120);
  EXPECT_DOUBLE_EQ(video->frameRate(), 25);

  BitmapData frame(160, 120, false, 0);
  ASSERT_TRUE(video->nextFrame(frame));
  // Frame 1: the bright square at the left edge over a dark background, every pixel opaque.
  EXPECT_GT(brightness(frame.getPixel32(10, 60)), brightness(frame.getPixel32(120, 60)) + 100);
  for (int i = 0; i < 160 * 120; ++i) ASSERT_EQ(frame.data()[i] >> 24, 0xFFu) << i;

  // One of the 50 pictures was already taken above, so 49 remain.
  const auto rest = decodeAll(*video);
  EXPECT_EQ(rest.size(), 49u);  // 2 s at 25 frames a second
  EXPECT_NE(rest.front(), rest.back());
  EXPECT_TRUE(video->ended());
  // A normal end leaves the error empty, unlike the end forced by a wrong bitmap size.
  EXPECT_EQ(video->error(), "");
  EXPECT_FALSE(video->nextFrame(frame));
}

TEST(VideoDecoderTest, BytesDecodeLikeTheFile) {
  std::string error;
  auto fromFile = VideoDecoder::open(VORN_STANDIN_VIDEO, error);
  auto fromBytes = VideoDecoder::fromBytes(readFile(VORN_STANDIN_VIDEO), error);
  ASSERT_TRUE(fromFile && fromBytes) << error;
  EXPECT_EQ(decodeAll(*fromBytes), decodeAll(*fromFile));
}

TEST(VideoDecoderTest, RefusesWhatItCannotPlay) {
  // The clip must hold at least 40 bytes for the cut-short case below.
  const auto clip = readFile(VORN_STANDIN_VIDEO);
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"not a video", png},
      {"header cut short", {clip.begin(), clip.begin() + 40}},
      {"garbage", std::vector<std::uint8_t>(4096, 0xA5)},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(VideoDecoder::fromBytes(c.bytes, error)) << c.name;
    EXPECT_NE(error, "") << c.name;
  }
  std::string error;
  EXPECT_FALSE(VideoDecoder::open("/nonexistent/clip.webm", error));
  EXPECT_NE(error, "");
}

TEST(VideoDecoderTest, VideoLibrariesThatCannotBeLoadedSayWhy) {
  struct Case {
    std::vector<std::string> files;
    const char* names;
  };
  // The first name cannot be loaded at all; the second loads but lacks a needed function. The
  // message must tell which.
  for (const Case& c : {Case{{"libavutil.so.0-absent"}, "libavutil.so.0-absent"},
                        Case{{"libc.so.6"}, "av_log_set_level is missing"}}) {
    std::string error;
    EXPECT_FALSE(LibAv::load(c.files, error));
    EXPECT_NE(error.find("cannot load the video libraries"), std::string::npos) << error;
    EXPECT_NE(error.find(c.names), std::string::npos) << error;
  }
  // Earlier failed loads must not spoil a later good one in the same process.
  std::string error;
  EXPECT_TRUE(LibAv::load(LibAv::defaultFiles(), error)) << error;
}

TEST(VideoDecoderTest, RefusesPicturesOverTheSizeCap) {
  std::string error;
  EXPECT_FALSE(VideoDecoder::open(VORN_HUGE_VIDEO, error));
  EXPECT_NE(error.find("exceeds the size limit"), std::string::npos) << error;
}

TEST(VideoDecoderTest, DamagedDataEndsTheVideoEarlyWithoutHarm) {
  auto clip = readFile(VORN_STANDIN_VIDEO);
  std::string error;
  auto truncated = VideoDecoder::fromBytes({clip.begin(), clip.begin() + clip.size() / 2}, error);
  ASSERT_TRUE(truncated) << error;
  const auto frames = decodeAll(*truncated);
  EXPECT_GT(frames.size(), 0u);
  EXPECT_LT(frames.size(), 50u);
  EXPECT_TRUE(truncated->ended());

  // Scrambled picture data past the header: whatever decodes, decoding ends.
  for (std::size_t i = 400; i < clip.size(); i += 7) clip[i] ^= 0x5A;
  // Scrambling may already make opening fail, which is accepted too, so this is a condition and
  // not an assertion.
  if (auto scrambled = VideoDecoder::fromBytes(clip, error)) {
    EXPECT_LE(decodeAll(*scrambled).size(), 50u);
    EXPECT_TRUE(scrambled->ended());
  }
}

TEST(VideoDecoderTest, AFrameBitmapOfAnotherSizeEndsTheVideo) {
  std::string error;
  auto video = VideoDecoder::open(VORN_STANDIN_VIDEO, error);
  ASSERT_TRUE(video) << error;
  BitmapData wrong(16, 16, false, 0);
  EXPECT_FALSE(video->nextFrame(wrong));
  EXPECT_TRUE(video->ended());
  EXPECT_NE(video->error(), "");
}

}  // namespace
}  // namespace platform
