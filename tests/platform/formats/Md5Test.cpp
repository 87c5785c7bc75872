/*
 * Compares digests with known values, for strings and for raw bytes.
 */
#include <gtest/gtest.h>

#include "platform/formats/Md5.h"

namespace platform {
namespace {

TEST(Md5, KnownVectorsAsLowerCaseHex) {
  EXPECT_EQ(Md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5::hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5::hex("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  // The length is passed explicitly, so all three bytes count; reading up to the NUL would hash
  // only "a".
  const unsigned char bytes[] = {'a', 0, 'b'};
  EXPECT_EQ(Md5::hex(bytes, sizeof bytes), "70350f6027bce3713f6b76473084309b")
      << "bytes past a NUL";
}

}  // namespace
}  // namespace platform
