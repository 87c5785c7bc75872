/*
 * Checks that LoadResponder hands progress and completion to the callbacks it was built with,
 * dropping the values a shorter progress callback has no parameter for.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/mvc/window/LoadResponder.h"

namespace core {
namespace {

TEST(LoadResponderTest, ProgressTakesTheFormOfItsParameterCount) {
  std::string got;
  // Each form gets the same five values, so the result shows which ones arrived: the
  // three-parameter form adds 40 and 2 to give "Pack42".
  const auto run = [&](LoadResponder::Progress progress) {
    got.clear();
    LoadResponder(nullptr, std::move(progress)).lProgress("Pack", 40, 2, 5, "9kb/s");
    return got;
  };
  EXPECT_EQ(run([&](const std::string& n, int p) { got = n + std::to_string(p); }), "Pack40");
  EXPECT_EQ(run([&](const std::string& n, int p, int i) { got = n + std::to_string(p + i); }),
            "Pack42");
  EXPECT_EQ(run([&](const std::string& n, int, int i, const std::string& s) {
              got = n + std::to_string(i) + s;
            }),
            "Pack29kb/s");
  EXPECT_EQ(run([&](const std::string& n, int, int i, int c, const std::string& s) {
              got = n + std::to_string(i) + std::to_string(c) + s;
            }),
            "Pack259kb/s");
  // Without a progress callback the report is ignored and got stays cleared.
  EXPECT_EQ(run(nullptr), "");
  int calls = 0;
  LoadResponder responder([&] { ++calls; });
  responder.lCallback();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace core
