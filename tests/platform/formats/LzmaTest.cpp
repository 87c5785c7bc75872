#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lzma.h>

#include "platform/formats/Lzma.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Repetitive text with a pseudo-random tail, so both matches and literals are coded.
Bytes sample(std::size_t size) {
  Bytes out;
  std::uint32_t state = 12345;
  const std::string words = "banned||words||\xE4\xB8\xAD\xE6\x96\x87||";
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    out.push_back(i < size / 2 ? static_cast<std::uint8_t>(words[i % words.size()])
                               : static_cast<std::uint8_t>(state >> 24));
  }
  return out;
}

// The stock encoder of the format: size unknown in the header, an end marker at the end.
Bytes encodeWithEndMarker(const Bytes& data) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 1);
  lzma_stream strm = LZMA_STREAM_INIT;
  EXPECT_EQ(lzma_alone_encoder(&strm, &options), LZMA_OK);
  Bytes out(data.size() + data.size() / 2 + 1024);
  strm.next_in = data.data();
  strm.avail_in = data.size();
  strm.next_out = out.data();
  strm.avail_out = out.size();
  EXPECT_EQ(lzma_code(&strm, LZMA_FINISH), LZMA_STREAM_END);
  out.resize(out.size() - strm.avail_out);
  lzma_end(&strm);
  return out;
}

Lzma::Result decode(const Bytes& stream, std::size_t cap = 1 << 20) {
  return Lzma::decodeAlone(stream.data(), stream.size(), cap);
}

TEST(Lzma, EncodedStreamsRoundTrip) {
  for (std::size_t size : {0u, 1u, 1000u, 200000u}) {
    const Bytes data = sample(size);
    const Lzma::Result encoded = Lzma::encodeAlone(data.data(), data.size());
    ASSERT_TRUE(encoded.ok()) << encoded.error;
    std::uint64_t declared = 0;
    for (int i = 12; i >= 5; --i) declared = declared << 8 | encoded.bytes[i];
    EXPECT_EQ(declared, size) << "size in the header";

    const Lzma::Result decoded = decode(encoded.bytes, size);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.bytes, data);
  }
}

TEST(Lzma, EndMarkerStreamDecodesUpToTheCapAndNoFurther) {
  const Bytes data = sample(150000);
  const Bytes stream = encodeWithEndMarker(data);
  ASSERT_EQ(stream[5], 0xFF) << "size unknown in the header";

  const Lzma::Result exact = decode(stream, data.size());
  ASSERT_TRUE(exact.ok()) << exact.error;
  EXPECT_EQ(exact.bytes, data);
  EXPECT_TRUE(decode(stream, data.size() * 3).ok());
  for (std::size_t cap : {data.size() - 1, std::size_t{1000}, std::size_t{0}}) {
    const Lzma::Result over = decode(stream, cap);
    EXPECT_FALSE(over.ok()) << cap;
    EXPECT_TRUE(over.bytes.empty());
  }
  // Cut inside the end marker: all the data fits the cap, the stream still does not end.
  const Bytes cut(stream.begin(), stream.end() - 1);
  EXPECT_EQ(decode(cut, data.size()).error, "LZMA stream is truncated");
}

TEST(Lzma, HeaderClaimingMoreThanTheCapFailsBeforeDecoding) {
  const Bytes data = sample(5000);
  Bytes stream = Lzma::encodeAlone(data.data(), data.size()).bytes;
  EXPECT_FALSE(decode(stream, data.size() - 1).ok());
  for (int i = 5; i <= 12; ++i) stream[i] = i == 10 ? 1 : 0;  // claims 1 TiB
  const Lzma::Result refused = decode(stream);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.error.find("1099511627776"), std::string::npos) << refused.error;
  // Even without a cap the claim is never allocated up front: the data runs out first.
  const Lzma::Result uncapped = decode(stream, SIZE_MAX);
  EXPECT_FALSE(uncapped.ok());
  EXPECT_TRUE(uncapped.bytes.empty());
}

TEST(Lzma, TruncatedAndCorruptStreamsFail) {
  const Bytes data = sample(20000);
  const Bytes good = Lzma::encodeAlone(data.data(), data.size()).bytes;
  const Bytes marked = encodeWithEndMarker(data);
  std::vector<Bytes> bad;
  for (const Bytes* stream : {&good, &marked}) {
    for (std::size_t keep : {std::size_t{0}, std::size_t{12}, std::size_t{13}, stream->size() / 2,
                             stream->size() - 1}) {
      bad.emplace_back(stream->begin(), stream->begin() + keep);
    }
  }
  Bytes badProperties = good;
  badProperties[0] = 225;  // lc/lp/pb beyond their ranges
  bad.push_back(badProperties);
  Bytes badRangeCoder = good;
  badRangeCoder[13] = 0x80;  // the coded data must start with a zero byte
  bad.push_back(badRangeCoder);
  Bytes hugeDictionary = good;
  hugeDictionary[4] = 0xF0;  // a 4 GiB dictionary, past the memory limit
  bad.push_back(hugeDictionary);

  for (std::size_t i = 0; i < bad.size(); ++i) {
    const Lzma::Result result = decode(bad[i]);
    EXPECT_FALSE(result.ok()) << "case " << i;
    EXPECT_FALSE(result.error.empty()) << "case " << i;
    EXPECT_TRUE(result.bytes.empty()) << "case " << i;
  }
}

}  // namespace
}  // namespace platform
