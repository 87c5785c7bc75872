/*
 * Checks that logging takes arguments of any type, stays silent by default and writes one line to
 * standard error once enabled.
 */
#include <vector>

#include <gtest/gtest.h>

#include "launcher/Helper.h"
#include "launcher/Log.h"

namespace {
// Has no output operator, so it is printed as a placeholder.
struct Opaque {};
}  // namespace

TEST(LogTest, AcceptsAnyValuesAndPrintsNothingByDefault) {
  testing::internal::CaptureStderr();
  launcher::Log::log(0);
  launcher::Log::error(0, "text", 3, 2.5, nullptr, Opaque{});
  launcher::Helper::alert("lost", std::vector<int>{1});
  launcher::Helper::gc();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LogTest, DiagnosticsGoToStandardErrorWhenEnabled) {
  platform::LogOutput::setEnabled(true);
  testing::internal::CaptureStderr();
  launcher::Log::warn(0, "frame", 130, Opaque{});
  // The switch is global: left on, it would make the test of the silent default depend on the
  // order of tests.
  platform::LogOutput::setEnabled(false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warn: frame 130 <value>\n");
}
