/*
 * Checks how CommandLine turns a list of arguments into typed fields, without starting a client.
 * The cases cover a long list of options, the defaults of an empty list, lists refused with
 * CommandLineError, and the numbering of screenshot files. Each test works on literal input and
 * shares no state, so their order does not matter.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, TakesEveryOption) {
  // --headless and --verbose are each followed directly by another option: a parser that took the
  // next argument as their value would lose --size or --input.
  const CommandLine line = CommandLine::parse({"--server",    "10.0.0.2:8002",
                                               "--resources", "http://127.0.0.1:9/",
                                               "--uid",       "77",
                                               "--param",     "a=1",
                                               "--param",     "b=x=y",
                                               "--package",   "/p",
                                               "--storage",   "/s",
                                               "--settings",  "set.json",
                                               "--headless",  "--size",
                                               "1280x720",    "--quit-after",
                                               "2.5",         "--screenshot",
                                               "out.png",     "--screenshot-every",
                                               "0.5",         "--verbose",
                                               "--input",     "taps.txt"});
  EXPECT_EQ(line.serverHost, "10.0.0.2");
  EXPECT_EQ(line.serverPort, 8002);
  EXPECT_EQ(line.resources, "http://127.0.0.1:9/");
  EXPECT_EQ(line.uid, "77");
  // Repeated --param options add up in the order given, and each splits at its first equals sign,
  // so "b=x=y" gives the value "x=y".
  EXPECT_EQ(line.params,
            (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"b", "x=y"}}));
  EXPECT_EQ(line.package, "/p");
  EXPECT_EQ(line.storage, "/s");
  EXPECT_EQ(line.settings, "set.json");
  EXPECT_EQ(line.input, "taps.txt");
  EXPECT_TRUE(line.headless);
  EXPECT_TRUE(line.verbose);
  EXPECT_FALSE(line.help);
  EXPECT_EQ(line.width, 1280);
  EXPECT_EQ(line.height, 720);
  EXPECT_DOUBLE_EQ(line.quitAfter, 2.5);
  EXPECT_DOUBLE_EQ(line.screenshotEvery, 0.5);
}

TEST(CommandLineTest, DefaultsSuitTheDevelopmentServer) {
  const CommandLine line = CommandLine::parse({});
  EXPECT_FALSE(line.serverHost);
  EXPECT_EQ(line.width, 800);
  EXPECT_EQ(line.height, 480);
  // A negative quitAfter stands for an absent option; it cannot be typed, since "-1" is refused
  // below.
  EXPECT_LT(line.quitAfter, 0);
  EXPECT_TRUE(CommandLine::parse({"--help"}).help);
}

TEST(CommandLineTest, RefusesWhatItCannotTake) {
  // Ports 0 and 70000 are out of range, "8x" has text after its number, and --screenshot-every
  // needs both a --screenshot and an interval above zero.
  for (const Args& args : std::vector<Args>{{"--bogus"},
                                            {"--server"},
                                            {"--server", "host"},
                                            {"--server", ":80"},
                                            {"--server", "h:0"},
                                            {"--server", "h:70000"},
                                            {"--server", "h:8x"},
                                            {"--size", "800"},
                                            {"--size", "0x480"},
                                            {"--size", "800x480x2"},
                                            {"--quit-after", "-1"},
                                            {"--quit-after", "soon"},
                                            {"--param", "=v"},
                                            {"--param", "novalue"},
                                            {"--uid", ""},
                                            {"--screenshot-every", "1"},
                                            {"--screenshot", "a.png", "--screenshot-every", "0"}}) {
    // The first argument labels a failure, so no list here may be empty.
    EXPECT_THROW(CommandLine::parse(args), CommandLineError) << args[0];
  }
}

TEST(CommandLineTest, NumbersScreenshotSeries) {
  EXPECT_EQ(CommandLine::numbered("out/shot.png", 3), "out/shot-0003.png");
  // The dot belongs to the folder, not to an extension, so the number padded to four digits goes
  // at the very end.
  EXPECT_EQ(CommandLine::numbered("a.b/shot", 12), "a.b/shot-0012");
}

}  // namespace
