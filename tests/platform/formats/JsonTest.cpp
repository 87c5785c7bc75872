/*
 * Checks that parsing reports failure through a result with an error text and a null value, not
 * through an exception.
 */
#include <gtest/gtest.h>

#include "platform/formats/Json.h"

namespace platform {
namespace {

TEST(Json, ParsesUtf8TextWithOrWithoutByteOrderMark) {
  // The second text is the first with a UTF-8 byte order mark in front, which must be skipped.
  for (const char* text : {"[[\"a\",\"\xE4\xB8\xAD\"],[\"b\",\"c\"]]",
                           "\xEF\xBB\xBF[[\"a\",\"\xE4\xB8\xAD\"],[\"b\",\"c\"]]"}) {
    const Json::Result result = Json::parse(text);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.value.size(), 2u);
    EXPECT_EQ(result.value[0][1].get<std::string>(), "\xE4\xB8\xAD");
  }
}

TEST(Json, MalformedTextIsAnErrorResult) {
  // The last text has balanced quotes but holds a byte that is not valid UTF-8.
  for (const char* text : {"", "[1,", "{\"a\":}", "[1] trailing", "\"\xFF\""}) {
    const Json::Result result = Json::parse(text);
    EXPECT_FALSE(result.ok()) << text;
    EXPECT_FALSE(result.error.empty()) << text;
    EXPECT_TRUE(result.value.is_null()) << text;
  }
}

}  // namespace
}  // namespace platform
